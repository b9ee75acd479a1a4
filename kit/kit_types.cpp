/*
 * Gives the engine a text name for each kit component and has two kinds of data asset register
 * their loaders. A Register call ties a C++ type to the string that scene and screen data uses for
 * it, so the call must run before data naming that type is loaded. The string leaves out the
 * namespace: Pellun::Casual::UI::FadeView is plain "FadeView". It must therefore be unique across
 * namespaces, and it must stay as it is when a class moves or is renamed, or existing data no
 * longer matches.
 */
#include "kit/kit_types.h"

#include "engine/scene/types.h"
#include "kit/data/currency_controller.h"
#include "kit/data/social_adapter.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/settings_view.h"
#include "kit/feedback/sounds_controller.h"
#include "kit/performance/performance_optimization.h"
#include "kit/ui/button_pressed.h"
#include "kit/ui/button_style.h"
#include "kit/ui/button_theme_controller.h"
#include "kit/ui/curve_text_mesh.h"
#include "kit/ui/fade_view.h"
#include "kit/ui/floater.h"
#include "kit/ui/nested_scroll_rect.h"
#include "kit/ui/popup_bubble.h"
#include "kit/ui/switch_toggle.h"
#include "kit/ui/ui_view_controller.h"
#include "kit/util/pool_manager.h"

namespace PellunKit {

void RegisterKitTypes() {
    // One line per type; each feature adds its own here.
    eng::Types::Register<Social::SocialAdapter>("SocialAdapter");
    eng::Types::Register<ResourcePool::PoolManager>("PoolManager");
    eng::Types::Register<UIView::UIViewRefs>("UIViewRefs");
    eng::Types::Register<UIView::UIViewController>("UIViewController");
    eng::Types::Register<Pellun::Casual::UI::FadeView>("FadeView");
    eng::Types::Register<NestedScrollRect>("NestedScrollRect");
    eng::Types::Register<Floater>("Floater");
    eng::Types::Register<Korvane::GamePeformance::PerformanceOptimization>("PerformanceOptimization");
    eng::Types::Register<FloaterController>("FloaterController");
    eng::Types::Register<PopupBubble>("PopupBubble");
    eng::Types::Register<ButtonPressed>("ButtonPressed");
    eng::Types::Register<Pellun::Casual::UI::Utilities::ButtonThemeController>("ButtonThemeController");
    eng::Types::Register<UI::CurveTextMesh>("CurveTextMesh");
    eng::Types::Register<Pellun::Casual::UI::Utilities::ButtonStyle>("ButtonStyle");
    eng::Types::Register<SwitchToggle>("SwitchToggle");
    eng::Types::Register<SoundsController>("SoundsController");
    // A screen's template carries both the screen and the holder of its widget references, so the
    // pair needs two names.
    eng::Types::Register<SettingsViewRefs>("SettingsViewRefs");
    eng::Types::Register<SettingsView>("SettingsView");
    // Data assets that other data names by path.
    SoundsData::RegisterLoader();
    HapticPatternPreset::RegisterLoader();
    // Each currency manager is a type of its own, so one line cannot cover them all.
    eng::Types::Register<CashCurrencyManager>("CashCurrencyManager");
    eng::Types::Register<StarsCurrencyManager>("StarsCurrencyManager");
    eng::Types::Register<BankCashCurrencyManager>("BankCashCurrencyManager");
}

}  // namespace PellunKit
