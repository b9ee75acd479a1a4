#pragma once
// The game's one sound player, a component of the main scene. Everything plays through the static calls with a
// SoundType; each play takes an idle one-shot source (or makes one), so sounds overlap freely and the pool
// grows to the most that ever played at once. The effects switch silences everything; the music switch is
// saved beside it but nothing plays music.
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "kit/config/text_constants.h"
#include "kit/feedback/sounds_data.h"

class SoundsController : public eng::Component {
  public:
    static inline const std::string& kMusicKey = Constants::PREFS_BACKGROUND_MUSIC_KEY;
    static inline const std::string& kEffectsKey = Constants::PREFS_SOUND_EFFECT_KEY;
    // The whole mix is raised by this much, so that the quietest types (0.005) stay audible; the clips of the
    // loud types (up to 0.3) are made quiet enough that the busiest moment stays below full scale.
    static constexpr float kMasterGain = 20;

    bool BackgroundMusic = true;  // saved; never used for playback
    bool SoundEffects = true;     // when false nothing plays
    // A factor on every volume (1 at start).
    static inline float VolumeMultiplier = 1;

    // Plays the single clip of `sound` at its volume and pitch.
    static void PlaySound(SoundType sound);
    // Plays a clip of the list of `sound`, chosen at random.
    static void PlayMultiSound(SoundType sound);
    // Plays clip number `combo` of the list (the last one past its end); `increasePitch` raises the pitch by
    // 0.1 per combo step, also past the end of the list.
    static void PlayMultiSound(SoundType soundType, int combo, bool increasePitch);
    // Plays `sound` after `delay` seconds of game time, unless the controller is gone by then.
    static void PlayDelayedSound(SoundType sound, float delay);
    // Sets and saves both switches (effects and music); with no controller in the scene only saves them.
    static void SetSoundState(bool state);
    // Sets VolumeMultiplier.
    static void SetSoundMutiplier(float mult);
    // The registered controller, looked up in the loaded scenes when it is unset or gone; nullptr if none.
    static SoundsController* Instance();

    // The built-in volume of `sound` times VolumeMultiplier; 1 for a value outside the table.
    float GetSoundEffectVolume(SoundType sound) const;
    // 1, except a random 0.9..1.1 for a picked prop and 0.9 for explosions.
    float GetSoundEffectPitch(SoundType sound) const;
    std::shared_ptr<eng::AudioClip> GetSoundClip(SoundType sound) const;
    // A random clip of the list, or the one at `index` (clamped into the list); nullptr for no list.
    std::shared_ptr<eng::AudioClip> GetMultiSoundClip(SoundType sound) const;
    std::shared_ptr<eng::AudioClip> GetMultiSoundClip(SoundType sound, int index) const;
    // Plays `clip` on a source of the pool, which comes back when the clip has ended; a missing clip is an
    // error in the table, logged only while effects are on.
    void PlaySoundEffect(std::shared_ptr<eng::AudioClip> clip, float volume, float pitch);
    // An idle one-shot source, made as a child "OneShotAudio" when none is idle.
    eng::AudioSource* GetAudioSource();
    // Reads the clip table and both switches.
    void LoadData();
    // Saves both switches.
    void SavePrefsData();

    // Registers itself as the instance, sets the master gain and loads its data.
    void Awake() override;

  private:
    eng::Routine ReturnSourceCR(eng::Handle<eng::AudioSource> source, float seconds);
    eng::Routine DelayedSoundCR(SoundType sound, float delay);
    void Play(SoundType sound, std::shared_ptr<eng::AudioClip> clip, float pitch);

    std::shared_ptr<SoundsData> _soundsData;
    std::vector<eng::Handle<eng::AudioSource>> _audioSources;  // idle sources, used as a stack
    static inline eng::Handle<SoundsController> _instance;
};
