// Converts a level from the XML format, so that it can be exported in the game's own.
#pragma once

#include "board/level/level_data.h"

#include <filesystem>
#include <memory>

class BallsConfigure;

class FlumoPopLevelParser {
public:
    /// Throws LevelError for a file that is missing or no valid level.
    static std::shared_ptr<LevelData> LoadLevel(const std::filesystem::path& filePath, BallsConfigure& ballsConfigure);
    /// Whether the format means "any colour" by this id.
    static bool IsRandomId(int typeID) { return typeID == 27 || typeID == 28 || (typeID >= 50 && typeID <= 61); }
};
