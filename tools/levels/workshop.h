// Makes any level of the catalogue from what is in tools/levels: a hand-made source, or else the generator's.
#pragma once

#include "board/level/level_data.h"
#include "levels/catalogue.h"
#include "levels/tuning/tuning_table.h"

namespace Levels {

class Workshop {
public:
    explicit Workshop(std::filesystem::path folder);

    bool IsHandMade(const Slot& slot) const;
    std::string Source(const Slot& slot, int draft) const;
    // Without the tuner's moves and stars. Needs a World. Throws std::runtime_error for a level with a flaw.
    std::shared_ptr<LevelData> Draft(const Slot& slot, int draft) const;
    std::shared_ptr<LevelData> Finished(const Slot& slot, const Tuning& tuning) const;

private:
    std::filesystem::path HandMadeFile(const Slot& slot) const;

    std::filesystem::path m_folder;
    MotifLibrary m_library;
};

} // namespace Levels
