/*
 * Turns a product and its contents into analytics data: Log sends one event with the level, type,
 * product and price, then the screen, the mode and a number for each reward, while JoinIds and
 * JoinAmounts let the shared Join write one field of every reward as text.
 */
#include "economy/packs/purchase_report.h"

#include "analytics/analytics_helper.h"
#include "core/const.h"
#include "economy/packs/in_app_manager.h"

using Zorvik::Analytics::AnalyticsHelper;

namespace PurchaseReport {

namespace {

template <class Field>
std::string Join(const std::vector<EventRewardData>& rewards, Field EventRewardData::*field) {
    std::string text;
    // Comparing addresses finds the first element, which gets no comma before it: amounts 100, 2
    // and 1 give "100,2,1". An empty list never reaches front() and gives an empty text.
    for (const EventRewardData& reward : rewards)
        text += fmt::format("{}{}", &reward == &rewards.front() ? "" : ",", reward.*field);
    return text;
}

} // namespace

void Log(const std::string& type, const std::string& productId, const std::string& screen,
         const std::vector<EventRewardData>& contents) {
    AnalyticsHelper::Parameters trailing{{"screen", screen}, AnalyticsHelper::Mode()};
    for (const EventRewardData& reward : contents)
        trailing.push_back(AnalyticsHelper::Number(reward.name, reward.amount));
    AnalyticsHelper::Send(Const::KEY_IAP,
                          {AnalyticsHelper::Level(),
                           {"type", type},
                           {"product_id", productId},
                           AnalyticsHelper::Number("price", InAppManager::GetProductMoney(productId))},
                          trailing);
}

std::string JoinIds(const std::vector<EventRewardData>& rewards) {
    return Join(rewards, &EventRewardData::name);
}

std::string JoinAmounts(const std::vector<EventRewardData>& rewards) {
    return Join(rewards, &EventRewardData::amount);
}

} // namespace PurchaseReport
