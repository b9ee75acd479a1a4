/*
 * Keeps the list of enabled outlines: enabling a component appends it, disabling erases it.
 */
#include "engine/render/outline.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<Outline*> outlines;
}

const std::vector<Outline*>& Outline::All() { return outlines; }
void Outline::OnEnable() { outlines.push_back(this); }
void Outline::OnDisable() { std::erase(outlines, this); }

}  // namespace eng
