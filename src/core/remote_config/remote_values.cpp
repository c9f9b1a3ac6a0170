#include "core/remote_config/remote_values.h"

#include "core/text_parsing.h"

using Engine::Json;

namespace RemoteValues {
namespace {

std::string ListText(const Json& value) {
    return std::string(TextParsing::Trim(value.RawText(), "\"* '"));
}

} // namespace

void CopyBudget::Spend(std::size_t copies, std::size_t bytesEach) {
    if (copies * bytesEach > m_bytesLeft)
        throw Engine::JsonError("the text stands for too many entries");
    m_bytesLeft -= copies * bytesEach;
}

std::vector<Json> Entries(std::string_view text, std::string_view rootKey) {
    return Json::Parse(text)[rootKey].Items();
}

std::vector<std::string> Names(const Json& value, char separator) {
    return TextParsing::Split(ListText(value), separator);
}

std::vector<int> Integers(const Json& value) {
    return TextParsing::ParseIntList(ListText(value));
}

} // namespace RemoteValues
