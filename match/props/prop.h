#pragma once
// One toy of one kind in the ball: its kind, its physics, and its flights (into the tray, back into the ball,
// to the UFO, into a merge). Every copy of a template has the template's PropId, which is unique in the game
// and is what saved levels store.
#include <functional>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "kit/game/level_types.h"
#include "match/core/match_interfaces.h"
#include "match/props/base_prop.h"

namespace Pellun::Casual::Quorrel {

// How a prop left the ball; chooses the tray's placement and the merge particles.
enum class PropSelectionType : int32_t { Simple = 0, Hint = 1, Magnet = 2, DiscoBall = 3 };
ENG_ENUM_NAMES(PropSelectionType, Simple, Hint, Magnet, DiscoBall)

// The trail that follows a prop moving by itself.
enum class PropTrailType : int32_t { Hint = 0, Magnet = 1, TrayClear = 2, DiscoBall = 3 };
ENG_ENUM_NAMES(PropTrailType, Hint, Magnet, TrayClear, DiscoBall)

class Prop : public BaseProp {
  public:
    ::PropType _PropType = ::PropType::Simple;
    int _PropId = -1;
    eng::Handle<eng::Collider> _Collider;
    eng::Handle<eng::Rigidbody> _Rigidbody;
    ENG_FIELDS_BASE(BaseProp, _PropType, _PropId, _Collider, _Rigidbody)

    ::PropType PropType() const { return _PropType; }
    int PropID() const { return _PropId; }
    void SetPropID(int id) { _PropId = id; }
    ::Pellun::Casual::Quorrel::PropSelectionType GetPropSelectionType() const { return _selectionType; }
    void SetPropSelectionType(::Pellun::Casual::Quorrel::PropSelectionType type) { _selectionType = type; }
    eng::Node* PropTransform() const { return &GetNode(); }
    eng::Vector3 PropPosition() const { return GetNode().Position(); }

    void DeselectItem() override;
    void ItemSelected() override;

    // Places the prop at the centre of `parent` at a tenth of its size, growing to full size over
    // `scaleDuration`, with physics on. `camera` and `pushTowardsCamera` are for the kinds that push.
    virtual void Initialize(eng::Node* parent, IPropHandler* propHandler, float normalizationFactor,
                            float scaleDuration, eng::Camera* camera, bool pushTowardsCamera);
    // Physics moves the prop again.
    virtual void PropMovedToOrb();
    // The tray took the prop: tweens stop, physics off.
    void PropMovedToTray();
    void DetachObject();
    void HideProp();
    // Flies into `position` and vanishes there.
    void MergeProp(eng::Vector3 position);
    // Flies back into the ball under `parent`, after a delay that grows with `index`.
    void MovePropToOrb(eng::Node* parent, int index);
    // A Bezier flight to near `targetPosition` (local); `callback` runs when the first segment ends.
    void AnimateWithTrajectory(std::function<void()> callback, int index, eng::Vector3 targetPosition, bool moveLocal,
                               float targetOffset);
    // Flies to the UFO and vanishes.
    void MovePropToUfo(eng::Vector3 ufoPosition);
    // A blast at `impactPoint` throws the prop away from it.
    void ApplyForce(eng::Vector3 impactPoint);
    // Shrinks into the ball's centre and hides (the shuffle).
    void ScaleDownToOrigin(float duration);
    void SetColliderState(bool state);
    void SetRigidodyState(bool kinematic);

  protected:
    IPropHandler* _propHandler = nullptr;
    eng::Sequence _movementSeq;

  private:
    ::Pellun::Casual::Quorrel::PropSelectionType _selectionType = ::Pellun::Casual::Quorrel::PropSelectionType::Simple;
};

// The plain toy: pushed at random when it enters the ball, or towards the camera after a shuffle.
class SimpleProp : public Prop {
  public:
    void Initialize(eng::Node* parent, IPropHandler* propHandler, float normalizationFactor, float scaleDuration,
                    eng::Camera* camera, bool pushTowardsCamera) override;
    void PropMovedToOrb() override;
    void PushTowardsCamera(float force);
    void AddRandomForce(float randomValue);

  private:
    eng::Handle<eng::Camera> _mainCamera;
};

// The themed kinds behave exactly as Prop (in particular they get no push).
class AnimalProp : public Prop {};
class BirdProp : public Prop {};
class DinoProp : public Prop {};
class DragonProp : public Prop {};
class EggProp : public Prop {};
class EmojiProp : public Prop {};
class FishProp : public Prop {};
class FoodProp : public Prop {};
class FruitNVegProp : public Prop {};
class HatProp : public Prop {};

}  // namespace Pellun::Casual::Quorrel
