/*
 * Draws the test screen into a RecordingPainter instead of a window, then checks the recorded
 * quads, texts, clips and textures and the order they came in. Most tests change the scene or
 * touch it, paint, and look for a quad by its colour or by its place in the drawing order.
 * Rectangles are given as left, top, width and height in layout units.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"
#include "recording_painter.h"
#include "ui_scene_fixture.h"

namespace busline::test {
namespace {

using ::testing::Contains;
using ::testing::Not;

class UiPaintTest : public UiSceneTest {
 protected:
  // Starts a new recording on each call, so quads from an earlier paint are not counted again.
  RecordingPainter paint() {
    RecordingPainter painter;
    ui().drawOverlay(painter);
    return painter;
  }
  // The quad drawn for an element, found by its colour.
  static const render::UiQuad* quadOfColour(const RecordingPainter& p, Color c) {
    // Colours are compared exactly and the first match in drawing order wins. The pointer leads
    // into the recording's own list, so the recording must outlive it; null means that no quad has
    // the colour.
    auto it = std::find_if(p.quads.begin(), p.quads.end(), [&](const render::UiQuad& q) { return q.colour == c; });
    return it == p.quads.end() ? nullptr : &*it;
  }
};

TEST_F(UiPaintTest, ElementsAreDrawnInHierarchyOrderOverTheBackground) {
  const RecordingPainter p = paint();
  ASSERT_FALSE(p.quads.empty());
  EXPECT_EQ(p.quads.front().colour, Color(0x20 / 255.0f, 0x30 / 255.0f, 0x40 / 255.0f, 1.0f));
  EXPECT_EQ(p.quads.front().rect, glm::vec4(0, 0, 1280, 720));
  EXPECT_EQ(p.order.back(), "text Busline") << "the title is the canvas's last child";
}

TEST_F(UiPaintTest, AFilledImageIsDrawnWithItsFillAndPicture) {
  const RecordingPainter p = paint();
  const render::UiQuad* ring = quadOfColour(p, Color(1.0f, 0xcc / 255.0f, 0.0f, 1.0f));
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->fill, render::FillMode::Radial);
  EXPECT_FLOAT_EQ(ring->fillAmount, 0.25f);
  EXPECT_EQ(ring->fillOrigin, render::FillOrigin::Top);
  // The ring is centred on the 1280x720 screen: 560 + 160 / 2 = 640 and 280 + 160 / 2 = 360.
  EXPECT_EQ(ring->rect, glm::vec4(560, 280, 160, 160));
  EXPECT_THAT(p.textureNames, Contains("ring"));
}

TEST_F(UiPaintTest, TextsKeepTheirSizeAlignmentAndOutline) {
  const RecordingPainter p = paint();
  ASSERT_FALSE(p.texts.empty());
  const render::UiText& title = p.texts.back();
  EXPECT_FLOAT_EQ(title.fontSize, 48.0f);
  EXPECT_EQ(title.align, render::TextAlign::Center);
  EXPECT_EQ(title.verticalAlign, render::TextVerticalAlign::Middle);
  EXPECT_FLOAT_EQ(title.outlineWidth, 2.0f);
}

TEST_F(UiPaintTest, HiddenObjectsAndDisabledImagesAreNotDrawn) {
  const size_t shown = paint().quads.size();
  object("Canvas/Ring").getComponent<Image>()->setEnabled(false);
  object("Canvas/Stick").setActive(false);  // the stick and its knob
  // One quad goes with the ring and two with the stick, as hiding a parent hides its child too.
  EXPECT_EQ(paint().quads.size(), shown - 3);
}

TEST_F(UiPaintTest, AnOverlayCanvasSortedAboveIsDrawnLast) {
  object("Overlay").setActive(true);
  const RecordingPainter p = paint();
  // Sizes are unsigned, so with fewer than two quads the subtraction below would wrap round and
  // index far outside the list. ASSERT stops the test first.
  ASSERT_GE(p.quads.size(), 2u);
  EXPECT_EQ(p.quads[p.quads.size() - 2].colour, Color(0, 0, 0, 0.5f)) << "its blocker, then its dialog's button";
  EXPECT_EQ(p.quads.back().colour, Color(0x3c / 255.0f, 0xb4 / 255.0f, 0x4b / 255.0f, 1.0f));
}

TEST_F(UiPaintTest, TheScrollListsContentIsClippedToItsViewport) {
  const RecordingPainter p = paint();
  ASSERT_EQ(p.clips.size(), 1u);
  EXPECT_EQ(p.clips.front(), glm::vec4(300, 210, 300, 300));
  // The one clip must be matched by one unclip, or whatever is drawn after the list would be
  // clipped as well.
  EXPECT_EQ(std::count(p.order.begin(), p.order.end(), "unclip"), 1);
}

TEST_F(UiPaintTest, AHeldButtonIsDrawnInItsPressedLook) {
  // The recording is a temporary that ends with this statement, so the colour is copied out and
  // the pointer into it is not kept.
  const Color normal = *&quadOfColour(paint(), Color(0xe0 / 255.0f, 0xe0 / 255.0f, 0xe0 / 255.0f, 1.0f))->colour;
  down(0, centreOf("Canvas/LeftButton"));
  const RecordingPainter p = paint();
  // The pressed look multiplies each colour channel by 0.78 and leaves alpha alone: 0xe0 / 255 is
  // about 0.878, which becomes about 0.685.
  EXPECT_NE(quadOfColour(p, normal * Color(0.78f, 0.78f, 0.78f, 1.0f)), nullptr);
  up(0, centreOf("Canvas/LeftButton"));
  EXPECT_NE(quadOfColour(paint(), normal), nullptr);
}

// At scale 2, 3200x1440 pixels make 1600x720 units. The height matches the usual layout and only
// the width grows, which moves elements tied to the right edge.
TEST_F(UiPaintTest, ALargerWindowDrawsTheSameLayoutAtItsOwnScale) {
  RecordingPainter wide({2.0f, {1600.0f, 720.0f}});  // 3200x1440 pixels
  ui().drawOverlay(wide);
  EXPECT_EQ(wide.quads.front().rect, glm::vec4(0, 0, 1600, 720));
  // The right button keeps to the right edge of the wider screen.
  EXPECT_FLOAT_EQ(centreOf("Canvas/RightButton").x, 1600.0f - 140.0f);
}

}  // namespace
}  // namespace busline::test
