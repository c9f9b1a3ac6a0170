// The base of the events' popups, which may find as they open that they have nothing to show.
#pragma once

#include "ui/screens/gui_base_popup.h"

class EventPopup : public GUIBasePopup {
public:
    void OnAnimationIn() override;

protected:
    // The manager ignores a Hide while a popup slides in, so this waits until it has.
    void HideOnceOpen();
    // For OnShow: the popup comes and goes without its panel being seen.
    void SkipShowing();
    // Once it has slid out: whether it will be shown again, as a popup is that made way for a forced one.
    bool WillComeBack() const;
    static bool IsOnMap();

private:
    Routine DoHideOnceOpen();
};
