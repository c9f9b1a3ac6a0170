/*
 * Sends the analytics event, then hands the loading of the home scene to the transition screen as
 * a callback.
 */
#include "map/hud/back_to_home.h"

#include "analytics/analytics_helper.h"
#include "core/const.h"
#include "core/persistence/data_manager.h"
#include "core/scene_names.h"
#include "engine/scene/scenes.h"
#include "ui/global/global_ui_manager.h"

void LeaveMapForHome() {
    using Zorvik::Analytics::AnalyticsHelper;
    // The level sent is the highest one on record, whichever the player last selected.
    AnalyticsHelper::Send(Const::KEY_BACK,
                          {{"level", std::int64_t{DataManager::GetHighestLevel()}}, {"screen", "map_to_home"}},
                          {AnalyticsHelper::Mode()});
    GlobalUIManager::Instance().ShowTransitionScreen([] { Engine::Scenes::Load(SceneNames::kHome); });
}
