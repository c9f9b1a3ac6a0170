// The base of the game's popups: the content slides in over a shadow, with a sound. docs/ui.md shows how to write one.
#pragma once

#include "ui/kit/popup_frame.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/popup_animation_configures.h"

class GUIBasePopup : public BaseScreen {
public:
    template <class T>
    struct Parts {
        T& popup;
        Kit::PopupFrame frame;
    };

    // A popup in the kit's panel, to be opened by that name. The layout connects the close button.
    template <std::derived_from<GUIBasePopup> T>
    static Parts<T> Create(Node& parent, std::string name, const Kit::PopupStyle& style) {
        T& popup = AddPopupNode<T>(parent, std::move(name));
        const Kit::PopupFrame frame = Kit::Popup(popup.GetNode(), style);
        popup.GUIBasePopup::Wire(frame.content, frame.close);
        return {popup, frame};
    }
    // A popup without a panel: its pieces go into popupContent.
    template <std::derived_from<GUIBasePopup> T>
    static T& CreateBare(Node& parent, std::string name) {
        T& popup = AddPopupNode<T>(parent, std::move(name));
        popup.GUIBasePopup::Wire(Kit::BarePopup(popup.GetNode()), nullptr);
        return popup;
    }

    void Initialize(ScreenMgr::ScreenManager& manager, bool isCopy) override;
    void OnAnimationIn() override;
    void OnAnimationOut() override;
    void OnAnimationInEnd() override;
    void OnAnimationOutEnd() override;

    void SetScreenNameWhenOpeningPopup() const;
    static void SetScreenNameWhenClosePopup();

    Ref<Node> popupContent;
    PopupAnimationConfigures configures = PopupAnimationConfigures::Shipped();

protected:
    // Hide and HideAll of the popup manager.
    void HidePopup() const;
    void HideAllPopups() const;

private:
    template <class T>
    static T& AddPopupNode(Node& parent, std::string name) {
        T& popup = parent.AddChild(std::move(name)).template Add<T>();
        if constexpr (requires { T::Build(parent); })
            popup.buildCopy = [](Node& copyParent) -> BaseScreen& { return T::Build(copyParent); };
        return popup;
    }
    void Wire(Node& content, Ref<Button> close);
    Vec2 HiddenPosition() const;
    void StopSliding() const;

    Ref<Image> m_backgroundShadow;
    float m_normalShadowAlpha = 0;
    Tween m_slide;
    Tween m_shadowFade;
};
