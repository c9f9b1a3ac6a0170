/*
 * Turns the end of a normal level into a possible change of the saved user type.
 * HandleGameComplete looks up the segment group for the balls used. While the player is
 * unidentified, a win stores that group in the next saved place, and the last place yields the
 * type as a rounded mean. Afterwards wins and losses build two saved runs, and a long enough run
 * shifts the type by one. The helpers write the prefs and HandleGameComplete saves them.
 */
#include "core/persistence/user_type_handler.h"

#include "analytics/analytics_helper.h"
#include "core/const.h"
#include "core/logger.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_utils.h"
#include "core/persistence/user_seg_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/text_parsing.h"

#include <cmath>
#include <numeric>

using namespace PlayerPrefConsts;

namespace {

// A lower number is a stronger type, so a run of wins subtracts one and a run of losses adds one.
// These bounds stop both directions.
constexpr int kStrongestType = 1;
constexpr int kWeakestType = 4;
constexpr int kNotYetClassed = -1;

/// The groups into which the first wins fell. Stored as "2|3,1,-1".
struct Identification {
    int count = 0;
    std::vector<int> groups;
};

/// A damaged text counts as no wins.
Identification ReadIdentification() {
    const auto halves = TextParsing::Split(PlayerPrefUtils::GetString(SAVE_USER_TYPE_LEVEL_IDENTIFICATION), '|');
    if (halves.size() < 2)
        return {};
    const int count = TextParsing::ParseInt(halves[0]).value_or(-1);
    const std::vector<int> groups = TextParsing::ParseIntList(halves[1]);
    // The sizes differ when ParseIntList returned fewer numbers than the text has pieces. An
    // unreadable count has become -1 and fails the first test.
    const bool isIntact = count >= 0 && groups.size() == TextParsing::Split(halves[1], ',').size();
    return isIntact ? Identification{count, groups} : Identification{};
}

void SetUserType(int type) {
    PlayerPrefUtils::SetInt(SAVE_USER_SEGMENTATION, type);
    DataManager::SetUserType(type);
}

// Needs winsNeeded of at least 1, which HandleGameComplete checks; with 0 the place would be -1
// and index outside the list. With 3 needed, "1|2,-1,-1" and a win in group 3 become "2|2,3,-1".
void CountIdentifyingWin(int groupId, int winsNeeded) {
    auto [count, groups] = ReadIdentification();
    groups.resize(static_cast<std::size_t>(winsNeeded), kNotYetClassed);
    // The table may now ask for fewer wins than are stored. With 4 stored and 3 needed, this win
    // overwrites the third place and completes the identification.
    const int place = std::min(count, winsNeeded - 1);
    groups[static_cast<std::size_t>(place)] = groupId;
    PlayerPrefUtils::SetString(SAVE_USER_TYPE_LEVEL_IDENTIFICATION,
                               fmt::format("{}|{}", place + 1, fmt::join(groups, ",")));
    if (place + 1 == winsNeeded)
        SetUserType(UserTypeHandler::CalculateUserTypeFromMultipleTypes(groups));
}

/// Lengthens a run; one that is long enough moves the player to `newType` and begins again.
void ExtendRun(const char* runKey, int lengthNeeded, int newType) {
    if (PlayerPrefUtils::AddInt(runKey, 1) < lengthNeeded)
        return;
    SetUserType(newType);
    PlayerPrefUtils::SetInt(runKey, 0);
}

void CountLoss(const UserSegConfigures_UserTypeData& current) {
    PlayerPrefUtils::SetInt(SAVE_USER_WIN_COUNT, 0);
    // The weakest type cannot drop further, so its losses end the run of wins but are not counted.
    if (current.type < kWeakestType)
        ExtendRun(SAVE_USER_LOSE_COUNT, current.numberLose, current.type + 1);
}

/// False when the table has no row for the next stronger type.
bool CountWin(const UserSegConfigures& table, int type, int groupId) {
    PlayerPrefUtils::SetInt(SAVE_USER_LOSE_COUNT, 0);
    if (type <= kStrongestType)
        return true;
    // The stronger row sets both tests. A player of type 3 needs wins in group 1 or 2, as many in
    // a row as row 2 asks for; a win in group 3 starts the run again.
    const UserSegConfigures_UserTypeData* stronger = table.GetUserTypeData(type - 1);
    if (!stronger)
        return false;

    // Only a win as thrifty as the stronger type's counts towards becoming it.
    if (groupId > stronger->type)
        PlayerPrefUtils::SetInt(SAVE_USER_WIN_COUNT, 0);
    else
        ExtendRun(SAVE_USER_WIN_COUNT, stronger->numberWin, stronger->type);
    return true;
}

} // namespace

void UserTypeHandler::HandleGameComplete(GameState state, int level, int usedBallAmount) {
    if (DataManager::SelectedLevelMode() != LevelMode::NORMAL)
        return;
    const int type = DataManager::UserType();
    Logger::d("Start Handle User Type: Level {} | Used Ball {} | User Type: {}", level, usedBallAmount, type);
    Zorvik::Analytics::AnalyticsHelper::SetUserProperty(Const::KEY_USER_TYPE, std::to_string(type));

    const UserSegConfigures& table = RemoteConfigManager::Instance().UserSegmentation();
    const LevelSegmentation* segmentation = table.GetSegmentationByLevel(level);
    const SegmentGroup* group = segmentation ? segmentation->GetSegmentGroupByUsedBallAmount(usedBallAmount) : nullptr;
    if (!group)
        return;

    if (type != DataManager::kUnidentifiedUser) {
        const UserSegConfigures_UserTypeData* current = table.GetUserTypeData(type);
        // A level without a group for the player's own type counts neither as a win nor as a loss.
        if (!current || !segmentation->GetSegmentGroupById(type))
            return;
        if (state == GameState::LOSE)
            CountLoss(*current);
        else if (!CountWin(table, type, group->id))
            return;
        PlayerPrefUtils::Save();
    } else if (state == GameState::WIN && table.numberLevelIdentification >= 1) {
        CountIdentifyingWin(group->id, table.numberLevelIdentification);
        PlayerPrefUtils::Save();
    }
    Logger::d("Complete Handle User Type: User Type: {}", DataManager::UserType());
}

int UserTypeHandler::CalculateUserTypeFromMultipleTypes(const std::vector<int>& types) {
    if (types.empty())
        return DataManager::kUnidentifiedUser;
    // The 0.0 makes the sum a double and keeps the fraction for the rounding: 2 and 3 give 2.5 and
    // so 2, while 3 and 4 give 3.5 and so 4.
    const double sum = std::accumulate(types.begin(), types.end(), 0.0);
    return static_cast<int>(std::nearbyint(sum / static_cast<double>(types.size())));
}
