#include "app/debug/debug_ui.h"

#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/data/database_json_manager.h"
#include "kit/events/event_manager.h"

void DebugUI::Awake() {
    // The loading scene brings a new panel at every start; the one that started the reload stays.
    if (DebugUI* older = _instance.Get(); older && older != this) {
        GetNode().SetActive(false);
        eng::Node::Destroy(&GetNode());
        return;
    }
    _instance = eng::Handle<DebugUI>(this);
    if (_debugButton) _debugButton->onClick.AddListener([this] { DebugButtonClicked(); });
    if (_resetButton) _resetButton->onClick.AddListener([this] { ResetButtonClicked(); });
    if (_metaFileDebuggerButton)
        _metaFileDebuggerButton->onClick.AddListener([this] { MetaFileDebuggerButtonClicked(); });
    if (_closeButton)
        _closeButton->onClick.AddListener([this] {
            if (DebugPanel) DebugPanel->SetActive(false);
        });
}

void DebugUI::Start() {
    eng::Node::DontDestroyOnLoad(&GetNode());
    if (DebugPanel) DebugPanel->SetActive(false);
    if (MetaFileDebugPanel) MetaFileDebugPanel->SetActive(false);
}

void DebugUI::DebugButtonClicked() {
    if (++counter < kTaps) return;
    counter = 0;
    if (DebugPanel) DebugPanel->SetActive(!DebugPanel->ActiveSelf());
}

void DebugUI::MetaFileDebuggerButtonClicked() {
    if (DebugPanel) DebugPanel->SetActive(false);
    if (MetaFileDebugPanel) MetaFileDebugPanel->SetActive(true);
}

void DebugUI::ResetButtonClicked() {
    WipeSave();
    if (DebugPanel) DebugPanel->SetActive(false);
    ReloadGame();
}

void DebugUI::ReloadGame() {
    if (DebugUI* ui = Instance()) ui->StartRoutine(ui->ReloadRoutine());
}

void DebugUI::WipeSave() {
    eng::Prefs::DeleteAll();
    PellunKit::Database::DatabaseJsonManager::Reset();
}

void DebugUI::ClearStaticEvents() { EventManager::ClearAllListeners(); }

eng::Routine DebugUI::ReloadRoutine() {
    std::vector<std::string> scenes;
    for (size_t i = 0; i < eng::SceneManager::SceneCount(); ++i)
        if (eng::Scene* scene = eng::SceneManager::GetSceneAt(i); scene != eng::SceneManager::PersistentScene())
            scenes.push_back(scene->Name());
    for (const std::string& name : scenes) {
        auto unload = eng::SceneManager::UnloadSceneAsync(name);
        while (unload && !unload->IsDone()) co_await eng::NextFrame();
    }
    co_await eng::NextFrame();
    eng::tween::KillAll();
    co_await eng::NextFrame();
    ClearStaticEvents();
    co_await eng::NextFrame();
    // The remote configuration of the new start waits for the ad-pacing configuration that the loading scene
    // loads, as on a first start; written into the one in hand, it would be lost when that one is replaced.
    PellunKit::Configurations::Configs::RemoteAppConfigs.reset();
    eng::SceneManager::LoadScene(0);
}
