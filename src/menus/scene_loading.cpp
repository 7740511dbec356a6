/*
 * Loads a scene in the background as a coroutine that copies the load's progress to a slider once
 * per frame.
 */
#include "menus/scene_loading.h"

#include "platform/engine.h"
#include "platform/ui/slider.h"

namespace busline {

// Both parameters are taken by value: the coroutine outlives the caller's statement, and
// references could dangle after the first co_await.
Routine loadSceneWithSlider(std::string sceneName, Ref<Slider> slider) {
  std::shared_ptr<AsyncLoad> load = Engine::current().scenes().loadAsync(sceneName);
  if (!load) co_return;
  load->allowSceneActivation = true;
  while (!load->isDone()) {
    // The slider is looked up anew each frame and may be absent; the load goes on without it. A
    // progress of 0.25 sets 25.
    if (Slider* bar = slider.get()) bar->setValue(load->progress() * 100.0f);
    co_await nextFrame();
  }
}

}  // namespace busline
