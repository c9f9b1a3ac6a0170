// The remote texts, by remote key: parsed, and then set up as at the start of a run.
#include "core/remote_config/remote_records.h"
#include "core/remote_config/remote_texts.h"
#include "economy/offers/iap_scripts_manager.h"
#include "engine/json/json.h"
#include "fuzz/configured_run.h"
#include "fuzz/fuzz_target.h"

namespace Fuzz {

namespace {

using Engine::Json;

// The first item of every list and the start of every long text: the same shape, many times quicker to read.
Json Abridge(const Json& json) {
    constexpr std::size_t kLongestText = 24;
    if (json.IsString())
        return json.AsString().substr(0, kLongestText);
    if (json.IsArray() && json.Count() > 0)
        return Json::Array().Add(Abridge(json[0]));
    Json abridged = json;
    for (const auto& [key, value] : json.Members())
        abridged.Set(key, Abridge(value));
    return abridged;
}

void SetUp(RemoteRecords& records) {
    if (!records.events.configures.empty()) {
        records.events.ConfigureAndSortAvailableEvents();
        records.events.ConfigureActiveEvents();
        records.events.FindUpComingEvents();
    }
    if (!records.scripts.empty()) {
        IAPScriptsManager::Instance().ConfigureAndSortScripts(records.scripts);
        IAPScriptsManager::Instance().HandleScriptsByType(records.scripts.front().name);
    }
    if (!records.piggyBank.configures.empty()) {
        records.piggyBank.Configure();
        records.piggyBank.Fill(3);
    }
    if (!records.moneyTree.configures.empty()) {
        records.moneyTree.Configure();
        records.moneyTree.CollectMoney();
    }
}

class RemoteTarget : public Target {
public:
    std::vector<Input> Seeds() const override {
        std::vector<Input> seeds;
        for (const RemoteText& text : RemoteText::All()) {
            if (!text.parser)
                continue;
            const Json shipped = Json::Parse(text.DefaultText());
            seeds.push_back({text.remoteKey, Abridge(shipped).Dump()});
            // Entries differ in their fields, so each is a seed.
            for (const auto& [root, entries] : shipped.Members())
                for (int i = 1; entries.IsArray() && i < entries.Count(); ++i)
                    seeds.push_back(
                        {text.remoteKey, Json::Object().Set(root, Json::Array().Add(Abridge(entries[i]))).Dump()});
        }
        return seeds;
    }

    bool Read(const Input& input) override {
        const auto text = std::ranges::find(RemoteText::All(), input.key, &RemoteText::remoteKey);
        if (text == RemoteText::All().end() || !text->parser)
            return false;
        RemoteRecords records;
        try {
            (records.*text->parser)(input.text);
        } catch (const Engine::JsonError&) {
            return false;
        }
        m_run.ResetSave();
        SetUp(records);
        return true;
    }

private:
    ConfiguredRun m_run;
};

} // namespace

std::unique_ptr<Target> MakeRemoteTarget() {
    return std::make_unique<RemoteTarget>();
}

} // namespace Fuzz
