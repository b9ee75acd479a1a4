#pragma once
// GL for the render module only: the header, and the context generation that GL objects are checked against.
#include <GLES3/gl3.h>

namespace eng::gl {

// Counts contexts: an object made under an older one is gone and must be made again.
int Epoch();
// Whether a GL context is current on this thread.
bool HasContext();
// Compiles and links a program; throws std::runtime_error with the driver's log on failure.
GLuint MakeProgram(const char* vertex, const char* fragment, const char* name);

}  // namespace eng::gl
