// Reads and writes the JSON form of a level. Every read shuffles the colours, so a level never looks quite the same.
#pragma once

#include "board/level/level_data.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class BallsConfigure;

class LevelJsonParser {
public:
    /// Null, after logging why, when the text is no valid level. In editor mode the placeholder kinds (a random
    /// colour, a random booster) stay unresolved.
    static std::shared_ptr<LevelData> ParseLevel(std::string_view dataAsJSON, BallsConfigure& ballsConfigure,
                                                 bool onLevelEditorMode);

    /// `filePath` is a resource path without extension, such as "Data/Levels/level_1".
    static std::shared_ptr<LevelData> LoadLevelFromResources(const std::string& filePath,
                                                             BallsConfigure& ballConfigures);
    /// Reads a file on disk in editor mode.
    static std::shared_ptr<LevelData> LoadLevelFromJSONFile(const std::filesystem::path& filePath,
                                                            BallsConfigure& ballConfigures);
    /// Both results are 0 when there is no such level.
    static void LoadLevelTargetInfo(const std::string& filePath, int& questType, int& ballTargetType);

    /// Both rebuild the level's colour list from its cells. Exporting throws when the file cannot be written.
    static std::string ToJSON(LevelData& levelData);
    static bool ExportLevelToJSON(LevelData& levelData, const std::filesystem::path& filePath);
};
