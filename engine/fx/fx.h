#pragma once
// Particles and animators: the loader of animator controllers and the frame steps of both.
namespace eng {

class Fx {
  public:
    // Registers the controller loader and hooks animators, then particles, into Phase::LateUpdate.
    static void Install();
};

}  // namespace eng
