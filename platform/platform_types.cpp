#include "platform/platform_types.h"

#include "engine/scene/types.h"
#include "platform/ads/test_ad_card.h"
#include "platform/front_canvas.h"
#include "platform/local_popup.h"
#include "platform/store/test_purchase_sheet.h"

void RegisterPlatformTypes() {
    using namespace Pellun::Platform;
    // One line per component type; each service adds its own here.
    eng::Types::Register<TestAdCard>("TestAdCard");
    eng::Types::Register<LocalPopup>("LocalPopup");
    eng::Types::Register<TestPurchaseSheet>("TestPurchaseSheet");
    eng::Types::Register<FrontCanvas>("FrontCanvas");
}
