#pragma once
// The gameplay tips that the pause screen shows: collected from the meta data file, shuffled once a few
// seconds after start, and handed out in rotation. Built once by the composition root; lives for the run.
#include <vector>

#include "engine/tweens/tweens.h"
#include "kit/game/level_records.h"

namespace Pellun::Casual::Quorrel {

class TipsController {
  public:
    TipsController();
    ~TipsController();
    TipsController(const TipsController&) = delete;
    TipsController& operator=(const TipsController&) = delete;

    void RegisterEvents();
    void UnRegisterEvents();
    // Appends a tip.
    void AddHint(HintModel hintModel);
    // Shuffles the tips in place.
    void ShuffleHints();
    // -1: the next tip in rotation; any other index: that tip, leaving the rotation alone. An empty tip when
    // there are none or the index names none.
    HintModel GetHint(int id);

  private:
    std::vector<HintModel> _hintsList;
    int _hintIndex = 0;
    eng::Tween _shuffleCall;
};

}  // namespace Pellun::Casual::Quorrel
