/*
 * Turns the fields set on render components into the plain values the renderer takes, and
 * registers those fields by name for scenes and game code. Cameras and lights are converted afresh
 * from their fields and their object's transform whenever the render system asks, so a change
 * shows on the next frame. Mesh renderers only enter and leave the system's grid here, and drawing
 * finds them through it. A particle emitter instead owns a running simulation, which copies its
 * settings when the component wakes or is enabled and then advances on every update.
 */
#include "platform/render/render_components.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/render/camera_math.h"
#include "platform/render/render_module.h"
#include "platform/render/render_system.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace busline {

void MeshRenderer::onEnable() {
  if (RenderSystem* system = renderSystem(engine())) system->meshGrid().add(*this);
}

// The grid's cells hold plain pointers, so a renderer that left without being removed would still
// be visited.
void MeshRenderer::onDisable() {
  if (RenderSystem* system = renderSystem(engine())) system->meshGrid().remove(*this);
}

// The cached mesh and the grid place are left out, as they are worked out at run time.
void MeshRenderer::describe(ClassBuilder<MeshRenderer>& c) {
  c.field("mesh", &MeshRenderer::mesh)
      .field("size", &MeshRenderer::size)
      .field("color", &MeshRenderer::color)
      .field("texture", &MeshRenderer::texture)
      .field("tiling", &MeshRenderer::tiling)
      .field("castShadows", &MeshRenderer::castShadows)
      .field("unlit", &MeshRenderer::unlit)
      .field("layer", &MeshRenderer::layer)
      .field("vertices", &MeshRenderer::vertices)
      .field("triangles", &MeshRenderer::triangles)
      .field("uvs", &MeshRenderer::uvs);
}

// A new CameraClear value needs a name here and a case in view().
void Camera::describe(ClassBuilder<Camera>& c) {
  c.field("fieldOfView", &Camera::fieldOfView)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .field("depth", &Camera::depth)
      .enumField("clearFlags", &Camera::clearFlags,
                 {{"Sky", static_cast<int>(CameraClear::Sky)},
                  {"SolidColor", static_cast<int>(CameraClear::SolidColor)},
                  {"DepthOnly", static_cast<int>(CameraClear::DepthOnly)},
                  {"Nothing", static_cast<int>(CameraClear::Nothing)}})
      .field("clearColor", &Camera::clearColor)
      .field("viewportPosition", &Camera::viewportPosition)
      .field("viewportSize", &Camera::viewportSize)
      .field("orthographic", &Camera::orthographic)
      .field("orthographicSize", &Camera::orthographicSize)
      .field("cullingMask", &Camera::cullingMask);
}

// Searches the scene on each call and takes the first match; callers must expect null when no
// engine is running or no such camera is enabled.
Camera* Camera::main() {
  if (!Engine::hasCurrent()) return nullptr;
  for (Camera* camera : Engine::current().scene().findObjectsOfType<Camera>())
    if (camera->enabled() && camera->isMain()) return camera;
  return nullptr;
}

bool Camera::isMain() const { return gameObject().compareTag("MainCamera"); }

render::CameraView Camera::view() const {
  render::CameraView v;
  v.world = gameObject().worldMatrix();
  v.fieldOfView = fieldOfView;
  v.nearPlane = nearClip;
  v.farPlane = farClip;
  v.depth = depth;
  v.viewport = {viewportPosition, viewportSize};
  switch (clearFlags) {
    case CameraClear::Sky: v.clear = render::ClearMode::Sky; break;
    case CameraClear::SolidColor: v.clear = render::ClearMode::Colour; break;
    case CameraClear::DepthOnly: v.clear = render::ClearMode::DepthOnly; break;
    case CameraClear::Nothing: v.clear = render::ClearMode::None; break;
  }
  v.clearColour = clearColor;
  v.main = isMain();
  // Set for orthographic cameras only; the floor keeps a zero or negative size from flattening the
  // projection.
  if (orthographic) v.orthographicSize = std::max(orthographicSize, 0.01f);
  v.cullingMask = static_cast<std::uint32_t>(cullingMask);
  return v;
}

// Projects into the camera's own viewport, then moves the result to that viewport's place on the
// screen. On a 1280x720 screen, a camera with position (0.5, 0) and size (0.5, 1) has 640x720
// points, so a point at the centre of its view (ndc 0, 0) lands at 640 + 320 = 960 across and 360
// up.
Vec3 Camera::worldToScreenPoint(Vec3 world, Vec2 screenPoints) const {
  const render::CameraView v = view();
  const Vec2 viewportPoints = screenPoints * viewportSize;
  // A viewport without height would divide by zero, so it counts as square.
  const float aspect = viewportPoints.y > 0.0f ? viewportPoints.x / viewportPoints.y : 1.0f;
  const Mat4 toCamera = render::viewFromCameraWorld(v.world);
  const Vec3 ndc = render::projectToNdc(render::projectionOf(v, aspect) * toCamera, world, nullptr);
  const Vec2 onScreen = screenPoints * viewportPosition + (Vec2(ndc) * 0.5f + 0.5f) * viewportPoints;
  // Depth comes from camera space rather than from the projection, which keeps it in metres and
  // keeps its sign behind the camera.
  return {onScreen, (toCamera * Vec4(world, 1.0f)).z};
}

void Light::describe(ClassBuilder<Light>& c) {
  c.enumField("kind", &Light::kind,
              {{"Directional", static_cast<int>(LightKind::Directional)},
               {"Point", static_cast<int>(LightKind::Point)},
               {"Spot", static_cast<int>(LightKind::Spot)}})
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("shadows", &Light::shadows)
      .field("shadowDistance", &Light::shadowDistance)
      .field("range", &Light::range)
      .field("cone", &Light::cone)
      .field("nightOnly", &Light::nightOnly);
}

// Any kind but Spot becomes a point lamp, a directional light too, so callers check isLamp()
// first.
render::Lamp Light::lamp() const {
  render::Lamp l;
  l.kind = kind == LightKind::Spot ? render::LampKind::Spot : render::LampKind::Point;
  l.position = gameObject().position();
  l.direction = gameObject().forward();
  l.colour = color;
  l.intensity = intensity;
  l.range = range;
  l.cone = cone;
  return l;
}

// Parallel light has no place, so the object's position is not passed on, only its forward.
render::DirectionalLight Light::sun() const {
  render::DirectionalLight s;
  s.direction = gameObject().forward();
  s.colour = color;
  s.intensity = intensity;
  s.shadows = shadows;
  s.shadowDistance = shadowDistance;
  return s;
}

void ParticleEmitter::describe(ClassBuilder<ParticleEmitter>& c) {
  c.field("preset", &ParticleEmitter::preset)
      .field("rate", &ParticleEmitter::rate)
      .field("lifetime", &ParticleEmitter::lifetime)
      .field("speed", &ParticleEmitter::speed)
      .field("startSize", &ParticleEmitter::startSize)
      .field("endSize", &ParticleEmitter::endSize)
      .field("startColor", &ParticleEmitter::startColor)
      .field("endColor", &ParticleEmitter::endColor)
      .field("area", &ParticleEmitter::area)
      .field("maxParticles", &ParticleEmitter::maxParticles)
      .field("playOnShow", &ParticleEmitter::playOnShow)
      .method("Play", &ParticleEmitter::Play)
      .method("Stop", &ParticleEmitter::Stop)
      .method("Clear", &ParticleEmitter::Clear);
}

// Starts from the preset and replaces what the component overrides. Zero is a real override: rate
// 0 emits nothing over time, while -1 keeps the preset's rate. What has no field here, such as
// gravity, drag and looping, comes from the preset alone.
render::ParticleSettings ParticleEmitter::settings() const {
  render::ParticlePreset kind = render::ParticlePreset::Smoke;
  if (!render::particlePresetFromName(preset, &kind))
    spdlog::warn("ParticleEmitter on {}: no preset \"{}\" (rain, snow, smoke, sparks, burst); using smoke", gameObject().path(), preset);
  render::ParticleSettings s = render::presetSettings(kind);
  if (rate >= 0.0f) s.rate = rate;
  if (lifetime >= 0.0f) s.lifetime = lifetime;
  if (speed >= 0.0f) s.speed = speed;
  if (startSize >= 0.0f) s.startSize = startSize;
  if (endSize >= 0.0f) s.endSize = endSize;
  // Colours and the area are taken whole or not at all: alpha decides for a colour and x for the
  // area, so an area of (-1, 5, 5) keeps the preset's box.
  if (startColor.a >= 0.0f) s.startColour = startColor;
  if (endColor.a >= 0.0f) s.endColour = endColor;
  if (area.x >= 0.0f) s.area = area;
  if (maxParticles >= 0) s.maxParticles = maxParticles;
  return s;
}

void ParticleEmitter::awake() { system_.setSettings(settings()); }

// Shown again (or enabled again): the effect starts over, as a fresh puff.
void ParticleEmitter::onEnable() {
  // Fields are read again here but not in update() or Play(), so a change made while the effect is
  // shown waits until it is next enabled.
  system_.setSettings(settings());
  system_.restart();
  // Must follow restart(), which turns emission back on.
  if (!playOnShow) system_.stopEmitting();
}

// Particles live in world space: new ones start where the object is now, and those already in the
// air do not follow it.
void ParticleEmitter::update() { system_.update(time().deltaTime(), gameObject().worldMatrix()); }

// Living particles vanish at once, since restart() clears them before emitting anew.
void ParticleEmitter::Play() { system_.restart(); }
void ParticleEmitter::Stop() { system_.stopEmitting(); }
// Emptying the system goes through restart(), which also resumes emission, so a stopped emitter is
// stopped again afterwards. One that was emitting starts over, burst included.
void ParticleEmitter::Clear() {
  const bool wasEmitting = system_.emitting();
  system_.restart();
  if (!wasEmitting) system_.stopEmitting();
}

// A flare has no behaviour of its own; the render system reads these fields each frame it draws.
void LensFlare::describe(ClassBuilder<LensFlare>& c) {
  c.field("color", &LensFlare::color)
      .field("brightness", &LensFlare::brightness)
      .field("size", &LensFlare::size)
      .field("followSun", &LensFlare::followSun);
}

}  // namespace busline
