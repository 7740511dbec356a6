/*
 * Drives the volume slider of the test scene through its setter, its reflected field and finger
 * events, then reads back the value and the anchors of its fill and handle. The slider runs from 0
 * to 100 and starts at 50. It is 400 units wide, so a pointer a quarter of the way right of the
 * centre is 100 units off it.
 */
#include <gmock/gmock.h>

#include "platform/object.h"
#include "platform/registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "ui_scene_fixture.h"

namespace busline::test {
namespace {

using SliderTest = UiSceneTest;

// A point along the volume slider, 0 at its left end and 1 at its right end.
Vec2 along(const Vec2& centre, float t) { return centre + Vec2{(t - 0.5f) * 400.0f, 0.0f}; }

// Whole numbers are switched on before the last value is set, so it is that setValue call that
// rounds 33.4 to 33.
TEST_F(SliderTest, KeepsItsValueWithinItsRange) {
  Slider& volume = component<Slider>("Canvas/Volume");
  EXPECT_FLOAT_EQ(volume.value(), 50.0f) << "the scene's value, given before its range";
  EXPECT_FLOAT_EQ(volume.normalizedValue(), 0.5f);
  volume.setValue(150.0f);
  EXPECT_FLOAT_EQ(volume.value(), 100.0f);
  volume.setValue(-5.0f);
  EXPECT_FLOAT_EQ(volume.value(), 0.0f);
  volume.wholeNumbers = true;
  volume.setValue(33.4f);
  EXPECT_FLOAT_EQ(volume.value(), 33.0f);
}

// The parts follow the value through their anchors: at 25 of 100 the fill spans 0 to 0.25 of its
// parent's width, and the handle has both its anchors at 0.25.
TEST_F(SliderTest, TheFillStretchesFromTheMinEndToTheValue) {
  Slider& volume = component<Slider>("Canvas/Volume");
  volume.setValue(25.0f);
  const auto& fill = *object("Canvas/Volume/Fill").getComponent<RectTransform>();
  EXPECT_EQ(fill.anchorMin, Vec2(0, 0));
  EXPECT_EQ(fill.anchorMax, Vec2(0.25f, 1));
  const auto& handle = *object("Canvas/Volume/Handle").getComponent<RectTransform>();
  EXPECT_FLOAT_EQ(handle.anchorMin.x, 0.25f);
  EXPECT_FLOAT_EQ(handle.anchorMax.x, 0.25f);
}

TEST_F(SliderTest, AFingerSetsTheValueWhereItPressesAndDrags) {
  Slider& volume = component<Slider>("Canvas/Volume");
  const Vec2 centre = centreOf("Canvas/Volume");
  down(0, along(centre, 0.75f));
  EXPECT_FLOAT_EQ(volume.value(), 75.0f);
  move(0, along(centre, 0.1f));
  EXPECT_NEAR(volume.value(), 10.0f, 1e-3f);
  move(0, along(centre, -1.0f) + Vec2{0, 300});  // far off the slider: held at the end
  EXPECT_FLOAT_EQ(volume.value(), 0.0f);
  up(0, along(centre, -1.0f));
}

// Both a tap on the handle and a press near the right end are tried, and the value has to stay at
// the scene's 50.
TEST_F(SliderTest, ALoadingBarThatIsNotInteractableIgnoresFingers) {
  Slider& volume = component<Slider>("Canvas/Volume");
  volume.interactable = false;
  tap("Canvas/Volume/Handle");
  down(0, along(centreOf("Canvas/Volume"), 0.9f));
  EXPECT_FLOAT_EQ(volume.value(), 50.0f);
}

// From 50, setting 50 changes nothing, 60 is the first change, 500 is clamped to 100 and is the
// second, and setting 100 again is silent.
TEST_F(SliderTest, ValueChangesAreReportedOnlyWhenTheValueChanges) {
  Slider& volume = component<Slider>("Canvas/Volume");
  int changes = 0;
  volume.onValueChanged.addListener([&changes] { ++changes; });
  volume.setValue(50.0f);
  volume.setValue(60.0f);
  volume.setValue(500.0f);
  volume.setValue(100.0f);
  EXPECT_EQ(changes, 2);
}

// The value is written through the class's field table by name, without a call to setValue in the
// test.
TEST_F(SliderTest, TheValueIsAFieldScenesAndScriptsCanSet) {
  Slider& volume = component<Slider>("Canvas/Volume");
  const FieldInfo* value = volume.classInfo()->findField("value");
  ASSERT_NE(value, nullptr);
  value->set(volume, Value(0.9f * 100.0f));
  EXPECT_FLOAT_EQ(volume.value(), 90.0f);
}

}  // namespace
}  // namespace busline::test
