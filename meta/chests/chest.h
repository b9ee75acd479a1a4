#pragma once
// One chest of the home screen: the level chest fills with the levels completed, the star chest with the star
// balance. Its model carries the effective threshold (or price) and the row's pages; a tap on its widget opens
// it when full and only gives the failure feedback otherwise. A chest needs no widget to answer whether it is
// full, so the level-end screen can ask before the home screen was ever shown.
#include <memory>

#include "engine/scene/object.h"
#include "kit/game/meta_records.h"
#include "meta/chests/chest_records.h"

class Chest : public IChestView {
  public:
    // A level chest or a star chest; nullptr for any other type. `view` may be null.
    static std::unique_ptr<Chest> CreateChest(IChest* listener, ChestData model, ChestView* view);
    ~Chest() override;

    // The widget's tap.
    void UnlockChest(ChestView& view) override;
    // Binds the widget to this chest and reads the progress.
    virtual void Initialize();
    // Reads the progress again and redraws the widget.
    virtual void UpdateChest() = 0;
    // Opens the chest when full; otherwise the failure feedback.
    virtual void UnlockChest();

    bool IsClaimable() const { return current >= _Model.UnlockAmount; }
    int Current() const { return current; }
    int UnlockAmount() const { return _Model.UnlockAmount; }
    ChestType Type() const { return _Type; }
    ChestView* View() const;

  protected:
    Chest(IChest* listener, ChestData model, ChestView* view, ChestType type);
    void UpdateChestView();

    int current = 0;
    eng::Handle<ChestView> _View;
    ChestData _Model;
    IChest* _Listener = nullptr;
    ChestType _Type = ChestType::Level;
};

class LevelChest : public Chest {
  public:
    LevelChest(IChest* listener, ChestData model, ChestView* view)
        : Chest(listener, std::move(model), view, ChestType::Level) {}
    // The progress is the number of normal levels completed.
    void UpdateChest() override;
    void UnlockChest() override;
};

class StarChest : public Chest {
  public:
    StarChest(IChest* listener, ChestData model, ChestView* view)
        : Chest(listener, std::move(model), view, ChestType::Star) {}
    // The progress is the star balance, truncated.
    void UpdateChest() override;
    void UnlockChest() override;
};
