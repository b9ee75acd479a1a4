#pragma once
// The teaser of the daily puzzle: a showcase object turning beside a header, and a button that starts today's
// puzzle. On the home screen it shows today's puzzle until it is solved (nothing while the puzzle is locked); on the
// pre-level screen of a daily level it shows the puzzle being played. The showcase cycles with the rows: row k shows
// entry k - 1 of the configured showcases, round again after the last.
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Pellun::Casual::DailyChallenge {

class DailyChallengeMenuView : public eng::Component {
  public:
    eng::Handle<eng::Node> _dailyChallengeMenuObject;  // the teaser; hidden as authored
    eng::Handle<eng::Button> _dailyChallengeButton;
    eng::Handle<eng::Text> _headerText;
    ENG_FIELDS(_dailyChallengeMenuObject, _dailyChallengeButton, _headerText)

    // Attaches the button.
    void Initialize();
    // `forceShow`: the daily level being played; otherwise today's puzzle, when unlocked and not yet solved.
    void Show(bool forceShow);
    void Hide();
    // Starts today's puzzle.
    void OnChallengeButtonClicked();

    // The showcase entry of row `rowId` among `entries`.
    static int ShowcaseOf(int rowId, int entries);

  private:
    bool _buttonAttached = false;
};

}  // namespace Pellun::Casual::DailyChallenge
