// A sample screen drawn offscreen with software GL, to look at: a framed popup with a title ribbon, a toggle
// and two buttons, over a dimmed background, with a toy standing in the frame.
#include <gtest/gtest.h>

#include <iostream>

#include "engine/app/application.h"
#include "engine/app/systems.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/fixture.h"

using namespace eng;

namespace {

// Paths such as Frame/Ok/Face start below the canvas, the same form the test gives to
// canvas->Find, so a renamed node needs its paths changed. A size on a stretched rect is added to
// the parent's: Inner is 920 - 44 by 1060 - 44, which leaves a 22-unit purple border. The Sound
// label is 720 - 260 = 460 wide and shifted 130 left, so it begins at the row's left edge and
// leaves room for the switch. A button face is 16 shorter than its plate and raised 8, so the
// darker plate shows below it.
const char* const kPopup = R"({
  "name": "Canvas",
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
  "children": [
    {"name": "Dim", "rect": {"stretch": true},
     "components": [{"type": "Image", "color": "#101436a0"}]},
    {"name": "Frame", "rect": {"size": [920, 1060], "pos": [0, -20]},
     "components": [{"type": "Image", "sprite": "sprites/ui/rounded", "imageType": "Sliced", "color": "#4a2f8c"}],
     "children": [
      {"name": "Inner", "rect": {"stretch": true, "size": [-44, -44]},
       "components": [{"type": "Image", "sprite": "sprites/ui/rounded", "imageType": "Sliced", "color": "#fff1d2"}]},
      {"name": "Ribbon", "rect": {"anchor": [0.5, 1], "size": [820, 200], "pos": [0, 10]},
       "components": [{"type": "Image", "sprite": "sprites/ui/ribbon", "imageType": "Sliced", "color": "#ff4f7b"}],
       "children": [
        {"name": "Title", "rect": {"stretch": true, "size": [-200, -40], "pos": [0, 16]},
         "components": [{"type": "Text", "text": "SETTINGS", "font": "fonts/CherryBomb-Regular", "fontSize": 86,
                         "outlineWidth": 5, "outlineColor": "#7a1535", "bestFit": true, "maxSize": 86}]}]},
      {"name": "Toy", "position": [0, 170, -60], "scale": 150, "rotation": [-20, 25, 0],
       "components": [{"type": "MeshRenderer", "model": "models/toys/duck"}]},
      {"name": "SoundRow", "rect": {"size": [720, 140], "pos": [0, -80]},
       "children": [
        {"name": "Label", "rect": {"stretch": true, "size": [-260, 0], "pos": [-130, 0]},
         "components": [{"type": "Text", "text": "Sound", "fontSize": 70, "alignment": "MiddleLeft",
                         "color": "#5b3a1e"}]},
        {"name": "Switch", "rect": {"anchor": [1, 0.5], "pivot": [1, 0.5], "size": [220, 110]},
         "components": [{"type": "Image", "sprite": "sprites/ui/rounded", "imageType": "Sliced", "color": "#b9ad9a"},
                        {"type": "Toggle", "isOn": true, "graphic": "Frame/SoundRow/Switch/On"}],
         "children": [
          {"name": "KnobOff", "rect": {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [96, 96], "pos": [7, 0]},
           "components": [{"type": "Image", "sprite": "sprites/ui/knob"}]},
          {"name": "On", "rect": {"stretch": true},
           "components": [{"type": "Image", "sprite": "sprites/ui/rounded", "imageType": "Sliced", "color": "#43c94f"}],
           "children": [
            {"name": "Knob", "rect": {"anchor": [1, 0.5], "pivot": [1, 0.5], "size": [96, 96], "pos": [-7, 0]},
             "components": [{"type": "Image", "sprite": "sprites/ui/knob"}]}]}]}]},
      {"name": "Close", "rect": {"anchor": [0.5, 0], "size": [360, 160], "pos": [-200, 150]},
       "components": [{"type": "Image", "sprite": "sprites/ui/rounded", "imageType": "Sliced", "color": "#b4541a"},
                      {"type": "Button", "face": "Frame/Close/Face"}],
       "children": [
        {"name": "Face", "rect": {"stretch": true, "size": [0, -16], "pos": [0, 8]},
         "components": [{"type": "Image", "sprite": "sprites/ui/face", "imageType": "Sliced", "color": "#ff9a3c"}],
         "children": [
          {"name": "Label", "rect": {"stretch": true},
           "components": [{"type": "Text", "text": "Close", "font": "fonts/CherryBomb-Regular", "fontSize": 64,
                           "outlineWidth": 4, "outlineColor": "#8a3a0c"}]}]}]},
      {"name": "Ok", "rect": {"anchor": [0.5, 0], "size": [360, 160], "pos": [200, 150]},
       "components": [{"type": "Image", "sprite": "sprites/ui/rounded", "imageType": "Sliced", "color": "#2a8a34"},
                      {"type": "Button", "face": "Frame/Ok/Face"}],
       "children": [
        {"name": "Face", "rect": {"stretch": true, "size": [0, -16], "pos": [0, 8]},
         "components": [{"type": "Image", "sprite": "sprites/ui/face", "imageType": "Sliced", "color": "#5fd35a"}],
         "children": [
          {"name": "Label", "rect": {"stretch": true},
           "components": [{"type": "Text", "text": "OK ∞", "font": "fonts/CherryBomb-Regular", "fontSize": 64,
                           "outlineWidth": 4, "outlineColor": "#1d5e22"}]}]}]}]}]
})";

// The checks cover the widgets' state and that both files are written; nothing compares pixels, so
// a change in looks passes and has to be judged from the pictures.
TEST(UiPicture, SamplePopup) {
    AppConfig c;
    c.offscreen = true;
    c.virtualClock = true;
    c.seed = 7;
    // The data folder is removed at the end, while the pictures folder stays so that the files can
    // be opened after the run.
    auto data = test::TempFolder("ui-data"), pictures = test::TempFolder("ui-pictures");
    c.dataDir = data.string();
    std::string error;
    ASSERT_TRUE(Application::Init(c, error)) << error;
    Node* eye = Node::Create("UICamera");
    eye->SetPosition({0, 0, -100});
    auto* cam = eye->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    cam->background = {0.24f, 0.55f, 0.96f, 1};
    cam->backgroundBottom = {0.15f, 0.17f, 0.52f, 1};
    Template t;
    t.file = "popup";
    t.json = Json::Parse(kPopup);
    Node* canvas = Instantiate(t);
    ASSERT_NE(canvas, nullptr);
    // The template cannot refer to a camera made in code, so the two are joined here, before the
    // first frame is stepped.
    canvas->GetComponent<Canvas>()->camera = eye;
    // The second argument is true just for the steps that a screenshot follows, here and in the
    // loop below.
    Application::Step(1.0f / 60, true);
    auto file = (pictures / "popup.png").string();
    EXPECT_TRUE(Application::SaveScreenshot(file));
    std::cout << "picture in " << file << "\n";
    auto* ok = canvas->Find("Frame/Ok")->GetComponent<Button>();
    EXPECT_TRUE(ok->IsInteractable());

    // The second picture: OK held down, Close unavailable, the switch off.
    canvas->Find("Frame/Close")->GetComponent<Button>()->SetInteractable(false);
    // The toggle's graphic is the On node, whose green track and right-hand knob lie over the grey
    // track and KnobOff. Turned off, the switch shows those two instead.
    canvas->Find("Frame/SoundRow/Switch")->GetComponent<Toggle>()->SetIsOn(false);
    // The OK button's position goes from world to screen coordinates, because the mouse input
    // below takes a screen point.
    Vector3 at = cam->WorldToScreenPoint(ok->GetNode().Position());
    // The press is sent by a system, so it arrives inside the step rather than between steps, and
    // is repeated so that the button stays held. The lambda copies the point, since it runs later,
    // from within Application::Step.
    Systems::Add(Phase::Physics, "test.hold", [at] { Input::MouseButton(0, true, {at.x, at.y}); });
    // Ten steps of 1/60 second, about 0.17 seconds in all, give the press time to reach the button
    // and its look time to change. Only the last, i == 9, passes true.
    for (int i = 0; i < 10; ++i) Application::Step(1.0f / 60, i == 9);
    EXPECT_TRUE(ok->IsPressed());
    EXPECT_TRUE(Application::SaveScreenshot((pictures / "popup-pressed.png").string()));
    // The application is shut down before its data folder is deleted, so the folder does not
    // vanish while it is still in use.
    Application::Shutdown();
    std::filesystem::remove_all(data);
}

}  // namespace
