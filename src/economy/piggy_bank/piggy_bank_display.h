// How the piggy bank's popup and its card in the shop describe the bank.
#pragma once

#include "core/base_behaviour.h"
#include "economy/piggy_bank/piggy_bank_configures.h"

namespace PiggyBankDisplay {

// The bar, and "120/900" on it. A bank that is not open reads "0/0".
void ShowProgress(const PiggyBankConfigures& bank, Image& fill, Text& label);
// For an empty, a filling or a full bank.
const char* Message(const PiggyBankConfigures& bank);

} // namespace PiggyBankDisplay
