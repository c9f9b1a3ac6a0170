/*
 * Wraps the JSON library's ordered value, which keeps members in the order they came, behind an
 * untyped shared pointer that JsonAccess alone casts back. Readers go through Read, where a
 * missing value looks like null, and Set and Add go through Write, which copies a shared value
 * before it changes. Taking out a member or an item copies nothing, as the part points into its
 * document.
 */
#include "engine/json/json.h"

#include "engine/resources/resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace Engine {

using Value = nlohmann::ordered_json;

struct JsonAccess {
    // A missing value has no pointer, while a null from a document has one. Both read as null, but
    // Has and RawText tell them apart.
    static const Value& Read(const Json& json) {
        static const Value kNull;
        return json.m_value ? *static_cast<const Value*>(json.m_value.get()) : kNull;
    }

    // Copies the value first if anyone else can see it.
    static Value& Write(Json& json) {
        // A count of 0 is a missing value, which gets a null of its own. A part counts as an owner
        // of its whole document, so changing it copies just the part while anyone else holds the
        // document.
        if (json.m_value.use_count() != 1)
            json.m_value = std::make_shared<Value>(Read(json));
        return *static_cast<Value*>(json.m_value.get());
    }

    static Json Own(Value value) {
        Json json;
        json.m_value = std::make_shared<Value>(std::move(value));
        return json;
    }

    static Json PartOf(const Json& whole, const Value& part) {
        Json json;
        // Shares ownership of the whole but points at the part. The const may be cast away because
        // documents are created non-const.
        json.m_value = std::shared_ptr<void>(whole.m_value, const_cast<Value*>(&part));
        return json;
    }
};

namespace {

// Copying and writing a value recurse, so the depth is checked before a document exists.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    // Brackets inside strings do not count, and a backslash there skips the next character, so an
    // escaped quote does not end the string. Malformed text is left for the parser to reject.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > Json::kMaxDepth)
            return true;
    }
    return false;
}

template <class Number>
std::optional<Number> NumberInText(std::string_view text) {
    // For a text of blanks, the search gives npos, which min turns into the full length; below,
    // npos + 1 wraps to 0. Both trims then leave an empty text, which from_chars turns down.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number, so "12px" fails. The last test is for "inf" and "nan",
    // which from_chars accepts.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(static_cast<double>(number)))
        return std::nullopt;
    return number;
}

std::optional<double> RealOf(const Value& value) {
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return NumberInText<double>(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::int64_t> IntegerOf(const Value& value) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Has to come first, as is_number_integer is true for unsigned numbers too. Those above the
    // signed range become its maximum.
    if (value.is_number_unsigned())
        return static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), Limits::max()));
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string()) {
        // Read as an integer first because a double is exact only up to 2^53: "9007199254740993"
        // would lose its last digit. A text such as "2.7" fails here and becomes 2 by way of
        // RealOf.
        if (const auto exact = NumberInText<std::int64_t>(value.get_ref<const std::string&>()))
            return exact;
    }
    const std::optional<double> real = RealOf(value);
    if (!real || std::isnan(*real))
        return std::nullopt;
    // As a double the maximum rounds up to 2^63, which no longer fits, so the equal case must not
    // reach the cast below.
    if (*real >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (*real <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<std::int64_t>(*real);
}

} // namespace

Json Json::Parse(std::string_view text) {
    if (IsTooDeep(text))
        throw JsonError(fmt::format("JSON is nested deeper than {} levels", kMaxDepth));
    try {
        return JsonAccess::Own(Value::parse(text));
    } catch (const Value::exception& error) {
        throw JsonError(error.what());
    }
}

Json Json::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = Resources::ReadText(resourcePath);
    if (!text)
        throw JsonError(fmt::format("{}: no such resource", resourcePath));
    try {
        return Parse(*text);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", resourcePath, error.what()));
    }
}

Json Json::Object() {
    return JsonAccess::Own(Value::object());
}

Json Json::Array() {
    return JsonAccess::Own(Value::array());
}

Json Json::FromBool(bool value) {
    return JsonAccess::Own(value);
}

Json Json::FromInteger(std::int64_t value) {
    return JsonAccess::Own(value);
}

// By way of its shortest text, so that 0.1f is not written as 0.10000000149011612.
Json::Json(float value) : Json(NumberInText<double>(fmt::to_string(value)).value_or(value)) {}

Json::Json(double value) : Json(JsonAccess::Own(value)) {}

Json::Json(std::string_view text) : Json(JsonAccess::Own(std::string(text))) {}

bool Json::IsNull() const {
    return JsonAccess::Read(*this).is_null();
}

bool Json::IsBool() const {
    return JsonAccess::Read(*this).is_boolean();
}

bool Json::IsNumber() const {
    return JsonAccess::Read(*this).is_number();
}

bool Json::IsInteger() const {
    return JsonAccess::Read(*this).is_number_integer();
}

bool Json::IsString() const {
    return JsonAccess::Read(*this).is_string();
}

bool Json::IsArray() const {
    return JsonAccess::Read(*this).is_array();
}

bool Json::IsObject() const {
    return JsonAccess::Read(*this).is_object();
}

bool Json::Has(std::string_view key) const {
    return (*this)[key].m_value != nullptr;
}

Json Json::operator[](std::string_view key) const {
    const Value& value = JsonAccess::Read(*this);
    // For anything but an object, find returns end, so a chain of keys through a wrong kind just
    // goes on with missing values.
    const auto member = value.find(key);
    return member == value.end() ? Json() : JsonAccess::PartOf(*this, *member);
}

Json Json::At(std::size_t index) const {
    const Value& value = JsonAccess::Read(*this);
    // A negative index arrives as a huge unsigned one and is therefore out of range.
    return value.is_array() && index < value.size() ? JsonAccess::PartOf(*this, value[index]) : Json();
}

int Json::Count() const {
    const Value& value = JsonAccess::Read(*this);
    // The library gives a plain value such as a string a size of 1, hence the check of the kind.
    return value.is_structured() ? static_cast<int>(value.size()) : 0;
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    // Looping over an object would yield its values, so the kind is checked first.
    if (IsArray()) {
        for (const Value& item : JsonAccess::Read(*this))
            items.push_back(JsonAccess::PartOf(*this, item));
    }
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    std::vector<std::pair<std::string, Json>> members;
    if (IsObject()) {
        for (const auto& [key, member] : JsonAccess::Read(*this).get_ref<const Value::object_t&>())
            members.emplace_back(key, JsonAccess::PartOf(*this, member));
    }
    return members;
}

int Json::AsInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // 3000000000 still fits into 64 bits and ends here as 2147483647 instead of wrapping to a
    // negative number.
    return static_cast<int>(std::clamp<std::int64_t>(AsInt64(fallback), Limits::min(), Limits::max()));
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    return IntegerOf(JsonAccess::Read(*this)).value_or(fallback);
}

float Json::AsFloat(float fallback) const {
    using Limits = std::numeric_limits<float>;
    return static_cast<float>(std::clamp<double>(AsDouble(fallback), Limits::lowest(), Limits::max()));
}

double Json::AsDouble(double fallback) const {
    return RealOf(JsonAccess::Read(*this)).value_or(fallback);
}

bool Json::AsBool(bool fallback) const {
    // A boolean gives 0 in AsInt and is recognised by its text instead. The fallback serves null
    // and missing values only; "yes" and 2 are false.
    return IsNull() ? fallback : AsInt() == 1 || AsString() == "true";
}

std::string Json::AsString(std::string_view fallback) const {
    if (IsString())
        return JsonAccess::Read(*this).get<std::string>();
    return IsNumber() || IsBool() ? Dump() : std::string(fallback);
}

std::string Json::RawText() const {
    return m_value ? Dump() : std::string();
}

Json& Json::Set(std::string_view key, const Json& value) {
    // Copied before anything changes, because `value` may be this very object or a part of it.
    Value member = JsonAccess::Read(value);
    if (!IsObject())
        *this = Object();
    // A key that exists keeps its place among the members and gets the new value.
    JsonAccess::Write(*this)[std::string(key)] = std::move(member);
    return *this;
}

Json& Json::Add(const Json& item) {
    // Copied first for the same reason as in Set: an array can be added to itself.
    Value last = JsonAccess::Read(item);
    if (!IsArray())
        *this = Array();
    JsonAccess::Write(*this).push_back(std::move(last));
    return *this;
}

std::string Json::Dump(int indent) const {
    // Characters beyond ASCII are written as they are, not escaped. The library's default handler
    // would throw on broken UTF-8.
    return JsonAccess::Read(*this).dump(indent, ' ', false, Value::error_handler_t::replace);
}

bool Json::operator==(const Json& other) const {
    // A missing value equals a null one, since both read as null.
    return JsonAccess::Read(*this) == JsonAccess::Read(other);
}

} // namespace Engine
