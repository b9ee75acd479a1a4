/*
 * Checks that sound recipes become clips of the right length and level, and that sources play them
 * with or without a device. Recipes come from JSON written into the test's content folder, from
 * the sounds beside the executable, or from Tone. The mixing tests open a loopback device and pull
 * samples with Render, so playback there advances by rendering; the test without a device advances
 * it by stepping frames. Levels are read through Peak, and volume changes are judged as ratios to
 * one full-volume reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "tests/engine/fixture.h"

namespace {

using eng::Audio;
using eng::AudioClip;

// Takes the largest absolute sample from index `from` on, so negative swings count too. An empty
// vector, or a start past its end, gives 0, the same as silence.
float Peak(const std::vector<float>& samples, size_t from = 0) {
    float p = 0;
    for (size_t i = from; i < samples.size(); ++i) p = std::max(p, std::fabs(samples[i]));
    return p;
}

// A steady one-layer tone at 22,050 samples a second, held for `hold` seconds.
eng::SoundRecipe Tone(float duration, float gain, float hold) {
    // Fields not set here keep the recipe's defaults. Callers pass a hold longer than the
    // duration, such as 5 against 2, so the hold does not run out before the clip does.
    eng::SoundRecipe tone;
    tone.duration = duration;
    tone.sampleRate = 22050;
    tone.layers.resize(1);
    tone.layers[0].gain = gain;
    tone.layers[0].amplitude.hold = hold;
    return tone;
}

class AudioTest : public test::EngineTest {};

TEST_F(AudioTest, RecipesGiveClipsOfTheirLengthAndLevel) {
    struct Case {
        const char* layers;
        float duration, peak;
    };
    // The expected peak follows the gains where layers add up: saw and triangle at 0.4 each reach
    // 0.8 once the second has started.
    const Case cases[] = {
        {R"([{"wave": "Sine", "frequency": 220, "gain": 0.5, "amplitude": {"hold": 1}}])", 0.5f, 0.5f},
        {R"([{"wave": "Square", "frequency": 100, "gain": 0.3, "amplitude": {"hold": 1}}])", 0.25f, 0.3f},
        {R"([{"wave": "Saw", "gain": 0.4, "amplitude": {"hold": 1}}, {"wave": "Triangle", "gain": 0.4,
             "start": 0.1, "amplitude": {"hold": 1}}])",
         0.3f, 0.8f},
        {R"([{"wave": "Square", "gain": 2, "amplitude": {"hold": 1}}])", 0.1f, 1.0f},  // never past full scale
        {R"([{"wave": "Noise", "gain": 0.6, "amplitude": {"decay": 0.05}, "filter": {"type": "LowPass",
             "cutoff": 800}}])",
         0.2f, 0.23f},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string name = "sounds/s" + std::to_string(n++);
        WriteContent(name + ".json", std::string(R"({"duration": )") + std::to_string(c.duration) +
                                         R"(, "sampleRate": 22050, "layers": )" + c.layers + "}");
        auto clip = eng::Assets::Load<AudioClip>(name);
        ASSERT_TRUE(clip) << name;
        // The length may be off by one sample and the peak by 15 percent, so an expected 0.8
        // accepts 0.68 to 0.92.
        EXPECT_NEAR(clip->Length(), c.duration, 1.0f / 22050) << name;
        EXPECT_NEAR(clip->Peak(), c.peak, 0.15f * c.peak) << name;
    }
    // The same recipe gives the same samples.
    eng::Assets::ClearCache();
    // Names count from zero, so s4 is the fifth recipe, the one made of noise.
    EXPECT_EQ(eng::Assets::Load<AudioClip>("sounds/s4")->Samples(),
              eng::Assets::Load<AudioClip>("sounds/s4")->Samples());

    // An unknown key must stop the load instead of leaving the frequency at its default, and the
    // message must name the file.
    WriteContent("sounds/bad.json", R"({"duration": 0.1, "layers": [{"wave": "Sine", "frequencey": 3}]})");
    try {
        eng::Assets::Load<AudioClip>("sounds/bad");
        ADD_FAILURE() << "a misspelt field loaded";
    } catch (const eng::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
    }
}

TEST_F(AudioTest, TheGamesSoundsAreShortAndNeverClip) {
    // The folder is found from the running executable through Linux's /proc, so the working
    // directory does not matter.
    auto folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "content" / "sounds";
    int count = 0;
    for (auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        eng::SoundRecipe recipe;
        eng::ReadJson(eng::Json::Parse(text), recipe, entry.path().filename().string());
        auto clip = AudioClip::FromRecipe(recipe);
        EXPECT_LE(clip->Length(), 1.0f) << entry.path();
        EXPECT_GT(clip->Peak(), 0.05f) << entry.path();  // loud types are played at a high volume
        EXPECT_LT(clip->Peak(), 0.99f) << entry.path();
        ++count;
    }
    // An empty folder would otherwise pass without a single sound being checked.
    EXPECT_GT(count, 0);
}

TEST_F(AudioTest, LoopbackMixFollowsVolumeMasterGainAndPause) {
    ASSERT_TRUE(Audio::OpenLoopback(22050));
    eng::SoundRecipe tone = Tone(2, 0.8f, 5);
    auto* source = eng::Node::Create("speaker")->AddComponent<eng::AudioSource>();
    source->clip = AudioClip::FromRecipe(tone);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Gains glide for a few milliseconds, so each level is read after a settling block.
    auto level = [] {
        // Each call renders 2205 samples, a tenth of a second at this rate, so one level takes 0.2
        // s. The five readings before Stop need at most 1 s, and the 2 s tone outlasts them.
        Audio::Render(2205);
        return Peak(Audio::Render(2205));
    };
    float full = level();
    EXPECT_GT(full, 0.3f);
    EXPECT_LE(full, 0.8f + 1e-3f);
    source->volume = 0.25f;
    // The volume is a plain field on the component, so a frame is stepped before the level is read
    // again.
    Frames(1);
    EXPECT_NEAR(level() / full, 0.25f, 0.02f);
    Audio::SetMasterGain(0.02f);  // quiet sounds stay audible under a low master gain
    // Both gains multiply: 0.25 times 0.02 is 0.005 of the full level.
    EXPECT_NEAR(level() / full, 0.005f, 0.001f);
    Audio::SetMasterGain(1);
    eng::Application::SetPaused(true);
    EXPECT_EQ(level(), 0.0f);
    eng::Application::SetPaused(false);
    EXPECT_NEAR(level() / full, 0.25f, 0.02f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(level(), 0.0f);

    // A short clip ends by itself; a second source mixes in beside the first.
    tone.duration = 0.05f;
    source->clip = AudioClip::FromRecipe(tone);
    source->volume = 1;
    source->Play();
    auto* other = eng::Node::Create("other")->AddComponent<eng::AudioSource>();
    other->clip = source->clip;
    other->Play();
    // One source at volume 1 peaks near `full`, so passing one and a half times that takes both.
    // The 441 samples are 20 ms, well inside the 50 ms clip.
    EXPECT_GT(Peak(Audio::Render(441)), full * 1.5f);
    Audio::Render(22050);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(other->IsPlaying());
}

// A recipe's samples are let go once the device holds them; they read the same afterwards, and a new device
// gets the sound again.
TEST_F(AudioTest, ClipsKeepTheirSoundAfterTheDeviceTookIt) {
    const eng::SoundRecipe tone = Tone(0.5f, 0.6f, 1);
    auto clip = AudioClip::FromRecipe(tone);
    EXPECT_NEAR(clip->Length(), 0.5f, 1.0f / 22050);
    for (int device = 0; device < 2; ++device) {
        ASSERT_TRUE(Audio::OpenLoopback(22050));
        auto* source = eng::Node::Create("speaker")->AddComponent<eng::AudioSource>();
        source->clip = clip;
        source->Play();
        // Lets the gain settle before the peak is read. Both blocks together take 0.15 s of the
        // 0.5 s clip.
        Audio::Render(1102);
        EXPECT_GT(Peak(Audio::Render(2205)), 0.3f) << device;
        // Compared with a fresh synthesis, so samples given back after the upload must match the
        // recipe exactly.
        EXPECT_EQ(clip->Samples(), eng::Synthesise(tone)) << device;
        EXPECT_NEAR(clip->Length(), 0.5f, 1.0f / 22050) << device;
        source->Stop();
    }
}

TEST_F(AudioTest, WithoutADeviceSourcesStillKeepTime) {
    Audio::Close();
    WriteContent("sounds/half.json", R"({"duration": 0.5, "layers": [{"wave": "Sine"}]})");
    WriteContent("speaker.json", R"({"name": "speaker", "components": [{"type": "AudioSource",
        "clip": "sounds/half", "pitch": 2, "playOnAwake": true}]})");
    eng::Node* node = eng::Instantiate("speaker");
    auto* source = node->GetComponent<eng::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->IsPlaying());
    // At pitch 2 the 0.5 s clip lasts 0.25 s, so 0.3 s of frames is enough to end it with nothing
    // rendered.
    Run(0.3f);
    EXPECT_FALSE(source->IsPlaying());  // half a second at double speed
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());  // playing again as it is enabled
    node->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
