#pragma once
// Particles and animators: the loader of animator controllers and the frame steps of both.
namespace eng {

// Registers the controller loader and hooks animators and then particles into Phase::LateUpdate.
void InstallFx();

}  // namespace eng
