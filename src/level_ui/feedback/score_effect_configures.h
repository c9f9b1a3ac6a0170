// The words of praise, by the score that earns them.
#pragma once

#include <string>
#include <vector>

namespace Engine {
class Json;
}

struct ScoreEffectField {
    int score = 0;
    // A sprite's name.
    std::string sprite;
};

struct ScoreEffectConfigures {
    // Read once per run from tables/praise.json.
    static const ScoreEffectConfigures& Shipped();
    static ScoreEffectConfigures Parse(const Engine::Json& json);

    // The highest entry that the score reaches, or else the first.
    const ScoreEffectField& GetEffectByScore(int score) const;

    // By ascending score.
    std::vector<ScoreEffectField> highlightScores;
};
