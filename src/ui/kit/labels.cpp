/*
 * Makes the kit's texts. Label and Body go through AddText, which sets the ink colour and the
 * shrinking and attaches a TermLabel when the caption is a term. Heading recolours and outlines a
 * Label, and Number recolours a Heading. Outline, AlignLeft, AlignRight and Snug adjust a finished
 * text and return it, so that calls can be chained.
 */
#include "ui/kit/labels.h"

#include "engine/ui/layout_element.h"
#include "platform/localization.h"
#include "ui/kit/containers.h"
#include "ui/kit/palette.h"

namespace Kit {

namespace {

// Shares of the font size.
constexpr float kOutlineWidth = 0.115f;
constexpr float kDropDepth = 0.07f;
constexpr float kSmallestSize = 0.4f;
constexpr float kLineBoxHeight = 1.7f;

// Translates a label again when the language changes, since the first screens are built before it is chosen.
class TermLabel : public Engine::Component {
public:
    TermLabel(Text& text, std::string term) : m_text(text), m_term(std::move(term)) { Translate(); }

    void LateUpdate() override {
        // A text that differs from the last translation was set by someone else, so it is left
        // alone; without this test a change of language would overwrite it.
        if (m_language != Platform::GetLocalization().CurrentLanguage() && m_text->GetText() == m_translation)
            Translate();
    }

private:
    void Translate() {
        m_language = Platform::GetLocalization().CurrentLanguage();
        m_translation = Platform::Translate(m_term);
        m_text->SetText(m_translation);
    }

    Ref<Text> m_text;
    std::string m_term;
    std::string m_language;
    std::string m_translation;
};

Text& AddText(Node& parent, const Caption& caption, Vec2 at, Vec2 box, float fontSize, Engine::Font font) {
    Node& node = Group(parent, "Text", at, box);
    // A font size of 30 may shrink to 12. For a term this first sets the raw key, which TermLabel
    // replaces in its constructor.
    Text& text = node.Add<Text>(caption.text, fontSize, font).SetShrinkToFit(fontSize * kSmallestSize);
    text.SetColor(Palette::kInk);
    if (caption.isTerm)
        node.Add<TermLabel>(text, caption.text);
    return text;
}

Text& Align(Text& text, Engine::TextAlign align, Vec2 pivot) {
    // Without the new pivot, a text aligned left in a box 480 wide would begin 240 to the left of
    // its `at`.
    text.GetNode().SetPivot(pivot);
    return text.SetAlignment(align);
}

} // namespace

Caption Term(std::string term) {
    Caption caption(std::move(term));
    caption.isTerm = true;
    return caption;
}

Text& Heading(Node& parent, const Caption& caption, Vec2 at, float fontSize, float width) {
    Text& text = Label(parent, caption, at, fontSize, width);
    text.SetColor(Color::White());
    return Outline(text, Palette::kOutline);
}

Text& Number(Node& parent, const Caption& caption, Vec2 at, float fontSize, float width) {
    Text& text = Heading(parent, caption, at, fontSize, width);
    text.SetColor(Palette::kGold);
    return text;
}

Text& Label(Node& parent, const Caption& caption, Vec2 at, float fontSize, float width) {
    return AddText(parent, caption, at, {width, fontSize * kLineBoxHeight}, fontSize, Engine::Font::Heading())
        .SetWrap(false);
}

Text& Body(Node& parent, const Caption& caption, Vec2 at, Vec2 box, float fontSize) {
    return AddText(parent, caption, at, box, fontSize, Engine::Font::Body());
}

Text& Outline(Text& text, Color color) {
    // Both are worked out from the font size at the time of the call: at 48 the rim is 5.52 wide
    // and the drop 3.36.
    return text.SetOutline(color, text.FontSize() * kOutlineWidth).SetShadow(color, {0, -text.FontSize() * kDropDepth});
}

Text& AlignLeft(Text& text) {
    return Align(text, Engine::TextAlign::Left, Anchor::kLeft);
}

Text& AlignRight(Text& text) {
    return Align(text, Engine::TextAlign::Right, Anchor::kRight);
}

Text& Snug(Text& text) {
    text.GetNode().GetOrAdd<Engine::LayoutElement>().FitText(Axis::Horizontal);
    return text;
}

} // namespace Kit
