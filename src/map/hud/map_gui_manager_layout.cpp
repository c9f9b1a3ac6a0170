#include "map/hud/map_gui_manager.h"

#include "ads/ads_consts.h"
#include "core/audio/sound_manager.h"
#include "core/const.h"
#include "economy/widgets/gui_special_event_icon.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "events/icons/gui_event_icon.h"
#include "map/landscape/map_road.h"
#include "map/map_controller.h"
#include "map/nodes/map_avatar.h"
#include "ui/kit/kit.h"

#include <algorithm>

namespace {

constexpr float kIconGap = 6;
constexpr float kColumnTop = -112;
// To fit below the side menu's tabs.
constexpr float kEventMapScale = 0.8f;

// The map rests with the player's level in the middle of the screen and Flumo beside it, near the left edge where the
// road bends that way. On a narrow, short screen four offers would reach down over him, so the column shrinks to end
// above him.
class ClearOfTheAvatar : public Engine::Component {
public:
    ClearOfTheAvatar() {
        const std::vector<Vec2>& levels = MapRoad::Shipped().LevelPositions();
        m_leftmost = std::ranges::min(levels, {}, &Vec2::x).x - MapAvatar::kReach.x;
    }

    // Once the frame's layouts are built, so that the column's height is this frame's.
    void Awake() override { Engine::World::Current().onLayout.Connect(this, &ClearOfTheAvatar::Fit); }

private:
    static constexpr float kSmallestScale = 0.7f;

    void Fit() {
        if (!IsActiveAndEnabled())
            return;
        Node& column = GetNode();
        const float height = column.Size().y;
        const Ref<Node> parent = column.Parent();
        if (height <= 0 || !parent)
            return;
        const Vec2 middle = Engine::Camera::MainView().Center();
        const float columnRight = parent->ToWorld(column.LocalPosition() + Vec2{column.Size().x / 2, 0}).x;
        if (columnRight <= middle.x + m_leftmost) {
            column.SetLocalScale(1);
            return;
        }
        const float room = (column.Position().y - (middle.y + MapAvatar::kReach.y)) / parent->WorldScale().y;
        column.SetLocalScale(std::clamp(room / height, kSmallestScale, 1.0f));
    }

    float m_leftmost = 0;
};

Node& AddIconColumn(Node& parent, std::string name, Vec2 corner, float side) {
    const float x = -side * (MapGUIManager::kIconSlot.x / 2 + 8);
    return Kit::Column(parent, {}, kIconGap).SetName(std::move(name)).SetPivot(Anchor::kTop).At(corner, x, kColumnTop);
}

} // namespace

MapGUIManager& MapGUIManager::Build(Node& safeArea) {
    Node& root = safeArea.AddChild("Map GUI").Stretch();
    auto& gui = root.Add<MapGUIManager>();

    Node& purse = Kit::Group(root, "shop", {}, {280, 88}).At(Anchor::kTopLeft, 152, -52);
    gui.goldLabel = Kit::CoinPlate(purse, {-22, 0}, {224, 68}).text;
    Node& plus = Kit::Icon(purse, "ui/round_green", {104, -3}, 72).GetNode();
    Kit::Icon(plus, "ui/icon_plus", {0, 4}, 42);
    Kit::MakeButton(purse).onClick.Connect(&gui, [&gui] {
        SoundManager::Instance().PlayButtonPressed();
        gui.ShowGoldShop();
    });

    gui.eventColumn = AddIconColumn(root, "Events", Anchor::kTopRight, 1);
    gui.unlockLevelIcon = GUIEventIcon::Build(*gui.eventColumn, Const::RM_EVENT_NAME_UNLOCK_LEVEL);
    gui.eventStreakIcon = GUIEventIcon::Build(*gui.eventColumn, Const::RM_EVENT_NAME_HOT_STREAK);
    gui.eventSaveIcon = GUIEventIcon::Build(*gui.eventColumn, Const::RM_EVENT_NAME_SAVE_BABY);
    gui.saveSquirrelsIcon = GUIEventIcon::Build(*gui.eventColumn, Const::RM_EVENT_NAME_SAVE_SQUIRRELS);
    gui.collectChestnutIcon = GUIEventIcon::Build(*gui.eventColumn, Const::RM_EVENT_NAME_COLLECT_CHESTNUTS);
    gui.collectStarsIcon = GUIEventIcon::Build(*gui.eventColumn, Const::RM_EVENT_NAME_COLLECT_STARS);
    gui.levelRushIcon = GUIEventIcon::Build(*gui.eventColumn, Const::RM_EVENT_NAME_LEVEL_RUSH);
    // Seven icons fill the column, so the event maps have the free corner.
    Node& eventMaps = Kit::Row(root, {}, kIconGap).SetName("Event Maps").SetPivot(Anchor::kBottomLeft);
    eventMaps.At(Anchor::kBottomLeft, 8, AdsConsts::kBannerHeight + 4).SetLocalScale(kEventMapScale);
    gui.climbTreeIcon = GUIEventIcon::Build(eventMaps, Const::RM_EVENT_NAME_CLIMB_TREE);
    gui.treasureHuntIcon = GUIEventIcon::Build(eventMaps, Const::RM_EVENT_NAME_TREASURE_HUNT);
    gui.tournamentIcon = GUIEventIcon::Build(eventMaps, Const::RM_EVENT_NAME_TOURNAMENT);
    gui.offerColumn = AddIconColumn(root, "Offers", Anchor::kTopLeft, -1);
    gui.offerColumn->Add<ClearOfTheAvatar>();
    gui.piggyBankIcon = GUISpecialEventIcon::BuildPiggyBank(*gui.offerColumn);
    gui.piggyBankIcon->button->onClick.Connect(&gui, [] { MapController::instance()->ShowPiggyBankPopup(); });
    gui.moneyTreeIcon = GUISpecialEventIcon::BuildMoneyTree(*gui.offerColumn);
    gui.moneyTreeIcon->button->onClick.Connect(&gui, [] { MapController::instance()->OnPressedMoneyTreeIcon(); });
    gui.upComingSlot = Kit::Group(root, "Coming Up").At(Anchor::kBottomRight, -12, AdsConsts::kBannerHeight + 12);
    return gui;
}
