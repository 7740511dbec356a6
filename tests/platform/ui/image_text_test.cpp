/*
 * Checks Image and Text components, and the link between a scene object's transform and its
 * on-screen rectangle, using objects found by path in the shared UI scene. Values go in through
 * setters, plain members or reflected fields and are read back another way, which shows that the
 * routes reach the same state.
 */
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui_scene_fixture.h"

namespace busline::test {
namespace {

using ImageTextTest = UiSceneTest;

// Writes through the reflected field and reads the value back the same way, so the result is what
// the component kept after its own clamping, and not what was passed in. The starting -1 lies
// outside the clamped range and would show up if the conversion failed.
float setByName(Component& c, const char* field, float value) {
  const FieldInfo* f = c.classInfo()->findField(field);
  EXPECT_NE(f, nullptr) << field;
  EXPECT_TRUE(f->set(c, Value(value)));
  float out = -1.0f;
  EXPECT_TRUE(f->get(c).toFloat(out));
  return out;
}

TEST_F(ImageTextTest, FillAmountIsClampedToZeroToOne) {
  Image& ring = component<Image>("Canvas/Ring");
  EXPECT_FLOAT_EQ(ring.fillAmount(), 0.25f) << "as the scene set it";
  EXPECT_FLOAT_EQ(setByName(ring, "fillAmount", 1.7f), 1.0f);
  EXPECT_FLOAT_EQ(setByName(ring, "fillAmount", -0.2f), 0.0f);
  // NaN compares false with both ends of the range, so it needs an outcome of its own: an empty
  // ring.
  ring.setFillAmount(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(ring.fillAmount(), 0.0f);
}

TEST_F(ImageTextTest, AOneSecondHoldFillsTheRingToExactlyOne) {
  Image& ring = component<Image>("Canvas/Ring");
  ring.setFillAmount(0.0f);
  // Sixty steps of 1/60 may land just beside 1 through rounding. The ten spare steps carry the sum
  // past it, and the clamp then yields exactly 1, which is why the check below can use plain
  // equality.
  for (int frame = 0; frame < 70; ++frame) ring.setFillAmount(ring.fillAmount() + 1.0f / 60.0f);
  EXPECT_EQ(ring.fillAmount(), 1.0f);
}

TEST_F(ImageTextTest, TheStringOfATextIsTheFieldNamedText) {
  Text& title = component<Text>("Canvas/Title");
  const FieldInfo* field = title.classInfo()->findField("text");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->get(title).as<std::string>(), "Busline");
  // Assigning the member directly and reading through the field shows that the field looks at the
  // live string and holds no copy from loading.
  title.text = "3";
  title.fontSize = 100;
  EXPECT_EQ(field->get(title).as<std::string>(), "3");
}

TEST_F(ImageTextTest, TurningAnElementsObjectTurnsItAnticlockwiseOnScreen) {
  GameObject& wheel = object("Canvas/Wheel");
  const Vec2 centre = centreOf("Canvas/Wheel");
  wheel.setLocalEulerAngles({0, 0, 90});
  const ui::Quad corners = wheel.getComponent<RectTransform>()->screenCorners();
  // The bottom right corner of the upright wheel swings round to the top right.
  EXPECT_NEAR(corners[1].x, centre.x + 100.0f, 1e-3f);
  // The corner starts at (100, -100) from the centre; a quarter turn anticlockwise takes (x, y) to
  // (-y, x), which is (100, 100).
  EXPECT_NEAR(corners[1].y, centre.y + 100.0f, 1e-3f);
  EXPECT_NEAR(wheel.getComponent<RectTransform>()->screenCenter().x, centre.x, 1e-3f);
}

TEST_F(ImageTextTest, MovingAnElementsObjectMovesItsRectangle) {
  GameObject& button = object("Canvas/LeftButton");
  auto& rt = *button.getComponent<RectTransform>();
  EXPECT_EQ(rt.anchoredPosition(), Vec2(40, 40));
  button.setLocalPosition({100, 40, 0});
  // The button's centre lies 100 to the right of its position, so x 100 gives 200, and going back
  // to 40 gives 140.
  EXPECT_FLOAT_EQ(centreOf("Canvas/LeftButton").x, 200.0f);
  rt.setAnchoredPosition({40, 40});
  EXPECT_FLOAT_EQ(centreOf("Canvas/LeftButton").x, 140.0f);
}

}  // namespace
}  // namespace busline::test
