#pragma once

#include "engine/core/run_state.h"
#include "platform/localization.h"

#include <map>
#include <string>

/// The run's copy of a table whose rows hold translated texts, loaded on first use in each language.
template <class Table>
const Table& LocalizedTable(Table (*load)()) {
    auto& byLanguage = Engine::RunState<std::map<std::string, Table>>();
    const std::string& language = Platform::GetLocalization().CurrentLanguage();
    const auto found = byLanguage.find(language);
    return found != byLanguage.end() ? found->second : byLanguage.emplace(language, load()).first->second;
}
