/*
 * Checks how sounds are chosen, played and recycled, using a small table and two short clips
 * written by the fixture. The static calls of SoundsController act on the controller in the scene,
 * which plays each sound through a child node with an audio source; the tests read those children
 * to see the clip, volume and pitch. The on/off switches are stored in the database and read when
 * a controller is made, so a test stores them before it calls MakeController. The last test leaves
 * the small table and goes through the real content instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/types.h"
#include "kit/data/database_json_manager.h"
#include "kit/data/database_manager.h"
#include "kit/feedback/sounds_controller.h"
#include "tests/engine/fixture.h"

namespace {

using PellunKit::Database::DatabaseManager;

// A table of two short clips: single clips for two types, lists for the two combo types, nothing for Star.
class SoundsTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
        PellunKit::Database::DatabaseJsonManager::Reset();
        // Static, so a multiplier set by one test would otherwise carry over into the next.
        SoundsController::VolumeMultiplier = 1;
        WriteContent("sounds/short.json", R"({"duration": 0.1, "sampleRate": 8000, "layers": [{"gain": 0.5}]})");
        WriteContent("sounds/long.json", R"({"duration": 0.3, "sampleRate": 8000, "layers": [{"gain": 0.5}]})");
        // ButtonClick is listed twice on purpose: the first entry, the short clip, must win. The
        // combo lists hold two clips, so index 1 is the last.
        WriteContent("Sounds.json", R"({
            "m_SoundEffectArray": [{"type": "ButtonClick", "clip": "sounds/short"},
                                   {"type": "PropSelect", "clip": "sounds/long"},
                                   {"type": "ButtonClick", "clip": "sounds/long"}],
            "m_MultiSoundEffectArray": [{"type": "PropsMerge", "clip": ["sounds/short", "sounds/long"]},
                                        {"type": "Explosion", "clip": ["sounds/short", "sounds/long"]}]})");
        // Held for the whole test so that the clip on a source can be compared with these by
        // pointer.
        _short = eng::Assets::Load<eng::AudioClip>("sounds/short");
        _long = eng::Assets::Load<eng::AudioClip>("sounds/long");
    }
    SoundsController* MakeController() { return eng::Node::Create("Sounds")->AddComponent<SoundsController>(); }
    // The controller's one-shot sources, in the order they were made.
    static std::vector<eng::AudioSource*> Sources(SoundsController* c) {
        // back() of this list is the newest source, not the last one played: a reused source keeps
        // its old place.
        std::vector<eng::AudioSource*> out;
        for (size_t i = 0; i < c->GetNode().ChildCount(); ++i) {
            eng::Node* child = c->GetNode().Child(i);
            EXPECT_EQ(child->Name(), "OneShotAudio");
            out.push_back(child->GetComponent<eng::AudioSource>());
        }
        return out;
    }
    std::shared_ptr<eng::AudioClip> _short, _long;
};

TEST_F(SoundsTest, SavedSwitchReadsOnOnlyForOne) {
    struct Case {
        int stored;  // -1: nothing stored
        bool on;
    };
    for (Case c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        for (const std::string& key : {SoundsController::kEffectsKey, SoundsController::kMusicKey}) {
            // Earlier rounds leave a value behind, so the case with nothing stored has to remove
            // the key.
            if (c.stored < 0)
                DatabaseManager::RemoveKey(key);
            else
                DatabaseManager::SetInt(key, c.stored);
        }
        // Made only after the keys are set, because it takes its switches from them.
        SoundsController* sounds = MakeController();
        EXPECT_EQ(sounds->SoundEffects, c.on) << c.stored;
        EXPECT_EQ(sounds->BackgroundMusic, c.on) << c.stored;
        EXPECT_EQ(SoundsController::Instance(), sounds);
        // The old controller must be gone before the next round, where Instance() has to be the
        // new one.
        eng::Node::Destroy(&sounds->GetNode());
        Frames(1);
    }
}

TEST_F(SoundsTest, EffectsOffPlaySilentlyAndMissingClipsAreErrorsOnlyWhenOn) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local list, so it is taken off again before the test can
    // return, ahead of the first ASSERT.
    eng::log::SetSink([&](eng::LogLevel, const std::string& line) { lines.push_back(line); });
    DatabaseManager::SetInt(SoundsController::kEffectsKey, 0);
    SoundsController* sounds = MakeController();
    SoundsController::PlaySound(SoundType::Star);  // no clip in the table
    SoundsController::PlaySound(SoundType::ButtonClick);
    SoundsController::PlayMultiSound(SoundType::PropsMerge, 1, true);
    SoundsController::PlayDelayedSound(SoundType::ButtonClick, 0.1f);
    // Runs past the 0.1 s delay, so the delayed sound has had its chance to play.
    Run(0.2f);
    EXPECT_TRUE(Sources(sounds).empty());
    EXPECT_TRUE(lines.empty());

    SoundsController::SetSoundState(true);
    SoundsController::PlaySound(SoundType::Star);
    SoundsController::PlayMultiSound(SoundType::Star);        // no list either
    SoundsController::PlaySound(static_cast<SoundType>(99));  // outside the table
    eng::log::SetSink(nullptr);
    // One error for each of the three calls above: no single clip, no list, and a type outside the
    // table. With effects off, the same missing Star clip logged nothing.
    EXPECT_EQ(NewErrors(), 3);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("AudioClip is null"), std::string::npos) << lines[0];
    EXPECT_TRUE(Sources(sounds).empty());
    // These errors were expected, so they are cleared from the count.
    eng::log::ResetErrorCount();
}

TEST_F(SoundsTest, ClipVolumeAndPitchFollowTypeAndCombo) {
    MakeController();
    struct Case {
        const char* what;
        std::function<void()> play;
        std::shared_ptr<eng::AudioClip> clip;
        float volume, pitch;
    };
    // A combo picks the clip at its index, held within the list: 5 gives the last clip, -1 the
    // first. Pitch goes by the full combo, not the held index, at 0.1 a step: PropsMerge gives 1 +
    // 5 * 0.1 = 1.5, Explosion 0.9 + 3 * 0.1 = 1.2. With the last argument false the pitch stays
    // at its base.
    const Case cases[] = {
        {"first entry of its type", [] { SoundsController::PlaySound(SoundType::ButtonClick); }, _short, 0.075f, 1},
        {"combo in the list", [] { SoundsController::PlayMultiSound(SoundType::PropsMerge, 0, false); }, _short, 0.075f,
         1},
        {"combo past the list", [] { SoundsController::PlayMultiSound(SoundType::PropsMerge, 5, false); }, _long,
         0.075f, 1},
        {"pitch rises with the full combo", [] { SoundsController::PlayMultiSound(SoundType::PropsMerge, 5, true); },
         _long, 0.075f, 1.5f},
        {"explosion starts lower", [] { SoundsController::PlayMultiSound(SoundType::Explosion, 3, true); }, _long,
         0.05f, 1.2f},
        {"a negative combo takes the first clip",
         [] { SoundsController::PlayMultiSound(SoundType::Explosion, -1, false); }, _short, 0.05f, 0.9f},
    };
    for (const Case& c : cases) {
        SoundsController* sounds = SoundsController::Instance();
        // No time passes between the cases, so no source comes back for reuse. Each play must add
        // exactly one, and back() is the one it added.
        size_t before = Sources(sounds).size();
        c.play();
        auto sources = Sources(sounds);
        ASSERT_EQ(sources.size(), before + 1) << c.what;
        EXPECT_EQ(sources.back()->clip, c.clip) << c.what;
        EXPECT_FLOAT_EQ(sources.back()->volume, c.volume) << c.what;
        EXPECT_FLOAT_EQ(sources.back()->pitch, c.pitch) << c.what;
        EXPECT_TRUE(sources.back()->IsPlaying()) << c.what;
        EXPECT_FALSE(sources.back()->loop) << c.what;
    }

    // A picked prop varies around 1; the multiplier scales every volume.
    SoundsController::SetSoundMutiplier(2);
    float low = 2, high = 0;
    for (int i = 0; i < 40; ++i) {
        SoundsController::PlaySound(SoundType::PropSelect);
        auto* s = Sources(SoundsController::Instance()).back();
        // The base volume of 0.075 times the multiplier of 2.
        EXPECT_FLOAT_EQ(s->volume, 0.15f);
        low = std::min(low, s->pitch), high = std::max(high, s->pitch);
    }
    EXPECT_GE(low, 0.9f);
    EXPECT_LE(high, 1.1f);
    // A fixed pitch would pass both range checks, so the forty plays must also differ by more than
    // half of the 0.2 wide range.
    EXPECT_GT(high - low, 0.1f);
}

TEST_F(SoundsTest, SourcesComeBackAfterTheirClipAndAreReused) {
    SoundsController* sounds = MakeController();
    SoundsController::PlaySound(SoundType::ButtonClick);
    SoundsController::PlaySound(SoundType::PropSelect);
    auto first = Sources(sounds);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0], first[1]);

    // The short one is back 0.5 s after its end; the long one is still out, so a new play takes the short one.
    Run(0.7f);
    // The short clip ends at 0.1 s and its source is back at about 0.6 s, the long one's only at
    // about 0.8 s. A source that has come back has no clip, which is how the test tells it from
    // one still out.
    EXPECT_EQ(first[0]->clip, nullptr);
    EXPECT_EQ(first[1]->clip, _long);
    SoundsController::PlaySound(SoundType::ButtonClick);
    EXPECT_EQ(Sources(sounds).size(), 2u);
    // The count stayed at two and the first source has a clip again, so it was reused rather than
    // a new one made.
    EXPECT_EQ(first[0]->clip, _short);

    Run(0.7f);
    // 1.4 s after the start both sources are back.
    for (auto* s : first) EXPECT_EQ(s->clip, nullptr);
    SoundsController::PlaySound(SoundType::ButtonClick);
    SoundsController::PlaySound(SoundType::ButtonClick);
    EXPECT_EQ(Sources(sounds).size(), 2u);
    for (auto* s : first) EXPECT_TRUE(s->IsPlaying());
    // Both sources are taken now, so a third has to be made.
    SoundsController::PlaySound(SoundType::ButtonClick);
    EXPECT_EQ(Sources(sounds).size(), 3u);
}

TEST_F(SoundsTest, DelayedSoundWaitsAndDiesWithItsController) {
    SoundsController* sounds = MakeController();
    SoundsController::PlayDelayedSound(SoundType::ButtonClick, 0.4f);
    Run(0.3f);
    EXPECT_TRUE(Sources(sounds).empty());
    Run(0.2f);
    // At 0.5 s the sound has started, and its source is still out, so its clip can be read.
    ASSERT_EQ(Sources(sounds).size(), 1u);
    EXPECT_EQ(Sources(sounds)[0]->clip, _short);

    // The controller is destroyed while this sound is still waiting. The run goes past its 0.2 s,
    // so a delayed call that outlived the controller would show up as an error.
    SoundsController::PlayDelayedSound(SoundType::ButtonClick, 0.2f);
    eng::Node::Destroy(&sounds->GetNode());
    Run(0.5f);
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(SoundsTest, SetSoundStateSetsAndSavesBothSwitches) {
    SoundsController* sounds = MakeController();
    SoundsController::SetSoundState(false);
    EXPECT_FALSE(sounds->SoundEffects);
    EXPECT_FALSE(sounds->BackgroundMusic);
    EXPECT_EQ(DatabaseManager::GetInt(SoundsController::kEffectsKey, -1), 0);
    EXPECT_EQ(DatabaseManager::GetInt(SoundsController::kMusicKey, -1), 0);
    // The change takes effect on the living controller at once, not only on the next one made.
    SoundsController::PlaySound(SoundType::ButtonClick);
    EXPECT_TRUE(Sources(sounds).empty());

    // With no controller in the scene the choice is still kept for the next one.
    eng::Node::Destroy(&sounds->GetNode());
    Frames(1);
    SoundsController::SetSoundState(true);
    // These can only come from the call above, since 0 was stored before it.
    EXPECT_EQ(DatabaseManager::GetInt(SoundsController::kEffectsKey, -1), 1);
    EXPECT_EQ(DatabaseManager::GetInt(SoundsController::kMusicKey, -1), 1);
    EXPECT_TRUE(MakeController()->SoundEffects);
}

TEST_F(SoundsTest, TheShippedTableHasAPlayableClipForEverySound) {
    // Replaces the fixture's content root with the content folder beside the test binary. This has
    // to come before the controller is made, so that it works from the real table.
    eng::Assets::SetRoot((std::filesystem::canonical("/proc/self/exe").parent_path() / "content").string());
    SoundsController* c = MakeController();
    for (int i = 0; i < kSoundTypeCount; ++i) {
        auto sound = static_cast<SoundType>(i);
        SCOPED_TRACE(eng::EnumName(sound));
        auto clip = c->GetSoundClip(sound);
        // A combo type may have a list and no single clip, so the first clip of its list counts
        // too.
        if (!clip) clip = c->GetMultiSoundClip(sound, 0);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0);
        EXPECT_GT(clip->Peak(), 0);  // audible
    }
}

}  // namespace
