#pragma once
// How the game starts: the settings it asks of the engine and the first scene. The game and the driver
// both start through here, so they run the same application.
#include <string>

#include "engine/app/application.h"

namespace quorrel {

// The engine settings the game runs with, before command-line choices.
eng::AppConfig DefaultConfig();
// Registers the game's types and scenes and loads the first scene. Call after Application::Init.
// False, with one sentence in `error`, when the game's content is missing or damaged. With `scene`, the game type of
// that name is played by itself instead, without the loading scene and the menus. `checkData` false leaves the meta
// data file unread, for the content check, which names every slip in it by itself.
bool Boot(std::string& error, const std::string& scene = "", bool checkData = true);
// Parses "WxH" (such as 540x960); false when the text is no size.
bool ParseSize(const std::string& text, int& width, int& height);

}  // namespace quorrel
