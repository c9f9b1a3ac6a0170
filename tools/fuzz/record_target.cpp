// The texts that the game keeps in the preferences, by key: each is stored, read by its owner and put to use.
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/persistence/user_type_handler.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/remote_config/remote_texts.h"
#include "core/utils.h"
#include "economy/daily_gift/daily_gift_manager.h"
#include "economy/money_tree/money_tree_configures.h"
#include "economy/offers/iap_scripts_manager.h"
#include "economy/packs/purchase_totals.h"
#include "economy/piggy_bank/piggy_bank_configures.h"
#include "engine/json/json.h"
#include "events/event_remote_configures.h"
#include "events/owed_rewards.h"
#include "fuzz/configured_run.h"
#include "fuzz/fuzz_target.h"

namespace Fuzz {

namespace {

using namespace PlayerPrefConsts;

constexpr int kSegmentedLevel = 32;

RemoteConfigManager& Config() {
    return RemoteConfigManager::Instance();
}

// Ties each preference key to a seed and to the code that reads the key in the game. The
// constructor fills both tables, and Read looks the key up, stores the text and runs that code. A
// text counts as read whatever the code made of it, so a fault shows as a crash, a hang or an
// exception.
class RecordTarget : public Target {
public:
    // The body runs after m_run has loaded the configuration, which the lines below read. It must
    // also finish before the first Read, whose reset wipes the preferences that some seeds are
    // taken from.
    RecordTarget() {
        const auto offers = std::ranges::find(RemoteText::All(), RM_IAP_SCRIPTS_CONFIG,
                                              [](const RemoteText& text) { return std::string_view(text.cacheKey); });
        // The shipped list must hold a script, because the seeds and UseOffers take the first one.
        m_scripts = IAPScriptsManager::ParseRemoteConfigureData(offers->DefaultText());
        m_events.configures = Config().EventConfigures().configures;
        // Cut down, since they are copied for every input.
        for (EventRemoteData& event : m_events.configures) {
            event.progressPoints.clear();
            event.conditions.resize(std::min<std::size_t>(event.conditions.size(), 2));
            std::erase_if(event.triggerLevels, [](int level) { return level > ConfiguredRun::kHighestLevel; });
        }
        m_events.isComplete = true;

        // The game writes its own seeds, so that they follow the formats and the shipped texts.
        Config().PiggyBank().Configure();
        Config().MoneyTree().Configure();
        // Describes the first shipped script as an offer that starts now. The same list serves as
        // the seed for the active and the ended offers.
        const Engine::Json offer = Engine::Json::Object()
                                       .Set("name", m_scripts.front().name)
                                       .Set("startTime", Zorvik::Utils::GetTimeUTCInSecond())
                                       .Set("id", ActionTriggers::ToSaved(m_scripts.front().actionTriggers));
        const std::string offerList = fmt::format(R"({{"scripts":[{}]}})", offer.Dump());
        // The day before the run's fixed time, 2027-01-03, so the daily gift sees a date in its
        // recent past.
        const std::string yesterday = Platform::DateTime::Parse(ConfiguredRun::kNow)->AddDays(-1).ToString();
        const EventInstance streak = Config().EventConfigures().GetStreakEventAttribute();
        const std::string legacyKey = fmt::format("event_{}_{}", streak->eventName, streak->triggeredLevel);

        // The text is what the game itself stored while the run was set up.
        Add(SAVE_ACTIVE_EVENTS, PlayerPrefUtils::GetString(SAVE_ACTIVE_EVENTS), &RecordTarget::UseEvents);
        Add(legacyKey, fmt::format("{}_20_1799056800_86400_1_1_0_2", streak->triggeredLevel), &RecordTarget::UseEvents);
        Add("ids_ended_event_" + streak->eventName, "20,60", &RecordTarget::UseEvents);
        Add(SAVE_ACTIVATING_PIGGY_BANK, PlayerPrefUtils::GetString(SAVE_ACTIVATING_PIGGY_BANK), UsePiggyBank);
        Add(SAVE_ACTIVATING_MONEY_TREE, PlayerPrefUtils::GetString(SAVE_ACTIVATING_MONEY_TREE), UseMoneyTree);
        Add(IAPScriptConst::SAVE_ACTIVED_IAP_SCRIPT_IDS, offerList, &RecordTarget::UseOffers);
        Add(IAPScriptConst::SAVE_ENDED_IAP_SCRIPT_IDS, offerList, &RecordTarget::UseOffers);
        // The two dates of the daily gift are damaged one at a time; each entry names the other
        // key, which gets a sound date.
        Add(Const::DAILY_FIRST_DAY, yesterday, UseDailyGift(Const::DAILY_LAST_RECEIVED_DAY, yesterday));
        Add(Const::DAILY_LAST_RECEIVED_DAY, yesterday, UseDailyGift(Const::DAILY_FIRST_DAY, yesterday));
        Add(SAVE_USER_TYPE_LEVEL_IDENTIFICATION, "2|3,1,-1", UseIdentification);
        Add("owed_event_rewards", "coin:30|fire:1", [](RecordTarget&) { OwedRewards::Pay(); });
        // With no event running, every milestone on the list is paid.
        Add("owed_event_milestones", "save_baby_flumos:4:0:coin=30,fire=1|level_rush:30:1:", [](RecordTarget&) {
            PlayerPrefUtils::SetString(SAVE_ACTIVE_EVENTS, "");
            OwedRewards::Pay();
        });
        Add(SAVE_TOTAL_COST_AND_COUNT, "12_3", [](RecordTarget&) { PurchaseTotals::Read().Average(); });
        // The 7 in the key and the 7 in the call must agree, or saving would not meet the stored
        // record.
        Add(fmt::format("{}7", SAVE_LEVEL_), "3|12500", [](RecordTarget&) { DataManager::SaveLevelData(7, 2, 900); });
    }

    std::vector<Input> Seeds() const override { return m_seeds; }

    bool Read(const Input& input) override {
        const auto use = m_uses.find(input.key);
        if (use == m_uses.end())
            return false;
        // Must come before the text is stored, since it deletes every preference.
        m_run.ResetSave();
        PlayerPrefUtils::SetString(input.key, input.text);
        use->second(*this);
        return true;
    }

private:
    using Use = std::function<void(RecordTarget&)>;

    // Each key should be added once: a second call would replace its use but leave both seeds in
    // the list.
    void Add(const std::string& key, std::string seed, Use use) {
        m_seeds.push_back({key, std::move(seed)});
        m_uses[key] = std::move(use);
    }

    void UseEvents() const {
        // Works on a copy, because configuring changes the list and the next input has to start
        // from the same one. That is why the constructor trims the events.
        EventRemoteConfigures events = m_events;
        events.ConfigureAndSortAvailableEvents();
        events.ConfigureActiveEvents();
    }

    void UseOffers() const {
        IAPScriptsManager::Instance().ConfigureAndSortScripts(m_scripts);
        IAPScriptsManager::Instance().HandleScriptsByType(m_scripts.front().name);
    }

    static void UsePiggyBank(RecordTarget&) {
        // Reads the stored text; the two calls after it then work with the values that came out of
        // it.
        Config().PiggyBank().Configure();
        Config().PiggyBank().Fill(3);
        Config().PiggyBank().Break();
    }

    static void UseMoneyTree(RecordTarget&) {
        // A new tree for each input, given the shared configures, so nothing that an earlier input
        // set in a tree carries over.
        MoneyTreeConfigures tree;
        tree.configures = Config().MoneyTree().configures;
        tree.Configure();
        tree.GetCurrentDay();
        tree.CollectMoney();
        tree.RenewTree();
    }

    // Returns a use that first writes the other date, which the reset has removed. The date is
    // captured as a copy, but the key as a bare pointer, so it must be a constant that outlives
    // the target.
    static Use UseDailyGift(const char* otherKey, const std::string& otherDate) {
        return [=](RecordTarget&) {
            PlayerPrefUtils::SetString(otherKey, otherDate);
            DailyGiftManager::Instance().UpdateDailyGift();
        };
    }

    static void UseIdentification(RecordTarget& self) {
        // An earlier input may have settled the user type. Setting it back first makes the win
        // below start from an unidentified user each time.
        DataManager::SetUserType(DataManager::kUnidentifiedUser);
        self.m_userTypes->HandleGameComplete(UserTypeHandler::GameState::WIN, kSegmentedLevel, 1);
    }

    // Declared first, so it is built before the other members and destroyed after them: the
    // services and the world are there for as long as the user type handler is.
    ConfiguredRun m_run;
    Ref<UserTypeHandler> m_userTypes = Node::Create("UserTypes").Add<UserTypeHandler>();
    std::vector<IAPScript> m_scripts;
    EventRemoteConfigures m_events;
    std::vector<Input> m_seeds;
    // Looked up by the exact key, so an input whose key is not listed is refused before the save
    // is touched.
    std::map<std::string, Use> m_uses;
};

} // namespace

std::unique_ptr<Target> MakeRecordTarget() {
    return std::make_unique<RecordTarget>();
}

} // namespace Fuzz
