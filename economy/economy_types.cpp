#include "economy/economy_types.h"

#include "economy/cash/cash_view.h"
#include "economy/piggy_bank/bank_animation_view.h"
#include "economy/piggy_bank/bank_view.h"
#include "engine/scene/types.h"

void RegisterEconomyTypes() {
    using namespace Pellun::Casual::Cash;
    // One line per type; each feature adds its own here.
    eng::Types::Register<CashViewRefs>("CashViewRefs");
    eng::Types::Register<CashView>("CashView");
    using namespace Pellun::Casual::Market;
    eng::Types::Register<BankAnimationViewRefs>("BankAnimationViewRefs");
    eng::Types::Register<BankAnimationView>("BankAnimationView");
    eng::Types::Register<BankViewRefs>("BankViewRefs");
    eng::Types::Register<BankView>("BankView");
}
