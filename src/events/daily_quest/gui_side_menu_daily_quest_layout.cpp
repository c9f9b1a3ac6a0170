/*
 * Builds the page's fixed widgets once and, on each Configure, fits the quest nodes and rewards to
 * the event. Build connects the buttons and leaves the four footer groups hidden at one shared
 * place, for ConfigureFooter to show one of them. LayOutNodes spreads the nodes by their distance
 * along a road computed from straights and half circles, not from stored points.
 */
#include "events/daily_quest/gui_side_menu_daily_quest.h"

#include "events/daily_quest/gui_daily_quest_node.h"
#include "ui/kit/kit.h"
#include "ui/widgets/gui_rewarded_item.h"

#include <numbers>

namespace {

constexpr Vec2 kBoardAt{0, 76};
constexpr Vec2 kFooterAt{0, -344};

// The road that the board's picture shows: three straights joined by two bends, the same from either end.
constexpr Vec2 kRoadMiddle{0, -40};
constexpr float kBendRadius = 88;
constexpr float kBendX = 82;
constexpr float kEndX = 168;
constexpr float kBendLength = std::numbers::pi_v<float> * kBendRadius;
// From the middle: 82 to the bend, about 276 around it, then 82 back to the middle and 168 beyond,
// which makes about 608. The whole road is twice that, about 1217.
constexpr float kHalfRoadLength = kBendX + kBendLength + kBendX + kEndX;
// Nodes that stand closer than this shrink.
constexpr float kRoomyNodeGap = 96;

constexpr int kMostRewardsShown = 3;
constexpr float kRewardSize = 68;

// From the road's middle towards its upper end.
Vec2 AlongUpperHalf(float distance) {
    if (distance <= kBendX)
        return {-distance, 0};
    // A half circle around (-82, 88): it leaves the middle straight at (-82, 0), passes (-170, 88)
    // and ends at (-82, 176), where the last straight takes over. The constants have to keep these
    // joints together, or nodes would jump off the road.
    if (const float angle = (distance - kBendX) / kBendRadius; angle <= std::numbers::pi_v<float>)
        return {-kBendX - kBendRadius * std::sin(angle), kBendRadius * (1 - std::cos(angle))};
    // Measured back from the end of the road, so the full half length gives x = 168.
    return {kEndX - (kHalfRoadLength - distance), 2 * kBendRadius};
}

// `distance` is from the middle, and negative before it.
Vec2 PlaceOnRoad(float distance) {
    // The lower half is the upper one turned about the middle. The road therefore starts at (-168,
    // -216) and ends at (168, 136).
    return kRoadMiddle + AlongUpperHalf(std::abs(distance)) * (distance < 0 ? -1.0f : 1.0f);
}

Node& AddFooterGroup(Node& page, std::string name) {
    return Kit::Group(page, std::move(name), kFooterAt).SetActive(false);
}

} // namespace

GUISideMenu_DailyQuest& GUISideMenu_DailyQuest::Build(Node& root) {
    using Page = GUISideMenu_DailyQuest;
    auto& page = root.Add<Page>();
    Kit::Label(root, Kit::Term("daily_quest_intro"), {0, 414}, 30);
    Kit::Picture(root, "event_paths/quest_board", kBoardAt);
    // Shares its position with the board's picture, so that road coordinates fall on the painted
    // road.
    page.questContainer = Kit::Group(root, "Quests", kBoardAt);
    page.giftBoxSprites = {Sprite::Load("event_paths/gift_3"), Sprite::Load("event_paths/gift_5")};

    page.rewardContainer = Kit::Row(root, {}, 0).SetName("Rewards").SetPivot({0.5f, 0.2f});
    GUIRewardedItem::Build(*page.rewardContainer, {}, kRewardSize);

    Node& claim = AddFooterGroup(root, "Claim");
    page.claimRewardGroup = claim;
    Kit::Label(claim, Kit::Term("daily_quest_complete"), {0, 76}, 32);
    Kit::PillButton(claim, "claim", Kit::Term("daily_quest_claim"), {0, -26}).onClick.Connect(&page, &Page::Claim);

    Node& play = AddFooterGroup(root, "Play");
    page.playQuestGroup = play;
    Kit::Label(play, Kit::Term("daily_quest_ready"), {0, 76}, 32);
    Button& skip =
        Kit::PriceButton(play, "skip", Kit::Term("daily_quest_skip"), {-128, -26}, Kit::Tone::Blue, {240, 104});
    skip.onClick.Connect(&page, &Page::SkipQuest);
    page.skipQuestAmountText = Kit::PriceOf(skip);
    page.skipQuestCoin = Kit::IconOf(skip).GetNode();
    page.playButton = Kit::PillButton(play, "play", Kit::Term("map_play"), {128, -26}, Kit::Tone::Green, {240, 104});
    page.playButton->onClick.Connect(&page, &Page::Play);

    Node& wait = AddFooterGroup(root, "Wait");
    page.waitNextQuestGroup = wait;
    Kit::Label(wait, Kit::Term("daily_quest_next_in"), {-136, 76}, 30, 216);
    page.nextQuestTimeText = Kit::TimerPlate(wait, {118, 74}, {256, 56}).text;
    Button& hurry =
        Kit::PriceButton(wait, "skip_wait", Kit::Term("daily_quest_skip_wait"), {0, -26}, Kit::Tone::Blue, {400, 104});
    hurry.onClick.Connect(&page, &Page::SkipWaitingNextQuest);
    page.skipWaitingAmountText = Kit::PriceOf(hurry);

    // Serves two stages, an event that is not running and one that is finished; only the message
    // differs.
    Node& locked = AddFooterGroup(root, "Unlocking");
    page.waitForUnlockingQuestGroup = locked;
    Kit::Inset(locked, {0, 10}, {484, 150});
    Kit::Icon(locked, "ui/flumo_head", {-166, 12}, 120);
    page.levelUnlockText = Kit::Body(locked, "", {64, 10}, {320, 130}, 32);
    return page;
}

void GUISideMenu_DailyQuest::LayOutNodes(int count) {
    // With the same number of quests the nodes are kept, and Configure only renews their looks.
    if (std::ssize(m_questNodes) == count)
        return;
    for (const Ref<GUIDailyQuestNode>& node : std::exchange(m_questNodes, {}))
        node->GetNode().Destroy();

    // The first and last nodes stand on the road's ends. 13 quests give a gap of about 101 and
    // full size; 15 give about 87 and a scale of about 0.91. The lower limit of 1 avoids a
    // division by zero for a single quest, which then stands at the start.
    const float gap = 2 * kHalfRoadLength / static_cast<float>(std::max(count - 1, 1));
    for (int i = 0; i < count; ++i) {
        const Vec2 at = PlaceOnRoad(gap * static_cast<float>(i) - kHalfRoadLength);
        m_questNodes.emplace_back(GUIDailyQuestNode::Build(*questContainer, at, i + 1));
        m_questNodes.back()->GetNode().SetLocalScale(std::min(gap / kRoomyNodeGap, 1.0f));
    }
}

void GUISideMenu_DailyQuest::ConfigureRewards(const std::vector<EventRewardData>& rewards) {
    // Capping the count by the list's own size keeps the end iterator in range: 2 rewards show 2,
    // and 5 show 3.
    const auto shown = std::min<std::ptrdiff_t>(std::ssize(rewards), kMostRewardsShown);
    for (const Ref<GUIRewardedItem>& item :
         GUIRewardedItem::ShowRewards(*rewardContainer, {rewards.begin(), rewards.begin() + shown}))
        item->text->SetText("");
}
