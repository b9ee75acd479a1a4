#pragma once
// Shows a premium prop's display model on the hub's request: the model named by the request is loaded, placed under
// this node and animated until the unload request, or until the node goes inactive. It listens only while
// enabled, so of several showcases only the ones on screen answer.
#include "engine/scene/component.h"
#include "kit/game/level_records.h"
#include "match/props/premium_prop_menu_object.h"

class MenuObjectRenderer : public eng::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

    // Loads the named model and shows it here in place of the one shown.
    void LoadMenuObject(PremiumPropMenuObjectData data);
    // Removes the model shown; a model still loading is not shown.
    void UnloadMenuObject();
    // The model shown now, or nullptr.
    PremiumPropMenuObject* Shown() const { return _menuObject.Get(); }

  private:
    eng::Handle<PremiumPropMenuObject> _menuObject;
    int _generation = 0;
};
