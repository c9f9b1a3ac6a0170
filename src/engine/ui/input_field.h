// One line of text that the player types while the field is selected.
#pragma once

#include "engine/ui/selectable.h"

#include <string>

namespace Engine {

class Text;

class InputField : public Selectable {
public:
    // The field shows its text, and a caret, in `label`.
    explicit InputField(Ref<Text> label) : m_label(label) {}

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);

    // Ends the editing.
    void Submit() override;
    void OnSelect() override;
    void OnDeselect() override;
    void Update() override;

    // When the field is submitted or loses the selection.
    Signal<std::string> onEndEdit;

private:
    void Show();

    Ref<Text> m_label;
    std::string m_text;
};

} // namespace Engine
