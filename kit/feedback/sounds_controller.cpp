/*
 * Turns a SoundType into a clip, a volume and a pitch and plays them on a pooled audio source. The
 * static play calls reach the controller through Instance and do nothing when there is none. Their
 * paths meet in PlaySoundEffect, which checks the effects switch, takes a source from
 * GetAudioSource and starts ReturnSourceCR to put it back in the pool later. Awake has to run
 * before clips can be found, because it loads the clip table.
 */
#include "kit/feedback/sounds_controller.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "kit/data/database_manager.h"

using PellunKit::Database::DatabaseManager;

namespace {

// Indexed by the number of the SoundType, so the order must follow the enum: Star is 3 and gets
// 0.005, PiggyBankOpen is 22 and gets 0.2. If kSoundTypeCount grows without a new entry here, the
// missing volume is zero and that type is silent.
constexpr float kVolumes[kSoundTypeCount] = {
    0.075f, 0.075f, 0.075f, 0.005f, 0.07f, 0.05f, 0.04f, 0.05f, 0.015f, 0.08f, 0.02f, 0.02f, 0.07f, 0.02f, 0.05f, 0.1f,
    0.1f,   0.05f,  0.03f,  0.03f,  0.04f, 0.02f, 0.2f,  0.1f,  0.1f,   0.1f,  0.1f,  0.05f, 0.2f,  0.1f,  0.3f,
};

}  // namespace

SoundsController* SoundsController::Instance() {
    if (!_instance) _instance = eng::SceneManager::FindObjectOfType<SoundsController>();
    return _instance.Get();
}

void SoundsController::Awake() {
    _instance = this;
    eng::Audio::SetMasterGain(kMasterGain);
    LoadData();
}

void SoundsController::LoadData() {
    // The loader must be registered before the Load below, which relies on it to read the table.
    SoundsData::RegisterLoader();
    _soundsData = eng::Assets::Load<SoundsData>("Sounds");
    BackgroundMusic = DatabaseManager::GetInt(kMusicKey, 1) == 1;
    SoundEffects = DatabaseManager::GetInt(kEffectsKey, 1) == 1;
}

void SoundsController::SavePrefsData() {
    DatabaseManager::SetInt(kMusicKey, BackgroundMusic ? 1 : 0);
    DatabaseManager::SetInt(kEffectsKey, SoundEffects ? 1 : 0);
}

void SoundsController::PlaySound(SoundType sound) {
    if (SoundsController* c = Instance()) c->Play(sound, c->GetSoundClip(sound), c->GetSoundEffectPitch(sound));
}

void SoundsController::PlayMultiSound(SoundType sound) {
    if (SoundsController* c = Instance()) c->Play(sound, c->GetMultiSoundClip(sound), c->GetSoundEffectPitch(sound));
}

void SoundsController::PlayMultiSound(SoundType soundType, int combo, bool increasePitch) {
    SoundsController* c = Instance();
    if (!c) return;
    float pitch = c->GetSoundEffectPitch(soundType);
    // The pitch follows the unclamped combo while the clip index is clamped: with two clips, combo
    // 3 plays the second clip at 1.0 + 0.3 = 1.3.
    if (increasePitch) pitch += 0.1f * static_cast<float>(combo);
    c->Play(soundType, c->GetMultiSoundClip(soundType, combo), pitch);
}

void SoundsController::PlayDelayedSound(SoundType sound, float delay) {
    if (SoundsController* c = Instance()) c->StartRoutine(c->DelayedSoundCR(sound, delay));
}

eng::Routine SoundsController::DelayedSoundCR(SoundType sound, float delay) {
    co_await eng::Seconds(delay);
    // Clip, volume and the effects switch are looked up after the wait, so turning effects off
    // during the delay silences this sound too.
    Play(sound, GetSoundClip(sound), GetSoundEffectPitch(sound));
}

void SoundsController::SetSoundState(bool state) {
    SoundsController* c = Instance();
    if (!c) {
        // Saved all the same: the controller reads the switches when it is created.
        DatabaseManager::SetInt(kMusicKey, state ? 1 : 0);
        DatabaseManager::SetInt(kEffectsKey, state ? 1 : 0);
        return;
    }
    // The fields change before the save because SavePrefsData writes whatever they hold.
    c->SoundEffects = state;
    c->BackgroundMusic = state;
    c->SavePrefsData();
}

void SoundsController::SetSoundMutiplier(float mult) { VolumeMultiplier = mult; }

float SoundsController::GetSoundEffectVolume(SoundType sound) const {
    int i = static_cast<int>(sound);
    float volume = i >= 0 && i < kSoundTypeCount ? kVolumes[i] : 1.0f;
    return volume * VolumeMultiplier;
}

float SoundsController::GetSoundEffectPitch(SoundType sound) const {
    if (sound == SoundType::PropSelect) return eng::Random::Range(0.9f, 1.1f);
    if (sound == SoundType::Explosion) return 0.9f;
    return 1.0f;
}

std::shared_ptr<eng::AudioClip> SoundsController::GetSoundClip(SoundType sound) const {
    return _soundsData ? _soundsData->GetClip(sound) : nullptr;
}

std::shared_ptr<eng::AudioClip> SoundsController::GetMultiSoundClip(SoundType sound) const {
    if (!_soundsData) return nullptr;
    const auto& clips = _soundsData->GetClips(sound);
    // An empty list has no valid index to draw, so it ends as null, which PlaySoundEffect reports.
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(clips.size())))];
}

std::shared_ptr<eng::AudioClip> SoundsController::GetMultiSoundClip(SoundType sound, int index) const {
    if (!_soundsData) return nullptr;
    const auto& clips = _soundsData->GetClips(sound);
    // This must come before the clamp, whose upper bound would be -1 for an empty list, below its
    // lower bound. With three clips, index 5 gives clip 2 and index -1 gives clip 0.
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(clips.size()) - 1))];
}

void SoundsController::Play(SoundType sound, std::shared_ptr<eng::AudioClip> clip, float pitch) {
    PlaySoundEffect(std::move(clip), GetSoundEffectVolume(sound), pitch);
}

void SoundsController::PlaySoundEffect(std::shared_ptr<eng::AudioClip> clip, float volume, float pitch) {
    // The switch stops new plays only; a clip that is already running is left to finish.
    if (!SoundEffects) return;
    if (!clip) {
        eng::log::Error("AudioClip is null");
        return;
    }
    eng::AudioSource* source = GetAudioSource();
    // A pooled source still has the volume and pitch of earlier use, so everything that varies per
    // play is set before Play.
    source->clip = clip;
    source->volume = volume;
    source->pitch = pitch;
    source->Play();
    // The source stays out of the pool for half a second beyond the clip's length: a 1.2 second
    // clip returns it after 1.7 seconds.
    StartRoutine(ReturnSourceCR(source, clip->Length() + 0.5f));
}

eng::AudioSource* SoundsController::GetAudioSource() {
    eng::AudioSource* source = nullptr;
    // Handles whose source no longer exists yield null and are dropped until a live one turns up.
    // Popping it also keeps two sounds from sharing one source.
    while (!source && !_audioSources.empty()) {
        source = _audioSources.back().Get();
        _audioSources.pop_back();
    }
    if (!source) source = eng::Node::Create("OneShotAudio", &GetNode())->AddComponent<eng::AudioSource>();
    source->volume = 0.2f;
    source->playOnAwake = false;
    source->loop = false;
    return source;
}

// Real time, as the clip itself plays: a paused game time must not keep its source from coming back.
eng::Routine SoundsController::ReturnSourceCR(eng::Handle<eng::AudioSource> source, float seconds) {
    co_await eng::RealSeconds(seconds);
    // The source can be destroyed during the wait, and then nothing goes back to the pool.
    if (eng::AudioSource* s = source.Get()) {
        // Releasing the clip keeps an idle source from holding it in memory.
        s->clip.reset();
        _audioSources.push_back(source);
    }
}
