#pragma once

#include <string>
#include <utility>

/// One reward of the daily gift: a reward id and an amount that a video may double.
class RewardedItem {
public:
    RewardedItem(std::string id, int amount) : m_id(std::move(id)), m_amount(amount) {}

    const std::string& Id() const { return m_id; }
    int Amount() const { return m_amount; }
    void SetAmount(int amount) { m_amount = amount; }

private:
    std::string m_id;
    int m_amount;
};
