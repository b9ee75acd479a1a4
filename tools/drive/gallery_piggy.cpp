#include "tools/drive/gallery_piggy.h"

#include "economy/piggy_bank/bank_animation_view.h"
#include "economy/piggy_bank/piggy_bank_controller.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "level_features/level_end/level_complete_view.h"
#include "platform/platform_services.h"
#include "platform/store/local_store.h"
#include "tools/drive/gallery.h"

namespace quorrel::drive {

namespace {
using Pellun::Casual::Market::BankAnimationView;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Database::DatabaseManager;
using PellunKit::UIView::Views;

void SetBankCash(double coins) {
    const double now = CurrencyManager::GetCurrency(Currency::BankCash);
    if (coins > now) CurrencyManager::AddCurrency(Currency::BankCash, coins - now);
    if (coins < now) CurrencyManager::DeductCurrency(Currency::BankCash, now - coins, false, "", 1);
}

// Opens the level-complete screen straight on its payout, the multiplier already claimed.
BankAnimationView* OpenPayout(Driver& driver, double bankCash, int offersAsked) {
    SetBankCash(bankCash);
    DatabaseManager::SetInt(Pellun::Casual::Market::PiggyBankController::kCrackOptionCounterKey, offersAsked);
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::LevelComplete));
    driver.Wait(0.1);
    auto* view = eng::SceneManager::FindObjectOfType<Pellun::Casual::Quorrel::LevelCompleteView>();
    auto* production = view ? view->LevelCompleteProductionView.Get() : nullptr;
    auto* refs = production
                     ? production->GetNode().GetComponent<Pellun::Casual::Quorrel::LevelCompleteProductionViewRefs>()
                     : nullptr;
    if (!refs || !refs->BankAnimationView || !refs->StarsMultiplierView) return nullptr;
    if (eng::Node* final = view->GetNode().Find("Final")) final->SetActive(false);
    production->GetNode().SetActive(true);
    refs->StarsMultiplierView->GetNode().SetActive(false);
    refs->BankAnimationView->Show({});
    return refs->BankAnimationView.Get();
}
}  // namespace

void StagePiggyBankPopup() { SetBankCash(3240); }

int ShootPiggyBank(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    int failures = 0;
    const int limit = PellunKit::Configurations::Configs::GameConfigs->PiggyMaxCashLimit;
    struct Picture {
        const char* name;
        double bankCash;
        int offersAsked;
        double wait;
    };
    // Filling part-way; filled by this payout with the offer grown in; already full with the offers used up.
    for (const Picture& p :
         {Picture{"LevelComplete-piggy-fill", 2400.0, 0, 1.7}, Picture{"LevelComplete-piggy-full", limit - 5.0, 0, 4.0},
          Picture{"LevelComplete-piggy-spill", static_cast<double>(limit), 5, 1.2}}) {
        if (!OpenPayout(driver, p.bankCash, p.offersAsked)) {
            eng::log::Error("gallery: the piggy payout did not open");
            return failures + 1;
        }
        driver.Wait(p.wait);
        if (!ShootAs(driver, folder, p.name, out, shots)) ++failures;
        if (std::string(p.name) == "LevelComplete-piggy-full") {
            // The offer bought: the pig cracks and the coins count up on the payout's counter.
            Pellun::Platform::LocalStoreService().GrantLater(
                PellunKit::Configurations::Configs::AppConfigs->PiggyBankProduct.ProductId());
            driver.Wait(0.85);
            if (!ShootAs(driver, folder, "LevelComplete-piggy-crack", out, shots)) ++failures;
            driver.Wait(3);
        }
        EventManager::DoFireHideAllViewsEvent();
        driver.Wait(0.3);
    }
    // The shop panel with a full piggy, whose item takes the first permanent place.
    SetBankCash(limit);
    EventManager::DoFireLoadHomeViewEvent();
    driver.Wait(0.6);
    EventManager::DoFireShowGameMenuViewEvent(0);
    driver.Wait(1.2);
    if (!ShootAs(driver, folder, "Market-piggy", out, shots)) ++failures;
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3);
    // The home screen's piggy button, calling out once the piggy may be cracked.
    // Pictured on the gallery's first level, as if the bank unlocked there.
    int& unlock = PellunKit::Configurations::Configs::GameConfigs->BankUnlockLevel;
    const int unlockLevel = unlock;
    unlock = 0;
    SetBankCash(3240);
    EventManager::DoFireLoadHomeViewEvent();
    driver.Wait(0.6);
    EventManager::DoFireShowGameMenuViewEvent(2);
    driver.Wait(1.5);
    if (!ShootAs(driver, folder, "MainMenu-piggy", out, shots)) ++failures;
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3);
    unlock = unlockLevel;
    return failures;
}

}  // namespace quorrel::drive
