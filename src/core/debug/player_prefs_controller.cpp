/*
 * Lists the known preferences that have a value, lets one be edited, and converts dates.
 * ConfigurePreferenceList reads the store into m_datas and fills a row for each entry; pressing a
 * row copies its data into m_selectedData and swaps the list for the form. Save parses the field
 * by the type found when the list was read, so an edit keeps the preference's type.
 */
#include "core/debug/player_prefs_controller.h"

#include "core/persistence/player_pref_consts.h"
#include "core/text_parsing.h"
#include "core/utils.h"
#include "engine/text/text.h"
#include "engine/ui/input_field.h"

using Zorvik::DebugView::PlayerPrefs_Item;
using Zorvik::DebugView::ValueType;

namespace {

constexpr char kWrongFormat[] = "Wrong Format";

std::optional<Platform::PreferenceValue> ParseAs(ValueType type, const std::string& text) {
    if (type == ValueType::String)
        return text;
    // Strings are taken exactly as typed, but numbers first lose blanks and apostrophes at their
    // ends, so '42' reads as 42.
    const std::string_view number = TextParsing::Trim(text, " '");
    if (type == ValueType::Integer)
        return TextParsing::ParseInt(number);
    const std::optional<double> real = TextParsing::ParseDouble(number);
    // Casting a double beyond float's range is undefined, so 1e39 is refused here. Infinity and
    // NaN fail the comparison as well.
    if (real && std::abs(*real) <= static_cast<double>(std::numeric_limits<float>::max()))
        return static_cast<float>(*real);
    return std::nullopt;
}

} // namespace

void PlayerPrefsController::ConfigurePreferenceList() {
    preferencesList->SetActive(true);
    preferencesEditor->SetActive(false);
    m_items = container->GetAllInChildren<PlayerPrefs_Item>(true);
    // Rows are reused, so all are hidden first: with five rows and three values, the last two stay
    // hidden.
    for (const auto& item : m_items)
        item->GetNode().SetActive(false);
    ParsePreferences();
    SpawnItems();
}

void PlayerPrefsController::ParsePreferences() {
    m_datas.clear();
    for (const char* key : PlayerPrefConsts::kAllKeys)
        if (const std::optional<Data> data = GetValidatedPrefsData(key))
            m_datas.push_back(*data);
    std::ranges::sort(m_datas, {}, &Data::key);
}

std::optional<PlayerPrefsController::Data> PlayerPrefsController::GetValidatedPrefsData(const std::string& key) {
    const Platform::Preferences& store = Platform::GetPreferences();
    if (!store.HasKey(key))
        return std::nullopt;
    // The store is not asked for a type; each typed read gets a default no real value has, and
    // getting it back means trying the next type. HasKey comes first because an absent key would
    // also return the defaults.
    if (const std::string text = store.GetString(key, UNIQUE_STRING); text != UNIQUE_STRING)
        return Data{key, text, ValueType::String};
    if (const int integer = store.GetInt(key, UNIQUE_INT); integer != UNIQUE_INT)
        return Data{key, integer, ValueType::Integer};
    if (const float real = store.GetFloat(key, UNIQUE_FLOAT); real != UNIQUE_FLOAT)
        return Data{key, real, ValueType::Float};
    // No read matched, so the key is still listed, with an empty value.
    return Data{key, std::nullopt, ValueType::String};
}

void PlayerPrefsController::SpawnItems() {
    for (std::size_t i = 0; i < m_datas.size(); ++i) {
        if (i == m_items.size())
            m_items.emplace_back(PlayerPrefs_Item::Build(*container));
        m_items[i]->Configure(m_datas[i]);
        m_items[i]->GetNode().SetActive(true);
        m_items[i]->onPressed.Connect(this, &PlayerPrefsController::HandleSelectedItem);
    }
}

void PlayerPrefsController::HandleSelectedItem(const Data& data) {
    m_selectedData = data;
    preferencesList->SetActive(false);
    preferencesEditor->SetActive(true);
    ConfigureEditor();
}

void PlayerPrefsController::ConfigureEditor() {
    messageText->SetText("");
    keyText->SetText(m_selectedData.key);
    valueField->SetText(m_selectedData.ValueText());
}

void PlayerPrefsController::Save() {
    const auto value = ParseAs(m_selectedData.type, valueField->GetText());
    if (!value) {
        messageText->SetText(m_selectedData.type == ValueType::Integer ? "That is not an integer."
                                                                       : "That is not a number.");
        return;
    }

    Platform::Preferences& store = Platform::GetPreferences();
    // Taken before Set overwrites it, so that a failed Save can put the old value back in the
    // store.
    const auto before = store.Find(m_selectedData.key);
    store.Set(m_selectedData.key, *value);
    if (store.Save()) {
        messageText->SetText("Successfull!");
        return;
    }
    messageText->SetText(store.Error());
    if (before)
        store.Set(m_selectedData.key, *before);
}

void PlayerPrefsController::BackToPrefsList() {
    // Reads the store again, so a value just saved appears in its row.
    ConfigurePreferenceList();
}

void PlayerPrefsController::ConvertToSeconds() {
    const auto date = Platform::DateTime::Parse(TextParsing::Trim(timeInFormatField->GetText()));
    // The result or the error goes into the opposite field, and the text that was typed stays for
    // correction.
    timeInSecondsField->SetText(date ? fmt::format("{}", Zorvik::Utils::GetTimeInSecond(*date)) : kWrongFormat);
}

void PlayerPrefsController::ConvertToFormat() {
    const auto seconds = TextParsing::ParseDouble(TextParsing::Trim(timeInSecondsField->GetText()));
    timeInFormatField->SetText(seconds ? Zorvik::Utils::GetDateFromTimeInSecond(*seconds).ToString() : kWrongFormat);
}
