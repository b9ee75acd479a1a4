/*
 * Only declares the strings; kMeshVertex and kMeshFragment need KIND and LITE defined ahead of
 * them before compiling.
 */
#pragma once
// The renderer's shader sources.

namespace eng::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;
extern const char* const kGradientVertex;
extern const char* const kGradientFragment;

}  // namespace eng::shaders
