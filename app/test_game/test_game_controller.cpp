/*
 * Stands in for a real level with a single button whose click ends it. Loading copies the level's
 * record, PostLoadGame shows the node and button, and a click fires either the complete event or
 * the fail event. After a failure RetryOrGoHome follows at once, as there is no fail screen here
 * to wait for.
 */
#include "app/test_game/test_game_controller.h"

#include <stdexcept>

#include "app/flow/failed_level.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "kit/events/event_manager.h"

void TestGameController::Awake() {
    if (!GameRefs()) Initialize();
    if (auto* refs = GameRefs(); refs && refs->PlayButton)
        if (auto* button = refs->PlayButton->GetComponent<eng::Button>())
            button->onClick.AddListener([this] { PlayClicked(); });
}

void TestGameController::LoadGame(ILevelData* dataModel) {
    // The base class gets the call even for a null record; the copy kept from an earlier load then
    // stays.
    BaseGameController<TestGameRefs>::LoadGame(dataModel);
    // A copy: the record passed in belongs to the caller.
    if (!dataModel) return;
    _dataModel.emplace(dataModel->LevelId(), dataModel->IsHardLevel(), dataModel->GameType());
    // The constructor call above does not take the level type, so it is set separately.
    _dataModel->SetLevelType(dataModel->LevelType());
}

void TestGameController::PostLoadGame() {
    GetNode().SetActive(true);
    ShowPlayButton(true);
}

void TestGameController::PauseGame() { throw std::logic_error("the test game cannot be paused"); }

void TestGameController::ResumeGame() { throw std::logic_error("the test game cannot be resumed"); }

void TestGameController::UnLoadGame() {
    BaseGameController<TestGameRefs>::UnLoadGame();
    GetNode().SetActive(false);
    ShowPlayButton(false);
}

void TestGameController::PlayClicked() {
    // Hidden before the outcome is fired, so one showing of the button gives one result.
    ShowPlayButton(false);
    if (eng::Random::Value() < 0.5f)
        EventManager::DoFireGameCompleteEvent();
    else
        FailLevel();
}

void TestGameController::FailLevel() {
    // As a ball-game level that is given up: the flow takes a life, then the level is retried or left.
    EventManager::DoFireFailGameEvent();
    RetryOrGoHome(false);
}

void TestGameController::ShowPlayButton(bool shown) {
    if (auto* refs = GameRefs(); refs && refs->PlayButton) refs->PlayButton->SetActive(shown);
}
