#pragma once
// The magnet's toggle: pulls a few kinds of toys into the tray when the level starts.
#include "level_features/boosters/menu/base_menu_level_boost_view.h"

class MagnetBoostView : public BaseMenuLevelBoostView {
  public:
    using BaseMenuLevelBoostView::BaseMenuLevelBoostView;
};
