#pragma once
// The stars of the ball game. Every merge gives as many stars as the combo multiplier shows, a bursting power-up
// a fixed number, and at a win the seconds left on the clock turn into stars. The level's stars are saved as
// they come (a resumed level keeps them), two life-time totals are kept, and at the end of the level the stars
// move to CurrentLevelStars for the level-complete screen.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "kit/data/database_states.h"
#include "match/stars/i_stars.h"
#include "match/stars/star_animation_controller.h"
#include "match/stars/stars_combo.h"
#include "match/stars/stars_in_level_state.h"
#include "match/stars/stars_view.h"

namespace Pellun::Casual::Quorrel {

// The scene's pieces of the flying stars.
class StarsRefs : public eng::Component {
  public:
    eng::Handle<eng::Node> StarsContainer;  // parent of the pooled stars
    eng::Handle<eng::Node> StarObj;         // the star to copy (a node with an image), inactive
    ENG_FIELDS(StarsContainer, StarObj)
};

class StarsController : public eng::Component, public IStars {
  public:
    static constexpr const char* kLifeTimeStarsKey = "LifeTimeStars";
    static constexpr const char* kLifeTimeStarsWithMultiplierKey = "LifeTimeStarsWithMultiplier";

    eng::Handle<StarsRefs> Refs;
    ENG_FIELDS(Refs)

    // Once, before the first level: builds the combo and the flights and starts answering the hub.
    void Initialize();
    // At the start of a level of type `key` ("Normal", "DailyChallenge"): the saved stars come back.
    void LoadLevelStars(const std::string& key);
    // After a merge at screen point `mergePosition`: answers the stars given.
    int GiveStarsOnMerge(eng::Vector3 mergePosition, bool increaseMultiplier, bool giveDoubleReward);
    // A power-up burst at screen point `position`.
    int GiveStarsOnPowerUpsBurst(eng::Vector3 position, int starsToGive);
    // At a win: one star per StarsToTimeValue seconds left; answers the seconds the stars need to land.
    float GiveStarsOnRemainingTime(float remainingTime);
    // The star-multiplier power-up.
    void AddBonusStarsMultiplier(int value);
    // Hold and restart the combo countdown.
    void PauseStars();
    void ResumeStars();

    // The level ended (a win, a loss, a restart): its stars move to CurrentLevelStars and the saved ones go.
    void ResetStars();
    // A new daily challenge: its stars start from nothing.
    void ForceResetStarsState(const std::string& key);
    // At a win; `forced` (a daily challenge) banks the stars into the wallet at once.
    void GiveStars(bool forced);

    int CurrentLevelStars() override { return _currentLevelStars; }
    int GetCurrentLevelStars() const { return _starsInCurrentLevel; }
    // World position of the counter's landing point.
    eng::Vector3 GetStarUIPosition();
    int GetLifeTimeStars() const;
    int GetLifeTimeStarsWithMultiplier() const;
    int GetLeaderBoardStars();
    void AddLifeTimeStars(int count);
    void AddLifeTimeStarsWithMultiplier(int count);
    void ResetLifeTimeStars();
    // One flying star has landed.
    void AnimationComplete();

    StarsCombo* Combo() { return _starsCombo.get(); }
    StarAnimationController* Animations() { return _starAnimationController.get(); }

    void OnDestroy() override;

  private:
    void SetStarViewModel();
    void ResetStarsState();
    void AddLevelStars(int count);
    std::function<void()> ArrivalCallback();
    void Subscribe(bool on);

    int _currentLevelStars = 0;
    int _starsInCurrentLevel = 0;
    eng::Handle<StarsView> _starsView;
    PellunKit::Database::DatabaseIntState _lifeTimeStars{kLifeTimeStarsKey};
    PellunKit::Database::DatabaseIntState _lifeTimeStarsWithMultiplier{kLifeTimeStarsWithMultiplierKey};
    std::unique_ptr<StarAnimationController> _starAnimationController;
    StarsInLevelState _starsInLevelState;
    std::unique_ptr<StarsCombo> _starsCombo;
    bool _subscribed = false;
};

}  // namespace Pellun::Casual::Quorrel
