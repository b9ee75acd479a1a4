/*
 * Ties a showcase node to the load and unload events and owns at most one displayed model. Loading
 * is asynchronous, so _generation tells a model still wanted from one that has been overtaken.
 */
#include "match/props/menu_object_renderer.h"

#include "kit/events/event_manager.h"
#include "kit/util/resources_asset.h"

using PellunKit::Events::Bind;

void MenuObjectRenderer::OnEnable() {
    EventManager::OnLoadPremiumPropMenuObject += Bind(this, &MenuObjectRenderer::LoadMenuObject);
    EventManager::OnUnLoadPremiumPropMenuObject += Bind(this, &MenuObjectRenderer::UnloadMenuObject);
}

void MenuObjectRenderer::OnDisable() {
    EventManager::OnLoadPremiumPropMenuObject -= Bind(this, &MenuObjectRenderer::LoadMenuObject);
    EventManager::OnUnLoadPremiumPropMenuObject -= Bind(this, &MenuObjectRenderer::UnloadMenuObject);
    // With the listeners gone no unload request could reach this node, so the model is removed
    // here.
    UnloadMenuObject();
}

void MenuObjectRenderer::LoadMenuObject(PremiumPropMenuObjectData data) {
    UnloadMenuObject();
    // Read after the unload above has raised it. Of two quick requests the first holds 1 and the
    // second 2, so the first model is destroyed when it arrives.
    const int generation = _generation;
    ResourcesTemplate<PremiumPropMenuObject> reference;
    reference.resourceFilePath = data.PremiumPropMenuObject;
    reference.Instantiate(&GetNode(),
                          [self = eng::Handle<MenuObjectRenderer>(this), generation](PremiumPropMenuObject* model) {
                              if (!model) return;
                              // A model that arrives after its showcase moved on is not shown.
                              if (!self || self->_generation != generation || !self->GetNode().ActiveInHierarchy()) {
                                  model->DestroyProp();
                                  return;
                              }
                              self->_menuObject = eng::Handle<PremiumPropMenuObject>(model);
                              model->Initialize(&self->GetNode());
                          });
}

void MenuObjectRenderer::UnloadMenuObject() {
    // Raised even when nothing is shown, which cancels a load still under way.
    ++_generation;
    if (PremiumPropMenuObject* model = _menuObject.Get()) model->DestroyProp();
    _menuObject = {};
}
