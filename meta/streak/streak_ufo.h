#pragma once
// The streak UFO: at the start of a normal level played on an active win streak, a saucer flies in over the
// ball, turns its beam on and whole kinds of toys rise into it; the longer the streak, the more kinds. It runs
// at most once per level, also across a relaunch (the flag is saved), and is dressed up for streaks 2 and 3.
// Taking the toys out belongs to the ball game, reached through IStreakUfo; this class plays the UFO and times
// its boops to the toys' arrivals.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/fx/particle_system.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "kit/data/database_states.h"
#include "kit/game/level_types.h"

namespace Pellun::Casual::Quorrel {

// The ball game's side of the UFO.
class IStreakUfo {
  public:
    virtual ~IStreakUfo() = default;
    // Takes `propsToRemove` whole kinds out of the ball, flying each of their toys to `targetPosition` (world).
    virtual void ApplyUfo(int propsToRemove, eng::Vector3 targetPosition) = 0;
};

// The UFO's scene objects: the saucer, the three places it takes, its streak decorations and its beam.
class StreakUfoRefs : public eng::Component {
  public:
    eng::Handle<eng::Node> Ufo;
    eng::Handle<eng::Node> InitialPosition;
    eng::Handle<eng::Node> GamePosition;
    eng::Handle<eng::Node> CompletePosition;
    eng::Handle<eng::Node> Gems;
    eng::Handle<eng::Node> Glasses1;
    eng::Handle<eng::Node> Glasses2;
    eng::Handle<eng::ParticleSystem> UfoBeam;
    std::shared_ptr<eng::AudioClip> UfoSound;  // the saucer's hum as it flies in
    ENG_FIELDS(Ufo, InitialPosition, GamePosition, CompletePosition, Gems, Glasses1, Glasses2, UfoBeam, UfoSound)
};

class StreakUfo {
  public:
    static constexpr const char* kUfoLoadedKey = "StreakUfoLoaded";
    // The hum's volume, in the sound player's scale of volumes.
    static constexpr float kHumVolume = 0.1f;

    // `runner` runs the UFO's routine; `refs` and `handler` may be null (no UFO in the scene: nothing runs).
    StreakUfo(eng::Component& runner, StreakUfoRefs* refs, IStreakUfo* handler);

    // The level's power-ups load: on a normal level with an active streak and no UFO yet in this level, the UFO
    // starts now and the answer is true.
    bool LoadUfo(LevelType levelType);
    // A normal level ended (won, lost or restarted): the next one may have its UFO. A flight still under way
    // ends here, so that no UFO hangs over the next level and gameplay input is not left blocked.
    void ClearUfoState();
    // The level was won while the UFO flies (it took the last kinds): the flight goes on to its end, but the
    // input is the win's from now on, and the UFO's departure does not hand it back.
    void LevelWon() { _holdsInput = false; }
    // How many times the UFO has booped since it started (one per toy that reached it).
    int Boops() const { return _boops; }
    // Whether the UFO is in flight now.
    bool IsRunning() const { return _running && _ufoRoutine.IsRunning(); }

  private:
    void ApplyUfo();
    void UpdateUfoBasedOnStreak(int streak);
    eng::Routine UfoRoutine(int groups);
    void BoopUfo();
    void UfoComplete();
    void EndFlight();
    void ReleaseInput();

    PellunKit::Database::DatabaseBoolState _ufoLoadState{kUfoLoadedKey};
    eng::Handle<eng::Component> _runner;
    eng::Handle<StreakUfoRefs> _streakUfoRefs;
    IStreakUfo* _streakUfoHandler = nullptr;
    eng::RoutineHandle _ufoRoutine;
    int _boops = 0;
    bool _running = false;
    // The UFO blocks the player's input from its start to its departure.
    bool _holdsInput = false;
};

}  // namespace Pellun::Casual::Quorrel
