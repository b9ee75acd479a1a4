#pragma once
// The interfaces through which the parts of a level talk: the match controller hands each part the others as
// these when it builds them, so no part includes another's class. Pointers are non-owning; every part lives
// as long as the level's scene.
#include <vector>

#include "engine/core/math.h"
#include "kit/game/interfaces.h"
#include "kit/game/level_types.h"
#include "kit/util/resources_asset.h"

namespace Pellun::Casual::Quorrel {

class Prop;
using PropTemplate = ResourcesTemplate<Prop>;

// The props controller as the props see it.
class IPropHandler {
  public:
    virtual ~IPropHandler() = default;
    // A prop is to go from the ball to the tray.
    virtual void PropSelected(Prop* prop) = 0;
    // True while a magnet moves props; taps are then ignored.
    virtual bool IsMagnetActive() = 0;
    // The kind that shows the timed-hint outline, -1 for none.
    virtual int GetHintOutlinedPropID() = 0;
};

// The props controller as the tray sees it.
class ITrayHandler {
  public:
    virtual ~ITrayHandler() = default;
    // The tray gives `prop` back to the ball; its flight starts after PropDelayToMoveInOrb x `index`.
    virtual void MovePropBackInOrb(Prop* prop, int index) = 0;
    virtual bool IsMagnetActive() = 0;
    // A triple has just merged in the tray.
    virtual void PropsMerged() = 0;
    // A power-up cleared the kind `propId` from the tray; its props still in the ball go too.
    virtual void RemoveProp(int propId) = 0;
};

// The tray as the props controller sees it.
class IPropInTrayHandler {
  public:
    virtual ~IPropInTrayHandler() = default;
    // False when the row is full and the pick is refused; true when the prop now belongs to the tray.
    virtual bool MovePropToTray(Prop* prop) = 0;
    virtual bool IsTrayEmpty() = 0;
    virtual bool CanGiveHint() = 0;
    virtual bool TrayHasSpaceToAutoAdd() = 0;
    // Wells not taken by a prop of the row or flying to it.
    virtual int FreeSlots() = 0;
    // The kind a hint should complete.
    virtual int GetItemIDForHint() = 0;
    // The saved row's kinds, one per filled slot in slot order.
    virtual std::vector<int> LoadPropsFromTray() = 0;
    // The row's kinds now, in slot order.
    virtual std::vector<int> GetPropsFromTray() = 0;
};

// The tray as the tap assist sees it.
class ISmartPropTray {
  public:
    virtual ~ISmartPropTray() = default;
    // How many props of kind `propType` the tray holds now (0 for none).
    virtual int GetPropCountInTray(int propType) = 0;
};

// The tray as the booster suggestions see it.
class ICanGiveHintHandler {
  public:
    virtual ~ICanGiveHintHandler() = default;
    virtual bool CanGiveHint() = 0;
};

// The level-end flow as the tray sees it.
class ITrayOutOfSlotsHandler {
  public:
    virtual ~ITrayOutOfSlotsHandler() = default;
    // The row is full and no merge is coming.
    virtual void TrayOutOfSlots() = 0;
    // The second-last or last-slot warning was shown after a move that did not merge.
    virtual void TrayCloseToFull() = 0;
};

// The level-end flow as the tray sees it when three merge.
class ITrayItemsMergeHandler {
  public:
    virtual ~ITrayItemsMergeHandler() = default;
    // The merge has played out at `mergePosition` (world) and `mergePositionScreenPoint` (screen).
    virtual void TrayPropsMergeComplete(eng::Vector3 mergePosition, eng::Vector3 mergePositionScreenPoint,
                                        bool isPremiumMerge, bool isBoostedMerge) = 0;
    // Three have just started to merge.
    virtual void TrayPropsMerged() = 0;
};

// The level-end flow as the clock sees it.
class IClockTimeOutHandler {
  public:
    virtual ~IClockTimeOutHandler() = default;
    virtual void ClockTimeOut() = 0;
};

// The level-end flow as the props controller sees it.
class IAllPropsMatchedHandler {
  public:
    virtual ~IAllPropsMatchedHandler() = default;
    // The last kind has left the ball.
    virtual void AllPropsMatched() = 0;
};

// The level-end flow as the out-of-time screen sees it.
class IClockExtraTimeHandler {
  public:
    virtual ~IClockExtraTimeHandler() = default;
    virtual void GiveExtraTime(bool isTimeBought, bool forceLoadHomeView) = 0;
};

// The level-end flow as the space-full screen sees it.
class ITrayClearHandler {
  public:
    virtual ~ITrayClearHandler() = default;
    virtual void ClearTray(bool clearTray, bool forceLoadHomeView) = 0;
};

// The heartbeat haptic of a level in danger.
class IHeartBeat {
  public:
    virtual ~IHeartBeat() = default;
    virtual void PlayHeartBeat() = 0;
    virtual void StopHeartBeat() = 0;
};

// The gameplay tutorial as the ball sees it.
class IOrbTutorialHandler {
  public:
    virtual ~IOrbTutorialHandler() = default;
    virtual void OrbRotationStarted() = 0;
    // The finger let go after turning the ball by `drag`.
    virtual void OrbRotationEnded(float drag) = 0;
};

// The gameplay tutorial as the props controller sees it.
class ITutorialPropHandler {
  public:
    virtual ~ITutorialPropHandler() = default;
    // True while the gameplay tutorial runs in the current level.
    virtual bool IsTutorialActive() = 0;
    virtual void PropSelected() = 0;
    virtual void PropsSpawningComplete() = 0;
    virtual void PropsMerged() = 0;
    virtual void CompleteTutorial() = 0;
    // The tutorial level's templates.
    virtual std::vector<PropTemplate> GetTutorialProps() = 0;
};

// The props controller as the gameplay tutorial sees it.
class ITutorialPropSelectionHandler {
  public:
    virtual ~ITutorialPropSelectionHandler() = default;
    // Outlines the tutorial kind and answers where to point.
    virtual eng::Vector3 SetTutorialProp() = 0;
};

// The props controller as the booster suggestions see it.
class ITimedHint {
  public:
    virtual ~ITimedHint() = default;
    virtual void GiveTimedHint() = 0;
};

// The booster suggestions as the props controller sees them.
class ISmartBoostTimedHint {
  public:
    virtual ~ISmartBoostTimedHint() = default;
    virtual void SetTimeOfLastTimedHint(float time) = 0;
};

// The clock as the booster suggestions see it.
class IFreezeBoostHelper {
  public:
    virtual ~IFreezeBoostHelper() = default;
    // Whole seconds left on the level clock.
    virtual int GetRemainingTime() = 0;
};

// What may keep the level clock stopped, as the clock sees it: a request from elsewhere in the game to run it again
// waits until nothing that stopped it still shows.
class IClockHold {
  public:
    virtual ~IClockHold() = default;
    // True while an overlay or a screen that stops the level still stands.
    virtual bool IsClockHeld() = 0;
};

// The props-pack pool as the props controller sees it.
class IUnlockedPack {
  public:
    virtual ~IUnlockedPack() = default;
    // The pack in progress.
    virtual IPropsPack* CurrentPack() = 0;
    // The templates of every unlocked pack.
    virtual const std::vector<PropTemplate>& AllProps() = 0;
    // The templates of a just-claimed pack, waiting for their first level.
    virtual const std::vector<PropTemplate>& UnlockedProps() = 0;
    virtual std::vector<PropTemplate> GetPurchasedByRvProps() = 0;
    virtual std::vector<PropTemplate> GetLastPurchasedProps() = 0;
    virtual void NewPackUnlocked() = 0;
    // A level's kinds were chosen: the waiting templates join the ordinary lists.
    virtual void NewPropsSpawned() = 0;
};

// The themed packs as the props controller sees them.
class ISpecialPropPack {
  public:
    virtual ~ISpecialPropPack() = default;
    // A fresh list of the templates of the special pack for `propType`.
    virtual std::vector<PropTemplate> GetSpecialProps(PropType propType) = 0;
};

}  // namespace Pellun::Casual::Quorrel
