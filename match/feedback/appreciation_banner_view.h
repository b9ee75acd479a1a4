#pragma once
// The praise banner of the HUD. Each praise switches the banner off and on again, so its entrance plays anew
// even when the last one has not finished; the banner hides itself when its show is over.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/events/event_records.h"

namespace Pellun::Casual::Quorrel {

class AppreciationBannerView : public eng::Component {
  public:
    eng::Handle<eng::Node> BannerObj;
    eng::Handle<eng::Image> BannerImage;
    eng::Handle<eng::Text> BannerText;
    float ShowSeconds = 1.1f;  // on screen before it leaves
    ENG_FIELDS(BannerObj, BannerImage, BannerText, ShowSeconds)

    // Answers the banner query from now on and hides the banner.
    void Initialize();
    // Shows `text` in capitals on a banner of `color`.
    void ShowBanner(const std::string& text, const eng::Color& color);
    void HideBanner();
    // Switches the banner object; its show calls it to leave.
    void SetBannerState(bool state);
    PellunKit::Events::GetAppreciationBannerEventData GetAppreciationBannerView() {
        return _appreciationBannerEventData;
    }

    void OnDestroy() override;

  private:
    void PlayShow();

    PellunKit::Events::GetAppreciationBannerEventData _appreciationBannerEventData;
    bool _answering = false;
};

}  // namespace Pellun::Casual::Quorrel
