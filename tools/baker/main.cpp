/*
 * Runs one of two commands, baking a whole folder or drawing the contact sheet of one sheet,
 * prints what failed to stderr and turns it into the exit code.
 */
#include "baker/bake.h"
#include "baker/contact_sheet.h"

#include <fmt/core.h>

#include <cstdlib>

namespace {

constexpr const char* kUsage = "usage: baker bake <sources> <output> [font...]\n"
                               "       baker sheet <sheet.svg> <picture.png>";

std::vector<std::string> RunCommand(const std::vector<std::string>& words) {
    const Baker::Cache cache(FLUMO_BAKE_CACHE);
    if (words.size() >= 3 && words[0] == "bake")
        return Baker::Bake(words[1], {words.begin() + 3, words.end()}, words[2], cache);
    if (words.size() == 3 && words[0] == "sheet")
        return Baker::WriteContactSheet(words[1], words[2], cache);
    // The usage text is returned like a failure, so a wrong call prints it and exits with an
    // error.
    return {kUsage};
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> failures;
    try {
        failures = RunCommand({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        // Catches what is thrown outside the jobs, such as a cache folder that cannot be created.
        failures = {error.what()};
    }
    for (const std::string& failure : failures)
        fmt::print(stderr, "{}\n", failure);
    return failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
