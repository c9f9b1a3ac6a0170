// A fixture that plays the real game on a map of all 700 levels, with no live event, offer or ad to get in the way.
#pragma once

#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "engine/json/json.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "map/hud/popup_queue.h"
#include "map/landscape/map_road.h"
#include "map/nodes/level_select_button.h"
#include "playtest/driver.h"
#include "support/drawn_bounds.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

// Launch must come before Play or any use of the driver, and it may be called again in one test
// for a fresh game.
class MapTest : public testing::Test {
protected:
    using Json = Engine::Json;

    // Directories are made and files are linked, so a test can replace one file without copying or
    // touching the shipped assets. The iterator gives a directory before its contents, so the
    // parent of each link exists.
    MapTest() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_shippedAssets)) {
            const auto link = m_assets.Path() / entry.path().lexically_relative(m_shippedAssets);
            if (entry.is_directory())
                std::filesystem::create_directory(link);
            else
                std::filesystem::create_symlink(entry.path(), link);
        }
        Engine::Resources::SetRoot(m_assets.Path());
        Json levels = Json::Array();
        // Every level gets the same plain target, so no test depends on the shipped level data.
        for (int i = 0; i < MapRoad::kLevelCount; ++i)
            levels.Add(Json::Object().Set("targetType", 3).Set("targetAmount", 5));
        Substitute("Data/levels_info.json", Json::Object().Set("levels", levels).Dump());
        // An empty object leaves these features with nothing to show. A test that needs one
        // substitutes its own text later.
        for (const char* text : {"EventRemoteConfig", "IAPScriptConfig", "DailyRewardedConfig"})
            Substitute(fmt::format("remote/{}.json", text), "{}");
    }
    // The game ends before its assets change under it, and the temporary folder goes last, with
    // the members.
    ~MapTest() override {
        driver.reset();
        Engine::Resources::SetRoot(m_shippedAssets);
    }

    // Before Launch.
    void Substitute(const std::string& resource, const std::string& text) {
        // The path is a link at first, and writing through it would overwrite the shipped file.
        std::filesystem::remove(m_assets.Path() / resource);
        std::ofstream(m_assets.Path() / resource) << text;
    }

    // Reads past any substitute, from the folder that was the root before the fixture changed it.
    std::string ReadShipped(const std::string& resource) const {
        std::ifstream file(m_shippedAssets / resource);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Starts a game that has won that many levels, runs `setUp` and opens the map.
    void Launch(int highestLevel, std::string_view setUp = "", Playtest::Options options = {}) {
        // The old game is gone before the new one starts.
        driver.reset();
        driver.emplace(options);
        // The set-up runs after the highest level is set, so it can override it, and before the
        // map opens, so the map sees its values.
        Play(fmt::format("ads empty\nset SAVE_HIGHEST_LEVEL {}\n{}\nmap", highestLevel, setUp));
    }

    Json Play(std::string_view script) { return driver->RunScript(script); }

    static float CameraY() { return Camera::MainView().Center().y; }

    // Empty when no node of the pool shows the level.
    static Ref<LevelSelectButton> NodeOf(int level) {
        for (const Ref<LevelSelectButton>& node : Node::Root().GetAllInChildren<LevelSelectButton>())
            if (node->LevelId() == level)
                return node;
        return {};
    }

    std::optional<Playtest::Driver> driver;

private:
    // Initialised before the constructor's body moves the root, so it keeps the real one.
    const std::filesystem::path m_shippedAssets = Engine::Resources::Root();
    TempFolder m_assets;
};
