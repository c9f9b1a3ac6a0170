#pragma once

/// The cost and the number of everything that the player has taken, as kept in "total_purchases_cost_and_count".
struct PurchaseTotals {
    int cost = 0;
    int count = 0;

    /// A damaged text reads as no purchases; each number is read as a counter of the player's.
    static PurchaseTotals Read();
    void Write() const;

    int Average() const { return cost > 0 && count > 0 ? cost / count : 0; }
};
