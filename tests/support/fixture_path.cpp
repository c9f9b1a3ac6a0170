/*
 * Joins the name to a folder fixed at compile time.
 */
#include "support/fixture_path.h"

std::filesystem::path FixturePath(const std::filesystem::path& name) {
    return std::filesystem::path(FLUMO_TEST_DIR) / "fixtures" / name;
}
