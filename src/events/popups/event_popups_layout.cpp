// The layouts of the popups that describe, pay and end an event. All are columns under a picture.
#include "core/const.h"
#include "engine/skeleton/skeleton.h"
#include "events/popups/gui_end_event_popup.h"
#include "events/popups/gui_quest_event_popup.h"
#include "events/popups/gui_quest_reward_popup.h"
#include "events/popups/gui_up_coming_event_popup.h"
#include "events/popups/unlock_level_rewared_popup.h"
#include "events/progress/gui_event_progress_controller.h"
#include "events/widgets/event_character.h"
#include "events/widgets/event_countdown.h"
#include "events/widgets/event_layout.h"
#include "ui/kit/kit.h"
#include "ui/widgets/gui_rewarded_item.h"

using EventLayout::kSectionWidth;

namespace {

// The caption is left empty where the popup keeps the text in a field to be set later; the gift
// popup passes a fixed term instead.
Text& AddMessage(Node& column, const Kit::Caption& caption = {}) {
    return Kit::Body(column, caption, {}, {kSectionWidth, 92}, 30);
}

// A hollow with a row of rewards in it, which are all made like this first one.
Node& AddRewardRow(Node& column, float itemSize, float scale) {
    // The scale applies to the row and its items but not to the hollow around them: an item of
    // size 80 at scale 1.35 appears 108 wide, close to the 112 of the unscaled row.
    Node& row = Kit::Row(Kit::Inset(column, {}, {kSectionWidth, 156}).GetNode(), {0, 6}, 12).SetLocalScale(scale);
    GUIRewardedItem::Build(row, {}, itemSize);
    return row;
}

} // namespace

GUIQuestEventPopup& GUIQuestEventPopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIQuestEventPopup>(parent, Const::POPUP_QUEST_EVENT, {});
    popup.titleText = frame.title;
    // The cross and the continue button both end in Answer, which tells the entry's callback which
    // of the two was pressed.
    frame.close->onClick.Connect(&popup, &GUIQuestEventPopup::Close);
    Node& column = Kit::PopupColumn(frame);

    // The popup keeps both the scenery and the character, because Describe changes them to suit
    // the event of each showing.
    const EventLayout::Stage stage = EventLayout::AddStage(column);
    popup.frameImage = stage.scenery;
    popup.characterAnimation = stage.character;
    popup.countdown = EventCountdown::Build(column, {});
    popup.messageText = AddMessage(column);
    // Only the empty controller is made here; ConfigureProgress hands it the event at each
    // showing.
    popup.progressController = GUIEventProgressController::Build(column);
    Kit::PillButton(column, "continue", Kit::Term("event_continue"), {})
        .onClick.Connect(&popup, &GUIQuestEventPopup::Continue);
    return popup;
}

GUIQuestRewardPopup& GUIQuestRewardPopup::Build(Node& parent) {
    // There is no cross on this popup, so its buttons are the video and the collect button.
    auto [popup, frame] = Create<GUIQuestRewardPopup>(parent, Const::POPUP_QUEST_REWARD_EVENT, {.close = false});
    popup.titleText = frame.title;
    Node& column = Kit::PopupColumn(frame);

    const EventLayout::Stage stage = EventLayout::AddStage(column);
    // The sky is 28 smaller than the stage in both directions, and its clip keeps the glow of 620
    // from spilling over that edge.
    Node& sky = Kit::Group(stage.node, "Sky", {}, stage.node.Size() - Vec2{28, 28});
    sky.Add<Engine::Clip>();
    Kit::Glow(sky, {}, 620);
    popup.levelCharacterSpawnTrans = Kit::Group(stage.node, "Gift's Place", {0, 2});
    popup.otherCharacterSpawnTrans = Kit::Group(stage.node, "Friend's Place", {0, 4});
    popup.characterAnimation = stage.character;
    // AddStage has already placed the character. It moves under its new parent with its local pose
    // kept, so its offset now counts from the Friend's Place.
    popup.characterTrans = stage.character.GetNode().SetParent(popup.otherCharacterSpawnTrans, Keep::LocalPose);

    popup.messageText = Kit::Body(column, {}, {}, {kSectionWidth, 76}, 32);
    popup.highlightMessageText = Kit::Number(column, Kit::Term("event_goal_reached"), {}, 52, kSectionWidth);
    popup.rewardContainer = AddRewardRow(column, 112, 1);

    Button& video = Kit::VideoButton(column, Kit::Term("event_double"), {});
    video.onClick.Connect(&popup, &GUIQuestRewardPopup::WatchVideoToDoubleRewards);
    // The node is kept rather than the button, since it is the node that can be switched on and
    // off.
    popup.doubleRewardButton = video.GetNode();
    Button& collect = Kit::PillButton(column, "continue", Kit::Term("event_continue"), {});
    collect.onClick.Connect(&popup, &GUIQuestRewardPopup::Continue);
    // With no cross to take that part, the collect button answers a cancel as well as being
    // selected first.
    popup.cancelSelection = popup.defaultSelection = collect;
    return popup;
}

GUIEndEventPopup& GUIEndEventPopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIEndEventPopup>(parent, Const::POPUP_END_EVENT, {});
    popup.titleText = frame.title;
    // Both buttons go through Close and not straight to HidePopup, because Close marks the notice
    // as read. Without that mark, OnAnimationOutEnd could take it for an interrupted one.
    frame.close->onClick.Connect(&popup, &GUIEndEventPopup::Close);
    Node& column = Kit::PopupColumn(frame);

    const EventLayout::Stage stage = EventLayout::AddStage(column);
    // The dusk picture is the same for each event that ends, so it is set once here and the popup
    // keeps no reference to the scenery.
    stage.scenery.SetSprite("events/scene_dusk");
    popup.characterAnimation = stage.character;
    popup.messageText = AddMessage(column);
    Kit::PillButton(column, "continue", Kit::Term("ig_okay_btn"), {}).onClick.Connect(&popup, &GUIEndEventPopup::Close);
    return popup;
}

GUIUpComingEventPopup& GUIUpComingEventPopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIUpComingEventPopup>(parent, Const::POPUP_UP_COMING_EVENT, {});
    popup.titleText = frame.title;
    // Unlike in the end notice, the cross and the okay button call different methods here, Close
    // and Continue.
    frame.close->onClick.Connect(&popup, &GUIUpComingEventPopup::Close);
    Node& column = Kit::PopupColumn(frame);

    const EventLayout::Stage stage = EventLayout::AddStage(column);
    popup.background = stage.scenery;
    popup.characterAnimation = stage.character;
    // The lock hangs on the stage and not in the column, so it takes a fixed place on the picture
    // instead of a row of its own.
    Kit::Icon(stage.node, "ui/lock", {212, -98}, 88).GetNode().SetLocalRotation(-10);
    popup.descriptionText = AddMessage(column);
    Button& okay = Kit::PillButton(column, "continue", Kit::Term("ig_okay_btn"), {});
    okay.onClick.Connect(&popup, &GUIUpComingEventPopup::Continue);
    popup.okButton = okay.GetNode();
    return popup;
}

UnlockLevel_Rewared_Popup& UnlockLevel_Rewared_Popup::Build(Node& parent) {
    // The title is a fixed term, so no reference to it is kept; the four popups above store
    // `frame.title` to set it later.
    auto [popup, frame] = Create<UnlockLevel_Rewared_Popup>(parent, Const::POPUP_UNLOCK_REWARDED,
                                                            {.title = Kit::Term("event_gift_title")});
    frame.close->onClick.Connect(&popup, &UnlockLevel_Rewared_Popup::Close);
    Node& column = Kit::PopupColumn(frame);

    // This popup serves a single kind of event, so its character can be chosen while it is built.
    EventCharacter::ShowInPopup(EventLayout::AddStage(column).character, Const::RM_EVENT_NAME_UNLOCK_LEVEL);
    AddMessage(column, Kit::Term("event_gift_message"));
    popup.rewardContainer = AddRewardRow(column, 80, 1.35f);
    Kit::PillButton(column, "play", Kit::Term("ig_play_btn"), {})
        .onClick.Connect(&popup, &UnlockLevel_Rewared_Popup::Play);
    return popup;
}
