#include "kit/kit_types.h"

#include "engine/scene/types.h"
#include "kit/data/currency_controller.h"
#include "kit/data/social_adapter.h"
#include "kit/util/pool_manager.h"

namespace PellunKit {

void RegisterKitTypes() {
    // One line per type; each feature adds its own here.
    eng::Types::Register<Social::SocialAdapter>("SocialAdapter");
    eng::Types::Register<ResourcePool::PoolManager>("PoolManager");
    eng::Types::Register<CashCurrencyManager>("CashCurrencyManager");
    eng::Types::Register<StarsCurrencyManager>("StarsCurrencyManager");
    eng::Types::Register<BankCashCurrencyManager>("BankCashCurrencyManager");
}

}  // namespace PellunKit
