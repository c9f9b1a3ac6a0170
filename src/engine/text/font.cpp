#include "engine/text/font.h"

#include "engine/text/font_face.h"

#include <map>

namespace Engine {
namespace {

// Even its bold looks thin beside the other fonts; any more would close the loops of its letters.
constexpr float kThaiExtraWeight = 0.022f;

} // namespace

Font::Font() : Font(Load(kBodyPath)) {}

Font Font::Load(std::string_view path) {
    // Fonts never change, so all runs in a process share them.
    static std::map<std::string, FontFace, std::less<>> faces;
    auto found = faces.find(path);
    if (found == faces.end())
        found = faces.try_emplace(std::string(path), std::string(path), path == kThaiPath ? kThaiExtraWeight : 0).first;
    return Font(found->second);
}

const std::string& Font::Path() const {
    return m_face->Path();
}

} // namespace Engine
