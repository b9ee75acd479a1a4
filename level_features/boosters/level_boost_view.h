#pragma once
// The shared base of every booster button: the in-level buttons and the pre-level toggles. A button shows its
// kind's count, its price when the stock is empty, or the lock with the unlock level; a press uses one booster,
// or buys with coins when there is none. The derived buttons add their kind's checks and their look.
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/config/zandrill_records.h"
#include "kit/game/level_types.h"
#include "level_features/tutorial/boost_tutorial_view.h"

class ILevelBoost;

class BaseLevelBoostView : public eng::Component {
  public:
    // The kind of the button; BoostModel is its description in the game configuration.
    LevelBoostType BoostType = LevelBoostType::Magnet;
    eng::Handle<eng::Node> UnlockedStateObject;
    eng::Handle<eng::Button> UseButton;
    eng::Handle<eng::Text> CountText;
    eng::Handle<eng::Text> PurchaseText;
    eng::Handle<eng::Node> PuchaseObject;                // the price badge
    eng::Handle<::BoostTutorialView> BoostTutorialView;  // the kind's one-time overlay; may be absent
    eng::Handle<eng::Node> LockedStateObject;
    eng::Handle<eng::Text> UnlockText;
    ENG_FIELDS(BoostType, UnlockedStateObject, UseButton, CountText, PurchaseText, PuchaseObject, BoostTutorialView,
               LockedStateObject, UnlockText)

    ~BaseLevelBoostView() override;

    // Subscribes, shows the locked or unlocked state, then the count.
    virtual void ShowView();
    // Unsubscribes.
    virtual void HideView();
    // Listens to the press and to count changes; a second call adds nothing.
    virtual void InitializeEvents();
    virtual void UnInitializeEvents();
    // Once, with the screen: takes the kind's booster from the hub and writes the price.
    virtual void InitializeView();
    // The count badge when there is stock, the price badge when there is none.
    virtual void UpdateState();
    virtual void SetLockedState();
    virtual void SetUnlockedState();
    // An empty stock: buys with coins; the purchase's answer comes to BoostPruchased.
    virtual void OnBoostNotAvailable();
    // Uses one booster and refreshes.
    virtual void OnApplyBoost();
    // The press: sound and haptic, then a use or a purchase.
    virtual void UseButtonClicked();
    // The answer of a coin purchase: a bought booster is used at once.
    virtual void BoostPruchased(bool isPurchased);

    // The kind's description; null when the configuration does not describe the kind.
    const LevelBoostModel* BoostModel = nullptr;

  protected:
    // Takes the kind's tutorial overlay away, when one is set.
    void HideTutorialMask();
    // The stock of the kind, 0 before InitializeView.
    int Count() const;

    ILevelBoost* _levelBoost = nullptr;

  private:
    int _clickListener = 0;
    bool _eventsOn = false;
};
