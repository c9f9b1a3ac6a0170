/*
 * Fills a fixed strip of three icons from a list of coming events. Build creates the icons once
 * and Configure reuses them; pressing one opens the popup for its event.
 */
#include "events/icons/gui_up_coming_event_controller.h"

#include "engine/ui/grid_layout.h"
#include "events/icons/gui_up_coming_event_icon.h"
#include "events/popups/gui_up_coming_event_popup.h"
#include "ui/kit/containers.h"

namespace {

constexpr int kIconCount = 3;
constexpr float kIconGap = 6;

} // namespace

GUIUpComingEventController& GUIUpComingEventController::Build(Node& parent) {
    Node& strip = Kit::Grid(parent, {}, kIconCount, GUIUpComingEventIcon::kSize, {kIconGap, kIconGap});
    strip.SetName("Coming Events")
        .SetPivot(Anchor::kBottomRight)
        .Get<Engine::GridLayout>()
        ->SetChildAlignment(Anchor::kBottomRight);
    auto& controller = strip.Add<GUIUpComingEventController>();
    controller.container = strip;
    for (int i = 0; i < kIconCount; ++i)
        GUIUpComingEventIcon::Build(strip, "coming_" + std::to_string(i));
    return controller;
}

void GUIUpComingEventController::Configure(const std::vector<EventInstance>& eventAttributes) {
    // The icons are built inactive, so the search has to reach hidden children too.
    m_icons = container->GetAllInChildren<GUIUpComingEventIcon>(true);
    for (std::size_t i = 0; i < m_icons.size(); ++i) {
        GUIUpComingEventIcon& icon = *m_icons[i];
        // Without this, a second Configure would leave the old connection in place beside the new
        // one.
        icon.onPressed.Clear();
        // With two events, icons 0 and 1 show and icon 2 hides; a fourth event gets no icon.
        icon.GetNode().SetActive(i < eventAttributes.size());
        if (i < eventAttributes.size()) {
            icon.Configure(eventAttributes[i]);
            icon.onPressed.Connect(this, &GUIUpComingEventController::OnSelectedIcon);
        }
    }
}

void GUIUpComingEventController::OnSelectedIcon(EventInstance eventAtt) {
    GUIUpComingEventPopup::Open(eventAtt);
}
