#include "baker/lettering.h"

#include "baker/image.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace Baker {
namespace {

// The picture in which a text is measured: its texels, and how many times the allowed width it spans.
constexpr int kProbeSide = 400;
constexpr double kProbeSpan = 4;

// Only the renderer knows which fonts it will take, so the text is drawn and its ink measured from the middle.
double InkWidth(pugi::xml_node text, double allowedWidth, const Cache& cache) {
    const double span = allowedWidth * kProbeSpan;
    std::ostringstream svg;
    svg << fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="{1} {1} {2} {2}">)",
                       kProbeSide, -span / 2, span);
    text.root().first_child().child("style").print(svg);
    text.print(svg);
    svg << "</svg>";

    const Image picture = Image::Load(Rasterise(svg.str(), cache));
    double reach = 0;
    for (int y = 0; y < kProbeSide; ++y)
        for (int x = 0; x < kProbeSide; ++x)
            if (picture.At(x, y).a > 0)
                reach = std::max(reach, std::abs(x + 0.5 - kProbeSide / 2.0));
    return 2 * reach * span / kProbeSide;
}

} // namespace

bool HasTerms(const fs::path& sheet) {
    return ReadFile(sheet).find("data-term=") != std::string::npos;
}

Letterer LettererFor(const fs::path& stringTable, const Cache& cache) {
    return [stringTable, &cache](pugi::xml_node text) {
        const auto table = nlohmann::json::parse(ReadFile(stringTable));
        const std::string term = text.attribute("data-term").value();
        if (!table.contains(term))
            throw std::runtime_error(fmt::format("{} has no term \"{}\"", stringTable.filename().string(), term));
        const double allowedWidth = text.attribute("data-width").as_double();
        if (allowedWidth <= 0)
            throw std::runtime_error(fmt::format("the text for \"{}\" needs a data-width", term));

        text.text() = table[term].get<std::string>().c_str();
        text.append_attribute("xml:lang") = stringTable.stem().c_str();
        if (const double width = InkWidth(text, allowedWidth, cache); width > allowedWidth)
            text.append_attribute("transform") = fmt::format("scale({:.3f})", allowedWidth / width).c_str();
    };
}

} // namespace Baker
