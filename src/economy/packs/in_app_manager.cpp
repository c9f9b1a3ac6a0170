/*
 * Books a purchase at once and tells the taker about it later. Purchase stores the callback in
 * m_onPurchase, which doubles as the mark of a purchase in progress. PurchaseSuccess then updates
 * and saves the totals and posts the step that clears the mark and calls back.
 */
#include "economy/packs/in_app_manager.h"

#include "analytics/analytics_helper.h"
#include "core/array_extensions.h"
#include "core/const.h"
#include "core/logger.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/saturating.h"
#include "economy/packs/product_in_app.h"
#include "economy/packs/purchase_totals.h"
#include "engine/core/dispatcher.h"

namespace {

const Product_InApp* FindProduct(std::string_view productId) {
    return ArrayExtensions::FindBy(RemoteConfigManager::Instance().RM_listProduct(), &Product_InApp::id, productId);
}

} // namespace

void InAppManager::Purchase(const std::string& productId, Engine::Object* taker, OnPurchase onPurchase) {
    if (m_onPurchase)
        return;
    // The taker is used only when there is a callback. A purchase without one leaves no mark and
    // does not hold up the next.
    if (onPurchase)
        m_onPurchase = taker->WhileAlive(std::move(onPurchase));
    PurchaseSuccess(productId);
}

std::string InAppManager::GetProductPrice(std::string_view productId) {
    const Product_InApp* product = FindProduct(productId);
    return product ? fmt::format("${}", product->money) : "";
}

int InAppManager::GetProductMoney(std::string_view productId) {
    const Product_InApp* product = FindProduct(productId);
    return product ? product->money : 0;
}

void InAppManager::PurchaseSuccess(const std::string& productId) {
    Logger::d("Purchase success with Product ID: {}", productId);
    // A product that is not on the list costs 0 here, yet it still raises the count and is
    // reported as taken.
    const int price = GetProductMoney(productId);
    const PurchaseTotals before = PurchaseTotals::Read();
    PurchaseTotals{Saturating::Add(before.cost, price), Saturating::Add(before.count, 1)}.Write();

    const int total = PlayerPrefUtils::AddInt(PlayerPrefConsts::SAVE_TOTAL_PURCHASES_COST, price);
    Zorvik::Analytics::AnalyticsHelper::SetUserProperty(Const::KEY_TOTAL_PURCHASE, std::to_string(total));
    PlayerPrefUtils::Save();
    Logger::d("Current Total Purchase $: {}", total);

    // The exchange empties m_onPurchase before the callback runs, so the callback may start
    // another purchase. The id is captured by value, as the caller's string may be gone by then.
    Engine::Dispatcher::Post(
        WhileAlive([this, productId] { Invoke(std::exchange(m_onPurchase, {}), true, productId); }));
}
