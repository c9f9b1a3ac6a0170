/*
 * Turns a folder of sources into a folder of assets in three stages: take the source files and
 * fonts, render the sprites, then pack the atlases. The first stage installs what stands alone and
 * collects sheets and page groups in members, which the later stages only read. Each asset goes
 * through Install, whose record lets RemoveLeftovers delete what is no longer produced. Jobs may
 * run side by side, so what they change in the object is guarded by one mutex.
 */
#include "baker/bake.h"

#include "baker/atlas.h"
#include "baker/lettering.h"
#include "baker/sound.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <mutex>
#include <set>

namespace Baker {
namespace {

const fs::path kArt = "art";
const fs::path kMusic = "Musics";
const fs::path kStrings = "strings";
const fs::path kFonts = "fonts";
const fs::path kSharedDefinitions = kArt / "defs.svg";
const fs::path kSharedPages = kArt / "shared_pages.json";
const fs::path kManifest = ".baked";

class Bakery {
public:
    Bakery(const fs::path& sources, const fs::path& output, const Cache& cache)
        : m_sources(sources), m_output(output), m_cache(cache) {}

    // The order of the stages matters: SpriteJobs and AtlasJobs build their lists from m_sheets
    // and m_pagesOf, which are complete only once the first stage is done. They must therefore be
    // called after it, not just run after it.
    std::vector<std::string> Bake(const std::vector<fs::path>& fonts) {
        fs::create_directories(m_output);
        std::vector<Job> jobs;
        for (const fs::path& file : ListFiles(m_sources))
            jobs.push_back({file, [this, file] { Take(file); }});
        for (const fs::path& font : fonts)
            jobs.push_back({font, [this, font] { Install(font, kFonts / font.filename()); }});
        RunStage(jobs);
        RunStage(SpriteJobs());
        RunStage(AtlasJobs());
        RemoveLeftovers();
        return m_failures;
    }

private:
    void RunStage(const std::vector<Job>& jobs) {
        for (std::string& failure : RunJobs(jobs))
            m_failures.push_back(std::move(failure));
    }

    // Chooses by place and extension what becomes of one source. "Musics/theme.abc" is baked as a
    // looping tune and installed as "Musics/theme.ogg"; an .abc in another folder rings out. What
    // matches no case is copied as it is.
    void Take(const fs::path& file) {
        const fs::path path = file.lexically_relative(m_sources);
        const fs::path topFolder = *path.begin();
        const fs::path ogg = fs::path(path).replace_extension(".ogg");
        // The shared definitions are read together with each sheet, so they are not an asset
        // themselves.
        if (path == kSharedDefinitions)
            return;
        if (path == kSharedPages)
            return TakeSharedPages(file);
        if (topFolder == kArt && path.extension() == ".svg")
            TakeSheet(path);
        else if (path.extension() == ".abc")
            Install(BakeTune(ReadFile(file), topFolder == kMusic ? Ending::Loops : Ending::RingsOut, m_cache), ogg);
        else if (path.extension() == ".sfx")
            Install(BakeEffect(ReadFile(file), m_cache), ogg);
        else
            Install(file, path);
    }

    // {"pages": {"atlases": ["atlas", ...], "side": 4096}, ...}: those atlases are packed together onto the pages
    // "pages.<n>.page", which may be larger than usual.
    void TakeSharedPages(const fs::path& file) {
        const nlohmann::json groups = nlohmann::json::parse(ReadFile(file));
        const std::scoped_lock lock(m_mutex);
        for (const auto& [pages, group] : groups.items()) {
            const int side = group.value("side", kPageSide);
            // The lower limit keeps the promise checked in the atlas code, that the largest sprite
            // fits an empty page of kPageSide.
            if (side < kPageSide || side > kLargestPageSide)
                throw std::runtime_error(fmt::format("the pages \"{}\" cannot be {} texels a side, only {} to {}",
                                                     pages, side, kPageSide, kLargestPageSide));
            m_pageSide[pages] = side;
            for (const nlohmann::json& atlas : group.at("atlases")) {
                // An atlas can be listed once in the whole file. A second mention fails even
                // within the same group, because emplace does not replace the first.
                const auto [first, isNew] = m_pagesOf.emplace(atlas.get<std::string>(), pages);
                if (!isNew)
                    throw std::runtime_error(fmt::format("the atlas \"{}\" shares the pages \"{}\" and \"{}\"",
                                                         first->first, first->second, pages));
            }
        }
    }

    void TakeSheet(const fs::path& path) {
        // For "art/level/blocks.svg" the parent's parent is "art". A sheet directly in art/, or
        // one folder deeper, is refused, since its folder is what names its atlas.
        if (path.parent_path().parent_path() != kArt)
            throw std::runtime_error("a sheet belongs in art/<atlas>/");
        // An empty letterer makes ReadSheet leave the texts alone.
        if (!HasTerms(m_sources / path))
            return AddSheet(path, path, {});
        // English stays in the sheet's atlas; every other language gets one of its own, such as "level.de".
        for (const fs::path& table : ListFiles(m_sources / kStrings)) {
            // With the table "de.json", the sheet "art/level/blocks.svg" gets the place
            // "art/level.de/blocks.svg". No such file exists: the place is a key in m_sheets, and
            // its folder gives the atlas name.
            fs::path atlas = path.parent_path();
            if (table.stem() != kFirstLanguage)
                atlas += "." + table.stem().string();
            AddSheet(path, atlas / path.filename(), LettererFor(table, m_cache));
        }
    }

    void AddSheet(const fs::path& path, const fs::path& place, const Letterer& letter) {
        // The sheet is read before the lock is taken, so that sheets can be parsed at the same
        // time.
        std::vector<Sprite> sprites = ReadSheet(m_sources / path, m_sources / kSharedDefinitions, letter);
        const std::scoped_lock lock(m_mutex);
        m_sheets[place] = std::move(sprites);
    }

    // Sprites are rendered ahead of their atlases, so that one large atlas keeps all cores busy.
    std::vector<Job> SpriteJobs() const {
        std::vector<Job> jobs;
        // The jobs keep references to the sprites inside m_sheets, so the map must not change
        // until they have run.
        for (const auto& [path, sprites] : m_sheets)
            for (const Sprite& sprite : sprites)
                jobs.push_back({fmt::format("{}: sprite \"{}\"", sprite.sheet.string(), sprite.id),
                                [this, &sprite] { Rasterise(sprite.svg, m_cache); }});
        return jobs;
    }

    std::vector<Job> AtlasJobs() {
        std::map<std::string, std::vector<Sprite>> atlases;
        // The map yields the sheets sorted by place, not in the order in which jobs finished.
        // Unchanged sources thus give the same recipe again, and the cache finds its piece.
        for (const auto& [path, sprites] : m_sheets)
            std::ranges::copy(sprites, std::back_inserter(atlases[path.parent_path().filename().string()]));
        // An atlas that shares no pages has pages named after itself.
        std::map<std::string, std::vector<NamedSprites>> byPages;
        for (auto& [name, sprites] : atlases) {
            const auto shared = m_pagesOf.find(name);
            byPages[shared == m_pagesOf.end() ? name : shared->second].emplace_back(name, std::move(sprites));
        }

        std::vector<Job> jobs;
        for (auto& [pages, group] : byPages)
            jobs.push_back({m_sources / kArt / group.front().first, [this, pages, group = std::move(group)] {
                                const auto side = m_pageSide.find(pages);
                                const int pageSide = side == m_pageSide.end() ? kPageSide : side->second;
                                for (const fs::path& file : ListFiles(BakeAtlases(pages, group, pageSide, m_cache)))
                                    Install(file, kArt / file.filename());
                            }});
        return jobs;
    }

    // A copy carries the time of its original, which is how the next bake knows that it is up to date.
    void Install(const fs::path& original, const fs::path& path) {
        const fs::path copy = m_output / path;
        const fs::file_time_type time = fs::last_write_time(original);
        // The size is compared as well, which catches a different file that happens to carry the
        // same time.
        if (!fs::exists(copy) || fs::last_write_time(copy) != time || fs::file_size(copy) != fs::file_size(original)) {
            fs::create_directories(copy.parent_path());
            // Removed first, because a running game may be streaming the old file.
            fs::remove(copy);
            fs::copy_file(original, copy);
            fs::last_write_time(copy, time);
        }
        const std::scoped_lock lock(m_mutex);
        // Recorded even when nothing had to be copied, or RemoveLeftovers would delete a file that
        // is up to date.
        m_installed.insert(path);
    }

    // Removes what an earlier bake installed and this one did not; nothing else in the folder is the baker's.
    void RemoveLeftovers() const {
        // On a first bake there is no manifest, the stream fails to open and the loop does
        // nothing. A file whose job failed before installing it is not in m_installed, so its copy
        // from an earlier bake goes too.
        std::ifstream earlier(m_output / kManifest);
        for (std::string path; std::getline(earlier, path);)
            if (!path.empty() && !m_installed.contains(path))
                fs::remove(m_output / path);
        WriteFile(m_output / kManifest, fmt::format("{}", fmt::join(m_installed, "\n")));
    }

    fs::path m_sources;
    fs::path m_output;
    const Cache& m_cache;
    std::vector<std::string> m_failures;

    // Guards the four members below while the first stage fills them, and m_installed in the last
    // stage too. m_failures needs no lock, as the jobs do not touch it.
    std::mutex m_mutex;
    std::map<fs::path, std::vector<Sprite>> m_sheets;
    // From the name of an atlas to the name of the pages it shares.
    std::map<std::string, std::string> m_pagesOf;
    std::map<std::string, int> m_pageSide;
    std::set<std::string> m_installed;
};

} // namespace

std::vector<std::string> Bake(const fs::path& sources, const std::vector<fs::path>& fonts, const fs::path& output,
                              const Cache& cache) {
    return Bakery(sources, output, cache).Bake(fonts);
}

} // namespace Baker
