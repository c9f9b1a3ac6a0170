/*
 * Builds the editor's nodes and hands the component references to those it later fills or shows.
 * The list and the form occupy the same panel, and nothing here hides either:
 * ConfigurePreferenceList must run before the editor is used.
 */
#include "core/debug/player_prefs_controller.h"
#include "ui/kit/kit.h"

PlayerPrefsController& PlayerPrefsController::Build(Node& parent) {
    Node& root = Kit::Shadow(parent.AddChild("Preferences")).GetNode();
    auto& editor = root.Add<PlayerPrefsController>();
    Kit::Panel(root, {}, {660, 1040});
    Kit::Ribbon(root, "Preferences", {0, 516});

    Engine::ScrollView& list = Kit::ScrollList(root, {0, -20}, {590, 920}, 8);
    editor.preferencesList = list.GetNode();
    // Rows are added to the scrolling content, not to the list node itself, so they move with the
    // scroll.
    editor.container = list.Content();

    Node& form = Kit::Group(root, "Editor");
    editor.preferencesEditor = form;
    // The lambda borrows locals by reference but is used only within Build. The connection is
    // given the component's address and a method, not the lambda.
    const auto addButton = [&](std::string name, const char* caption, Vec2 at, Kit::Tone tone, auto handler) {
        Kit::PillButton(form, std::move(name), caption, at, tone, {260, 88}).onClick.Connect(&editor, handler);
    };
    constexpr Vec2 kFieldSize{540, 72};
    editor.keyText = Kit::Label(form, "", {0, 390}, 34, 540);
    editor.valueField = Kit::TextField(form, "value", {0, 306}, kFieldSize);
    editor.messageText = Kit::Body(form, "", {0, 220}, {540, 70}, 26);
    addButton("back", "Back", {-140, 130}, Kit::Tone::Blue, &PlayerPrefsController::BackToPrefsList);
    addButton("save", "Save", {140, 130}, Kit::Tone::Green, &PlayerPrefsController::Save);

    Kit::Label(form, "Seconds since 1970", {0, -40}, 28);
    editor.timeInSecondsField = Kit::TextField(form, "seconds", {0, -104}, kFieldSize);
    // Each converter reads one field and writes the other, so this button takes the seconds field
    // as its input.
    addButton("to_date", "To date", {-140, -214}, Kit::Tone::Blue, &PlayerPrefsController::ConvertToFormat);
    addButton("to_seconds", "To seconds", {140, -214}, Kit::Tone::Blue, &PlayerPrefsController::ConvertToSeconds);
    editor.timeInFormatField = Kit::TextField(form, "date", {0, -324}, kFieldSize);
    Kit::Label(form, "Such as 2027-01-04T10:00:00", {0, -388}, 28);
    return editor;
}
