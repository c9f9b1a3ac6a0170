// The words of one command line, taken from left to right. Whatever is missing or malformed throws.
#pragma once

#include <string>
#include <string_view>

namespace Playtest {

class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return m_rest.empty(); }
    // A word in double quotes may hold blanks.
    std::string Word();
    double Number();
    int Integer();
    bool IsNumberNext() const;
    // "on" or "off".
    bool Switch();
    // All that is left, as it stands.
    std::string Rest();
    // All that is left, without the quotes around it if it has any.
    std::string Name();

private:
    std::string_view m_rest;
};

} // namespace Playtest
