// One live event on the side menu's events page: its character and a line about it.
#pragma once

#include "core/base_behaviour.h"
#include "engine/render/sprite.h"
#include "events/event_prefs_attribute.h"

class GUISideMenu_EventItem : public Engine::Component {
public:
    enum class State { COMING, BEGUN };

    static GUISideMenu_EventItem& Build(Node& parent);

    void Configure(EventInstance eventAtt, State state);
    // Named for the side that the character takes.
    void ConfigureLeftPositions();
    void ConfigureRightPositions();
    void OnPress() { Invoke(onPressed, m_eventAtt, m_state); }

    Ref<Text> descriptionText;
    Ref<Image> background;
    Ref<Skeleton> characterAnimation;
    Ref<Node> descriptionTrans, clickTextTrans, characterTrans;
    Ref<Node> comingSoonTag;
    Vec2 characterLeftPos{}, descriptionLeftPos{}, clickTextLeftPos{};
    Vec2 characterRightPos{}, descriptionRightPos{}, clickTextRightPos{};
    Sprite normalBackground, starBackground, streakBackground;
    std::function<void(EventInstance, State)> onPressed;

private:
    State m_state = State::BEGUN;
    EventInstance m_eventAtt;
};
