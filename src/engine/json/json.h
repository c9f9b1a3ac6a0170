// A JSON value that is forgiving to read and short to write. Whatever is missing or of the wrong kind reads as 0, false
// or empty, so `json["a"][2]["b"].AsInt()` needs no checks on the way. Only Parse and Load throw.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Copies are cheap and independent, and a part keeps its document alive.
class Json {
public:
    static constexpr int kMaxDepth = 64;

    // Throws JsonError for a text that is malformed or nested deeper than kMaxDepth.
    static Json Parse(std::string_view text);
    // Reads a file of the assets folder, such as "tables/balls.json". The error names the file.
    static Json Load(std::string_view resourcePath);

    // Json::Object().Set("level", 3).Set("stars", Json::Array().Add(1).Add(2)).Dump()
    static Json Object();
    static Json Array();

    // A missing value; written as null.
    Json() = default;
    template <std::same_as<bool> Bool>
    Json(Bool value) : Json(FromBool(value)) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Json(Integer value) : Json(FromInteger(static_cast<std::int64_t>(value))) {}
    Json(float value);
    Json(double value);
    Json(std::string_view text);
    Json(const std::string& text) : Json(std::string_view(text)) {}
    Json(const char* text) : Json(std::string_view(text)) {}

    // True for a missing value too.
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    template <std::integral Index>
    Json operator[](Index index) const {
        return At(static_cast<std::size_t>(index));
    }
    // The number of an array's items or of an object's members.
    int Count() const;
    // An array's items; none for any other kind.
    std::vector<Json> Items() const;
    // An object's members in the order of the text; none for any other kind.
    std::vector<std::pair<std::string, Json>> Members() const;

    // A number may come as text. Fractions are cut off, and what does not fit becomes the nearest value that does.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    // True for true, "true" and the integer 1 only.
    bool AsBool(bool fallback = false) const;
    // A text as it is; a number or a boolean as it would be written.
    std::string AsString(std::string_view fallback = {}) const;
    // The value's own JSON text, a string's quotes included. Empty for a missing value.
    std::string RawText() const;

    // Set makes any other kind an object, and Add an array.
    Json& Set(std::string_view key, const Json& value);
    Json& Add(const Json& item);
    // One line, or indented by that many blanks. Bytes that are not UTF-8 are replaced.
    std::string Dump(int indent = -1) const;

    bool operator==(const Json& other) const;

private:
    friend struct JsonAccess;

    static Json FromBool(bool value);
    static Json FromInteger(std::int64_t value);
    Json At(std::size_t index) const;

    // Untyped, so that the JSON library's headers stay out of every file that reads a table.
    std::shared_ptr<void> m_value;
};

} // namespace Engine
