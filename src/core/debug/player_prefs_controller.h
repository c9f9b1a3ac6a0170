// A developer's editor of the preferences: a list of the known keys, a form for one value, and a date converter.
#pragma once

#include "core/debug/player_prefs_item.h"

#include <limits>

namespace Engine {
class InputField;
}

class PlayerPrefsController : public Engine::Component {
public:
    using Data = Zorvik::DebugView::PlayerPrefs_Data;

    // Defaults that no real value has: a read that gives one back has found another type.
    static constexpr char UNIQUE_STRING[] = "0987654321qwertyuiopasdfghjklzxcvbnm[];,.";
    static constexpr int UNIQUE_INT = std::numeric_limits<int>::min();
    static constexpr float UNIQUE_FLOAT = -std::numeric_limits<float>::infinity();

    static PlayerPrefsController& Build(Node& parent);
    static std::optional<Data> GetValidatedPrefsData(const std::string& key);

    void ConfigurePreferenceList();
    void Save();
    void BackToPrefsList();
    void ConvertToSeconds();
    void ConvertToFormat();

    Ref<Node> container;
    Ref<Node> preferencesList;
    Ref<Node> preferencesEditor;
    Ref<Text> keyText;
    Ref<Engine::InputField> valueField;
    Ref<Text> messageText;
    Ref<Engine::InputField> timeInSecondsField;
    Ref<Engine::InputField> timeInFormatField;

private:
    void ParsePreferences();
    void SpawnItems();
    void HandleSelectedItem(const Data& data);
    void ConfigureEditor();

    std::vector<Ref<Zorvik::DebugView::PlayerPrefs_Item>> m_items;
    std::vector<Data> m_datas;
    Data m_selectedData;
};
