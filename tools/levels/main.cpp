// Compiles the hand-made levels into level files, and lists every map level's target.
//
//     levels tools/levels/handmade assets/Data
#include "board/level/level_json_parser.h"
#include "engine/json/json.h"
#include "engine/scene/world.h"
#include "levels/level_source.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Engine::Json;

std::string ReadFile(const fs::path& path) {
    std::ostringstream text;
    if (!(text << std::ifstream(path).rdbuf()))
        throw std::runtime_error("cannot read " + path.string());
    return text.str();
}

void WriteFile(const fs::path& path, const Json& json) {
    if (!(std::ofstream(path) << json.Dump() << std::endl))
        throw std::runtime_error("cannot write " + path.string());
}

void CompileSources(const fs::path& sources, const fs::path& levels) {
    fs::create_directories(levels);
    for (const fs::directory_entry& entry : fs::directory_iterator(sources)) {
        const fs::path& source = entry.path();
        try {
            const std::string json = LevelJsonParser::ToJSON(*ReadLevelSource(ReadFile(source)));
            WriteFile(levels / source.filename().replace_extension(".json"), Json::Parse(json));
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(source.string() + ": " + error.what());
        }
    }
}

Json ListTargets(const fs::path& levels) {
    Json targets = Json::Array();
    for (int number = 1;; ++number) {
        const fs::path file = levels / fmt::format("level_{}.json", number);
        if (!fs::exists(file))
            return Json::Object().Set("levels", targets);
        const Json level = Json::Parse(ReadFile(file))["data"];
        targets.Add(
            Json::Object().Set("targetType", level["targetObject"]["type"]).Set("targetAmount", level["targetAmount"]));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: levels SOURCE_FOLDER DATA_FOLDER\n");
        return 2;
    }
    try {
        const Engine::World world;
        const fs::path data = argv[2];
        CompileSources(argv[1], data / "Levels");
        WriteFile(data / "levels_info.json", ListTargets(data / "Levels"));
    } catch (const std::exception& error) {
        fmt::print(stderr, "levels: {}\n", error.what());
        return 1;
    }
}
