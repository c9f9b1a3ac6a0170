/*
 * Reads the six colours on first use and shares them from then on.
 */
#include "board/settings/color_configure_so.h"

#include "engine/json/json.h"

const ColorConfigureSO& ColorConfigureSO::Shipped() {
    static const ColorConfigureSO shipped = [] {
        const auto table = Engine::Json::Load("tables/ball_colors.json");
        const auto read = [&](const char* name) { return Engine::Color::Parse(table[name].AsString()).value(); };
        // Filled by position, so this order must match the order in which the fields are declared.
        return ColorConfigureSO{read("red"),    read("blue"),   read("green"),
                                read("violet"), read("orange"), read("white")};
    }();
    return shipped;
}
