/*
 * Turns the store's save problem into a message key after each update and scene load, and replaces
 * or removes the banner only when that key differs from the last one handled.
 */
#include "state/save_notice.h"

#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/store.h"
#include "platform/subsystem.h"
#include "platform/ui/text.h"

namespace busline {

namespace {

class SaveNotice : public Subsystem {
 public:
  const char* name() const override { return "save notice"; }

  void afterUpdate(Engine& engine) override { show(engine, Store::playerMessageKey(engine.store().saveProblem())); }
  void sceneLoaded(Engine& engine, Scene& /*scene*/) override {
    // Forgetting the last key makes the show() below build a banner in the new scene even when the
    // problem is unchanged; otherwise the equal keys would end it early.
    banner_ = {};
    shown_.clear();
    show(engine, Store::playerMessageKey(engine.store().saveProblem()));
  }

 private:
  void show(Engine& engine, const std::string& message) {  // the message's key
    if (message == shown_) return;
    if (GameObject* old = banner_.get()) engine.destroy(old);
    banner_ = {};
    // Recorded before the template is tried, so a failure is logged once, not every frame, until
    // the key changes or a scene loads.
    shown_ = message;
    if (message.empty()) return;
    try {
      GameObject* banner = instantiateTemplate(engine.scene(), kSaveNoticeTemplate);
      if (GameObject* label = banner->findChild("Banner/Message")) {
        if (Text* text = label->getComponent<Text>()) text->showKey(message);
      }
      banner_ = Ref<GameObject>(banner);
    } catch (const std::exception& e) {
      // The player still has the game; the log has the reason.
      spdlog::warn("the save notice cannot be shown: {}", e.what());
    }
  }

  Ref<GameObject> banner_;
  std::string shown_;
};

}  // namespace

std::unique_ptr<Subsystem> makeSaveNotice() { return std::make_unique<SaveNotice>(); }

}  // namespace busline
