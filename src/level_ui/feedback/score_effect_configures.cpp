/*
 * Reads the praise table from JSON and finds the entry for a score.
 */
#include "level_ui/feedback/score_effect_configures.h"

#include "engine/resources/authored.h"

#include <algorithm>

const ScoreEffectConfigures& ScoreEffectConfigures::Shipped() {
    return *Engine::Authored::Load<ScoreEffectConfigures>("tables/praise.json");
}

ScoreEffectConfigures ScoreEffectConfigures::Parse(const Engine::Json& json) {
    ScoreEffectConfigures table;
    for (const Engine::Json& row : json.Items()) {
        Engine::Authored::CheckKeys(row, {"score", "sprite"});
        table.highlightScores.push_back({row["score"].AsInt(), row["sprite"].AsString()});
    }
    return table;
}

const ScoreEffectField& ScoreEffectConfigures::GetEffectByScore(int score) const {
    // Searches from the back, so the first match is the highest one, provided the rows ascend.
    // With entries at 100, 300 and 500, a score of 350 finds 300 and a score of 50 falls back to
    // 100. An empty table makes `at` throw.
    const auto reached = std::find_if(highlightScores.rbegin(), highlightScores.rend(),
                                      [score](const ScoreEffectField& entry) { return entry.score <= score; });
    return reached != highlightScores.rend() ? *reached : highlightScores.at(0);
}
