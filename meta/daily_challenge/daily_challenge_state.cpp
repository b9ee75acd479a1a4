/*
 * Converts the month's lists to and from comma-separated text held in saved states. Reads parse
 * the stored text afresh and changes write the whole list back, so the stored text is the
 * authority and _dailyChallengeAssingedData is a working copy. The two lists in that copy are
 * parallel: an entry must be added, replaced or erased in both at the same index.
 */
#include "meta/daily_challenge/daily_challenge_state.h"

#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/core/log.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::DailyChallenge {

namespace {

// The elements of a saved list; an empty or blank first element means an empty list.
std::vector<std::string> Elements(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // front() is valid even for empty text, because the loop pushes at least one element before it
    // ends.
    if (out.front().find_first_not_of(" \t") == std::string::npos) out.clear();
    return out;
}

// A number of a saved list, or nothing when the text is not one.
std::optional<int> Number(std::string_view text) {
    try {
        // Relies on ToInt throwing for text it can't convert; the callers then see an empty
        // optional instead of an exception.
        return Utility::ToInt(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<int> DailyChallengeState::GetCompletedChallenges() const {
    const std::string text = _challengesState.GetState();
    std::vector<int> days;
    for (const std::string& element : Elements(text)) {
        std::optional<int> day = Number(element);
        if (!day) {
            eng::log::Warning("the saved list of won daily puzzles '{}' cannot be read; it counts as empty", text);
            // One bad element drops the days already parsed too, so callers never get part of a
            // list.
            return {};
        }
        days.push_back(*day);
    }
    return days;
}

// Rebuilds the text from the parsed list: "3,4" and day 12 give "3,4,12". A day already listed is
// appended again, and an unreadable list starts over with just this day.
void DailyChallengeState::AddCompletedChallenge(int day) {
    std::string text;
    for (int won : GetCompletedChallenges()) text += std::to_string(won) + ",";
    _challengesState.SetState(text + std::to_string(day));
}

DailyChallengeAssingedData& DailyChallengeState::LoadAssignments() {
    const std::string text = _assignedChallenge.GetState();
    DailyChallengeAssingedData data;
    for (const std::string& element : Elements(text)) {
        // Splits at the first underscore, row before day: "7_3" is row 7 on day 3. Without an
        // underscore both numbers stay empty and the list counts as unreadable.
        const size_t mark = element.find('_');
        std::optional<int> row = mark == std::string::npos ? std::nullopt : Number(element.substr(0, mark));
        std::optional<int> day = mark == std::string::npos ? std::nullopt : Number(element.substr(mark + 1));
        if (!row || !day) {
            eng::log::Warning("the saved list of daily puzzle rows '{}' cannot be read; it counts as empty", text);
            // Clears the entries read so far, so that a damaged list doesn't survive in part.
            data = {};
            break;
        }
        data.AssignedChallenge.push_back(*row);
        data.Dates.push_back(*day);
    }
    _dailyChallengeAssingedData = std::move(data);
    return _dailyChallengeAssingedData;
}

int DailyChallengeState::GetAssignedChallenge(int day) {
    const DailyChallengeAssingedData& data = LoadAssignments();
    for (size_t i = 0; i < data.Dates.size(); ++i)
        if (data.Dates[i] == day) return data.AssignedChallenge[i];
    // Zero stands for "none", so an assigned row 0 would look the same as no assignment.
    return 0;
}

void DailyChallengeState::AssignChallenge(int rowId, int day) {
    _lastAssignedChallengeId.SetState(rowId);
    DailyChallengeAssingedData& data = LoadAssignments();
    bool replaced = false;
    // Replaces the day's first entry and erases later duplicates: giving day 3 row 5 turns
    // "7_3,8_4,9_3" into "5_3,8_4". After an erase the index stays put, because the next entry has
    // moved into that place.
    for (size_t i = 0; i < data.Dates.size();) {
        if (data.Dates[i] != day) {
            ++i;
        } else if (!replaced) {
            data.AssignedChallenge[i++] = rowId;
            replaced = true;
        } else {
            data.Dates.erase(data.Dates.begin() + static_cast<std::ptrdiff_t>(i));
            data.AssignedChallenge.erase(data.AssignedChallenge.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (!replaced) {
        data.AssignedChallenge.push_back(rowId);
        data.Dates.push_back(day);
    }
    // Writes out the member that data refers to; edits made to a copy would not be saved.
    SaveAssignments();
}

void DailyChallengeState::ClearMonth() {
    _challengesState.RemoveState();
    _assignedChallenge.RemoveState();
    _dailyChallengeAssingedData = {};
}

void DailyChallengeState::SaveAssignments() {
    std::string text;
    for (size_t i = 0; i < _dailyChallengeAssingedData.Dates.size(); ++i) {
        if (i > 0) text += ',';
        // The row-then-day order must match what LoadAssignments splits.
        text += std::to_string(_dailyChallengeAssingedData.AssignedChallenge[i]) + "_" +
                std::to_string(_dailyChallengeAssingedData.Dates[i]);
    }
    _assignedChallenge.SetState(text);
}

}  // namespace Pellun::Casual::DailyChallenge
