/*
 * Holds the GLSL sources for the mesh, shadow, sprite, sky, edge-smoothing and overlay passes, and
 * the helpers that turn a vertex and fragment pair into a linked GL program. A mesh variant
 * becomes a block of #define lines, which is spliced into a source after its #version line, and
 * the finished text is then compiled and linked. The sources use fixed attribute locations, so
 * vertex layouts must match those numbers, while uniforms are known by name. Building needs a
 * current GL context; failures come back as program 0 with a message in the optional error string.
 */
#include "platform/render/gl_shaders.h"

#include <vector>

namespace busline::render::gl {

// Instance attributes: model matrix in 3..6, colour 7, params 8 (x tiling in
// metres, y unlit). Normals go through the inverse scale so that stretched
// boxes keep true normals; with tiling, texture coordinates come from the
// scaled object-space position on the face's own plane, so a texture keeps its
// size in metres whatever the size of the box and starts at the box's corner
// (a road's picture lines up with the road's edges).
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColour;
layout(location = 8) in vec4 iParams;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
out vec4 vShadow;
flat out float vUnlit;
void main() {
  vec3 scale2 = vec3(dot(iModel[0].xyz, iModel[0].xyz), dot(iModel[1].xyz, iModel[1].xyz), dot(iModel[2].xyz, iModel[2].xyz));
  vec4 world = iModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(iModel) * (aNormal / max(scale2, vec3(1e-8)));
  if (iParams.x > 0.0) {
    vec3 p = (aPosition + 0.5) * sqrt(scale2);  // metres from the shape's corner
    vec3 n = abs(aNormal);
    vec2 planar = (n.y >= n.x && n.y >= n.z) ? p.xz : (n.x >= n.z ? vec2(p.z, -p.y) : vec2(p.x, -p.y));
    vUv = planar / iParams.x;
  } else {
    vUv = aUv;
  }
  vColour = iColour;
  vUnlit = iParams.y;
  vShadow = uShadowMatrix * world;
  gl_Position = uViewProjection * world;
}
)";

// Built in variants (see meshFragmentDefines): a CPU renderer runs every
// branch of a shader whatever the uniforms say, so what a frame does not show
// (rain, shadows, lamps) is left out of the build it draws with.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
in vec4 vShadow;
flat in float vUnlit;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColour;
uniform vec3 uFog;  // start, end, on
uniform vec4 uWet;  // the sky a wet surface mirrors, and how wet (0 dry)
out vec4 fragColour;
#ifdef LAMPS
// Lamps near the camera (the night's street lights and headlights): each
// fades to nothing at its range; a spot light only within its cone, softened
// at the edge. Faces turned away still catch a little, as light bounces off
// the road.
uniform int uLampCount;
uniform vec4 uLampPlace[LAMPS];  // position, range
uniform vec4 uLampAim[LAMPS];    // direction, cosine of half the cone (below -1 for a point light)
uniform vec3 uLampColour[LAMPS]; // colour times intensity
vec3 lampLight(vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLampCount; ++i) {
    vec3 toLamp = uLampPlace[i].xyz - vWorld;
    float d = length(toLamp);
    vec3 l = toLamp / max(d, 1e-4);
    float reach = clamp(1.0 - d / uLampPlace[i].w, 0.0, 1.0);
    float cone = 1.0;
    if (uLampAim[i].w > -1.5) cone = smoothstep(uLampAim[i].w, mix(uLampAim[i].w, 1.0, 0.25), dot(-l, uLampAim[i].xyz));
    sum += uLampColour[i] * (reach * reach * cone * (0.25 + 0.75 * max(dot(n, l), 0.0)));
  }
  return sum;
}
#endif
#ifdef WET
// Rain on the ground: upward faces darken and take a sheen of the sky that
// grows towards grazing angles, with the sun's glint in it.
vec3 wetted(vec3 lit, vec3 n) {
  float wet = uWet.w * smoothstep(0.75, 0.95, n.y);
  if (wet <= 0.0) return lit;
  vec3 view = normalize(uEye - vWorld);
  float grazing = pow(1.0 - max(dot(n, view), 0.0), 4.0);
  float glint = pow(max(dot(reflect(-view, n), uToLight), 0.0), 60.0);
  return lit * (1.0 - 0.4 * wet) + wet * (uWet.rgb * (0.08 + 0.5 * grazing) + uLightColour * glint * 0.6);
}
#endif
float sunVisibility(vec3 n) {
#ifndef SHADOWED
  return 1.0;
#else
  vec3 p = vShadow.xyz / vShadow.w;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float slope = 1.0 - max(dot(n, uToLight), 0.0);
  p.z -= 0.0015 + 0.004 * slope;
#if SHADOWED == 1
  return texture(uShadowMap, p);
#else
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  float sum = 0.0;
  sum += texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * texel, p.z));
  sum += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * texel, p.z));
  sum += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * texel, p.z));
  sum += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * texel, p.z));
  return sum * 0.25;
#endif
#endif
}
void main() {
  vec4 albedo = texture(uTexture, vUv) * vColour;
  if (vUnlit > 0.5) { fragColour = albedo; return; }
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float direct = max(dot(n, uToLight), 0.0) * sunVisibility(n);
  // A little light from the sky on upward faces keeps shadowed sides readable.
  float skyFill = 0.85 + 0.15 * n.y;
  vec3 light = uAmbient * skyFill + uLightColour * direct;
#ifdef LAMPS
  light += lampLight(n);
#endif
#ifdef WET
  vec3 lit = wetted(albedo.rgb * light, n);
#else
  vec3 lit = albedo.rgb * light;
#endif
  float fog = uFog.z > 0.5 ? clamp((distance(vWorld, uEye) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) : 0.0;
  fragColour = vec4(mix(lit, uFogColour, fog), albedo.a);
}
)";

// Reads position at location 0 and the model matrix at 3 (a mat4 fills 3 to 6), the same slots as
// kMeshVertex, so both passes can draw from one vertex layout. This pass writes ordinary clip
// space, -1 to 1, but the mesh fragment shader samples the shadow map with vShadow directly and
// treats 0 to 1 as inside. uShadowMatrix must therefore be this light matrix followed by a
// halve-and-shift: x of -1 becomes 0 and x of 1 becomes 1.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * iModel * vec4(aPosition, 1.0); }
)";

// Depth is written by the fixed pipeline, so there is nothing to compute here. The empty stage
// exists because buildProgram compiles and links both stages. It declares no colour output, so it
// suits a target where only depth matters.
const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// Sprites face the camera; a stretched one (rain) lines up with its
// direction as seen on screen and is lengthened along it.
const char* const kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColour;
layout(location = 3) in vec4 iStretch;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uFog;
out vec2 vUv;
out vec4 vColour;
void main() {
  vec4 centre = uView * vec4(iPositionSize.xyz, 1.0);
  float size = iPositionSize.w;
  vec2 offset = aCorner * size;
  if (iStretch.w > 0.0) {
    vec2 along = (mat3(uView) * iStretch.xyz).xy;
    float l = length(along);
    along = l > 1e-4 ? along / l : vec2(0.0, 1.0);
    vec2 across = vec2(along.y, -along.x);
    offset = across * aCorner.x * size + along * aCorner.y * (size + iStretch.w);
  }
  centre.xy += offset;
  float fog = uFog.z > 0.5 ? clamp((length(centre.xyz) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) : 0.0;
  vUv = vec2(aCorner.x + 0.5, 0.5 - aCorner.y);
  vColour = vec4(iColour.rgb, iColour.a * (1.0 - fog));
  gl_Position = uProjection * centre;
}
)";

// Fog is already in the alpha that the vertex shader passes on, so a distant sprite fades out
// instead of turning fog-coloured. That fade shows only when the sprite is drawn with alpha
// blending.
const char* const kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() { fragColour = texture(uTexture, vUv) * vColour; }
)";

// One triangle over the whole viewport at the far plane: with the depth test
// it only colours pixels no opaque mesh covered. Each pixel's view direction
// picks its colour: the horizon's at and below eye level, fading to the sky's
// overhead.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vFar;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vFar = far.xyz / far.w;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// vFar is a point on the far plane, so the view direction has to be normalised per pixel, after
// interpolation. The square root makes the sky colour take over quickly above the horizon: a
// direction with y of 0.25, about 14 degrees up, is already an even mix of both colours.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vFar;
uniform vec3 uEye;
uniform vec3 uSky;
uniform vec3 uHorizon;
out vec4 fragColour;
void main() {
  float up = clamp(normalize(vFar - uEye).y, 0.0, 1.0);
  fragColour = vec4(mix(uHorizon, uSky, sqrt(up)), 1.0);
}
)";

// FXAA: one triangle over the frame. Where the brightness of a pixel's
// corners says an edge runs through it, the picture is sampled along that
// edge and blended, so stair steps become smooth slopes; flat areas stay
// exactly as drawn.
const char* const kSmoothVertex = R"(#version 330 core
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// gl_FragCoord lies on pixel centres, so scaling by uToScene needs no half-pixel shift; it is
// separate from uTexel because scene and frame may differ in size. The blend direction runs at
// right angles to the brightness change. With both upper corners 1 and both lower 0, along is (-2,
// 0), reduce 0.0625 and scale 16, giving -32, clamped to -8 texels. The inner pair then samples
// about 1.3 texels either side and the outer pair 4. If the outer mix leaves the neighbourhood's
// brightness range it has crossed another feature, and inner is used.
const char* const kSmoothFragment = R"(#version 330 core
uniform sampler2D uScene;
uniform vec2 uTexel;    // one pixel of the scene in texture coordinates
uniform vec2 uToScene;  // one pixel of the frame in texture coordinates
out vec4 fragColour;
const float kReduceMin = 1.0 / 128.0;
const float kReduceScale = 1.0 / 8.0;
const float kSpanMax = 8.0;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 at(vec2 uv) { return texture(uScene, uv).rgb; }
void main() {
  vec2 uv = gl_FragCoord.xy * uToScene;
  vec3 middle = at(uv);
#ifdef STRETCH_ONLY
  fragColour = vec4(middle, 1.0);
  return;
#endif
  float nw = luma(at(uv + vec2(-1.0, -1.0) * uTexel)), ne = luma(at(uv + vec2(1.0, -1.0) * uTexel));
  float sw = luma(at(uv + vec2(-1.0, 1.0) * uTexel)), se = luma(at(uv + vec2(1.0, 1.0) * uTexel));
  float m = luma(middle);
  float lo = min(m, min(min(nw, ne), min(sw, se)));
  float hi = max(m, max(max(nw, ne), max(sw, se)));
  if (hi - lo < max(0.04, hi * 0.12)) { fragColour = vec4(middle, 1.0); return; }
  vec2 along = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * 0.25 * kReduceScale, kReduceMin);
  float scale = 1.0 / (min(abs(along.x), abs(along.y)) + reduce);
  along = clamp(along * scale, vec2(-kSpanMax), vec2(kSpanMax)) * uTexel;
  vec3 inner = 0.5 * (at(uv + along * (1.0 / 3.0 - 0.5)) + at(uv + along * (2.0 / 3.0 - 0.5)));
  vec3 outer = inner * 0.5 + 0.25 * (at(uv - along * 0.5) + at(uv + along * 0.5));
  float outerLuma = luma(outer);
  fragColour = vec4(outerLuma < lo || outerLuma > hi ? inner : outer, 1.0);
}
)";

// Positions are in the units of uScreen with the origin at the bottom left: on an 800 by 600
// screen, (400, 300) lands at clip (0, 0). aFill is passed flat, so one vertex decides it for the
// whole triangle, and all vertices of a shape should carry the same value. aLocal should run from
// 0 to 1 across the shape, since the fill test measures against it. For instance, a radial fill of
// 0.25 from the bottom, clockwise, covers the quarter between the bottom and left rays.
const char* const kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec4 aFill;
uniform vec2 uScreen;
out vec2 vUv;
out vec2 vLocal;
out vec4 vColour;
flat out vec4 vFill;
void main() {
  vUv = aUv;
  vLocal = aLocal;
  vColour = aColour;
  vFill = aFill;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Fill modes: 1 horizontal, 2 vertical, 3 radial. Origins: 0 bottom, 1 right,
// 2 top, 3 left. Radial angles run from the origin's ray, clockwise when
// vFill.w is 1.
const char* const kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec2 vLocal;
in vec4 vColour;
flat in vec4 vFill;
uniform sampler2D uTexture;
out vec4 fragColour;
const float TAU = 6.28318530718;
bool filled() {
  int mode = int(vFill.x + 0.5);
  float amount = vFill.y;
  int origin = int(vFill.z + 0.5);
  if (mode == 0 || amount >= 1.0) return true;
  if (amount <= 0.0) return false;
  if (mode == 1) return (origin == 1 ? 1.0 - vLocal.x : vLocal.x) <= amount;
  if (mode == 2) return (origin == 2 ? 1.0 - vLocal.y : vLocal.y) <= amount;
  vec2 d = vLocal - vec2(0.5);
  float start = origin == 0 ? -0.25 * TAU : origin == 1 ? 0.0 : origin == 2 ? 0.25 * TAU : 0.5 * TAU;
  float angle = atan(d.y, d.x);
  float turned = vFill.w > 0.5 ? start - angle : angle - start;
  return mod(turned, TAU) <= amount * TAU;
}
void main() {
  if (!filled()) discard;
#ifdef UNTEXTURED
  fragColour = vColour;
#else
  fragColour = texture(uTexture, vUv) * vColour;
#endif
}
)";

namespace {

// Returns a shader the caller must delete, or 0 after a failure, when nothing is left to release.
// The name only labels the message.
GLuint compile(GLenum type, const char* source, const char* name, std::string* error) {
  const GLuint shader = glCreateShader(type);
  // A null length array means the source is read up to its terminator. GL copies the text, so a
  // temporary string need only outlive this call.
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  // Starting at 0 means a query that writes nothing counts as a failed compile.
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length is 0 when there is no log; the extra byte still leaves a valid empty
  // string to append.
  std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  if (error) *error = std::string("shader ") + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

// Lamps 4, one shadow sample and not wet give "#define LAMPS 4" and "#define SHADOWED 1", each on
// its own line. A variant with everything off gives an empty string, which builds the plain sunlit
// shader.
std::string meshFragmentDefines(const MeshVariant& variant) {
  std::string defines;
  // LAMPS sizes the uniform arrays while the loop runs to uLampCount, so that uniform must never
  // exceed variant.lamps. Zero is left undefined because #ifdef would still accept "LAMPS 0" and
  // declare empty arrays.
  if (variant.lamps > 0) defines += "#define LAMPS " + std::to_string(variant.lamps) + "\n";
  // The shader tells only 1 from the rest: 1 takes a single lookup, and any larger value takes the
  // same four averaged lookups.
  if (variant.shadowSamples > 0) defines += "#define SHADOWED " + std::to_string(variant.shadowSamples) + "\n";
  if (variant.wet) defines += "#define WET\n";
  return defines;
}

// GLSL wants #version ahead of everything but comments and white space, so the defines go in after
// the first newline. The source must have its #version on the first line, and the defines must end
// in a newline or the next shader line would join the last macro. Line numbers in compile logs
// shift by the number of lines added.
std::string withDefines(const char* source, const std::string& defines) {
  std::string text(source);
  const std::size_t afterVersion = text.find('\n') + 1;
  return text.insert(afterVersion, defines);
}

// The caller owns the returned program; 0 means a stage or the link failed. The error string is
// written only on failure, and a failed vertex stage stops the build before the fragment stage is
// tried.
GLuint buildProgram(const char* name, const char* vertex, const char* fragment, std::string* error) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertex, name, error);
  if (!vs) return 0;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, name, error);
  // No program holds the vertex shader yet, so it has to be released by hand here.
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Deleting an attached shader only marks it; GL frees it once the program goes. Doing this
  // before the status check covers both the success and the failure path.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  // GL cuts a longer log to fit and terminates it; the zero fill keeps the text valid if nothing
  // is written.
  char log[2048] = {};
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  if (error) *error = std::string("shader ") + name + " (link): " + log;
  glDeleteProgram(program);
  return 0;
}

}  // namespace busline::render::gl
