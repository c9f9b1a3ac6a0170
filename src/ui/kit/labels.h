// The four styles of text. Each is centred on `at` and shrinks rather than leave its box.
#pragma once

#include "core/base_behaviour.h"
#include "engine/text/text.h"

#include <string>

namespace Kit {

// What a label says: a literal, or a Term.
struct Caption {
    Caption(const char* literal = "") : text(literal) {}
    Caption(std::string literal) : text(std::move(literal)) {}

    std::string text;
    bool isTerm = false;
};

// A localisation term. The label follows a change of language for as long as nobody gives it another text.
Caption Term(std::string term);

// One line of white letters with a dark rim: titles, and anything over wood or scenery.
Text& Heading(Node& parent, const Caption& caption, Vec2 at, float fontSize = 48, float width = 480);
// A heading in gold: scores and amounts.
Text& Number(Node& parent, const Caption& caption, Vec2 at, float fontSize = 56, float width = 480);
// One line of brown letters, for paper.
Text& Label(Node& parent, const Caption& caption, Vec2 at, float fontSize = 34, float width = 480);
// Wrapped brown sentences, for paper.
Text& Body(Node& parent, const Caption& caption, Vec2 at, Vec2 box = {480, 130}, float fontSize = 30);

// Gives a text the rim and drop of a heading in that colour, in proportion to its font size.
Text& Outline(Text& text, Color color);
// Makes the text begin, or end, at its `at` instead of being centred there.
Text& AlignLeft(Text& text);
Text& AlignRight(Text& text);
// In a Row, the text takes only the width of its letters.
Text& Snug(Text& text);

} // namespace Kit
