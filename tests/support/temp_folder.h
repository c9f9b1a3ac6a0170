// A fresh folder that is removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "flumo-test-XXXXXX";
        // mkdtemp fills in the X's in place, so the pattern then holds the real path.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot make " + pattern);
        m_path = pattern;
    }
    ~TempFolder() {
        // Takes the error instead of throwing, which a destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the folder while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
