// Nothing of the garage's controls is drawn over the bus on show: the longest
// bus, turning on the turntable, stays clear of the left arrow all the way round.
#include <algorithm>

#include "garage_fixture.h"
#include "platform/object.h"
#include "platform/render/render_components.h"
#include "platform/ui/canvas_scaling.h"
#include "platform/ui/rect_transform.h"

namespace busline::test {
namespace {

struct ScreenBox {
  Vec2 low{1e9f}, high{-1e9f};
  void add(Vec2 p) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  bool overlaps(const ScreenBox& o) const { return low.x < o.high.x && o.low.x < high.x && low.y < o.high.y && o.low.y < high.y; }
};

// Where every part of the bus's body lies on screen: each mesh's box, corner by corner.
ScreenBox busOnScreen(const GameObject& bus, const Camera& camera) {
  ScreenBox box;
  std::vector<const GameObject*> stack{&bus};
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    if (const auto* mesh = o->getComponent<MeshRenderer>()) {
      const Mat4 world = o->worldMatrix();
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local = mesh->size * 0.5f * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        box.add(Vec2(camera.worldToScreenPoint(Vec3(world * Vec4(local, 1.0f)), ui::kReferenceScreen)));

      }
    }
    for (size_t i = 0; i < o->childCount(); ++i)
      if (o->child(i)->activeSelf()) stack.push_back(o->child(i));
  }
  return box;
}

TEST_F(Garage, TheLeftArrowStaysClearOfTheLongestBusThroughAWholeTurn) {
  open();
  browseTo(10);
  ASSERT_TRUE(shown(left));
  const GameObject& bus = object("Showcase/Bus14");
  ASSERT_TRUE(bus.activeInHierarchy());
  const Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  ScreenBox arrow;
  for (Vec2 corner : component<RectTransform>(left).screenCorners()) arrow.add(corner);
  float nearest = 1e9f;
  for (int step = 0; step < 12 * 10; ++step) {  // twelve seconds at 30 degrees a second
    runSeconds(0.1f);
    const ScreenBox seen = busOnScreen(bus, *camera);
    EXPECT_FALSE(seen.overlaps(arrow)) << "bus from x " << seen.low.x << " to " << seen.high.x << ", the arrow ends at "
                                       << arrow.high.x << ", " << step * 3 << " degrees into the turn";
    nearest = std::min(nearest, seen.low.x - arrow.high.x);
    if (HasFailure()) return;
  }
  std::printf("the bus came within %.0f points of the left arrow\n", nearest);
}

}  // namespace
}  // namespace busline::test
