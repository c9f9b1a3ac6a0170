/*
 * Reads the options, then feeds a script file or the standard input to a driver line by line and
 * prints each answer that is not null as a line of JSON. The first failure ends the run with an
 * error object and a failing exit code.
 */
#include "engine/core/guard.h"
#include "playtest/driver.h"

#include <fstream>
#include <iostream>
#include <span>

namespace {

constexpr const char* kUsage =
    "usage: playtest [--save DIR] [--seed N] [--size 720x1280] [--insets TOPxBOTTOM] [--now 2027-01-04T10:00:00] "
    "[--locale en_US] [--remote URL] [--pictures DIR] [--verbose] [SCRIPT]";

struct CommandLine {
    Playtest::Options options;
    std::string script;
};

Engine::Vec2 ParsePair(std::string text, int least) {
    constexpr int kMostPixels = 8192;
    // "720x1280" becomes the two words 720 and 1280. The lower bound is the caller's: a screen
    // needs at least 1 pixel each way, while an inset may be 0.
    std::ranges::replace(text, 'x', ' ');
    Playtest::Arguments numbers(text);
    const int first = numbers.Integer();
    const int second = numbers.Integer();
    if (std::min(first, second) < least || std::max(first, second) > kMostPixels)
        throw std::invalid_argument(kUsage);
    return {first, second};
}

CommandLine Parse(std::span<char*> words) {
    CommandLine line;
    Playtest::Options& options = line.options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string word = words[i];
        // Moves the loop's own index on, so the value is not read again as an option. An option at
        // the very end has no value and gives the usage text.
        const auto value = [&] {
            return ++i < words.size() ? std::string(words[i]) : throw std::invalid_argument(kUsage);
        };
        if (word == "--save") {
            options.saveFolder = value();
        } else if (word == "--seed") {
            options.seed = std::stoull(value());
        } else if (word == "--size") {
            options.screenSize = ParsePair(value(), 1);
        } else if (word == "--insets") {
            const Engine::Vec2 insets = ParsePair(value(), 0);
            options.safeInsetTop = insets[0];
            options.safeInsetBottom = insets[1];
        } else if (word == "--now") {
            options.now = value();
        } else if (word == "--locale") {
            options.locale = value();
        } else if (word == "--remote") {
            options.remoteUrl = value();
        } else if (word == "--pictures") {
            options.pictureFolder = value();
        } else if (word == "--verbose") {
            Engine::Log::SetLevel(Engine::Log::Level::Debug);
        } else if (word.starts_with('-') || !line.script.empty()) {
            // A second script name is refused as well as an unknown option.
            throw std::invalid_argument(kUsage);
        } else {
            line.script = word;
        }
    }
    return line;
}

void Play(const Playtest::Options& options, std::istream& script) {
    Playtest::Driver driver(options);
    // Flushed line by line, so a program at the other end of a pipe can read an answer before it
    // sends the next command.
    for (std::string line; std::getline(script, line);)
        if (const Engine::Json answer = driver.Run(line); !answer.IsNull())
            std::cout << answer.Dump() << '\n' << std::flush;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine line = Parse({argv + 1, argv + argc});
        std::ifstream file(line.script);
        // Without a script name the file fails to open too, which does not matter as the standard
        // input is read instead.
        if (!line.script.empty() && !file)
            throw std::runtime_error("cannot read " + line.script);
        Play(line.options, line.script.empty() ? std::cin : file);
        // The driver is destroyed when Play returns, so this finds what the engine caught while
        // the game shut down, after the last command's own check.
        if (const auto caught = Engine::TakeCaughtExceptions(); !caught.empty())
            throw std::runtime_error(caught.front());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Errors go to the standard output too, so a reader finds them in the same stream and
        // format as the answers.
        std::cout << Engine::Json::Object().Set("ok", false).Set("error", error.what()).Dump() << '\n' << std::flush;
        return EXIT_FAILURE;
    }
}
