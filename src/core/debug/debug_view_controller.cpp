/*
 * Lays a preferences editor under one button that opens it and one that closes it. SetOpen
 * switches all three nodes together, so the open button shows exactly when the editor and the
 * close button are hidden.
 */
#include "core/debug/debug_view_controller.h"

#include "core/debug/player_prefs_controller.h"
#include "ui/kit/kit.h"

DebugViewController& DebugViewController::Build(Node& parent) {
    Node& root = parent.AddChild("Debug View").Stretch();
    auto& view = root.Add<DebugViewController>();
    view.m_playerPrefs = PlayerPrefsController::Build(root);

    Button& open = Kit::RoundButton(root, "debug", "ui/icon_settings", {}, Kit::Tone::Grey, 88);
    open.onClick.Connect(&view, &DebugViewController::Open);
    view.openButton = open.GetNode().At(Anchor::kTopLeft, 56, -52);
    Button& close = Kit::CloseButton(root, {306, 500});
    close.onClick.Connect(&view, &DebugViewController::Close);
    view.closeButton = close.GetNode();
    // Ends the build in the closed state, with just the corner button active.
    view.Close();
    return view;
}

void DebugViewController::Open() {
    SetOpen(true);
    // Refilled on each opening, so values changed since the last one show up.
    m_playerPrefs->ConfigurePreferenceList();
}

void DebugViewController::SetOpen(bool open) const {
    openButton->SetActive(!open);
    closeButton->SetActive(open);
    m_playerPrefs->GetNode().SetActive(open);
}
