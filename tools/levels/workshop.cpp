/*
 * Turns a slot of the catalogue into level data: the source text is read or generated, parsed, and
 * checked for flaws. Finished builds on Draft and fills in the tuner's numbers.
 */
#include "levels/workshop.h"

#include "levels/design/generator.h"
#include "levels/files.h"
#include "levels/flaws.h"
#include "levels/level_source.h"

namespace Levels {

// Uses m_folder because the parameter has already been moved from, so m_folder must stay declared
// before m_library.
Workshop::Workshop(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_library(MotifLibrary::Load(m_folder / "motifs")) {}

std::filesystem::path Workshop::HandMadeFile(const Slot& slot) const {
    return m_folder / "handmade" / (slot.name + ".txt");
}

bool Workshop::IsHandMade(const Slot& slot) const {
    return std::filesystem::exists(HandMadeFile(slot));
}

// A hand-made level has one source, whatever the draft number.
std::string Workshop::Source(const Slot& slot, int draft) const {
    return IsHandMade(slot) ? ReadFile(HandMadeFile(slot)) : GenerateLevel(slot, draft, m_library);
}

std::shared_ptr<LevelData> Workshop::Draft(const Slot& slot, int draft) const {
    try {
        const std::shared_ptr<LevelData> level = ReadLevelSource(Source(slot, draft));
        if (const std::vector<std::string> flaws = FindFlaws(*level, slot.progress); !flaws.empty())
            throw std::invalid_argument(flaws.front());
        return level;
    } catch (const std::invalid_argument& error) {
        // Parse errors and flaws both leave as a runtime_error that names the level.
        throw std::runtime_error(slot.name + ": " + error.what());
    }
}

std::shared_ptr<LevelData> Workshop::Finished(const Slot& slot, const Tuning& tuning) const {
    const std::shared_ptr<LevelData> level = Draft(slot, tuning.draft);
    // Zero moves means that the source left them to the tuner; a count of its own is kept.
    if (level->availableBallAmount == 0)
        level->availableBallAmount = tuning.moves;
    if (level->goalPointArray.back() == 0)
        level->goalPointArray = tuning.stars;
    return level;
}

} // namespace Levels
