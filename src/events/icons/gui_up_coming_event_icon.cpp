/*
 * Builds one locked icon and fills it with a coming event. Configure keeps the event, and a press
 * hands it on through `onPressed`, which leaves the reaction to the owner of the strip.
 */
#include "events/icons/gui_up_coming_event_icon.h"

#include "engine/skeleton/skeleton.h"
#include "events/widgets/event_character.h"
#include "events/widgets/event_layout.h"
#include "ui/kit/kit.h"

#include <fmt/format.h>

GUIUpComingEventIcon& GUIUpComingEventIcon::Build(Node& parent, std::string name) {
    Node& root = Kit::Group(parent, std::move(name), {}, kSize).SetActive(false);
    auto& icon = root.Add<GUIUpComingEventIcon>();
    icon.characterAnimation = EventLayout::AddMedallion(root, {0, 8}, 86);
    Kit::Icon(root, "ui/lock", {32, 36}, 34);
    icon.levelText = Kit::Heading(Kit::Plate(root, "ui/plate_dark", {0, -38}, {96, 28}).GetNode(), {}, {0, 1}, 18, 82);
    Kit::MakeButton(root).onClick.Connect(&icon, &GUIUpComingEventIcon::OnPressedIcon);
    return icon;
}

// The event must not be null, as its fields are read at once.
void GUIUpComingEventIcon::Configure(EventInstance eventAtt) {
    m_eventAtt = std::move(eventAtt);
    levelText->SetText(fmt::format("Level {}", m_eventAtt->triggeredLevel));
    EventCharacter::ShowInIcon(*characterAnimation, m_eventAtt->eventName);
}
