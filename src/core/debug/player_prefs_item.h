// A stored preference, and the row that lists it in the preferences editor.
#pragma once

#include "core/base_behaviour.h"
#include "platform/preferences.h"

namespace Zorvik::DebugView {

enum class ValueType { String, Float, Integer };

struct PlayerPrefs_Data {
    std::string ValueText() const;

    std::string key;
    std::optional<Platform::PreferenceValue> value;
    ValueType type = ValueType::String;
};

class PlayerPrefs_Item : public Engine::Component {
public:
    // A button that is named after the key that it shows.
    static PlayerPrefs_Item& Build(Node& parent);

    void Configure(PlayerPrefs_Data data);
    void Press() { onPressed(PlayerPrefs_Data(m_data)); }

    Ref<Text> keyText;
    Ref<Text> valueText;
    Signal<PlayerPrefs_Data> onPressed;

private:
    PlayerPrefs_Data m_data;
};

} // namespace Zorvik::DebugView
