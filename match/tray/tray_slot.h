#pragma once
// One well of the tray: it takes a prop (straight for a tap, on an arc for automatic picks), glides props that
// move over from a neighbour, shows a plus sign while empty and spins the prop it holds.
#include <vector>

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "match/props/prop.h"

namespace Pellun::Casual::Quorrel {

class TraySlot : public eng::Component {
  public:
    eng::Handle<eng::Node> _slotContainer;  // where the held prop sits; its parent while it is here
    eng::Handle<eng::Node> _plusSign;       // shown while the well is empty
    ENG_FIELDS(_slotContainer, _plusSign)

    // Takes a newly picked prop; `movementPoints` is an optional flight path (empty: a random arc).
    void AddInSlot(eng::Node* Obj, eng::Quaternion initialRotation, PropSelectionType propSelectionType,
                   const std::vector<eng::Vector3>& movementPoints);
    // Takes a prop that moves over from another well of the row.
    void UpdateSlot(eng::Node* Obj);
    // One frame of spin of the held prop.
    void RotateSlotObject();
    // The plus sign of an empty well pops in, or goes.
    void ShowPlusSign() { SetPlusState(true); }
    void HidePlusSign() { SetPlusState(false); }
    void SetPlusState(bool state);
    void EmptySlot() { ShowPlusSign(); }
    // True while the well shows its plus sign.
    bool IsPlusShown() const { return _plusSign && _plusSign->ActiveSelf(); }
    // The held prop's local rotation.
    eng::Quaternion CurrentRotation() const;
    // Where a prop in this well sits, in the world.
    eng::Vector3 GetSlotPosition() const;
    // The prop this well holds now, or null.
    eng::Node* HeldObject() const;

  private:
    void ResetSequence();
    void AnimatePropToTray();
    void AnimateWithTrajectory(PropSelectionType type, const std::vector<eng::Vector3>& path);
    void AnimateWithRandomTrajectory(PropSelectionType type);
    void MoveProp(PropSelectionType type, const std::vector<eng::Vector3>& path);
    eng::Node* Container() const;

    eng::Sequence _movementSeq;
    eng::Handle<eng::Node> _currenetObj;
};

}  // namespace Pellun::Casual::Quorrel
