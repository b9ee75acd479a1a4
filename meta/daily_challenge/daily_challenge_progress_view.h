#pragma once
// The month's progress bar of the daily puzzle: the bar fills to the share of days won, a floater showing the wins
// rides along it, the days of the month stand at its end, and the milestone gift boxes along it pop in one after
// another.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/game/meta_records.h"

namespace Pellun::Casual::DailyChallenge {

class DailyChallengeProgressView : public eng::Component {
  public:
    eng::Handle<eng::Text> _totalDaysText;
    eng::Handle<eng::Text> _winsText;
    std::vector<eng::Handle<eng::Node>> _giftBoxes;  // placed along the bar
    std::vector<eng::Handle<eng::Text>> _giftBoxTexts;
    eng::Handle<eng::Image> _progressBar;  // filled 0..1
    eng::Handle<eng::Node> _startPosition;
    eng::Handle<eng::Node> _endPosition;
    eng::Handle<eng::Node> _winFloaterTransform;
    ENG_FIELDS(_totalDaysText, _winsText, _giftBoxes, _giftBoxTexts, _progressBar, _startPosition, _endPosition,
               _winFloaterTransform)

    // The days of the month at the bar's end.
    void Initialize(const DailyChallengeProgressViewData& data);
    // The bar fills to the month's share of wins, its floater counting along.
    void TweenProgress(const DailyChallengeProgressViewData& data);
    // The gift boxes pop in one after another.
    void TweenGiftBoxes();
    // Both animations.
    void UpdateProgress(const DailyChallengeProgressViewData& data);

    // "4 WINS", "1 WIN": the count rounded to a whole number.
    static std::string WinsText(float wins);

  private:
    void SetWinsText(float wins);
    void Remember();

    eng::Tween _progressSequence;
    eng::Sequence _giftBoxSequence;
    eng::Sequence _winTextSequence;
    std::vector<eng::Vector3> _giftBoxScales;  // as authored
    bool _remembered = false;
};

}  // namespace Pellun::Casual::DailyChallenge
