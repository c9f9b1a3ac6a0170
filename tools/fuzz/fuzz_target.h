// The readers of outside input, each behind one door, for the fuzzer and for the tests that replay its work.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

// As a file, the first line names the format or the key, and the rest is the text.
struct Input {
    static Input FromFile(std::string_view content);
    std::string ToFile() const { return key + '\n' + text; }

    std::string key;
    std::string text;
};

// Holds a run of the game's services, so there is one at a time.
class Target {
public:
    // "levels", "remote" or "records".
    static std::unique_ptr<Target> Create(std::string_view name);

    virtual ~Target() = default;

    // Sound inputs, from which the damaged ones are made.
    virtual std::vector<Input> Seeds() const = 0;
    // Whether the reader took the input. Refusing it is fine; a crash, a hang or an exception is a fault.
    virtual bool Read(const Input& input) = 0;
};

std::unique_ptr<Target> MakeLevelTarget();
std::unique_ptr<Target> MakeRemoteTarget();
std::unique_ptr<Target> MakeRecordTarget();

} // namespace Fuzz
