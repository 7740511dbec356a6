// The garage's controls leave the bus on the turntable in sight: none of
// them lies over any of the ten buses, the longest included, however the
// turntable turns.
#include <algorithm>
#include <limits>
#include <sstream>

#include "garage_fixture.h"
#include "platform/render/camera_math.h"
#include "platform/render/render_components.h"
#include "platform/ui/rect_transform.h"

namespace busline::test {
namespace {

// A control's rectangle on screen, points from the bottom left.
struct Rect2 {
  Vec2 min{std::numeric_limits<float>::max()};
  Vec2 max{std::numeric_limits<float>::lowest()};
  void add(Vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  std::string describe() const {
    std::ostringstream out;
    out << "(" << min.x << ", " << min.y << ") to (" << max.x << ", " << max.y << ")";
    return out.str();
  }
};

using Outline = std::vector<Vec2>;  // a convex outline, anticlockwise

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull of the points (monotone chain).
Outline hullOf(std::vector<Vec2> points) {
  std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  Outline hull(2 * points.size());
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

// Whether the convex outline and the rectangle share any area (separating axes).
bool overlaps(const Outline& outline, const Rect2& rect) {
  std::vector<Vec2> axes = {{1, 0}, {0, 1}};
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
    axes.push_back({-edge.y, edge.x});
  }
  const Vec2 corners[] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
  for (const Vec2 axis : axes) {
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (const Vec2 p : outline) {
      lo = std::min(lo, glm::dot(p, axis));
      hi = std::max(hi, glm::dot(p, axis));
    }
    float rlo = std::numeric_limits<float>::max(), rhi = std::numeric_limits<float>::lowest();
    for (const Vec2 p : corners) {
      rlo = std::min(rlo, glm::dot(p, axis));
      rhi = std::max(rhi, glm::dot(p, axis));
    }
    if (hi <= rlo || rhi <= lo) return false;
  }
  return true;
}

class Showroom : public Garage {
 protected:
  // The outline on screen of each mesh of `bus`, as the main camera sees it.
  std::vector<Outline> onScreen(GameObject& bus) {
    GameObject& cameraObject = object("Main Camera");
    const float fov = cameraObject.getComponent<Camera>()->fieldOfView;
    const Vec2 screen(1280.0f, 720.0f);
    const glm::mat4 viewProjection = render::perspectiveProjection(fov, screen.x / screen.y, 0.3f, 1000.0f) *
                                     render::viewFromCameraWorld(cameraObject.worldMatrix());
    std::vector<Outline> outlines;
    std::vector<GameObject*> stack = {&bus};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      for (size_t i = 0; i < o->childCount(); ++i)
        if (o->child(i)->activeSelf()) stack.push_back(o->child(i));
      const auto* mesh = o->getComponent<MeshRenderer>();
      if (!mesh || !mesh->enabled()) continue;
      const Mat4 world = o->worldMatrix();
      std::vector<Vec2> points;
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local((corner & 1 ? 0.5f : -0.5f) * mesh->size.x, (corner & 2 ? 0.5f : -0.5f) * mesh->size.y,
                         (corner & 4 ? 0.5f : -0.5f) * mesh->size.z);
        const Vec3 ndc = render::projectToNdc(viewProjection, Vec3(world * glm::vec4(local, 1.0f)), nullptr);
        points.push_back({(ndc.x * 0.5f + 0.5f) * screen.x, (ndc.y * 0.5f + 0.5f) * screen.y});
      }
      outlines.push_back(hullOf(points));
    }
    return outlines;
  }
  Rect2 control(const std::string& path) {
    Rect2 box;
    for (const Vec2 corner : component<RectTransform>(path).screenCorners()) box.add(corner);
    return box;
  }
  // The first mesh outline of the bus over the control, or nullptr.
  static const Outline* over(const std::vector<Outline>& bus, const Rect2& rect) {
    for (const Outline& part : bus)
      if (overlaps(part, rect)) return &part;
    return nullptr;
  }
};

TEST_F(Showroom, NoControlLiesOverABusAsTheTurntableTurns) {
  open();
  // Shown or not, where each control would be: the lock and the buy button come with a locked bus.
  const std::vector<std::string> controls = {"Canvas/LeftButton",  "Canvas/RightButton", "Canvas/Locked/Icon",
                                             "Canvas/Locked/Text", "Canvas/BuyButton",   "Canvas/SelectButton",
                                             "Canvas/Cash",        "Canvas/BackButton"};
  GameObject& turntable = object("Showcase");
  for (int bus = 1; bus <= 10; ++bus) {
    std::vector<std::string> inTheWay = controls;
    inTheWay.push_back("Canvas/busInfo" + std::to_string(bus + 4));
    GameObject& model = object("Showcase/Bus" + std::to_string(bus + 4));
    model.setActive(true);
    for (int degrees = 0; degrees < 360; degrees += 10) {
      turntable.setEulerAngles({0.0f, static_cast<float>(degrees), 0.0f});
      const std::vector<Outline> seen = onScreen(model);
      for (const std::string& path : inTheWay) {
        const Rect2 rect = control(path);
        if (const Outline* part = over(seen, rect)) {
          Rect2 partBox;
          for (const Vec2 p : *part) partBox.add(p);
          ADD_FAILURE() << path << " over bus " << bus << " turned " << degrees << " degrees: a part at "
                        << partBox.describe() << ", the control at " << rect.describe();
        }
      }
    }
    model.setActive(false);
  }
}

}  // namespace
}  // namespace busline::test
