// The texts that a player reads: one flat table per language in assets/strings, with English behind each.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Platform {

class Localization {
public:
    // Takes a locale in any usual spelling: "en_US.UTF-8", "en-US".
    explicit Localization(std::string_view deviceLocale);

    // As "en-US"; empty when the device names none.
    const std::string& DeviceLanguage() const { return m_deviceLanguage; }
    // The language whose table is in use: "en" after asking for one that the game does not have.
    const std::string& CurrentLanguage() const { return m_currentLanguage; }
    // Takes "de" or "de-AT".
    void SetCurrentLanguage(std::string_view code);

    bool HasTerm(std::string_view term) const { return m_texts.contains(term); }
    // An unknown term is logged and stands for itself.
    std::string Translate(std::string_view term) const;
    // The term's text for that many of something, with the count in the place of each "%". Where the language says
    // it in the singular, the text of the term with "_one" after it, when there is one.
    std::string TranslateCount(std::string_view term, long long count) const;

    // Whether the language puts a noun after that count in the singular: 1 in English, 0 and 1 in French. Languages
    // whose nouns do not change for a count never do.
    static bool TakesSingular(std::string_view language, long long count);

private:
    bool AddTable(const std::string& language);

    std::string m_deviceLanguage;
    std::string m_currentLanguage;
    std::map<std::string, std::string, std::less<>> m_texts;
};

Localization& GetLocalization();

inline std::string Translate(std::string_view term) {
    return GetLocalization().Translate(term);
}

inline std::string TranslateCount(std::string_view term, long long count) {
    return GetLocalization().TranslateCount(term, count);
}

} // namespace Platform
