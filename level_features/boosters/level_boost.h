#pragma once
// The five booster kinds as the screens see them, and the running level as the boosters see it. A kind's
// controller reads its description and count, and a use takes one booster from the store before the effect runs
// through the level.
#include "kit/config/zandrill_records.h"
#include "kit/game/level_types.h"

// The view of one booster kind that the screens use.
class ILevelBoost {
  public:
    virtual ~ILevelBoost() = default;
    // True when the kind is described and the current level has reached its unlock level.
    virtual bool InUnlocked() = 0;
    // The 1-based level the kind unlocks at.
    virtual int UnlockLevel() = 0;
    // The player's stock.
    virtual int Count() = 0;
    virtual LevelBoostPlacement Placement() = 0;
    // Takes one from the stock and applies the kind to the running level. Callers check Count first.
    virtual void ConsumeBoost() = 0;
};

namespace Pellun::Casual::Quorrel {

// The running level as the boosters see it. The two pre-level kinds are remembered and act when the level
// starts; the three in-level kinds act at once.
class ILevelBooster {
  public:
    virtual ~ILevelBooster() = default;
    virtual void AddMagnetToLevel(const LevelBoostModel& model) = 0;
    virtual void ExtendLevelTime(const LevelBoostModel& model) = 0;
    virtual void ShowHint(const LevelBoostModel& model) = 0;
    virtual void FreezeLevelTime(const LevelBoostModel& model) = 0;
    virtual void Shuffle(const LevelBoostModel& model) = 0;
};

// One kind: its description, its count in the store, and its effect. Holds nothing but the running level and
// the description, so any number of them may exist for a kind.
class BaseLevelBoostController : public ILevelBoost {
  public:
    BaseLevelBoostController(LevelBoostType type, ILevelBooster* levelBooster);

    bool InUnlocked() override;
    int UnlockLevel() override;
    int Count() override;
    LevelBoostPlacement Placement() override;
    void ConsumeBoost() override;

  protected:
    virtual void ApplyBoost(const LevelBoostModel& model) = 0;

    ILevelBooster* LevelBooster;
    const LevelBoostModel* BoostModel;
    LevelBoostType Type;
};

class HintBoostController : public BaseLevelBoostController {
  public:
    explicit HintBoostController(ILevelBooster* levelBooster)
        : BaseLevelBoostController(LevelBoostType::Hint, levelBooster) {}

  protected:
    void ApplyBoost(const LevelBoostModel& model) override { LevelBooster->ShowHint(model); }
};

class FreezeTimeBoostController : public BaseLevelBoostController {
  public:
    explicit FreezeTimeBoostController(ILevelBooster* levelBooster)
        : BaseLevelBoostController(LevelBoostType::Freeze, levelBooster) {}

  protected:
    void ApplyBoost(const LevelBoostModel& model) override { LevelBooster->FreezeLevelTime(model); }
};

class ShuffleBoostController : public BaseLevelBoostController {
  public:
    explicit ShuffleBoostController(ILevelBooster* levelBooster)
        : BaseLevelBoostController(LevelBoostType::Shuffle, levelBooster) {}

  protected:
    void ApplyBoost(const LevelBoostModel& model) override { LevelBooster->Shuffle(model); }
};

class MagnetBoostController : public BaseLevelBoostController {
  public:
    explicit MagnetBoostController(ILevelBooster* levelBooster)
        : BaseLevelBoostController(LevelBoostType::Magnet, levelBooster) {}

  protected:
    void ApplyBoost(const LevelBoostModel& model) override { LevelBooster->AddMagnetToLevel(model); }
};

class ExtendTimeBoostController : public BaseLevelBoostController {
  public:
    explicit ExtendTimeBoostController(ILevelBooster* levelBooster)
        : BaseLevelBoostController(LevelBoostType::ExtendTime, levelBooster) {}

  protected:
    void ApplyBoost(const LevelBoostModel& model) override { LevelBooster->ExtendLevelTime(model); }
};

}  // namespace Pellun::Casual::Quorrel
