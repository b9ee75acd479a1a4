// The level's feedback: the gameplay camera fitted to the screen's shape and shaken, the heartbeat haptic,
// and the praise banner after merges.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/application.h"
#include "engine/core/random.h"
#include "engine/haptics/haptics.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/config/configs.h"
#include "kit/data/database_json_manager.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_state.h"
#include "match/feedback/appreciation.h"
#include "match/feedback/appreciation_banner_view.h"
#include "match/feedback/camera_controller.h"
#include "match/feedback/heart_beat_controller.h"
#include "tests/kit/kit_fixture.h"

namespace {

using namespace Pellun::Casual::Quorrel;
using PellunKit::Configurations::Configs;

// Both configs start from their default values, not the shipped content, so a test sets the fields
// its expected numbers depend on.
class LevelFeedback : public test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        Configs::ZandrillViewConfigs = std::make_shared<ZandrillViewConfig>();
        Configs::ZandrillGameConfigs = std::make_shared<ZandrillGameConfig>();
    }
    // A gameplay camera as its scene piece makes it, on a screen of this size.
    CameraController* MakeCamera(int width, int height) {
        // The size comes first because the camera is fitted to the screen as its node becomes
        // active, and callers check the result without running a frame.
        eng::Application::Resize(width, height);
        // Building the node detached holds back Awake until Refs is set.
        auto node = eng::Node::CreateDetached("Main Camera");
        node->SetLocalEulerAngles({8, 0, 0});
        auto* camera = node->AddComponent<eng::Camera>();
        auto* refs = node->AddComponent<CameraRefs>();
        refs->Camera = camera;
        auto* controller = node->AddComponent<CameraController>();
        controller->Refs = refs;
        // The raw pointer is taken before the move, which leaves `node` empty.
        eng::Node* live = node.get();
        eng::Node* parent = eng::Node::Create("World");
        parent->AddChild(std::move(node));  // Awake runs as it becomes active
        return live->GetComponent<CameraController>();
    }
};

TEST_F(LevelFeedback, TheVerticalFieldOfViewShowsTheHorizontalOneOnATallScreen) {
    // A portrait 1080 x 1920 screen with 60 degrees across.
    EXPECT_NEAR(CameraController::VerticalFov(60, 1080, 1920), 91.5f, 0.1f);
}

TEST_F(LevelFeedback, TheCameraFitsEachScreenShapeWithinItsRange) {
    Configs::ZandrillViewConfigs->HorizontalFov = 50;
    Configs::ZandrillViewConfigs->CameraFovRange = ValueRange(40, 90);
    struct Case {
        int width, height;
        float fov, adjusted;
    };
    // `adjusted` is where the field of view lies within the range of 40 to 90: (79.30 - 40) / 50 =
    // 0.786. The tall phone would need about 92 degrees, so it stops at 90 and gives 1.
    const Case cases[] = {
        {540, 960, 79.30f, 0.786f},   // a phone
        {1080, 2400, 90.0f, 1.0f},    // a tall phone: clamped at the top of the range
        {768, 1024, 63.74f, 0.475f},  // a tablet
    };
    for (const Case& c : cases) {
        CameraController* controller = MakeCamera(c.width, c.height);
        EXPECT_NEAR(controller->Refs->Camera->fieldOfView, c.fov, 0.05f) << c.width << "x" << c.height;
        EXPECT_NEAR(EventManager::DoFireGetCameraAdjustedValueEvent(), c.adjusted, 0.005f) << c.width;
        // The camera goes with its parent before the next round, so that only one controller
        // answers the event.
        eng::Node::Destroy(controller->GetNode().Parent());
        Frames(1);
    }
    // With no camera left, nobody answers.
    EXPECT_EQ(EventManager::DoFireGetCameraAdjustedValueEvent(), 0.0f);
}

TEST_F(LevelFeedback, AShakeRestartsOnANewOneAndEndsAtTheRestingRotation) {
    Configs::ZandrillViewConfigs->CameraFovRange = ValueRange(40, 70);
    CameraController* controller = MakeCamera(540, 960);
    eng::Node& camera = controller->Refs->Camera->GetNode();
    const eng::Quaternion rest = camera.LocalRotation();
    controller->ShakeCamera(0.15f);  // a rocket
    Run(0.07f);
    // The dot product of two unit quaternions is 1 or -1 when they are the same rotation, hence
    // the absolute value. Anything measurably below 1 means the camera has turned.
    EXPECT_GT(1 - std::abs(glm::dot(camera.LocalRotation(), rest)), 1e-7f);
    // This starts 0.07 s into the first shake, with the camera turned away. If the new shake took
    // that pose as its rest, the camera would stay tilted at the end.
    controller->ShakeCamera(0.2f);  // a bomb right after
    Run(0.3f);
    EXPECT_NEAR(std::abs(glm::dot(camera.LocalRotation(), rest)), 1, 1e-6f);
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(LevelFeedback, TheHeartbeatPlaysThePatternOnceAndOnlyWhileVibrationIsOn) {
    Configs::ZandrillGameConfigs->HeartbeatPattern = {{0.08f, 0.8f}, {0.1f, 0}, {0.12f, 0.5f}};
    HeartBeatController heart;
    // The record is static, so it is emptied for the counts below to start at zero.
    eng::Haptics::ClearRecord();
    heart.PlayHeartBeat();  // vibration is off on a fresh install
    EXPECT_TRUE(eng::Haptics::Record().empty());
    HapticState::SetHapticState(true);
    heart.PlayHeartBeat();
    ASSERT_EQ(eng::Haptics::Record().size(), 1u);
    EXPECT_EQ(eng::Haptics::Record()[0].kind, eng::HapticEvent::Kind::Pattern);
    EXPECT_EQ(eng::Haptics::Record()[0].steps.size(), 3u);
    heart.StopHeartBeat();
    heart.ForceStopHeartBeat();
    // One pattern plus the two stop calls.
    ASSERT_EQ(eng::Haptics::Record().size(), 3u);
    EXPECT_EQ(eng::Haptics::Record()[2].kind, eng::HapticEvent::Kind::StopAll);
}

class Praise : public LevelFeedback {
  protected:
    void SetUp() override {
        LevelFeedback::SetUp();
        // With a single text and a single colour the choice among them is fixed, and the tests can
        // compare exact values.
        Configs::ZandrillViewConfigs->AppreciationBannerTexts = {"great!"};
        Configs::ZandrillViewConfigs->AppreciationBannerColors = {eng::Color(1, 0.85f, 0.3f, 1)};
        eng::Node* root = eng::Node::Create("Praise");
        banner = eng::Node::Create("Banner", root);
        image = banner->AddComponent<eng::Image>();
        text = eng::Node::Create("Text", banner)->AddComponent<eng::Text>();
        view = root->AddComponent<AppreciationBannerView>();
        view->BannerObj = banner;
        view->BannerImage = image;
        view->BannerText = text;
        // The view's references are filled in before this call, which already hides the banner.
        view->Initialize();
    }
    // How many of `merges` merges showed a praise.
    int Praises(int merges, bool forced = false) {
        int shown = 0;
        for (int i = 0; i < merges; ++i) {
            // Without hiding it first, a banner left over from an earlier merge would be counted
            // again.
            view->HideBanner();
            appreciation.AppreciateMove(forced);
            shown += banner->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
    // It is given no pointer to the view; the two meet through the event hub.
    Appreciation appreciation;
    AppreciationBannerView* view = nullptr;
    eng::Node* banner = nullptr;
    eng::Image* image = nullptr;
    eng::Text* text = nullptr;
};

TEST_F(Praise, TheProbabilityDecidesAndAForcedPraiseAlwaysShows) {
    EXPECT_FALSE(banner->ActiveSelf());  // hidden once initialised
    Configs::ZandrillViewConfigs->ProbabilityToShowBannerText = 1;
    EXPECT_EQ(Praises(20), 20);
    Configs::ZandrillViewConfigs->ProbabilityToShowBannerText = 0;
    EXPECT_EQ(Praises(20), 0);
    // The probability is still 0 here, so it is the forced flag alone that shows the banner.
    EXPECT_EQ(Praises(3, true), 3);
    Configs::ZandrillViewConfigs->ProbabilityToShowBannerText = 0.3f;
    // About 400 x 0.3 = 120 are expected with a standard deviation near 9, so limits 40 away on
    // either side leave chance very little room to fail the test.
    int shown = Praises(400);
    EXPECT_GT(shown, 80);
    EXPECT_LT(shown, 160);
    // The configured "great!" is shown in capitals.
    EXPECT_EQ(text->GetText(), "GREAT!");
    EXPECT_EQ(image->GetColor().g, 0.85f);
}

TEST_F(Praise, ASecondPraiseRestartsTheBannerWhichThenLeavesByItself) {
    Configs::ZandrillViewConfigs->ProbabilityToShowBannerText = 1;
    appreciation.AppreciateMove(false);
    Run(0.5f);
    EXPECT_NEAR(banner->LocalScale().x, 1, 0.01f);
    appreciation.AppreciateMove(false);
    EXPECT_LT(banner->LocalScale().x, 0.5f);  // its entrance plays again
    Run(0.5f);
    EXPECT_TRUE(banner->ActiveSelf());
    // Two seconds after the second praise the banner has left without a call to HideBanner.
    Run(1.5f);
    EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(Praise, WithoutABannerOrAnythingToSayNothingShows) {
    Configs::ZandrillViewConfigs->AppreciationBannerTexts.clear();
    // Even a forced praise needs a text; an empty list must not be indexed.
    appreciation.AppreciateMove(true);
    EXPECT_FALSE(banner->ActiveSelf());
    // This is the root node, so the banner, image and text go with it and their pointers must not
    // be used afterwards. That is why only the error count is checked at the end.
    eng::Node::Destroy(&view->GetNode());
    Frames(1);
    // A text is available again, so the missing banner is the only reason left for nothing to
    // show.
    Configs::ZandrillViewConfigs->AppreciationBannerTexts = {"wow!"};
    appreciation.AppreciateMove(true);  // the hub no longer answers with the banner that is gone
    EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
