/*
 * Turns configured chest rows and saved counters into one current chest per kind, and carries out
 * its opening. Rows arrive through an event and must be there before the chests are built, as a
 * kind without rows gets none. A tap travels from widget to chest to UnlockChest here, which pays,
 * advances the counter, saves the opening, shows the reward screen and builds the next chest. An
 * opening that was saved but not finished is shown again from its stored pages.
 */
#include "meta/chests/chest_controller.h"

#include <algorithm>

#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "kit/ui/views.h"
#include "meta/chests/chest_database.h"
#include "meta/chests/chest_opening.h"
#include "meta/chests/chest_reward_model.h"
#include "meta/chests/chest_view.h"
#include "services/analytics/ga_manager.h"

using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Events::Bind;
using PellunKit::UIView::Views;

ChestController::ChestController() {
    EventManager::OnAddChestData += Bind(this, &ChestController::AddChestData);
    EventManager::OnCanUnlockChest += Bind(this, &ChestController::CanUnlockChest);
}

ChestController::~ChestController() {
    // Mirrors the constructor, so the events hold no handler bound to a destroyed controller.
    EventManager::OnAddChestData -= Bind(this, &ChestController::AddChestData);
    EventManager::OnCanUnlockChest -= Bind(this, &ChestController::CanUnlockChest);
}

void ChestController::AddChestData(ChestData data) {
    if (data.ChestType == ChestType::Level)
        _levelChestData.push_back(std::move(data));
    else if (data.ChestType == ChestType::Star)
        _starChestData.push_back(std::move(data));
}

int ChestController::LevelThreshold(const std::vector<ChestData>& rows, int n) {
    if (rows.empty()) return 0;
    const int k = static_cast<int>(rows.size());
    n = std::max(n, 0);
    // Level counts keep growing, so each full pass through the rows adds the last row's amount.
    // With amounts 10, 25, 40 and n = 4, the row is 4 % 3 = 1 and one pass is complete: 25 + 40 =
    // 65.
    return rows[static_cast<size_t>(n % k)].UnlockAmount + n / k * rows.back().UnlockAmount;
}

int ChestController::StarPrice(const std::vector<ChestData>& rows, int m) {
    if (rows.empty()) return 0;
    // Stars are spent on opening, so prices simply repeat: with 10, 25, 40 and m = 4 the price is
    // 25 again.
    return rows[static_cast<size_t>(std::max(m, 0) % static_cast<int>(rows.size()))].UnlockAmount;
}

void ChestController::FetchViews() {
    // Asked for only while the handle is empty, so a live widget is kept and a lost one is
    // requested anew.
    if (!_starChestView) _starChestView = EventManager::DoFireAddChestViewEvent(ChestType::Star).ChestView;
    if (!_levelChestView) _levelChestView = EventManager::DoFireAddChestViewEvent(ChestType::Level).ChestView;
}

void ChestController::SetChestView() {
    FetchViews();
    // Comes after the widgets are fetched, so the chests can bind to them.
    RebuildChests();
    ResumeOpening();
}

void ChestController::RebuildChests() {
    UpdateChest(ChestType::Level, _levelChestView.Get());
    UpdateChest(ChestType::Star, _starChestView.Get());
}

void ChestController::UpdateChest(ChestType type, ChestView* view) {
    const bool star = type == ChestType::Star;
    const std::vector<ChestData>& rows = star ? _starChestData : _levelChestData;
    std::unique_ptr<Chest>& chest = star ? _starChest : _levelChest;
    if (rows.empty()) {
        // A kind without rows has no chest: its widget stays hidden.
        chest.reset();
        if (view) view->GetNode().SetActive(false);
        return;
    }
    if (view) view->GetNode().SetActive(true);
    const int counter = star ? ChestDatabase::CurrentStarChestId() : ChestDatabase::CurrentLevelChestId();
    const ChestData& row = rows[static_cast<size_t>(counter % static_cast<int>(rows.size()))];
    // The model takes its pages from the row but its amount from the calculation, which for levels
    // grows with the passes.
    ChestData model{type, star ? StarPrice(rows, counter) : LevelThreshold(rows, counter), row.ChestModelDatas};
    // Kept so that the opening deducts the same price the chest was built with.
    if (star) _starUnlockAmount = model.UnlockAmount;
    // Copied because the model is moved into the chest on the next line.
    std::vector<ChestModelData> pages = model.ChestModelDatas;
    chest = Chest::CreateChest(this, std::move(model), view);
    if (chest) chest->UpdateChest();
    RewardModel& drawn = star ? _starRewardModel : _levelRewardModel;
    // Rewards are worked out when the chest is built, not when it opens. The type, position and
    // view here are placeholders that UnlockChest fills in on its copy.
    drawn = RewardModel{ChestType::Level, eng::Vector3(0), nullptr,
                        ChestRewardModel(std::move(pages)).CalculateRewards(), 0};
}

bool ChestController::CanUnlockChest(ChestType type) {
    if (type != ChestType::Level && type != ChestType::Star) return false;
    // Built from the counters when the home screen has not been shown in this run yet.
    if (!_starChest) UpdateChest(ChestType::Star, _starChestView.Get());
    if (!_levelChest) UpdateChest(ChestType::Level, _levelChestView.Get());
    // Progress is read again, so the answer does not depend on when the home screen was last
    // drawn.
    if (_starChest) _starChest->UpdateChest();
    if (_levelChest) _levelChest->UpdateChest();
    Chest* chest = type == ChestType::Star ? _starChest.get() : _levelChest.get();
    // A kind without rows has no chest and answers false.
    return chest && chest->IsClaimable();
}

void ChestController::UnlockChest(ChestType type) {
    // One opening at a time: an opening under way is shown again rather than paid for twice.
    if (ChestOpening::Current()) {
        ResumeOpening();
        return;
    }
    const bool star = type == ChestType::Star;
    if (star) {
        // Only the star chest costs anything; a level chest just moves its counter on, which
        // selects the next threshold.
        CurrencyManager::DeductCurrency(Currency::Stars, _starUnlockAmount, false, "", 1);
        ChestDatabase::SetCurrentStarChestId(ChestDatabase::CurrentStarChestId() + 1);
        Pellun::Casual::Analytics::GAManager::LogStarChestClaimedEvent();
    } else {
        ChestDatabase::SetCurrentLevelChestId(ChestDatabase::CurrentLevelChestId() + 1);
        Pellun::Casual::Analytics::GAManager::LogLevelChestClaimedEvent();
    }
    // Copied before RebuildChests, which replaces the drawn rewards with those of the next chest.
    _reward = star ? _starRewardModel : _levelRewardModel;
    _reward.Type = type;
    ChestView* view = star ? _starChestView.Get() : _levelChestView.Get();
    _reward.ChestPosition = view ? view->Position() : eng::Vector3(0);
    _reward.RewardView = this;
    _reward.OpenedPages = 0;
    // Saved in the frame that pays for the chest: from now on the opening survives a closed game.
    ChestOpening::Begin(type, _reward.RewardsCount);
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::ChestRewardView, _reward));
    // Needs the advanced counter, and destroys the chest whose tap led here; that chest's
    // UnlockChest is still running and uses no members afterwards.
    RebuildChests();
}

void ChestController::ResumeOpening() {
    std::optional<ChestOpeningState> opening = ChestOpening::Current();
    if (!opening) return;
    // The screen manager drops the request while the reward screen is open already.
    ChestView* view = opening->Type == ChestType::Star ? _starChestView.Get() : _levelChestView.Get();
    // Pages and the opened count come from the saved state, so a resumed opening gives the rewards
    // already drawn, not new ones.
    _reward = RewardModel{opening->Type, view ? view->Position() : eng::Vector3(0), this, opening->Pages,
                          opening->OpenedPages};
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::ChestRewardView, _reward));
}
