#include "levels/catalogue.h"

#include "core/array_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Levels {
namespace {

using ArrayExtensions::Contains;
using enum BallType;

constexpr int kNever = std::numeric_limits<int>::max();

// By a level's last digit. The map marks every tenth level as hard, and new things come on the easy one after it.
constexpr std::array kSawtooth{0.35f, 0.85f, 0.75f, 0.70f, 0.60f, 0.45f, 0.85f, 0.70f, 0.60f, 0.50f};
// Between the opening and the first hard level.
constexpr std::array kFirstSlope{0.60f, 0.90f, 0.90f, 0.85f, 0.80f, 0.75f, 0.90f, 0.85f, 0.80f, 0.75f};
constexpr float kEasy = 0.85f;
constexpr float kSeriesFinale = 0.45f;

// The lengths of these two rounds have no factor in common with each other or with ten, so every pairing comes up.
constexpr std::array kTargetRound{QuestFlumo,       QuestSquirrel,   QuestWorm,      QuestCollectBall,
                                  QuestFlumo,       QuestDefeatBall, QuestSquirrel,  QuestWorm,
                                  QuestCollectBall, QuestFlumo,      QuestDefeatBall};
constexpr std::array kLayoutRound{Layout::Picture, Layout::Totem,   Layout::Weave,  Layout::Picture, Layout::Mobile,
                                  Layout::Totem,   Layout::Picture, Layout::Pocket, Layout::Weave,   Layout::Picture,
                                  Layout::Totem,   Layout::Picture, Layout::Pocket};

constexpr std::array<std::pair<BallType, int>, 7> kBasicKinds{{{ColorBall, 1},
                                                               {QuestFlumo, 1},
                                                               {RandomColorBall, 11},
                                                               {QuestCollectBall, 11},
                                                               {QuestSquirrel, 17},
                                                               {QuestWorm, 21},
                                                               {QuestDefeatBall, 25}}};

struct Series {
    const char* name;
    LevelMode mode;
    int levels;
    // Where its event opens, as in the shipped event configuration.
    int progress;
};
constexpr std::array<Series, 7> kSeries{{{"level_daily_quest", LevelMode::DAILY_QUEST, 7, 15},
                                         {kSeriesOfTargetList, LevelMode::TREASURE_HUNT, 10, 25},
                                         {"treasure_ruins", LevelMode::TREASURE_HUNT, 10, 25},
                                         {"climb_oak", LevelMode::CLIMB_TREE, 10, 41},
                                         {"climb_pine", LevelMode::CLIMB_TREE, 10, 41},
                                         {"cup_spring", LevelMode::TOURNAMENT, 5, 57},
                                         {"cup_autumn", LevelMode::TOURNAMENT, 5, 57}}};

// Map level and user type, as in the shipped segmentation.
constexpr std::array<std::pair<int, int>, 2> kVariants{{{50, 4}, {150, 4}}};

class Planner {
public:
    std::vector<Slot> Plan() {
        std::vector<Slot> slots;
        for (int number = 1; number <= kMapLevels; ++number)
            slots.push_back(MapLevel(number));
        for (const auto& [number, userType] : kVariants)
            slots.push_back(Gentler(slots[number - 1], userType));
        for (const Series& series : kSeries)
            for (int number = 1; number <= series.levels; ++number)
                slots.push_back(EventLevel(series, number));
        return slots;
    }

private:
    Slot MapLevel(int number) {
        Slot slot{.name = fmt::format("level_{}", number), .number = number, .progress = number};
        if (number > kLastOpeningLevel)
            slot.winRate = (number > kLastLenientLevel ? kSawtooth : kFirstSlope)[number % 10];
        slot.target = kTargetRound[number % kTargetRound.size()];
        if (number > kLastLenientLevel)
            Deal(slot);
        return slot;
    }

    static Slot Gentler(Slot slot, int userType) {
        slot.name += fmt::format("_{}", userType);
        slot.variant = userType;
        slot.winRate = kEasy;
        slot.features = {&AllFeatures().front()};
        return slot;
    }

    Slot EventLevel(const Series& series, int number) {
        Slot slot{fmt::format("{}_{}", series.name, number), number, series.mode};
        slot.progress = series.progress;
        slot.winRate =
            std::lerp(kEasy, kSeriesFinale, static_cast<float>(number - 1) / static_cast<float>(series.levels - 1));
        if (series.mode != LevelMode::DAILY_QUEST)
            slot.series = series.name;
        if (const BallType target = kTargetRound[(number - 1) % kTargetRound.size()];
            series.mode != LevelMode::TOURNAMENT && FirstLevelOf(target) <= series.progress)
            slot.target = target;
        slot.targetAmount = slot.target == QuestDefeatBall ? 1 : slot.target == QuestWorm ? 4 : 6 + number / 5 * 2;
        Deal(slot);
        return slot;
    }

    void Deal(Slot& slot) {
        slot.layout = kLayoutRound[m_dealt++ % kLayoutRound.size()];
        // Pockets are built with turtles.
        if (slot.layout == Layout::Pocket && slot.progress < FirstLevelOf(ObstacleBall))
            slot.layout = Layout::Totem;
        slot.turn = m_turns[slot.layout]++;
        DealFeatures(slot);
    }

    // The newest kind is practised at once and comes often for a while; the others come as they have waited longest.
    void DealFeatures(Slot& slot) {
        constexpr int kPractice = 3;
        constexpr int kNovelty = 20;
        constexpr int kLevelsToMoreAtOnce = 150;
        constexpr float kHard = 0.5f;

        std::vector<const Feature*> known;
        for (const Feature& feature : AllFeatures())
            if (feature.firstLevel <= slot.progress)
                known.push_back(&feature);
        const int age = slot.progress - known.back()->firstLevel;
        if (slot.IsOnMap() && (age <= kPractice || (age <= kNovelty && age % 3 == 0)))
            Take(slot, known.back());
        if (slot.IsOnMap() && age <= 1)
            return;

        m_chance.Shuffle(known);
        const auto longestWaiting = [&](bool isHelpful) {
            return std::ranges::min(known, {}, [&](const Feature* feature) {
                return std::pair(feature->isHelpful != isHelpful, m_lastUse[feature] / 4);
            });
        };
        const int most = std::min(3, 1 + slot.progress / kLevelsToMoreAtOnce);
        const int hazards = slot.winRate >= kEasy ? m_chance.Range(0, 2) : m_chance.Range(1, most + 1);
        for (int i = 0; i < hazards; ++i)
            Take(slot, longestWaiting(false));
        if (m_chance.Range(0, slot.winRate <= kHard ? 4 : 2) == 0)
            Take(slot, longestWaiting(true));
    }

    void Take(Slot& slot, const Feature* feature) {
        if (!Contains(slot.features, feature))
            slot.features.push_back(feature);
        m_lastUse[feature] = m_dealt;
    }

    Chance m_chance;
    int m_dealt = 0;
    std::map<Layout, int> m_turns;
    std::map<const Feature*, int> m_lastUse;
};

} // namespace

const std::vector<Slot>& Catalogue() {
    static const std::vector<Slot> slots = Planner().Plan();
    return slots;
}

std::string PlaceOf(const Slot& slot) {
    return slot.variant == 0 ? slot.name : fmt::format("level_{}", slot.number);
}

int FirstLevelOf(BallType type) {
    for (const auto& [kind, level] : kBasicKinds)
        if (kind == type)
            return level;
    for (const Feature& feature : AllFeatures())
        if (Contains(feature.types, type))
            return feature.firstLevel;
    return kNever;
}

int FirstLevelOf(ShieldType shield) {
    for (const Feature& feature : AllFeatures())
        if (Contains(feature.shields, shield))
            return feature.firstLevel;
    return shield == ShieldType::None ? 1 : kNever;
}

} // namespace Levels
