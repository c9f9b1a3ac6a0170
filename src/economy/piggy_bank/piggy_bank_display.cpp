/*
 * Puts the bank's content and capacity into a bar, a label and a sentence, and leaves the bank
 * itself unchanged.
 */
#include "economy/piggy_bank/piggy_bank_display.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"

#include <fmt/format.h>

namespace PiggyBankDisplay {

void ShowProgress(const PiggyBankConfigures& bank, Image& fill, Text& label) {
    // A bank that is not open may have no currentData to read. The 0 used instead also avoids the
    // division below, which otherwise gives 120 / 900, or about 0.13 of the bar.
    const int capacity = bank.IsOpen() ? bank.currentData->feeBankCapacity : 0;
    fill.SetFillAmount(capacity > 0 ? static_cast<float>(bank.Content()) / static_cast<float>(capacity) : 0);
    label.SetText(fmt::format("{}/{}", bank.Content(), capacity));
}

const char* Message(const PiggyBankConfigures& bank) {
    if (bank.Content() <= 0)
        return "Play levels and get stars to fill the piggy bank with Gold Bars!";
    return bank.IsFull() ? "The Piggy Bank is full! Time to collect all your savings!"
                         : "From now on you can collect the gold bars inside the piggy bank!";
}

} // namespace PiggyBankDisplay
