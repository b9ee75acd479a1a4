#pragma once
// What the piggy bank's popup and its payout on the level-complete screen show alike: the product a crack buys and
// the coins the piggy holds.
#include <fmt/format.h>

#include <cmath>
#include <string>

#include "kit/config/configs.h"

namespace Pellun::Casual::Market {

// The piggy's product in the store; empty before the configuration is read.
inline std::string PiggyProductId() {
    const auto& app = PellunKit::Configurations::Configs::AppConfigs;
    return app ? app->PiggyBankProduct.ProductId() : "";
}

// A count of piggy coins as the piggy shows it: whole coins, rounded down, never "-0".
inline std::string PiggyCoinsText(double coins) { return fmt::format("{:.0f}", std::floor(coins) + 0.0); }

}  // namespace Pellun::Casual::Market
