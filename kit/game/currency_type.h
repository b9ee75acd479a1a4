#pragma once
// The balances of the wallet. A value's name is the saved key of its balance.
#include <cstdint>

#include "engine/core/reflect.h"

namespace PellunKit::Currency {

// Cash is coins, BankCash the coins collected in the piggy bank.
enum class Currency : int32_t { Cash = 0, Stars = 1, BankCash = 2 };
ENG_ENUM_NAMES(Currency, Cash, Stars, BankCash)

}  // namespace PellunKit::Currency
