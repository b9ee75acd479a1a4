#include "app/debug/hidden_debug_button.h"

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "kit/config/configs.h"

using PellunKit::Configurations::Configs;

bool HiddenDebugButton::IsDebugOn() { return Configs::GameConfigs && Configs::GameConfigs->Debug; }

void HiddenDebugButton::OnEnable() { Follow(); }

// The switch is read every frame: the configuration is loaded anew at each start of the game.
void HiddenDebugButton::Update() { Follow(); }

void HiddenDebugButton::Follow() {
    if (auto* graphic = GetNode().GetComponent<eng::Graphic>()) graphic->raycastTarget = IsDebugOn();
}
