/*
 * Builds the daily gift popup's node tree and hands the parts that change later to the popup's
 * fields. Build makes the frame, then fills its body from the days at the top through the prize
 * and the bonus bar down to the buttons. The bonus panel comes last and goes on frame.content, not
 * on the body. Most texts start empty, because the day's data is not read here.
 */
#include "economy/daily_gift/daily_rewards_gui_popup.h"

#include "core/const.h"
#include "economy/widgets/economy_kit.h"
#include "engine/skeleton/skeleton.h"
#include "ui/widgets/gui_checkbox.h"
#include "ui/widgets/gui_rewarded_item.h"

namespace {

// Cards are 110 wide, so this pitch leaves a gap of 2 between neighbours.
constexpr float kDayPitch = 112;
constexpr float kDaysY = 208;
// AddDays indexes this list by place, so it needs at least kDaysPerPage entries.
constexpr const char* kBoxColours[] = {"red", "blue", "green", "orange", "violet"};

void AddDays(DailyRewardsGUIPopup& popup, Node& body) {
    // Places are counted from the middle card, which centres the row. With five days the middle is
    // 2, and the cards stand at x = -224, -112, 0, 112 and 224.
    constexpr int kMiddlePlace = DailyGiftManager::kDaysPerPage / 2;
    for (int place = 0; place < DailyGiftManager::kDaysPerPage; ++place) {
        const Vec2 at{kDayPitch * static_cast<float>(place - kMiddlePlace), kDaysY};
        Node& card = Kit::Card(body, at, {110, 150}).GetNode();
        auto& day = card.Add<GUIDailyItem>();
        day.dayText = Kit::Label(card, {}, {0, 45}, 22, 88);
        day.iconImage = Kit::Icon(card, "", {0, -12}, 86);
        popup.dayTags[place] = day;
        popup.giftBoxSprites[place] = Sprite::Load(std::string("economy/gift_") + kBoxColours[place]);
    }
    popup.tickSprite = Sprite::Load("ui/check");

    // Starts over the middle card, 60 above the centre line of the row.
    popup.displayDayTag = Kit::Group(body, "Today", {0, kDaysY + 60});
    Node& marker = Kit::Picture(*popup.displayDayTag, "economy/today", {}).GetNode();
    Text& text = Kit::Body(marker, {}, {0, 10}, {88, 76}, 28).SetLineSpacing(0.72f);
    Kit::Outline(text, Kit::OutlineOf(Kit::Tone::Green)).SetColor(Color::White());
}

void AddBonusPanel(DailyRewardsGUIPopup& popup, Node& content) {
    // It reaches past the screen's edges, so that it covers all while the popup slides.
    Node& panel = content.AddChild("Bonus Panel").Stretch(-2000);
    popup.openGiftBoxPanel = panel.Add<Image>(Color::Hex(0x000000, 0));
    popup.itemTrans = Kit::Row(panel, {0, 190}, 24);
    GUIRewardedItem::Build(*popup.itemTrans, {}, 160);
    popup.collectButton = Kit::PillButton(panel, "collect", Kit::Term("update_rewards_claim"), {0, -226});
    popup.collectButton->onClick.Connect(&popup, &DailyRewardsGUIPopup::OnClickCollect);
}

} // namespace

// As a member, Build can set the private m_bonusGroup and m_giftBoxHome; the helpers above reach
// only public fields.
DailyRewardsGUIPopup& DailyRewardsGUIPopup::Build(Node& parent) {
    auto [popup, frame] = Create<DailyRewardsGUIPopup>(
        parent, Const::POPUP_DAILY_REWARDS,
        {.title = Kit::Term("daily_gift_title"), .size = {644, 860}, .close = false, .flumo = true});
    Node& body = frame.body;
    AddDays(popup, body);

    Node& prize = Kit::Plate(body, "economy/card_bundle", {0, 22}, {560, 210}).GetNode();
    Kit::Glow(prize, {0, 2}, 210);
    popup.rewardItemContent = Kit::Row(prize, {0, 6}, 20);
    GUIRewardedItem::Build(*popup.rewardItemContent, {}, 148);

    Node& bonus = Kit::Inset(body, {0, -166}, {552, 148}).GetNode();
    popup.m_bonusGroup = bonus;
    popup.bonusText = Kit::Body(bonus, {}, {-54, 34}, {410, 62}, 24);
    const Kit::BarParts bar = Kit::Bar(bonus, {-20, -32}, {340, 46}, Kit::Tone::Green);
    popup.progressBar = bar.fill;
    popup.progressLabel = bar.text.SetFontSize(26);
    popup.checkboxController = GUICheckbox::Build(bonus, {-228, -32}, 60);
    // Place and scale belong to this home node and the box sits at its origin, so the box's own
    // position at rest is zero.
    popup.m_giftBoxHome = Kit::Group(bonus, "Gift", {212, -2}).SetLocalScale(0.54f);
    popup.giftBox = EconomyKit::Figure(*popup.m_giftBoxHome, "bonus_gift", {});

    Node& buttons = Kit::Row(body, {0, -322}, 12);
    Button& video = Kit::VideoButton(buttons, Kit::Term("daily_gift_double"), {}, {270, 108});
    video.onClick.Connect(&popup, &DailyRewardsGUIPopup::WatchVideoToDoubleRewards);
    popup.doubleRewardButton = video.GetNode();
    Button& claim = Kit::PillButton(buttons, "claim", Kit::Term("btn_claim"), {}, Kit::Tone::Green, {270, 108});
    claim.onClick.Connect(&popup, &DailyRewardsGUIPopup::Claim);
    // The plain claim is the default, not the video.
    popup.defaultSelection = claim;

    AddBonusPanel(popup, frame.content);
    return popup;
}
