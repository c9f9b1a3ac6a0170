/*
 * Makes the kit's buttons, all of which pass through MakeButton for their press look and touch
 * size. Pills and round buttons also carry a skin component that remembers their tone and their
 * label, price and icon; the accessors and SetTone go through it, so they work on those buttons
 * alone. Picture buttons have no skin. Readiness is kept apart from both, in a canvas group.
 */
#include "ui/kit/buttons.h"

#include "engine/ui/canvas_group.h"

#include "ui/kit/containers.h"
#include "ui/kit/pictures.h"

namespace Kit {

namespace {

constexpr Vec2 kMinTouchSize{88, 88};
constexpr float kCloseButtonSize = 96;
// Faded, not grey: grey says the button is off, and this one is only early.
constexpr float kWaitingAlpha = 0.5f;
constexpr Button::Look kLook{
    .pressedScale = 0.94f, .pressedShade = Color::Hex(0xe0e0e0), .disabledShade = Color::Hex(0x9a9a9a)};

// Shares of a button's height. The face lies above the middle, over the button's lip and shadow.
constexpr float kFaceRise = 0.055f;
// Taken of the whole height: a pill 100 high gets text of 41.5, an icon of 56, end margins of 24
// and gaps of 7.
constexpr float kFontSize = 0.415f;
constexpr float kIconSize = 0.56f;
constexpr float kGlyphSize = 0.62f;
constexpr float kEndMargin = 0.24f;
constexpr float kGap = 0.07f;

// The pieces of a pill or round button, which it keeps in the button's tone.
class ButtonSkin : public Engine::Component {
public:
    ButtonSkin(Button& button, std::string spritePrefix) : m_button(button), m_spritePrefix(std::move(spritePrefix)) {
        // Applies the remembered tone again, so a button that is enabled gets its colour back.
        button.onInteractableChanged.Connect(this, [this](bool) { SetTone(m_tone); });
    }

    void SetTone(Tone tone) {
        // Keeps the tone asked for, even while grey is shown. A tone set on a disabled button
        // therefore appears once it is enabled.
        m_tone = tone;
        const Tone shown = m_button->Interactable() ? tone : Tone::Grey;
        GetNode().Get<Image>()->SetSprite(m_spritePrefix + std::string(NameOf(shown)));
        // Either may be null: a round button has neither, and only a price button has both.
        for (const Ref<Text>& text : {label, price})
            if (text)
                Outline(*text, OutlineOf(shown));
    }

    Ref<Text> label;
    Ref<Text> price;
    Ref<Image> icon;

private:
    Ref<Button> m_button;
    std::string m_spritePrefix;
    Tone m_tone = Tone::Green;
};

// The button must come from SkinnedButton, as the skin is used without a check.
ButtonSkin& SkinOf(const Button& button) {
    return *button.GetNode().Get<ButtonSkin>();
}

Button& SkinnedButton(Node& parent, std::string name, std::string spritePrefix, Vec2 at, Vec2 size) {
    Node& node = Group(parent, std::move(name), at, size);
    // Comes before MakeButton, which turns on presses for an image it finds. It has no sprite
    // until the first SetTone.
    node.Add<Image>();
    // The grey skin is its disabled look.
    Button::Look look = kLook;
    // White adds no shade; the usual one would darken the grey sprite a second time.
    look.disabledShade = Color::White();
    Button& button = MakeButton(node).SetLook(look);
    node.Add<ButtonSkin>(button, std::move(spritePrefix));
    return button;
}

// Builds a pill and fills its face from left to right.
class PillBuilder {
public:
    PillBuilder(Node& parent, std::string name, Vec2 at, Vec2 size)
        : m_button(SkinnedButton(parent, std::move(name), "ui/button_", at, size)),
          m_face(BoundedRow(m_button.GetNode(), {}, {}, size.y * kGap)), m_height(size.y) {
        const float margin = m_height * kEndMargin;
        // The opposite signs shift the face up without changing its height: 5.5 for a pill 100
        // high.
        m_face.SetName("Face").Stretch(margin, -m_height * kFaceRise, margin, m_height * kFaceRise);
    }

    PillBuilder& AddLabel(const Caption& caption) {
        SkinOf(m_button).label = AddText(caption);
        return *this;
    }
    PillBuilder& AddIcon(std::string_view sprite) {
        SkinOf(m_button).icon = Icon(m_face, sprite, {}, m_height * kIconSize);
        return *this;
    }
    PillBuilder& AddPrice() {
        SkinOf(m_button).price = AddText({});
        return *this;
    }
    Button& Finish(Tone tone) {
        // Comes after the texts are added, since SetTone outlines only those the skin already
        // holds.
        SetTone(m_button, tone);
        return m_button;
    }

private:
    Text& AddText(const Caption& caption) { return Snug(Heading(m_face, caption, {}, m_height * kFontSize)); }

    // Must stay declared before m_face, which is built inside this button's node.
    Button& m_button;
    Node& m_face;
    float m_height;
};

} // namespace

Button& PillButton(Node& parent, std::string name, const Caption& caption, Vec2 at, Tone tone, Vec2 size) {
    return PillBuilder(parent, std::move(name), at, size).AddLabel(caption).Finish(tone);
}

Button& IconButton(Node& parent, std::string name, std::string_view icon, const Caption& caption, Vec2 at, Tone tone,
                   Vec2 size) {
    return PillBuilder(parent, std::move(name), at, size).AddIcon(icon).AddLabel(caption).Finish(tone);
}

Button& PriceButton(Node& parent, std::string name, const Caption& caption, Vec2 at, Tone tone, Vec2 size) {
    // The price starts empty, to be filled through PriceOf. IconOf gives the coin here.
    return PillBuilder(parent, std::move(name), at, size).AddLabel(caption).AddIcon("ui/coin").AddPrice().Finish(tone);
}

Button& VideoButton(Node& parent, const Caption& caption, Vec2 at, Vec2 size) {
    return IconButton(parent, "video", "ui/icon_video", caption, at, Tone::Blue, size);
}

Button& RoundButton(Node& parent, std::string name, std::string_view icon, Vec2 at, Tone tone, float size) {
    Button& button = SkinnedButton(parent, std::move(name), "ui/round_", at, {size, size});
    // At size 88 the glyph is about 54.6 across and sits 4.8 above the middle.
    SkinOf(button).icon = Icon(button.GetNode(), icon, {0, size * kFaceRise}, size * kGlyphSize);
    SetTone(button, tone);
    return button;
}

Button& CloseButton(Node& parent, Vec2 at) {
    return PictureButton(parent, "close", "ui/close", at, kCloseButtonSize);
}

Button& PictureButton(Node& parent, std::string name, std::string_view sprite, Vec2 at, float size) {
    // The picture's own node becomes the button. It may be smaller than the touch area: the
    // offline badge is 64, yet takes presses over at least 88.
    return MakeButton(Icon(parent, sprite, at, size).GetNode().SetName(std::move(name)));
}

Button& MakeButton(Node& node) {
    if (const Ref<Image> image = node.Get<Image>())
        image->SetRaycastTarget(true);
    return node.Add<Button>().SetLook(kLook).SetMinTouchSize(kMinTouchSize);
}

Text& LabelOf(const Button& button) {
    // Only for a button built with a caption; on a round one the label is null.
    return *SkinOf(button).label;
}

Text& PriceOf(const Button& button) {
    return *SkinOf(button).price;
}

Image& IconOf(const Button& button) {
    return *SkinOf(button).icon;
}

void SetTone(Button& button, Tone tone) {
    SkinOf(button).SetTone(tone);
}

void SetReady(Button& button, bool ready) {
    // Added on first use. As the button's own interactable flag is left alone, the skin keeps its
    // colour and does not turn grey.
    CanvasGroup& group = button.GetNode().GetOrAdd<CanvasGroup>();
    group.SetAlpha(ready ? 1 : kWaitingAlpha);
    group.SetInteractable(ready);
}

bool IsReady(const Button& button) {
    const Ref<CanvasGroup> group = button.GetNode().Get<CanvasGroup>();
    // A button that SetReady has never touched has no group, and counts as ready.
    return !group || group->Interactable();
}

} // namespace Kit
