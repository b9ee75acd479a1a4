#include "kit/data/social_adapter.h"

#include "engine/scene/node.h"
#include "kit/data/database_json_manager.h"
#include "kit/events/event_manager.h"

namespace PellunKit::Social {

using PellunKit::Events::Bind;

void SocialAdapter::Awake() {
    // A later scene's copy gives way to the one already living. That copy comes with a reload, which empties
    // the hub, so the living one subscribes again (the hub keeps a listener once).
    if (_socialAdapterInstance && _socialAdapterInstance.Get() != this) {
        _socialAdapterInstance->InitializeEvents();
        eng::Node::Destroy(&GetNode());
        return;
    }
    InitializeEvents();
    _socialAdapterInstance = this;
    eng::Node::DontDestroyOnLoad(&GetNode());
}

void SocialAdapter::OnDestroy() {
    if (_socialAdapterInstance.Get() == this) UnInitializeEvents();
}

void SocialAdapter::InitializeEvents() { EventManager::OnSaveProgress += Bind(this, &SocialAdapter::SaveGameProgress); }

void SocialAdapter::UnInitializeEvents() {
    EventManager::OnSaveProgress -= Bind(this, &SocialAdapter::SaveGameProgress);
}

void SocialAdapter::SaveGameProgress() { Database::DatabaseJsonManager::GetCurrentState(); }

bool SocialAdapter::LoadGameProgress(const std::string& json) { return Database::DatabaseJsonManager::LoadJson(json); }

}  // namespace PellunKit::Social
