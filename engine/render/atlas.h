#pragma once
// Atlas pages: small sprites copied into shared textures as they load, so that a screen of icons, buttons and
// frames draws from a few textures and the sprite batch can join their quads into a few draw calls. A page lives
// while a sprite on it does. Internal to the render module.
#include <string>

#include "engine/render/draw2d.h"

namespace eng {

// Copies an RGBA image (`width` by `height`, rows from the bottom) into a page of `group` and points `sprite`'s
// texture and UV rectangle at its place there. False when the image is too large for a page; the sprite is then left
// as it was.
bool PackIntoAtlas(Sprite& sprite, const uint8_t* rgba, int width, int height, const std::string& group);

}  // namespace eng
