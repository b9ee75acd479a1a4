#include "tools/drive/gallery_level_end.h"

#include "engine/core/json.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "kit/events/event_manager.h"
#include "level_features/level_end/level_complete_view.h"
#include "match/packs/props_pack_controller.h"

namespace quorrel::drive {

namespace {
using Pellun::Casual::Quorrel::IUnlockedPack;
using Pellun::Casual::Quorrel::LevelCompleteView;
using Pellun::Casual::Quorrel::PropsPackController;
using PellunKit::Events::Bind;
using PellunKit::Events::CurrentPropPackEventData;
using PellunKit::UIView::Views;

// A pack that fills on the level now shown: 92 % before it, full at it.
class FullPack : public IPropsPack {
  public:
    bool IsUnlocked() override { return false; }
    const std::vector<Pellun::Casual::Quorrel::PropTemplate>& Props() override { return _props; }
    // With level 20 current, 19 gives 11/12, about 0.917, and 20 or above gives 1, so the progress
    // has a step to fill.
    float CalculateProgress(int level) override {
        return level >= EventManager::DoFireGetCurrentLevelEvent() ? 1.0f : 11.0f / 12;
    }
    bool IsPackUnlocked(int) override { return false; }
    // Hands out a pointer to this object, so the pack has to outlive the screen's use of the
    // answer.
    CurrentPropPackEventData Answer() { return CurrentPropPackEventData(this); }

  private:
    std::vector<Pellun::Casual::Quorrel::PropTemplate> _props;
};

PropsPackController* Packs() { return eng::SceneManager::FindObjectOfType<PropsPackController>(true); }
}  // namespace

std::any LevelEndModel(Views id) {
    if (id != Views::PropsPackUnlocked) return {};
    PropsPackController* packs = Packs();
    // An any is read back by its exact stored type, hence the cast to the interface pointer before
    // wrapping. Without a controller the model is empty.
    return packs ? std::any(static_cast<IUnlockedPack*>(packs)) : std::any();
}

bool StageLevelEndScreen(Views id, Driver& driver) {
    if (id == Views::PropsPackUnlocked) {
        driver.Wait(1.4);  // every prop has flown in and the claim button has risen
        return true;
    }
    if (id != Views::LevelComplete) return false;
    // A won level's stars in the multiplier, the arrow sweeping once the intro has played.
    auto* view = eng::SceneManager::FindObjectOfType<LevelCompleteView>();
    auto* production = view ? view->LevelCompleteProductionView.Get() : nullptr;
    auto* refs = production
                     ? production->GetNode().GetComponent<Pellun::Casual::Quorrel::LevelCompleteProductionViewRefs>()
                     : nullptr;
    // True means the screen is one of those handled here, not that the multiplier was staged; with
    // a part missing it stays as it opened.
    if (!refs || !refs->StarsMultiplierView) return true;
    if (eng::Node* final = view->GetNode().Find("Final")) final->SetActive(false);
    production->GetNode().SetActive(true);
    refs->StarsMultiplierView->GetNode().SetActive(true);
    refs->StarsMultiplierView->Show(24);
    driver.Wait(1.9);
    return true;
}

int ShootLevelCompletePackFull(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    PropsPackController* packs = Packs();
    if (!packs) return 1;
    // The pack pool answers for the pack in progress; for this picture a full one answers instead.
    FullPack full;
    EventManager::OnGetCurrentPropPack -= Bind(packs, &PropsPackController::GetCurrentPropPack);
    EventManager::OnGetCurrentPropPack += Bind(&full, &FullPack::Answer);
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::LevelComplete));
    driver.Wait(1.8);
    const std::string file = folder + "/LevelComplete-pack.png";
    const bool shot = driver.Shot(file);
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3);
    EventManager::OnGetCurrentPropPack -= Bind(&full, &FullPack::Answer);
    EventManager::OnGetCurrentPropPack += Bind(packs, &PropsPackController::GetCurrentPropPack);
    // Checked only after the handlers are restored; a failed picture leaves `shots` and `out`
    // untouched.
    if (!shot) return 1;
    ++shots;
    eng::Json o = eng::Json::MakeObject();
    o.Set("shot", file);
    o.Set("draw_calls", eng::Render::DrawCalls());
    out << o.Dump() << "\n";
    return 0;
}

}  // namespace quorrel::drive
