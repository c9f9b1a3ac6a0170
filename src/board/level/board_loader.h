// Reads the level that the player chose, and adapts it to the player's segment and running streak.
#pragma once

#include "board/level/level_data.h"
#include "core/base_behaviour.h"

#include <memory>
#include <string>

namespace Zorvik::Board {

class BoardManager;

class BoardLoader : public BaseBehaviour {
public:
    /// For the rest of the run, that level number is read from this JSON text instead of its file. For tools and tests.
    static void SubstituteLevel(int level, std::string json);

    void Init(Ref<BoardManager> manager) { m_manager = manager; }
    void LoadLevel();

    bool IsDataLoaded() const { return m_isDataLoaded; }

    /// Null until loaded, and when the level has no readable file.
    std::shared_ptr<LevelData> levelData;

private:
    void ApplyStreakRewards(int level);
    static void ReportStart(int level);

    Ref<BoardManager> m_manager;
    bool m_isDataLoaded = false;
};

} // namespace Zorvik::Board
