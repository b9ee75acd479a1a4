#pragma once
// The debug panel of a developer build, on a canvas of its own above the game for the whole run. Fifteen taps on
// the hidden button in the screen's top-left corner show or hide it. Its reset wipes the whole save and starts
// the game again from the loading scene, as a first launch; its meta-file button opens the A/B-test panel.
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

class DebugUI : public eng::Component {
  public:
    // Taps on the hidden button that show or hide the panel.
    static constexpr int kTaps = 15;

    eng::Handle<eng::Node> DebugPanel;
    eng::Handle<eng::Node> MetaFileDebugPanel;
    eng::Handle<eng::Button> _debugButton;
    eng::Handle<eng::Button> _resetButton;
    eng::Handle<eng::Button> _metaFileDebuggerButton;
    eng::Handle<eng::Button> _closeButton;
    ENG_FIELDS(DebugPanel, MetaFileDebugPanel, _debugButton, _resetButton, _metaFileDebuggerButton, _closeButton)

    // The panel of the run, or nullptr.
    static DebugUI* Instance() { return _instance.Get(); }

    void Awake() override;
    void Start() override;

    // One tap on the hidden button; the fifteenth in a row shows or hides the panel.
    void DebugButtonClicked();
    // Swaps the debug panel for the meta-file panel.
    void MetaFileDebuggerButtonClicked();
    // Deletes the whole save, hides the panel and starts the game again.
    void ResetButtonClicked();
    // Unloads every scene, stops every tween, empties the hub and loads the loading scene again.
    static void ReloadGame();
    // Deletes every saved value, and with them the kit's plain copy of them, which would otherwise outlive a
    // reload and hand the old values on.
    static void WipeSave();
    // Every hub field loses its listeners and answerers.
    static void ClearStaticEvents();

  private:
    eng::Routine ReloadRoutine();

    static inline eng::Handle<DebugUI> _instance;
    int counter = 0;
};
