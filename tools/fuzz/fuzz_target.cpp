/*
 * Splits a stored input into key and text, and maps a target's name to its factory.
 */
#include "fuzz/fuzz_target.h"

#include <stdexcept>

namespace Fuzz {

Input Input::FromFile(std::string_view content) {
    // Only the first line break divides: "json\n{}\n" gives the key "json" and the text "{}\n".
    // Without one, the whole content is the key.
    const std::size_t end = content.find('\n');
    if (end == std::string_view::npos)
        return {std::string(content), ""};
    return {std::string(content.substr(0, end)), std::string(content.substr(end + 1))};
}

std::unique_ptr<Target> Target::Create(std::string_view name) {
    if (name == "levels")
        return MakeLevelTarget();
    if (name == "remote")
        return MakeRemoteTarget();
    if (name == "records")
        return MakeRecordTarget();
    throw std::invalid_argument("the targets are levels, remote and records");
}

} // namespace Fuzz
