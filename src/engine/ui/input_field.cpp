/*
 * Edits a string from each frame's typed input while the field is selected, and mirrors it in the
 * label. Submit only clears the selection; the OnDeselect that follows reports the text, so both
 * ways of ending share one path.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/event_system.h"

namespace Engine {

namespace {

constexpr const char* kCaret = "|";

void EraseLastCharacter(std::string& utf8) {
    // UTF-8 continuation bytes look like 10xxxxxx: for C3 A9 the loop drops A9 and the last step
    // drops C3.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!utf8.empty() && continuesCharacter(utf8.back()))
        utf8.pop_back();
    if (!utf8.empty())
        utf8.pop_back();
}

} // namespace

void InputField::SetText(std::string text) {
    m_text = std::move(text);
    Show();
}

void InputField::Submit() {
    if (IsSelected())
        EventSystem::Current().SetSelected(nullptr);
}

void InputField::OnSelect() {
    Show();
}

void InputField::OnDeselect() {
    Show();
    onEndEdit(std::string(m_text));
}

void InputField::Update() {
    if (!IsSelected() || !IsInteractable())
        return;
    // Backspace comes before this frame's typing, so it erases an older character.
    if (Input::WasPressed(Key::Backspace))
        EraseLastCharacter(m_text);
    m_text += Input::TypedText();
    Show();
}

void InputField::Show() {
    if (m_label)
        m_label->SetText(IsSelected() ? m_text + kCaret : m_text);
}

} // namespace Engine
