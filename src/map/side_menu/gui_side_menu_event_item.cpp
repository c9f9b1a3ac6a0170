/*
 * Builds and fills the card of one event. Build makes the parts once and stores both sets of
 * positions and the backgrounds; Configure then dresses the card by the event's name, and may run
 * again on the same card for another event. For that reason it sets every varying part each time:
 * tag, text, background, sides and character. A press hands the stored event and state to
 * onPressed, which the owner of the card sets.
 */
#include "map/side_menu/gui_side_menu_event_item.h"

#include "core/const.h"
#include "core/logger.h"
#include "engine/skeleton/skeleton.h"
#include "events/event_animation_data_configures.h"
#include "platform/localization.h"
#include "ui/kit/kit.h"

namespace {

// Looks the name up in a fixed table. The result views a string literal, so it stays valid after
// the call; a name without a row gives an empty text.
std::string_view DescriptionOf(std::string_view eventName) {
    constexpr std::string_view kBeatLevels = "Beat levels and claim your rewards";
    static constexpr std::pair<std::string_view, std::string_view> kDescriptions[] = {
        {Const::RM_EVENT_NAME_HOT_STREAK, "Super Streak"},
        {Const::RM_EVENT_NAME_SAVE_BABY, "Beat levels and save the baby flumos"},
        {Const::RM_EVENT_NAME_SAVE_SQUIRRELS, "Beat levels and save the squirrels"},
        {Const::RM_EVENT_NAME_COLLECT_CHESTNUTS, "Collect chestnuts and claim rewards"},
        {Const::RM_EVENT_NAME_COLLECT_STARS, "Collect stars and claim your rewards"},
        {Const::RM_EVENT_NAME_LEVEL_RUSH, kBeatLevels},
        {Const::RM_EVENT_NAME_TREASURE_HUNT, kBeatLevels},
        {Const::RM_EVENT_NAME_CLIMB_TREE, kBeatLevels},
        {Const::RM_EVENT_NAME_TOURNAMENT, kBeatLevels},
        {Const::RM_EVENT_NAME_UNLOCK_LEVEL, "Unlock level to get rewards"},
    };
    for (const auto& [name, description] : kDescriptions)
        if (name == eventName)
            return description;
    return {};
}

// The bank and the tree are listed only before they start, and say what they will give.
std::string ComingDescriptionOf(std::string_view eventName) {
    // These two names have no row in the table, so they are answered first; other names get the
    // same line before and after the start.
    if (eventName == Const::RM_EVENT_NAME_PIGGY_BANK)
        return Platform::Translate("menu_event_piggy_bank");
    if (eventName == Const::RM_EVENT_NAME_MONEY_TREE)
        return Platform::Translate("menu_event_money_tree");
    return std::string(DescriptionOf(eventName));
}

} // namespace

GUISideMenu_EventItem& GUISideMenu_EventItem::Build(Node& parent) {
    // The plate is a raycast target because the whole card serves as the button.
    Image& card = Kit::Plate(parent, "map_ui/event_normal", {}, {500, 190}).SetRaycastTarget(true);
    Node& root = card.GetNode().SetName("event");
    auto& item = root.Add<GUISideMenu_EventItem>();
    Kit::MakeButton(root).onClick.Connect(&item, &GUISideMenu_EventItem::OnPress);
    item.background = card;
    // The plate's own sprite is kept as the normal background, so that Configure can restore it
    // after a star or streak event.
    item.normalBackground = card.GetSprite();
    item.starBackground = Sprite::Load("map_ui/event_stars");
    item.streakBackground = Sprite::Load("map_ui/event_streak");

    // The two sets mirror each other across the middle of the card: x changes sign and y stays.
    // Each name gives the side on which that part itself stands, so a character at -152 goes with
    // a description at 84.
    item.characterLeftPos = {-152, 0};
    item.descriptionLeftPos = {-84, 22};
    item.clickTextLeftPos = {-84, -56};
    item.characterRightPos = {152, 0};
    item.descriptionRightPos = {84, 22};
    item.clickTextRightPos = {84, -56};

    item.characterTrans = root.AddChild("Character").SetLocalScale(0.55f);
    item.characterAnimation = item.characterTrans->Add<Skeleton>();
    item.descriptionText = Kit::Outline(Kit::Body(root, {}, {}, {280, 110}, 28), Kit::Palette::kOutline);
    item.descriptionText->SetColor(Color::White());
    item.descriptionTrans = item.descriptionText->GetNode();
    item.clickTextTrans = Kit::Number(root, Kit::Term("menu_event_tap"), {}, 26, 280).GetNode();

    item.comingSoonTag = Kit::Plate(root, "ui/badge_red", {-140, 76}, {204, 40}).GetNode().SetLocalRotation(5);
    Kit::Heading(*item.comingSoonTag, Kit::Term("map_coming_soon"), {0, 1}, 24, 176);
    return item;
}

void GUISideMenu_EventItem::Configure(EventInstance eventAtt, State state) {
    m_state = state;
    m_eventAtt = std::move(eventAtt);
    // The name is read from the member because eventAtt has just been moved from.
    const std::string& name = m_eventAtt->eventName;
    comingSoonTag->SetActive(state == State::COMING);
    descriptionText->SetText(ComingDescriptionOf(name));

    background->SetSprite(name == Const::RM_EVENT_NAME_HOT_STREAK ? streakBackground : normalBackground);
    // The left arrangement is the default and is set even for the star event, which then overrides
    // it. A card that showed the stars before thus returns to the left for its next event.
    ConfigureLeftPositions();
    if (name == Const::RM_EVENT_NAME_COLLECT_STARS) {
        background->SetSprite(starBackground);
        ConfigureRightPositions();
    }

    const EventAnimationDataField* look = EventAnimationDataConfigures::Get().GetAnimationDataByName(name);
    Logger::d("Data null? {}", look == nullptr);
    Logger::d("Event Name {}", name);
    // Without animation data the character is hidden; otherwise a reused card would go on showing
    // the character of its previous event.
    characterAnimation->SetVisible(look != nullptr);
    if (look) {
        characterAnimation->Load(look->dataAsset);
        characterAnimation->Play(look->popupAnimationName, true);
    }
}

void GUISideMenu_EventItem::ConfigureLeftPositions() {
    characterTrans->SetLocalPosition(characterLeftPos);
    // The texts take the right-hand positions here, opposite the character.
    // ConfigureRightPositions swaps all three parts, so a new part that depends on the side needs
    // a line in both.
    descriptionTrans->SetLocalPosition(descriptionRightPos);
    clickTextTrans->SetLocalPosition(clickTextRightPos);
}

void GUISideMenu_EventItem::ConfigureRightPositions() {
    characterTrans->SetLocalPosition(characterRightPos);
    descriptionTrans->SetLocalPosition(descriptionLeftPos);
    clickTextTrans->SetLocalPosition(clickTextLeftPos);
}
