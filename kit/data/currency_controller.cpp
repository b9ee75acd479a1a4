#include "kit/data/currency_controller.h"

#include "kit/config/configs.h"
#include "kit/data/database_manager.h"

using PellunKit::Configurations::Configs;
using PellunKit::Database::DatabaseManager;

namespace PellunKit::Currency {

void BaseCurrencyController::LoadState(double initialAmount) {
    TotalAmount = DatabaseManager::GetDouble(eng::EnumName(CurrencyType), initialAmount);
    // No balance is ever saved below zero, nor as no number at all: such a value came from a damaged save.
    if (!(TotalAmount >= 0)) TotalAmount = 0;
}

void BaseCurrencyController::SaveState() { DatabaseManager::SetDouble(eng::EnumName(CurrencyType), TotalAmount); }

void BaseCurrencyController::Add(double value) {
    TotalAmount += value;
    SaveState();
}

void BaseCurrencyController::Deduct(double value) {
    TotalAmount -= value;
    SaveState();
}

}  // namespace PellunKit::Currency

namespace {

// Before the configuration is loaded there is no starting amount to give; none is better than a crash.
double StartingAmount(double GameConfig::*field) { return Configs::GameConfigs ? (*Configs::GameConfigs).*field : 0; }

}  // namespace

void CashCurrencyManager::Initialize() {
    CurrencyType = PellunKit::Currency::Currency::Cash;
    LoadState(StartingAmount(&GameConfig::InitialCash));
}

void StarsCurrencyManager::Initialize() {
    CurrencyType = PellunKit::Currency::Currency::Stars;
    LoadState(StartingAmount(&GameConfig::InitialStars));
}

void BankCashCurrencyManager::Initialize() {
    CurrencyType = PellunKit::Currency::Currency::BankCash;
    LoadState(0);
}
