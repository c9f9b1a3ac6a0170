// A corner button that opens the preferences editor. No scene has one: add it to a safe area while developing.
#pragma once

#include "core/base_behaviour.h"

class PlayerPrefsController;

class DebugViewController : public Engine::Component {
public:
    static DebugViewController& Build(Node& parent);

    void Open();
    void Close() { SetOpen(false); }

    Ref<Node> openButton;
    Ref<Node> closeButton;
    Ref<PlayerPrefsController> m_playerPrefs;

private:
    void SetOpen(bool open) const;
};
