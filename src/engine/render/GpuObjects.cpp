/*
 * Makes and deletes the driver's names, each marked with the number of the context it was made in,
 * so that a name from an ended context is never deleted in a later one.
 */
#include "engine/render/GpuObjects.h"

#include <GLES3/gl3.h>

#include <array>

namespace mt {
namespace {

int currentContext = 0;

}  // namespace

GpuName::GpuName(Kind kind) : kind_(kind), context_(currentContext) {
  if (kind == program) {
    name_ = glCreateProgram();
    return;
  }
  // In the order of GpuName::Kind, which is the index; program comes last and is handled above.
  constexpr std::array generate{glGenTextures, glGenBuffers, glGenVertexArrays, glGenFramebuffers,
                                glGenRenderbuffers};
  generate[kind](1, &name_);
}

GpuName::~GpuName() {
  if (!valid()) return;
  if (kind_ == program) {
    glDeleteProgram(name_);
    return;
  }
  constexpr std::array release{glDeleteTextures, glDeleteBuffers, glDeleteVertexArrays, glDeleteFramebuffers,
                               glDeleteRenderbuffers};
  release[kind_](1, &name_);
}

bool GpuName::valid() const { return context_ == currentContext; }

void GpuName::forgetAll() { ++currentContext; }

}  // namespace mt
