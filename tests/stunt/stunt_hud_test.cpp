// The stunt play screen as a finger meets it: each control answers a press
// once, and a dialog covers the stunt's own HUD pieces as it covers the
// city's controls.

#include <map>
#include <string>

#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_system.h"
#include "stunt_fixture.h"

namespace busline::test {
namespace {

class StuntHud : public StuntFixture {
 protected:
  void SetUp() override {
    StuntFixture::SetUp();
    openCourse(0, 2);
    startRun();
  }
  // What a finger on the middle of `path` would touch.
  GameObject* touchedAt(const std::string& path) {
    auto* ui = engine().subsystem<UiSystem>();
    return ui->elementAt(ui::placeElement(at(path), ui->screen()).screenCenter());
  }
};

// A method bound twice to one press runs twice: the nitro button had the
// city's press handler and a second one of its own.
TEST_F(StuntHud, EveryControlCallsEachOfItsMethodsOncePerPress) {
  scene().forEachObject([](GameObject& o) {
    std::map<std::string, int> downs, ups;
    for (const auto& c : o.components()) {
      if (auto* events = dynamic_cast<PointerEvents*>(c.get())) {
        for (const EventBinding& b : events->onPointerDown.bindings()) ++downs[b.method];
        for (const EventBinding& b : events->onPointerUp.bindings()) ++ups[b.method];
      } else if (auto* button = dynamic_cast<Button*>(c.get())) {
        for (const EventBinding& b : button->onClick.bindings()) ++ups[b.method];
      }
    }
    for (const auto& [method, count] : downs) EXPECT_EQ(count, 1) << o.path() << " " << method;
    for (const auto& [method, count] : ups) EXPECT_EQ(count, 1) << o.path() << " " << method;
    return true;
  });
  at("Canvas/NitroButton").setActive(true);
  GameObject* nitro = touchedAt("Canvas/NitroButton");
  ASSERT_NE(nitro, nullptr);
  EXPECT_EQ(nitro->path(), "Canvas/NitroButton");
}

TEST_F(StuntHud, ThePauseDialogCoversTheLivesAndTheNitroBar) {
  at("Canvas/NitroBar").setActive(true);
  ASSERT_EQ(touchedAt("Canvas/Lives")->path(), "Canvas/Lives");
  tap("Canvas/PauseButton");
  runFrames(1);
  ASSERT_TRUE(shown("Canvas/PauseMenu/PauseDialog"));
  for (const char* piece : {"Canvas/Lives", "Canvas/NitroBar"}) {
    GameObject* touched = touchedAt(piece);
    ASSERT_NE(touched, nullptr) << piece;
    EXPECT_EQ(touched->path().rfind("Canvas/PauseMenu/PauseDialog", 0), 0u) << piece << " is over the dialog: "
                                                                           << touched->path();
  }
}

}  // namespace
}  // namespace busline::test
