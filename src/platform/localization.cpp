/*
 * Merges string tables into one map and answers lookups from it. The constructor turns the
 * device's locale into a code and picks the starting language from that; each change of language
 * rebuilds the map, English first and the chosen table over it. Counted texts go through the same
 * lookup after a choice between two terms.
 */
#include "platform/localization.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"

#include <algorithm>

namespace Platform {

namespace {

constexpr const char* kFallbackLanguage = "en";

// "en_US.UTF-8" becomes "en-US" and "de_DE@euro" becomes "de-DE". "C.UTF-8" is cut to "C", which
// names no language, so the result is empty.
std::string LanguageCodeOf(std::string_view locale) {
    std::string code(locale.substr(0, locale.find_first_of(".@")));
    std::ranges::replace(code, '_', '-');
    return code == "C" || code == "POSIX" ? "" : code;
}

} // namespace

Localization::Localization(std::string_view deviceLocale) : m_deviceLanguage(LanguageCodeOf(deviceLocale)) {
    SetCurrentLanguage(m_deviceLanguage);
}

void Localization::SetCurrentLanguage(std::string_view code) {
    const std::string language(code.substr(0, code.find('-')));
    m_texts.clear();
    // English goes in first because a later table overwrites equal terms: what the chosen language
    // lacks is then still there in English.
    AddTable(kFallbackLanguage);
    m_currentLanguage = language != kFallbackLanguage && AddTable(language) ? language : kFallbackLanguage;
}

bool Localization::AddTable(const std::string& language) {
    // The code comes from the environment and goes into a path.
    const bool isPlainCode = std::ranges::all_of(language, [](char c) { return c >= 'a' && c <= 'z'; });
    const std::string path = "strings/" + language + ".json";
    if (!isPlainCode || !Engine::Resources::Exists(path))
        return false;
    for (const auto& [term, text] : Engine::Json::Load(path).Members())
        m_texts[term] = text.AsString();
    return true;
}

std::string Localization::Translate(std::string_view term) const {
    if (const auto entry = m_texts.find(term); entry != m_texts.end())
        return entry->second;
    if (!term.empty())
        Engine::Log::Error("No text for the term \"{}\"", term);
    return std::string(term);
}

std::string Localization::TranslateCount(std::string_view term, long long count) const {
    const std::string singular = std::string(term) + "_one";
    std::string text = Translate(TakesSingular(m_currentLanguage, count) && HasTerm(singular) ? singular : term);
    const std::string number = std::to_string(count);
    // The search resumes behind the inserted number. With 12, "% of %" becomes "12 of 12".
    for (std::size_t at = 0; (at = text.find('%', at)) != std::string::npos; at += number.size())
        text.replace(at, 1, number);
    return text;
}

// Expects the bare code, as m_currentLanguage holds it: "fr-CA" matches no list and gets false.
bool Localization::TakesSingular(std::string_view language, long long count) {
    static constexpr std::string_view kOneOnly[] = {"de", "en", "es", "it"};
    // Brazilian Portuguese, as our table is, says "0 estrela" as French says "0 étoile".
    static constexpr std::string_view kZeroAndOne[] = {"fr", "pt"};
    const auto isIn = [language](const auto& languages) {
        return std::ranges::find(languages, language) != std::end(languages);
    };
    if (isIn(kOneOnly))
        return count == 1;
    if (isIn(kZeroAndOne))
        return count == 0 || count == 1;
    return false;
}

} // namespace Platform
