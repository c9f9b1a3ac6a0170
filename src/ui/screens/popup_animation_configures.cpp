/*
 * Turns the JSON table of slide settings into the struct that popups copy as their configures.
 */
#include "ui/screens/popup_animation_configures.h"

#include "engine/resources/authored.h"

namespace {

Curve ReadCurve(const Engine::Json& list) {
    std::vector<Curve::Key> keys;
    // Each key is itself a list of two numbers: [[0, 0], [1, 1]] gives two keys, in the order
    // written.
    for (const Engine::Json& key : list.Items())
        keys.push_back({key[0].AsFloat(), key[1].AsFloat()});
    return Curve(std::move(keys));
}

} // namespace

const PopupAnimationConfigures& PopupAnimationConfigures::Shipped() {
    return *Engine::Authored::Load<PopupAnimationConfigures>("tables/popup_animation.json");
}

PopupAnimationConfigures PopupAnimationConfigures::Parse(const Engine::Json& table) {
    Engine::Authored::CheckKeys(table,
                                {"startPos", "endPos", "animInEase", "animOutEase", "animInTime", "animOutTime"});
    // Starts from the header's defaults, which serve as fallbacks for the positions and times: 0.7
    // for animInTime, for example. The two curves have no such fallback.
    PopupAnimationConfigures settings;
    settings.startPos = Engine::Authored::Pair(table["startPos"], settings.startPos);
    settings.endPos = Engine::Authored::Pair(table["endPos"], settings.endPos);
    settings.animInEase = ReadCurve(table["animInEase"]);
    settings.animOutEase = ReadCurve(table["animOutEase"]);
    settings.animInTime = table["animInTime"].AsFloat(settings.animInTime);
    settings.animOutTime = table["animOutTime"].AsFloat(settings.animOutTime);
    return settings;
}
