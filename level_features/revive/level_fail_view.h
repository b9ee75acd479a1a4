#pragma once
// A plain "LEVEL FAILED" screen with retry and home, without a revive offer. Normal play ends a lost level
// through the revive screens; this one is the simple alternative. Retry needs a life: when none can be used the
// lives popup opens instead and the screen stays.
#include "engine/ui/image.h"
#include "level_features/level_end/level_end_view.h"

class LevelFailViewRefs : public LevelEndViewRefs {
  public:
    eng::Handle<eng::Image> BackgroundImage;
    ENG_FIELDS_BASE(LevelEndViewRefs, BackgroundImage)
};

class LevelFailView : public LevelEndView<LevelFailViewRefs> {
  public:
    void InitializeTexts() override;
    // Retries the level, or opens the lives popup when no life can be used.
    void NextButtonClicked() override;
    void HomeButtonClicked() override;
};
