#include "engine/render/residency.h"

#include "engine/core/memory.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// From the mask's own pixels, row by row.
std::unique_ptr<Texture> MakeNegative(const PixelRect& region, std::vector<Rgba> pixels) {
    for (Rgba& pixel : pixels)
        pixel.fill(255 - pixel.back());
    auto negative = std::make_unique<Texture>(region.width, region.height);
    negative->Write({0, 0, region.width, region.height}, pixels);
    return negative;
}

} // namespace

void Residency::LetGoAllBut(std::span<const Texture* const> named, std::span<const SpriteRecord* const> masks,
                            RenderBackend& backend) {
    std::vector<const Texture*> kept(named.begin(), named.end());
    std::ranges::sort(kept);
    const auto isKept = [&](const Texture* page) { return std::ranges::binary_search(kept, page); };
    const auto isNamed = [&](const SpriteRecord* mask) { return std::ranges::find(masks, mask) != masks.end(); };
    std::erase_if(m_jobs, [&](const Job& job) { return !isKept(&job.reader.Page()); });
    std::erase_if(m_cuts, [&](const Cut& cut) { return !isKept(cut.mask->page) || !isNamed(cut.mask); });
    std::erase_if(m_negatives, [&](const auto& negative) {
        const bool goes = !isNamed(negative.first);
        if (goes)
            backend.Release(*negative.second);
        return goes;
    });
    Atlas::ForEachPage([&](const Texture& page) {
        if (!isKept(&page))
            backend.Release(page);
    });
    m_handsBackMemory = true;
}

std::deque<Residency::Job>::iterator Residency::JobFor(const Texture& page) {
    return std::ranges::find(m_jobs, &page, [](const Job& job) { return &job.reader.Page(); });
}

void Residency::Want(const Texture& page, const RenderBackend& backend) {
    if (backend.IsReady(page))
        return;
    const auto job = JobFor(page);
    if (job == m_jobs.end())
        m_jobs.push_back({PageReader(page), true});
    else if (!job->copies)
        // Rows that have passed only for negatives have gone: the copy starts from the top.
        *job = {PageReader(page), true};
}

void Residency::WantNegative(const SpriteRecord& mask) {
    if (m_negatives.contains(&mask) || std::ranges::find(m_cuts, &mask, &Cut::mask) != m_cuts.end())
        return;
    if (!mask.page->IsFromFile()) {
        Negative(mask);
        return;
    }
    const auto job = JobFor(*mask.page);
    // Where the mask's first rows have passed already, it is read whole from the page when first drawn.
    if (job != m_jobs.end() && job->reader.NextRow() > mask.region.y)
        return;
    m_cuts.push_back({&mask, std::vector<Rgba>(static_cast<std::size_t>(mask.region.width) * mask.region.height)});
    if (job == m_jobs.end())
        m_jobs.push_back({PageReader(*mask.page), false});
}

const Texture& Residency::Negative(const SpriteRecord& mask) {
    auto found = m_negatives.find(&mask);
    // Only the sprite's own pixels are wanted, so the page is read down to its last row and no further.
    if (found == m_negatives.end())
        found = m_negatives.emplace(&mask, MakeNegative(mask.region, mask.page->ReadRegion(mask.region))).first;
    return *found->second;
}

const Texture* Residency::MadeNegative(const SpriteRecord& mask) const {
    const auto found = m_negatives.find(&mask);
    return found != m_negatives.end() ? found->second.get() : nullptr;
}

void Residency::MakeReady(const Texture& page, RenderBackend& backend) {
    if (backend.IsReady(page))
        return;
    Want(page, backend);
    const auto job = JobFor(page);
    while (!Step(*job, backend)) {
    }
    m_jobs.erase(job);
}

void Residency::MakeReady(const DrawList& list, RenderBackend& backend) {
    for (const Batch& batch : list.Batches())
        if (batch.texture->IsFromFile())
            MakeReady(*batch.texture, backend);
}

void Residency::Work(RenderBackend& backend, Duration budget) {
    // The C library keeps freed blocks for later, which for a page means that the process goes on holding all of it.
    if (std::exchange(m_handsBackMemory, false)) {
        ReturnFreedMemory();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (bool isFirst = true; !m_jobs.empty() && std::chrono::steady_clock::now() - start < budget; isFirst = false) {
        Job& job = m_jobs.front();
        const bool begins = job.copies && !job.isBegun;
        if (begins && !isFirst)
            return;
        if (Step(job, backend))
            m_jobs.pop_front();
        if (begins)
            return;
    }
}

bool Residency::Step(Job& job, RenderBackend& backend) {
    const Texture& page = job.reader.Page();
    if (job.copies && !job.isBegun) {
        backend.BeginCopy(page);
        job.isBegun = true;
        return false;
    }
    const int y = job.reader.NextRow();
    const int rows = std::min(job.reader.BandRows(), page.Height() - y);
    m_band.resize(static_cast<std::size_t>(rows) * page.Width());
    // A read that fails goes on from the top with clear rows, which replace what has passed of the copy and of the
    // cuts not done yet.
    if (!job.reader.Read(rows, m_band.data()))
        return false;
    if (job.copies)
        backend.CopyRows(page, y, rows, m_band.data());
    PassBy(page, y, rows, m_band.data());
    const auto isCut = [&](const Cut& cut) { return cut.mask->page == &page; };
    if (job.copies ? !job.reader.IsAtEnd() : std::ranges::any_of(m_cuts, isCut))
        return false;
    if (job.copies)
        backend.EndCopy(page);
    return true;
}

void Residency::PassBy(const Texture& page, int y, int rows, const Rgba* pixels) {
    std::erase_if(m_cuts, [&](Cut& cut) {
        const SpriteRecord& mask = *cut.mask;
        if (mask.page != &page)
            return false;
        // One read whole while it was being cut is being drawn already.
        if (m_negatives.contains(&mask))
            return true;
        const PixelRect& region = mask.region;
        for (int row = std::max(y, region.y); row < std::min(y + rows, region.y + region.height); ++row)
            std::copy_n(pixels + static_cast<std::ptrdiff_t>(row - y) * page.Width() + region.x, region.width,
                        cut.pixels.begin() + static_cast<std::ptrdiff_t>(row - region.y) * region.width);
        if (y + rows < region.y + region.height)
            return false;
        m_negatives[&mask] = MakeNegative(region, std::move(cut.pixels));
        return true;
    });
}

} // namespace Engine
