/*
 * Reads an SVG sheet and makes a stand-alone SVG out of each symbol at its root. Document splits a
 * file into pieces, stamps the coloured patterns and renames ids so that sprites, sheet
 * definitions and shared ones cannot be confused. ReadSheet then has the letterer fill in the
 * texts, ReadMetrics take the sizes, and SpriteWriter copy a symbol with all that it refers to.
 * Rasterise turns such a text into a picture, with the text itself as the cache key.
 */
#include "baker/sheet.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace Baker {
namespace {

using Element = pugi::xml_node;

// The values for one copy of a pattern: the name replaces "{colour}", and the others replace
// "{light}", "{main}" and "{dark}".
struct BallColour {
    std::string_view name, light, main, dark;
};

constexpr std::array<BallColour, 5> kBallColours{{
    {"blue", "#9be3ff", "#2f9cf0", "#1455b4"},
    {"green", "#c8f88a", "#58c43a", "#1f7a2c"},
    {"orange", "#ffe58a", "#ffa620", "#c25e06"},
    {"red", "#ffb0a4", "#f4443e", "#a3142c"},
    {"violet", "#ecb8ff", "#a855e8", "#5c24a6"},
}};

// Sprites and shared definitions get ids of their own kind, so that "glow" can be a sprite and a gradient at once.
const std::string kSpritePrefix = "sprite.";
const std::string kSharedPrefix = "shared.";

std::string Replace(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so it ends even when `to` contains `from`. An
    // empty `from` must not be passed, as it is found everywhere.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string ToText(Element element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

// Takes commas and spaces alike: "0,0 64,32" gives four numbers. A missing attribute gives none.
std::vector<double> Numbers(pugi::xml_attribute attribute) {
    std::istringstream text(Replace(attribute.value(), ",", " "));
    return {std::istream_iterator<double>(text), {}};
}

bool Is(Element element, std::string_view name) {
    return element.name() == name;
}

std::string IdOf(Element element) {
    return element.attribute("id").value();
}

void ForEachElement(Element root, const std::function<void(Element)>& visit) {
    visit(root);
    for (Element child : root.children())
        ForEachElement(child, visit);
}

// One SVG file, seen as a list of pieces: the children of its root and of its <defs>.
class Document {
public:
    // Ids are registered after all pieces are collected, so that stamped copies are known under
    // their final ids.
    Document(const fs::path& file, const std::string& idPrefix) : m_idPrefix(idPrefix) {
        const std::string text = ReadFile(file);
        if (const auto parsed = m_xml.load_string(text.c_str()); !parsed) {
            const auto line = 1 + std::count(text.begin(), text.begin() + parsed.offset, '\n');
            throw std::runtime_error(
                fmt::format("{} line {}: {}", file.filename().string(), line, parsed.description()));
        }
        CollectPieces(Root());
        for (Element piece : m_pieces)
            ForEachElement(piece, [&](Element element) { Register(element, piece); });
    }

    Element Root() const { return m_xml.document_element(); }
    const std::vector<Element>& Pieces() const { return m_pieces; }
    bool IsSprite(Element element) const { return Is(element, "symbol") && element.parent() == Root(); }
    bool Has(const std::string& id) const { return m_pieceById.contains(id); }
    Element PieceWith(const std::string& id) const { return m_pieceById.at(id); }

private:
    void CollectPieces(Element parent) {
        // Walks a copy of the list, because StampColours appends to the same parent. The stamped
        // copies are thus not visited here; StampColours adds them to the pieces itself.
        for (Element child : std::vector<Element>(parent.begin(), parent.end())) {
            if (Is(child, "defs"))
                CollectPieces(child);
            else if (IdOf(child).find("{colour}") != std::string::npos)
                StampColours(child);
            else
                m_pieces.push_back(child);
        }
    }

    // A pattern with the id "ball.{colour}" becomes five pieces, "ball.blue" to "ball.violet".
    // They are added beside the pattern, so a symbol at the root still counts as a sprite. The
    // pattern itself is not a piece.
    void StampColours(Element pattern) {
        for (const BallColour& colour : kBallColours) {
            std::string text = Replace(ToText(pattern), "{colour}", colour.name);
            text =
                Replace(Replace(Replace(text, "{light}", colour.light), "{main}", colour.main), "{dark}", colour.dark);
            pattern.parent().append_buffer(text.data(), text.size());
            m_pieces.push_back(pattern.parent().last_child());
        }
    }

    void Register(Element element, Element piece) {
        if (Is(element, "feDropShadow"))
            throw std::runtime_error("rsvg-convert drops whatever uses feDropShadow; use filter=\"url(#drop)\"");
        if (IdOf(element).empty())
            return;
        // In a sheet, a symbol "glow" at the root becomes "sprite.glow" while a gradient "glow"
        // keeps its id. In the shared file the gradient becomes "shared.glow".
        const std::string id = (IsSprite(element) ? kSpritePrefix : m_idPrefix) + IdOf(element);
        element.attribute("id").set_value(id.c_str());
        // Nested elements lead to the piece around them, since pieces are copied whole. Of two
        // equal ids the first one counts.
        m_pieceById.emplace(id, piece);
    }

    pugi::xml_document m_xml;
    std::string m_idPrefix;
    std::vector<Element> m_pieces;
    std::map<std::string, Element> m_pieceById;
};

// Builds the stand-alone document of one sprite by following its references.
class SpriteWriter {
public:
    // Good for one Write, because the output and the set of included pieces build up in the
    // object.
    SpriteWriter(const Document& sheet, const Document& shared) : m_sheet(sheet), m_shared(shared) {}

    std::string Write(Element symbol, const Sprite& sprite) {
        Element svg = m_output.append_child("svg");
        svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
        svg.append_attribute("width") = sprite.texelWidth;
        svg.append_attribute("height") = sprite.texelHeight;
        svg.append_attribute("viewBox") = symbol.attribute("viewBox").value();
        // Texel sizes are rounded up, so their ratio can differ from the viewBox: 10 x 5 at a
        // resolution of 1.5 gives 15 x 8. Without this the picture would be fitted inside with a
        // margin, not stretched to fill it.
        svg.append_attribute("preserveAspectRatio") = "none";
        // What the sheet's root sets for all its sprites, such as a line join, still holds.
        for (pugi::xml_attribute attribute : m_sheet.Root().attributes())
            if (!svg.attribute(attribute.name()))
                svg.append_copy(attribute);

        m_definitions = svg.append_child("defs");
        // Styles apply through selectors, not references, so Link would not find them and they are
        // all copied up front.
        for (Element piece : m_sheet.Pieces())
            if (Is(piece, "style"))
                Include(piece);
        Include(symbol);
        svg.append_child("use").append_attribute("href") = ("#" + IdOf(symbol)).c_str();
        return ToText(svg);
    }

private:
    void Include(Element piece) {
        // Noted before its references are followed, so a piece is copied once and pieces that
        // refer to each other do not recurse without end.
        if (!m_included.insert(piece).second)
            return;
        // Links are rewritten in the copy. The original keeps its references as written, for the
        // next sprite that needs the piece.
        Element copy = m_definitions.append_copy(piece);
        // As a symbol it would apply its viewBox a second time and be clipped to it. The viewBox
        // of the outer svg already does that work.
        if (m_sheet.IsSprite(piece))
            copy.set_name("g");
        ForEachElement(copy, [&](Element element) {
            for (pugi::xml_attribute attribute : element.attributes())
                Link(attribute, piece);
        });
    }

    void Link(pugi::xml_attribute attribute, Element piece) {
        std::string value = attribute.value();
        if (std::string_view(attribute.name()).ends_with("href")) {
            const size_t hash = value.find('#');
            if (hash == std::string::npos)
                throw std::runtime_error("a sheet cannot refer to the file " + value);
            const std::string name = value.substr(hash + 1);
            // A name before the "#" means the shared definitions, whichever file it is:
            // "../defs.svg#drop" becomes "#shared.drop". A bare "#glow" is looked up by Resolve.
            value = "#" + Require(hash > 0 ? kSharedPrefix + name : Resolve(name, piece, true), piece);
        }
        constexpr std::string_view kUrl = "url(#";
        // One value can hold several references, as a style does. "url(#drop)" becomes
        // "url(#shared.drop)" if the sheet has no "drop" of its own.
        for (size_t at = value.find(kUrl); at != std::string::npos; at = value.find(kUrl, at)) {
            at += kUrl.size();
            const size_t length = value.find(')', at) - at;
            value.replace(at, length, Require(Resolve(value.substr(at, length), piece, false), piece));
        }
        attribute.set_value(value.c_str());
    }

    // The id that `name` means inside `piece`: the sheet's own definition, another sprite, or else a shared one.
    std::string Resolve(const std::string& name, Element piece, bool mayBeSprite) const {
        // Pieces from the shared file see only shared names, so a sheet cannot change their
        // meaning by using the same id.
        if (piece.root() == m_sheet.Root().root()) {
            if (m_sheet.Has(name))
                return name;
            // A sprite that refers to its own name means the shared definition, or it would
            // contain itself. Only an href may mean a sprite; url() does not look for one.
            if (std::string id = kSpritePrefix + name; mayBeSprite && m_sheet.Has(id) && id != IdOf(piece))
                return id;
        }
        return kSharedPrefix + name;
    }

    // Makes sure that the output will contain the id, including the piece that holds it if need
    // be, and hands the id back for the link.
    std::string Require(const std::string& id, Element user) {
        const Document& owner = id.starts_with(kSharedPrefix) ? m_shared : m_sheet;
        if (!owner.Has(id))
            throw std::runtime_error(fmt::format("nothing has the id \"{}\"", Replace(id, kSharedPrefix, "")));
        // An id inside the piece itself wins over the same id in another piece.
        if (!user.find_node([&](Element element) { return IdOf(element) == id; }))
            Include(owner.PieceWith(id));
        return id;
    }

    const Document& m_sheet;
    const Document& m_shared;
    pugi::xml_document m_output;
    Element m_definitions;
    std::set<Element> m_included;
};

void ReadMetrics(Element symbol, Sprite& sprite) {
    const std::vector<double> box = Numbers(symbol.attribute("viewBox"));
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0)
        throw std::runtime_error("it needs a viewBox with a width and a height");
    sprite.left = box[0];
    sprite.top = box[1];
    sprite.width = box[2];
    sprite.height = box[3];

    const std::vector<double> border = Numbers(symbol.attribute("data-border"));
    // One number holds for all sides. Without the attribute the border keeps its default.
    if (border.size() == 1)
        sprite.border.fill(border.front());
    else if (border.size() == sprite.border.size())
        std::ranges::copy(border, sprite.border.begin());
    else if (!border.empty())
        throw std::runtime_error("data-border takes one number or four");

    // The symbol's own resolution wins over the one at the sheet's root, and without either a unit
    // is one texel.
    const double sheetResolution = symbol.parent().attribute("data-resolution").as_double(1);
    const double resolution = symbol.attribute("data-resolution").as_double(sheetResolution);
    // Kept as doubles until the limit is checked, so that a huge size is reported and does not
    // overflow the int. A width of 10.2 at a resolution of 2 gives 21 texels.
    const double texelWidth = std::ceil(sprite.width * resolution);
    const double texelHeight = std::ceil(sprite.height * resolution);
    if (resolution <= 0 || std::max(texelWidth, texelHeight) > kMaxSpriteSide)
        throw std::runtime_error(fmt::format("it would be {} x {} texels; choose a data-resolution that gives 1 to {}",
                                             texelWidth, texelHeight, kMaxSpriteSide));
    sprite.texelWidth = static_cast<int>(texelWidth);
    sprite.texelHeight = static_cast<int>(texelHeight);
}

} // namespace

std::vector<Sprite> ReadSheet(const fs::path& sheet, const fs::path& sharedDefinitions, const Letterer& letter) {
    const Document shared(sharedDefinitions, kSharedPrefix);
    const Document document(sheet, "");
    // The texts must be in place before SpriteWriter copies the symbols. The document is const,
    // but its nodes are handles, so the letterer can still change the tree.
    ForEachElement(document.Root(), [&](Element element) {
        if (letter && element.attribute("data-term"))
            letter(element);
    });
    std::vector<Sprite> sprites;
    for (Element symbol : document.Pieces()) {
        if (!document.IsSprite(symbol))
            continue;
        // Register gives no prefix to an empty id, so the substr below would throw an error that
        // says nothing about the symbol.
        if (IdOf(symbol).empty())
            throw std::runtime_error("a symbol has no id");
        Sprite& sprite = sprites.emplace_back();
        sprite.id = IdOf(symbol).substr(kSpritePrefix.size());
        sprite.sheet = sheet;
        try {
            ReadMetrics(symbol, sprite);
            sprite.svg = SpriteWriter(document, shared).Write(symbol, sprite);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("sprite \"{}\": {}", sprite.id, error.what()));
        }
    }
    return sprites;
}

// The same text gives the same file inside the cache, so callers copy or load the picture and must
// not change it. Its size in texels comes from the width and height that SpriteWriter put in the
// svg.
fs::path Rasterise(const std::string& svg, const Cache& cache) {
    constexpr const char* kPicture = "picture.png";
    const auto render = [&](const fs::path& folder) {
        WriteFile(folder / "source.svg", svg);
        Run({"rsvg-convert", "--output", folder / kPicture, folder / "source.svg"});
    };
    return cache.Fetch(svg, render) / kPicture;
}

} // namespace Baker
