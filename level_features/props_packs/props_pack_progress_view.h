#pragma once
// The gift box of the level-complete screen: a ring and a percentage fill from the previous level's share of the
// pack in progress to this level's. When the pack is full the box becomes a button; opening it asks the pack pool
// to unlock, which opens the unlock screen.
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"
#include "match/packs/props_pack.h"

namespace Pellun::Casual::Quorrel {

class PropsPackProgressViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Node> Container;
    eng::Handle<eng::Animator> GiftPackAnimator;
    eng::Handle<eng::Text> ProgressPercentageText;
    eng::Handle<eng::ParticleSystem> Confetti;
    eng::Handle<eng::ParticleSystem> StarSplashParticles;
    eng::Handle<eng::ParticleSystem> BackgroundParticles;
    eng::Handle<eng::Image> ProgressSlider;  // the ring, filled radially
    eng::Handle<eng::Image> BgImage;
    eng::Handle<eng::Image> FrontImage;
    eng::Handle<eng::Node> ClosedGiftPack;
    eng::Handle<eng::Node> OpenGiftPack;
    eng::Handle<eng::Button> OpenPackButton;
    eng::Handle<eng::Node> OpenPackText;
    eng::Handle<eng::Node> PercentageBubble;
    eng::Handle<eng::Node> ProgressCompleteBubble;
    eng::Handle<eng::Node> ProgressComplete;
    eng::Handle<eng::Node> ProgressPercentageAnchor;  // carries the percentage around the ring
    ENG_FIELDS(Container, GiftPackAnimator, ProgressPercentageText, Confetti, StarSplashParticles, BackgroundParticles,
               ProgressSlider, BgImage, FrontImage, ClosedGiftPack, OpenGiftPack, OpenPackButton, OpenPackText,
               PercentageBubble, ProgressCompleteBubble, ProgressComplete, ProgressPercentageAnchor)
};

class PropsPackProgressView : public PellunKit::UIView::BaseUISubViewController<PropsPackProgressViewRefs> {
  public:
    void Initialize() override;
    // Reads the pack in progress and animates its share; deactivates itself when every pack is unlocked.
    void Show(std::any model) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    // True when the pack is full at this level (the box waits to be opened).
    bool IsPackUnlocked() const;
    // True when there is no pack left to progress.
    bool AllPacksUnlocked() const;
    // After the unlock screen closed: the box stays open and the ring comes back.
    void ResetProgressState();
    // The box was opened (its button, or the hub).
    void OpenPack();

    // The percentage as the bubble shows it: whole, at least two digits ("05%", "100%").
    static std::string FormatPercentage(float share);

  private:
    void UpdateProgress();
    void SetProgress(float value);
    void CompleteState();
    void TapToOpenState();
    void HideGiftBox();
    void FadeRing(float alpha, float seconds);

    IPropsPack* _propsPack = nullptr;
    int currentLevel = 0;
    eng::Vector3 _tagInitialScale{1};
    eng::Vector3 _completeBubbleScale{1};
    int _openListener = 0;
};

}  // namespace Pellun::Casual::Quorrel
