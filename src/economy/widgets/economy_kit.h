// The pieces that the shop, the offers and the savings have in common.
#pragma once

#include "ui/kit/kit.h"

#include <string>

class GUIRewardedItem;

namespace EconomyKit {

// A red pennant, 184 by 54. Returns its text, a child of the pennant's node.
Text& Tag(Node& parent, Vec2 at);
// Shows the banner on a Tag, or hides the tag when there is none.
void ShowBanner(Text& tag, const std::string& banner);

// A picture of coins with their amount in gold across its foot.
GUIRewardedItem& CoinPile(Node& parent, Vec2 at, float size);
// A skeleton at that scale, on a node of its own.
Skeleton& Figure(Node& parent, std::string_view skeleton, Vec2 at, float scale = 1);
// A Figure of about 300 by 300 before turning rays.
Skeleton& GlowingFigure(Node& parent, std::string_view skeleton, Vec2 at, float scale = 1);
// A Figure in a gilded picture of a sunny meadow, 504 by 330.
Skeleton& StagedFigure(Node& parent, std::string_view skeleton, Vec2 at);
// A shower of coins that waits for Play.
ParticleSystem& CoinBurst(Node& parent, Vec2 at);

// A round window over a small plate, which fills one place in a column of the map.
struct MapIcon {
    Node& slot;
    Button& button;
    Node& window;
    Text& label;
};
MapIcon AddMapIcon(Node& column, std::string name);

// Fills a panel 740 high with a figure, a sentence and a button. It and the close button call `close`.
Text& Announcement(const Kit::PopupFrame& frame, std::string_view skeleton, const Kit::Caption& sentence,
                   const Action& close);

// A countdown that has run out stays on its last second.
constexpr char kLastSecond[] = "00h:00m:00s";

constexpr Color kPriceColor = Color::Hex(0xfff07a);
// "FOR $3 (USD)", with the number large.
std::string DollarPrice(int dollars);

// A label that grows, rises to the height of 80 in its parent and shrinks away.
struct Rise {
    float growSeconds;
    float riseSeconds;
    float shrinkSeconds;
};
Tween RiseAndVanish(Node& label, const Rise& rise);

} // namespace EconomyKit
