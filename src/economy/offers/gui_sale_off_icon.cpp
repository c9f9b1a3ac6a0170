#include "economy/offers/gui_sale_off_icon.h"

#include "core/utils.h"
#include "economy/offers/gui_special_offer_popup.h"
#include "economy/offers/iap_scripts_manager.h"
#include "economy/offers/sale_off_animation.h"
#include "economy/widgets/economy_kit.h"
#include "engine/skeleton/skeleton.h"
#include "events/widgets/event_countdown.h"
#include "ui/global/global_ui_manager.h"

namespace {

constexpr float kSlideSeconds = 1;
constexpr float kEdgeTolerance = 1;

} // namespace

GUISaleOffIcon& GUISaleOffIcon::Build(Node& column, const std::string& scriptName, std::string_view picture) {
    const EconomyKit::MapIcon parts = EconomyKit::AddMapIcon(column, scriptName);
    auto& icon = parts.slot.SetActive(false).Add<GUISaleOffIcon>();
    icon.container = parts.button.GetNode();
    parts.button.onClick.Connect(&icon, &GUISaleOffIcon::OpenSaleOffPopup);

    Kit::Icon(parts.window, picture, {0, 6}, 88);
    Skeleton& badge = EconomyKit::Figure(*icon.container, "sale_badge", {42, 48}, 0.46f);
    badge.GetNode().Add<SaleOffAnimation>(badge);

    // The title takes the upper half of the plate, so the time is one small line.
    parts.label.SetFontSize(14).GetNode().At(0, -6).Sized(114, 20);
    icon.countdown = parts.label.GetNode().Add<EventCountdown>(parts.label);
    icon.countdown->timeOverText = EconomyKit::kLastSecond;
    Node& plate = *parts.label.GetNode().Parent();
    icon.m_plate = plate.Add<CanvasGroup>();
    icon.titleText = Kit::Number(plate, {}, {0, 14}, 17, 116);
    return icon;
}

void GUISaleOffIcon::Configure(const IAPScript& script) {
    m_IAPScript = script;
    const IAPPack_Data* pack = script.Pack();
    GetNode().SetActive(pack != nullptr);
    if (!pack)
        return;
    titleText->SetText(pack->title);
    countdown->Run(script.startTime, script.duration);
    StopAllRoutines();
    StartRoutine(DoSlideNowAndThen());
}

void GUISaleOffIcon::OpenSaleOffPopup() {
    if (m_IAPScript.IsSaleOff())
        GUISpecialOfferPopup::Open(m_IAPScript);
}

// A sale that has been taken must not be taken again from here.
void GUISaleOffIcon::Update() {
    if (IAPScriptsManager::Instance().CheckIfIsEndedScript(m_IAPScript))
        GetNode().SetActive(false);
}

Routine GUISaleOffIcon::DoSlideNowAndThen() {
    // The first stretch in view counts only the seconds in the player's sight, or the popups that open a visit would
    // use it up and the player would find the icon slid away. From its first slide on, every second counts.
    bool seen = false;
    while (m_IAPScript.duration >= Zorvik::Utils::GetTimeUTCInSecond() - m_IAPScript.startTime) {
        const bool isShown = m_state == State::SHOWN;
        const bool counts = seen || !GlobalUIManager::Instance().IsSceneBehindPopups();
        if (counts && ++m_timeCount > (isShown ? showDuration : hideDuration)) {
            m_timeCount = 0;
            seen = true;
            SlideTo(isShown ? State::HIDED : State::SHOWN);
        }
        co_await Seconds{1};
    }
}

void GUISaleOffIcon::SlideTo(State state) {
    m_state = state;
    // Half of it goes out of view beyond the screen's edge. Where the column has folded and the icon stands further
    // in, it would slide over its neighbour instead, so it stays.
    const bool out = state == State::HIDED && IsAtColumnEdge();
    Tween::AnchoredMoveX(container, out ? hidedPosX : shownPosX, kSlideSeconds);
    // Half of the picture stays in view; half of a text should not.
    Tween::Fade(m_plate, out ? 0 : 1, kSlideSeconds);
}

bool GUISaleOffIcon::IsAtColumnEdge() const {
    const Node& slot = GetNode();
    const Ref<Node> column = slot.Parent();
    const float left = slot.LocalPosition().x - slot.Size().x * slot.Pivot().x;
    return !column || left <= column->LocalRect().min.x + kEdgeTolerance;
}
