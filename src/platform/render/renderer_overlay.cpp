// Renderer: the 2D layer (quads, texts, clipping) and lens flares.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>
#include <glm/trigonometric.hpp>

#include "platform/render/camera_math.h"
#include "platform/render/renderer.h"

namespace busline::render {
namespace {

// Positive angles turn counterclockwise with y up: (1, 0) by 90 degrees becomes (0, 1).
glm::vec2 rotated(glm::vec2 v, float degrees) {
  const float c = std::cos(glm::radians(degrees));
  const float s = std::sin(glm::radians(degrees));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Fill origins as the overlay shader reads them: horizontal fills start left
// or right, vertical ones bottom or top.
float encodedOrigin(FillMode mode, FillOrigin origin) {
  // Any horizontal origin but Right counts as left, and any vertical origin but Top as bottom.
  // Other modes pass the enum's own value through.
  switch (mode) {
    case FillMode::Horizontal: return origin == FillOrigin::Right ? 1.0f : 3.0f;
    case FillMode::Vertical: return origin == FillOrigin::Top ? 2.0f : 0.0f;
    default: return static_cast<float>(origin);
  }
}

// Rectangles are x, y, width, height: (0, 0, 100, 50) and (80, 20, 100, 100) meet in (80, 20, 20,
// 30). Rectangles that do not meet give a size of zero, never a negative one.
glm::vec4 intersect(glm::vec4 a, glm::vec4 b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Whether the segment from `from` to `to` (local space) crosses the box
// before reaching `to`. Flat boxes (planes) get a sliver of thickness.
bool segmentCrossesBox(const glm::vec3& from, const glm::vec3& to, glm::vec3 lo, glm::vec3 hi) {
  constexpr float kSliver = 1e-3f;
  lo -= kSliver;
  hi += kSliver;
  const glm::vec3 d = to - from;
  // Both are fractions of the way along the segment. Starting at 0 and 1 leaves out boxes behind
  // the eye or beyond the target.
  float enter = 0.0f, leave = 1.0f;
  for (int axis = 0; axis < 3; ++axis) {
    // A segment parallel to this pair of faces never crosses them, so it either lies between them
    // all the way or misses. This also avoids dividing by almost zero.
    if (std::abs(d[axis]) < 1e-9f) {
      if (from[axis] < lo[axis] || from[axis] > hi[axis]) return false;
      continue;
    }
    // Where the segment meets the two faces: going from 0 to 10 past faces at 4 and 6 gives 0.4
    // and 0.6. Travelling the other way gives them reversed, hence the swap.
    float t0 = (lo[axis] - from[axis]) / d[axis], t1 = (hi[axis] - from[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    // The stretches found for the axes so far no longer overlap, so at no point is the segment
    // inside the box on all of them.
    if (enter > leave) return false;
  }
  return true;
}

bool insideBox(const glm::vec3& p, const glm::vec3& lo, const glm::vec3& hi) {
  return glm::all(glm::greaterThanEqual(p, lo)) && glm::all(glm::lessThanEqual(p, hi));
}

}  // namespace

// Goes by boxes and not triangles, so a gap in a mesh does not let the light through.
bool Renderer::hiddenByOpaqueMesh(const glm::vec3& eye, const glm::vec3& target) const {
  for (const PreparedMesh& item : meshes_) {
    if (item.transparent) continue;
    // In the mesh's own space its box is axis-aligned however the mesh is turned, and a straight
    // segment stays straight, so the simple box test works there.
    const glm::mat4 toLocal = glm::inverse(item.instance.model);
    const glm::vec3 localEye(toLocal * glm::vec4(eye, 1.0f));
    const glm::vec3 localTarget(toLocal * glm::vec4(target, 1.0f));
    if (insideBox(localTarget, item.boxMin, item.boxMax)) continue;  // the light's own lamp
    // An eye inside the box counts as a crossing too, unless the light is in the same box and was
    // passed over above.
    if (segmentCrossesBox(localEye, localTarget, item.boxMin, item.boxMax)) return true;
  }
  return false;
}

// The smaller ratio is taken so that the whole reference canvas fits, and the other side gets the
// spare room. A screen twice as wide and three times as high as the reference has scale 2 and a
// canvas 1.5 times the reference height. The minimum of one pixel keeps the scale above zero.
CanvasScale canvasScaleFor(glm::ivec2 screenSize) {
  const glm::vec2 screen = glm::max(glm::vec2(screenSize), glm::vec2(1.0f));
  CanvasScale c;
  c.scale = std::min(screen.x / kReferenceCanvasSize.x, screen.y / kReferenceCanvasSize.y);
  c.size = screen / c.scale;
  return c;
}

// Window points count y down from the top and the canvas counts it up from the bottom: y 700 in a
// 720 pixel window is 20 pixels up, before dividing by the scale.
glm::vec2 windowPointToCanvas(glm::vec2 windowPoint, glm::ivec2 windowSize) {
  const CanvasScale c = canvasScaleFor(windowSize);
  return glm::vec2(windowPoint.x, static_cast<float>(windowSize.y) - windowPoint.y) / c.scale;
}

glm::vec2 normalisedPointToCanvas(glm::vec2 normalised, glm::ivec2 windowSize) {
  return windowPointToCanvas(normalised * glm::vec2(windowSize), windowSize);
}

// Takes canvas units and files pixels, adding to the last run where it can so that fewer draws are
// needed.
void Renderer::addCanvasQuad(OverlayList& list, const CanvasQuad& q) {
  const std::optional<glm::ivec4> clip =
      clipStack_.empty() ? std::nullopt
                         : std::optional<glm::ivec4>(glm::ivec4(glm::round(clipStack_.back() * canvas_.scale)));
  // Nothing can show through an empty clip, so neither vertices nor a run are added.
  if (clip && (clip->z <= 0 || clip->w <= 0)) return;
  // Only the last run is compared, because joining an earlier one would change what lies on top of
  // what.
  if (list.runs.empty() || list.runs.back().texture != q.texture || list.runs.back().blend != q.blend || list.runs.back().clip != clip)
    list.runs.push_back({q.texture, q.blend, clip, list.vertices.size(), 0});

  glm::vec2 pivot = q.pivotPoint * canvas_.scale;
  if (q.snapToPixels) pivot = glm::round(pivot);
  // Two triangles sharing the diagonal from (0, 0) to (1, 1), both counterclockwise with y up.
  static constexpr glm::vec2 kCorners[6] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  for (const glm::vec2& local : kCorners) {
    OverlayVertex v;
    const glm::vec2 offset = glm::mix(q.from, q.to, local) * canvas_.scale;
    v.position = pivot + (q.rotation != 0.0f ? rotated(offset, q.rotation) : offset);
    // Pictures are stored top row first; the quad's v runs up.
    v.uv = {glm::mix(q.uv.x, q.uv.z, local.x), 1.0f - glm::mix(q.uv.y, q.uv.w, local.y)};
    // Runs from 0 to 1 across the quad whatever part of the picture `uv` picks. A partial fill
    // does not shrink the quad; its amount travels in `fill`.
    v.local = local;
    v.colour = q.colour;
    v.fill = q.fill;
    list.vertices.push_back(v);
  }
  list.runs.back().count += 6;
}

void Renderer::drawQuad(const UiQuad& quad) {
  if (quad.colour.a <= 0.0f) return;
  const float amount = std::clamp(quad.fillAmount, 0.0f, 1.0f);
  if (quad.fill != FillMode::None && amount <= 0.0f) return;
  CanvasQuad q;
  const glm::vec2 size(quad.rect.z, quad.rect.w);
  // The corners are kept relative to the pivot so that rotation turns about it. A rect (100, 50,
  // 200, 40) with pivot (0.5, 0.5) gives the point (200, 70) and corners (-100, -20) and (100,
  // 20).
  q.pivotPoint = glm::vec2(quad.rect.x, quad.rect.y) + size * quad.pivot;
  q.from = -size * quad.pivot;
  q.to = size * (1.0f - quad.pivot);
  q.rotation = quad.rotation;
  q.uv = quad.uv;
  q.colour = quad.colour;
  q.fill = {static_cast<float>(quad.fill), amount, encodedOrigin(quad.fill, quad.fillOrigin), quad.fillClockwise ? 1.0f : 0.0f};
  q.texture = quad.texture;
  q.blend = quad.blend;
  addCanvasQuad(uiOverlay_, q);
}

// The rendered text is placed in its rect by the alignment, in whole pixels
// when upright so that glyphs stay sharp, and turns with the rect's pivot.
void Renderer::addTextQuad(const UiText& text, const RenderedText& rendered) {
  const glm::vec2 rectOrigin(text.rect.x, text.rect.y);
  const glm::vec2 rectSize(text.rect.z, text.rect.w);
  const glm::vec2 textSize = glm::vec2(rendered.fillSize) / canvas_.scale;
  // The rect's lower left corner serves as it is for left and bottom alignment. Centring text 80
  // wide in a rect 200 wide moves it by 60; text wider than the rect moves the other way and
  // sticks out equally on both sides.
  glm::vec2 corner = rectOrigin;
  if (text.align == TextAlign::Center) corner.x += (rectSize.x - textSize.x) * 0.5f;
  if (text.align == TextAlign::Right) corner.x += rectSize.x - textSize.x;
  if (text.verticalAlign == TextVerticalAlign::Middle) corner.y += (rectSize.y - textSize.y) * 0.5f;
  if (text.verticalAlign == TextVerticalAlign::Top) corner.y += rectSize.y - textSize.y;

  CanvasQuad q;
  q.pivotPoint = rectOrigin + rectSize * text.pivot;
  q.rotation = text.rotation;
  q.snapToPixels = text.rotation == 0.0f;
  if (q.snapToPixels) {
    // Whole pixels from the pivot to the corner as well.
    corner = q.pivotPoint + glm::round((corner - q.pivotPoint) * canvas_.scale) / canvas_.scale;
  }
  // The outline goes in before the fill so that the letters lie over it.
  if (rendered.outline) {
    // The outline picture is larger than the fill by the same margin on opposite sides: 106 pixels
    // against 100 at scale 1 puts it 3 units further out.
    const glm::vec2 grow = glm::vec2(rendered.outlineSize - rendered.fillSize) * 0.5f / canvas_.scale;
    q.texture = rendered.outline;
    // Multiplying by the text's alpha makes the outline fade together with the letters.
    q.colour = text.outlineColour * glm::vec4(1.0f, 1.0f, 1.0f, text.colour.a);
    q.from = corner - grow - q.pivotPoint;
    q.to = q.from + glm::vec2(rendered.outlineSize) / canvas_.scale;
    addCanvasQuad(uiOverlay_, q);
  }
  // The same quad is used again, so the fill keeps the outline's pivot, rotation and snapping.
  q.texture = rendered.fill;
  q.colour = text.colour;
  q.from = corner - q.pivotPoint;
  q.to = q.from + textSize;
  addCanvasQuad(uiOverlay_, q);
}

void Renderer::drawText(const UiText& text) {
  if (text.text.empty() || text.colour.a <= 0.0f) return;
  TextKey key;
  key.text = text.text;
  // Text is rendered at its size in pixels, not stretched from canvas size: 18 units at scale 1.5
  // ask for 27 pixels.
  key.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * canvas_.scale)));
  // Zero means no outline, so a thin one that would round to zero is kept at one pixel. Wrapping
  // below follows the same rule.
  key.outlinePixels = text.outlineWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * canvas_.scale))) : 0;
  key.wrapPixels = text.wrap ? std::max(1, static_cast<int>(std::lround(text.rect.z * canvas_.scale))) : 0;
  key.align = text.align;
  if (const RenderedText* rendered = texts_.get(key)) addTextQuad(text, *rendered);
}

// Rounds sizes just as drawText does, so that the measure matches the text drawn, then goes back
// to canvas units. Outlines are not part of it.
glm::vec2 Renderer::measureText(std::string_view text, float fontSize, float wrapWidth) {
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * canvas_.scale)));
  const int wrapPixels = wrapWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(wrapWidth * canvas_.scale))) : 0;
  return glm::vec2(texts_.measure(text, pixelSize, wrapPixels)) / canvas_.scale;
}

// Each entry is already cut by those beneath it, so the top one alone is the clip in force.
void Renderer::pushClip(glm::vec4 rect) {
  clipStack_.push_back(clipStack_.empty() ? rect : intersect(clipStack_.back(), rect));
}

// A pop with nothing pushed is ignored.
void Renderer::popClip() {
  if (!clipStack_.empty()) clipStack_.pop_back();
}

// The glow sits on the light; ghosts lie on the line from the light through
// the screen centre and fade as the light leaves the middle of the view.
void Renderer::addFlareSprites(const CameraView& camera) {
  if (flares_.empty()) return;
  const glm::ivec4 viewport = viewportPixels(camera);
  const glm::mat4 viewProjection =
      projectionOf(camera, static_cast<float>(viewport.z) / static_cast<float>(viewport.w)) * viewFromCameraWorld(camera.world);
  const TextureId glow = texture("glow");
  // Flares belong to the whole picture, so any UI clip is set aside while they are filed and put
  // back at the end. The clear gives the moved-from stack a known state.
  const auto savedClips = std::move(clipStack_);
  clipStack_.clear();
  for (const LensFlareView& flare : flares_) {
    bool inFront = false;
    const glm::vec3 ndc = projectToNdc(viewProjection, flare.position, &inFront);
    // The view ends at 1, and the margin up to 1.2 lets a glow reach in from a light just off
    // screen.
    if (!inFront || std::abs(ndc.x) > 1.2f || std::abs(ndc.y) > 1.2f) continue;
    if (hiddenByOpaqueMesh(glm::vec3(camera.world[3]), flare.position)) continue;
    // Maps -1..1 onto the viewport: x 0.5 in a viewport 1280 pixels wide starting at 0 lands on
    // pixel 960.
    const glm::vec2 pixel = glm::vec2(viewport.x, viewport.y) + (glm::vec2(ndc) * 0.5f + 0.5f) * glm::vec2(viewport.z, viewport.w);
    const glm::vec2 source = pixel / canvas_.scale;
    const glm::vec2 centre = (glm::vec2(viewport.x, viewport.y) + glm::vec2(viewport.z, viewport.w) * 0.5f) / canvas_.scale;
    // Falls from 1 at the centre to 0 at a distance of 1.2: a light at (0.6, 0) gives 0.5.
    const float centred = 1.0f - std::min(1.0f, glm::length(glm::vec2(ndc)) / 1.2f);
    struct Ghost { float along, size, alpha; };
    // `along` is 0 at the light and 1 at the screen centre, and larger values lie beyond it on the
    // far side.
    static constexpr Ghost kGhosts[] = {{0.0f, 1.0f, 1.0f}, {0.5f, 0.18f, 0.35f}, {1.1f, 0.3f, 0.25f}, {1.6f, 0.12f, 0.4f}, {2.1f, 0.45f, 0.15f}};
    for (const Ghost& g : kGhosts) {
      CanvasQuad q;
      // The mix carries on past 1: from a light at x 100 with the centre at 640, 1.6 gives 964.
      q.pivotPoint = glm::mix(source, centre, g.along);
      q.from = glm::vec2(-0.5f) * flare.size * g.size;
      q.to = -q.from;
      // The main glow does not fade with position. A ghost of alpha 0.35 at full brightness, with
      // `centred` at 0.5, gets 0.175.
      const float alpha = flare.brightness * g.alpha * (g.along == 0.0f ? 1.0f : centred);
      q.colour = glm::vec4(glm::vec3(flare.colour), flare.colour.a * alpha);
      q.texture = glow;
      q.blend = Blend::Additive;
      addCanvasQuad(flareOverlay_, q);
    }
  }
  clipStack_ = savedClips;
}

}  // namespace busline::render
