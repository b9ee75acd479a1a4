#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/template.h"
#include "engine/scene/types.h"
#include "kit/data/database_json_manager.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"
#include "tests/engine/fixture.h"

namespace {

using eng::Audio;

constexpr int kRate = 44100;

// The game's own content: the sound table and its clips, played through the sound player into the loopback mix.
class SoundContentTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
        PellunKit::Database::DatabaseJsonManager::Reset();
        eng::Assets::SetRoot((std::filesystem::canonical("/proc/self/exe").parent_path() / "content").string());
        eng::Types::Register<SoundsController>("SoundsController");
        SoundsController::VolumeMultiplier = 1;
        ASSERT_TRUE(Audio::OpenLoopback(kRate));
        _sounds = eng::Instantiate("prefabs/SoundsController")->GetComponent<SoundsController>();
        ASSERT_TRUE(_sounds);
    }
    // The loudest sample of the mix over the next `seconds`.
    static float MixPeak(float seconds) {
        float peak = 0;
        for (float s : Audio::Render(static_cast<int>(seconds * kRate))) peak = std::max(peak, std::fabs(s));
        return peak;
    }
    // The number of clips in the list of `type` (a combo past its end plays the last one again).
    int ListLength(SoundType type) const {
        int n = 1;
        while (_sounds->GetMultiSoundClip(type, n) != _sounds->GetMultiSoundClip(type, n - 1)) ++n;
        return n;
    }
    SoundsController* _sounds = nullptr;
};

TEST_F(SoundContentTest, EveryTypeSoundsAtItsVolumeWithoutClipping) {
    EXPECT_EQ(Audio::MasterGain(), SoundsController::kMasterGain);
    // Clipped output would sit at full scale; a little room is left for sounds that meet.
    constexpr float kCeiling = 0.95f;
    float share = 1;
    for (int t = 0; t < kSoundTypeCount; ++t) {
        auto type = static_cast<SoundType>(t);
        auto clip = _sounds->GetSoundClip(type);
        ASSERT_TRUE(clip) << eng::EnumName(type);
        SoundsController::PlaySound(type);
        float peak = MixPeak(clip->Length() / 0.9f + 0.05f);
        EXPECT_LT(peak, kCeiling) << eng::EnumName(type);
        float expected = clip->Peak() * _sounds->GetSoundEffectVolume(type) * SoundsController::kMasterGain;
        // A mono sound reaches each of the two channels at the same share of its level.
        if (t == 0) share = peak / expected;
        EXPECT_NEAR(peak / expected, share, 0.1f * share) << eng::EnumName(type);
    }
    // The combo lists, also past their end with the pitch still rising.
    for (SoundType type : {SoundType::PropsMerge, SoundType::Explosion}) {
        const int count = ListLength(type) - 1;
        EXPECT_GE(count + 1, 3) << eng::EnumName(type);
        for (int combo = 0; combo <= count + 3; ++combo) {
            SoundsController::PlayMultiSound(type, combo, type == SoundType::Explosion);
            EXPECT_LT(MixPeak(1.1f), kCeiling) << eng::EnumName(type) << " " << combo;
        }
    }
    // Moments where several sounds meet: a shower of rewards landing, and a selection with its animation.
    for (int i = 0; i < 12; ++i) {
        SoundsController::PlaySound(SoundType::Star);
        SoundsController::PlaySound(SoundType::StarsCollection);
        EXPECT_LT(MixPeak(0.04f), 1.0f) << i;
    }
    SoundsController::PlaySound(SoundType::PowerUpStarSelected);
    SoundsController::PlaySound(SoundType::OpenStreakBall);
    EXPECT_LT(MixPeak(1), 1.0f);
    // More than the game ever starts in one instant: a merge at the top of the combo, a star landing, the
    // fanfare, confetti, a count-up tick, a blast and a burst.
    SoundsController::PlayMultiSound(SoundType::PropsMerge, 20, false);
    for (SoundType type : {SoundType::Star, SoundType::LevelComplete, SoundType::Confetti, SoundType::StarIncrementer,
                           SoundType::BombBlast, SoundType::StarBurst})
        SoundsController::PlaySound(type);
    const float pileUp = MixPeak(1.1f);
    EXPECT_LT(pileUp, kCeiling);
    EXPECT_EQ(NewErrors(), 0);
}

// A clip's fingerprint: its length, when its energy comes, and how it spreads over octave bands.
struct Fingerprint {
    float length = 0;
    double energyTime = 0;  // seconds, the energy-weighted mean
    std::vector<double> bands;
};

Fingerprint Measure(const eng::AudioClip& clip) {
    Fingerprint f;
    f.length = clip.Length();
    const auto& x = clip.Samples();
    double energy = 0, weighted = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        energy += x[i] * x[i];
        weighted += x[i] * x[i] * static_cast<double>(i) / clip.SampleRate();
    }
    f.energyTime = weighted / energy;
    double total = 0;
    for (double hz = 125; hz < 12000; hz *= 2) {
        // Goertzel at the band's centre and a third of an octave to either side.
        double e = 0;
        for (double k : {0.79, 1.0, 1.26}) {
            double w = 2 * std::numbers::pi * hz * k / clip.SampleRate(), c = 2 * std::cos(w), s1 = 0, s2 = 0;
            for (float v : x) {
                double s0 = v + c * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            e += s1 * s1 + s2 * s2 - c * s1 * s2;
        }
        f.bands.push_back(e);
        total += e;
    }
    for (double& b : f.bands) b /= total;
    return f;
}

// Sign changes per second: rises with the pitch of a tone and the brightness of a noise.
double Crossings(const eng::AudioClip& clip) {
    const auto& x = clip.Samples();
    int n = 0;
    for (size_t i = 1; i < x.size(); ++i) n += (x[i - 1] < 0) != (x[i] < 0);
    return n / clip.Length();
}

// Every clip the game ships, each type's own and those of the lists, the magnet's and the UFO's: none is a near copy
// of another, except the steps of one list, which must each rise above the last.
TEST_F(SoundContentTest, EveryClipSoundsItsOwnAndCombosRise) {
    struct Entry {
        std::shared_ptr<eng::AudioClip> clip;
        int list = -1;  // the list it belongs to, if any
    };
    std::vector<Entry> entries;
    const auto add = [&entries](std::shared_ptr<eng::AudioClip> clip, int list) {
        for (Entry& e : entries)
            if (e.clip == clip) {
                if (list >= 0) e.list = list;
                return;
            }
        entries.push_back({std::move(clip), list});
    };
    const SoundType lists[] = {SoundType::PropsMerge, SoundType::Explosion};
    for (int l = 0; l < 2; ++l)
        for (int i = 0; i < ListLength(lists[l]); ++i) add(_sounds->GetMultiSoundClip(lists[l], i), l);
    for (int t = 0; t < kSoundTypeCount; ++t) add(_sounds->GetSoundClip(static_cast<SoundType>(t)), -1);
    auto folder = std::filesystem::path(eng::Assets::Root()) / "sounds";
    for (auto& file : std::filesystem::directory_iterator(folder))
        add(eng::Assets::Load<eng::AudioClip>("sounds/" + file.path().stem().string()), -1);
    EXPECT_EQ(entries.size(), static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {})))
        << "every clip of the table is a file of its own folder";

    std::vector<Fingerprint> prints;
    for (const Entry& e : entries) prints.push_back(Measure(*e.clip));
    for (size_t a = 0; a < entries.size(); ++a)
        for (size_t b = a + 1; b < entries.size(); ++b) {
            if (entries[a].list >= 0 && entries[a].list == entries[b].list) continue;
            const Fingerprint &fa = prints[a], &fb = prints[b];
            double spread = 0;
            for (size_t i = 0; i < fa.bands.size(); ++i) spread += std::fabs(fa.bands[i] - fb.bands[i]);
            bool apart = std::fabs(fa.length - fb.length) > 0.04f || std::fabs(fa.energyTime - fb.energyTime) > 0.04 ||
                         spread > 0.3;
            EXPECT_TRUE(apart) << entries[a].clip->Path() << " and " << entries[b].clip->Path() << " sound alike";
        }
    for (SoundType type : lists) {
        double last = 0;
        for (int i = 0; i < ListLength(type); ++i) {
            double now = Crossings(*_sounds->GetMultiSoundClip(type, i));
            EXPECT_GT(now, last * 1.03) << eng::EnumName(type) << " " << i;
            last = now;
        }
    }
}

TEST_F(SoundContentTest, HeartbeatIsAShortDoubleBeat) {
    HapticPatternPreset::RegisterLoader();
    auto beat = eng::Assets::Load<HapticPatternPreset>("haptics/heartbeat");
    ASSERT_TRUE(beat);
    auto steps = beat->Steps();
    float total = 0;
    int beats = 0;
    for (const auto& s : steps) {
        total += s.seconds;
        if (s.amplitude > 0) ++beats;
    }
    EXPECT_EQ(beats, 2);
    EXPECT_GT(total, 0.4f);
    EXPECT_LT(total, 1.2f);
}

}  // namespace
