/*
 * Collects tips sent over the hub into one list and answers requests for a tip from it. The
 * constructor subscribes both handlers and schedules a single shuffle, so a request before it sees
 * the tips in arrival order. Requests with -1 share one running index.
 */
#include "app/flow/tips_controller.h"

#include "kit/events/event_manager.h"
#include "kit/util/extensions.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Events::Bind;

TipsController::TipsController() {
    RegisterEvents();
    // The tips arrive while the meta data file is read, just after this; the shuffle waits for them.
    _shuffleCall = eng::tween::DelayedCall(
        3, [this] { ShuffleHints(); }, true);
}

TipsController::~TipsController() {
    // The pending call holds a pointer to this object, so it is killed before the object goes.
    _shuffleCall.Kill();
    UnRegisterEvents();
}

void TipsController::RegisterEvents() {
    EventManager::OnAddHintData += Bind(this, &TipsController::AddHint);
    EventManager::OnGetHint += Bind(this, &TipsController::GetHint);
}

void TipsController::UnRegisterEvents() {
    EventManager::OnAddHintData -= Bind(this, &TipsController::AddHint);
    EventManager::OnGetHint -= Bind(this, &TipsController::GetHint);
}

void TipsController::AddHint(HintModel hintModel) { _hintsList.push_back(std::move(hintModel)); }

void TipsController::ShuffleHints() { ListExtensions::Shuffle(_hintsList); }

HintModel TipsController::GetHint(int id) {
    int count = static_cast<int>(_hintsList.size());
    if (count == 0) return {};
    if (id == -1) {
        // With 3 tips and a running index of 4 this gives tip 1; the index itself is not wrapped.
        id = _hintIndex % count;
        ++_hintIndex;
    }
    if (id < 0 || id >= count) return {};
    return _hintsList[static_cast<size_t>(id)];
}

}  // namespace Pellun::Casual::Quorrel
