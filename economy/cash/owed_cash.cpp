/*
 * Keeps the unpaid gains as one string in the database, with no copy in memory. Owe, Settle and
 * SettleAll each load the list, change it and write it back, so each sees what the others did. Owe
 * comes first, since Settle pays only a receipt it finds in the list; Total just reads.
 */
#include "economy/cash/owed_cash.h"

#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <string_view>

#include "engine/core/log.h"
#include "kit/data/currency_manager.h"
#include "kit/data/database_manager.h"

using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Database::DatabaseManager;

namespace Pellun::Casual::Cash {

namespace {

// Succeeds only when the number takes up the whole piece, so "12x", an empty piece and an int out
// of range all fail.
template <class T>
bool Parse(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::vector<OwedCash::Entry> OwedCash::Load() {
    const std::string text = DatabaseManager::GetString(kOwedCashKey);
    std::vector<std::string_view> pieces;
    // "7,50,8,20" gives four pieces and so two gains; a comma at the very end adds no empty piece.
    for (size_t start = 0; start < text.size();) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        pieces.emplace_back(text.data() + start, comma - start);
        start = comma + 1;
    }
    std::vector<Entry> entries;
    bool damaged = pieces.size() % 2 != 0;
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        Entry e;
        if (Parse(pieces[i], e.receipt) && Parse(pieces[i + 1], e.amount))
            entries.push_back(e);
        else
            damaged = true;
    }
    // A pair that does not read cannot be paid; the others still are.
    if (damaged) eng::log::Warning("saved owed coins '{}' are partly unreadable; paying what reads", text);
    return entries;
}

void OwedCash::Save(const std::vector<Entry>& entries) {
    if (entries.empty()) {
        DatabaseManager::RemoveKey(kOwedCashKey);
        return;
    }
    std::string text;
    for (const Entry& e : entries) {
        if (!text.empty()) text += ',';
        text += fmt::format("{},{}", e.receipt, e.amount);
    }
    DatabaseManager::SetString(kOwedCashKey, text);
}

int OwedCash::Owe(double amount) {
    int receipt = DatabaseManager::GetInt(kReceiptKey, 0);
    // The first receipt is 1, and after INT_MAX the count begins at 1 again instead of
    // overflowing. It is saved apart from the list, so emptying the list does not bring back a
    // receipt that a running count-up still holds.
    receipt = receipt >= INT_MAX || receipt < 0 ? 1 : receipt + 1;
    DatabaseManager::SetInt(kReceiptKey, receipt);
    std::vector<Entry> entries = Load();
    entries.push_back({receipt, amount});
    Save(entries);
    return receipt;
}

bool OwedCash::Settle(int receipt) {
    std::vector<Entry> entries = Load();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->receipt != receipt) continue;
        const double amount = it->amount;
        // Erasing invalidates `it`, so the amount is copied before and the loop is left right
        // after.
        entries.erase(it);
        // Both writes land in the same frame's transaction: the coins are paid and forgotten together.
        Save(entries);
        CurrencyManager::AddCurrency(Currency::Cash, amount);
        return true;
    }
    return false;
}

double OwedCash::SettleAll() {
    if (!DatabaseManager::HasKey(kOwedCashKey)) return 0;
    double total = 0;
    for (const Entry& e : Load()) total += e.amount;
    // With the list gone, a count-up that ends later gets false from Settle.
    Save({});
    if (total != 0) CurrencyManager::AddCurrency(Currency::Cash, total);
    return total;
}

double OwedCash::Total() {
    double total = 0;
    for (const Entry& e : Load()) total += e.amount;
    return total;
}

}  // namespace Pellun::Casual::Cash
