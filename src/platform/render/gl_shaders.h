#pragma once
// GLSL sources of the GL backend and the helper that links them.

#include <string>

#include <epoxy/gl.h>

namespace busline::render::gl {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSmoothVertex;
extern const char* const kSmoothFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

// What a build of the mesh fragment shader draws: lamps (up to that many;
// 0 for the sun alone), the sun's shadow map with 1 or 4 samples a pixel (0
// for none), rain on the ground.
struct MeshVariant {
  int lamps = 0;
  int shadowSamples = 0;
  bool wet = false;
};
std::string meshFragmentDefines(const MeshVariant& variant);

// The source with `defines` ("#define NAME VALUE" lines) after its #version line.
std::string withDefines(const char* source, const std::string& defines);

// Compiles and links; 0 and a message in `error` on failure.
GLuint buildProgram(const char* name, const char* vertex, const char* fragment, std::string* error);

}  // namespace busline::render::gl
