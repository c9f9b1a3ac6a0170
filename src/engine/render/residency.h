#pragma once

#include "engine/render/page_file.h"

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class DrawList;
class RenderBackend;
struct SpriteRecord;

// The plan of which pages of art a back end holds, and the work of bringing them there: the one reader of pages at
// run time. At a change of scene the pages that no node names are let go, and handing the memory that frees back to
// the system becomes the plan's first step of work; the pages that a frame draws are made ready at once, and those
// wanted later (behind a cover) a step at a time, within a budget for each frame. A page's rows pass on their way to
// the back end by the masks of that page whose negatives are wanted, which are cut from them; the plan keeps the
// negatives, which the frame's list draws, for as long as the scene names their masks.
class Residency {
public:
    using Duration = std::chrono::steady_clock::duration;

    // Lets go of every page of an atlas that `named` lacks and of every negative whose mask `masks` lacks, in the back
    // end and in the plan.
    void LetGoAllBut(std::span<const Texture* const> named, std::span<const SpriteRecord* const> masks,
                     RenderBackend& backend);
    // Adds the page to what is made ready step by step, unless the back end has it.
    void Want(const Texture& page, const RenderBackend& backend);
    // Has the negative of a mask cut from its page's rows as they next pass, or read from the page step by step; where
    // they have passed its top row already, it is read whole from the page when first drawn.
    void WantNegative(const SpriteRecord& mask);
    // White with the opposite of the mask's alpha: the one made, or else read whole from the page now, and kept.
    const Texture& Negative(const SpriteRecord& mask);
    // The one made, if any.
    const Texture* MadeNegative(const SpriteRecord& mask) const;
    // Makes the page ready now, going on from whatever was begun of it.
    void MakeReady(const Texture& page, RenderBackend& backend);
    // Makes every page of art that the list draws ready now.
    void MakeReady(const DrawList& list, RenderBackend& backend);
    // Takes steps towards what is wanted, in order, until `budget` is spent. Handing memory back and making a copy's
    // room are steps of their own in a frame, as each may take a few milliseconds or more; a copy's rows go a band at a
    // time.
    void Work(RenderBackend& backend, Duration budget);
    // Steps still to take: handing memory back, if a let-go has left it to do, and the pages and negatives to make.
    std::size_t Waiting() const { return m_jobs.size() + (m_handsBackMemory ? 1 : 0); }

private:
    // The reading of one page, for the back end's copy or only for negatives.
    struct Job {
        PageReader reader;
        bool copies;
        bool isBegun = false;
    };
    // A negative still being cut from the rows that pass.
    struct Cut {
        const SpriteRecord* mask;
        std::vector<Rgba> pixels;
    };

    std::deque<Job>::iterator JobFor(const Texture& page);
    // One step: the copy's room, or the next band. True once the job is done.
    bool Step(Job& job, RenderBackend& backend);
    void PassBy(const Texture& page, int y, int rows, const Rgba* pixels);

    std::deque<Job> m_jobs;
    std::vector<Cut> m_cuts;
    std::map<const SpriteRecord*, std::unique_ptr<Texture>> m_negatives;
    std::vector<Rgba> m_band;
    // The first step: what a let-go has freed is handed back to the system.
    bool m_handsBackMemory = false;
};

} // namespace Engine
