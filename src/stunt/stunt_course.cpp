/*
 * Turns the stored stunt choice into a playable scene when it awakes. The course template is built
 * first, because its root's StuntCourseInfo feeds the level and the grip, and its children give
 * the weather and the cutscene viewpoint. Each later step looks up what it needs and does nothing
 * when that is absent.
 */
#include "stunt/stunt_course.h"

#include <cstdio>

#include <spdlog/spdlog.h>

#include "city/gameplay_script.h"
#include "platform/object.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_manager.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/store.h"
#include "state/achievements.h"
#include "stunt/stunt_progress.h"

namespace busline {

void StuntCourseInfo::describe(ClassBuilder<StuntCourseInfo>& c) {
  c.field("environment", &StuntCourseInfo::environment)
      .field("LevelTime", &StuntCourseInfo::LevelTime)
      .field("Reward", &StuntCourseInfo::Reward)
      .field("gripScale", &StuntCourseInfo::gripScale)
      .field("title", &StuntCourseInfo::title);
}

void StuntCourse::describe(ClassBuilder<StuntCourse>& c) {
  c.property<int>("environmentNo", &StuntCourse::environmentNo, &StuntCourse::ignoreNumber)
      .property<int>("courseNo", &StuntCourse::courseNo, &StuntCourse::ignoreNumber);
}

std::string StuntCourse::templateName(int environment, int course) {
  char number[8];
  // Pads to two digits: sunny course 7 gives "stunt/courses/sunny_07", course 12 ends in "_12".
  std::snprintf(number, sizeof number, "%02d", course);
  return std::string("stunt/courses/") + stuntEnvironment(environment).name + "_" + number;
}

void StuntCourse::awake() {
  const StuntChoice choice = readStuntChoice(store());
  environment_ = choice.environment;
  course_ = choice.course;
  GameObject* built = nullptr;
  // A template that fails to build is logged and leaves built null, so the scene still opens and
  // the vehicle is still chosen.
  try {
    built = instantiateTemplate(scene(), templateName(environment_, course_), &gameObject());
  } catch (const SceneError& error) {
    spdlog::error("{}: the stunt course could not be built: {}", gameObject().path(), error.what());
  }
  course_object_ = built;
  const StuntCourseInfo* info = built ? built->getComponent<StuntCourseInfo>() : nullptr;
  if (info) {
    applyCourseInfo(*info);
  } else if (built) {
    spdlog::error("{}: {} has no StuntCourseInfo on its root", gameObject().path(), templateName(environment_, course_));
  }
  // Without course info the scale of 1 leaves the vehicle's grip unchanged.
  chooseVehicle(choice.vehicle, info ? info->gripScale : 1.0f);
  carryWeatherWithCamera();
  placeCutsceneCamera();
}

// The finish cutscene watches from the course's own viewpoint.
void StuntCourse::placeCutsceneCamera() {
  GameObject* course = course_object_.get();
  GameObject* view = course ? course->findChild("Finish/CutsceneView") : nullptr;
  GameObject* camera = scene().findPath("FinalCompleteCutscene");  // hidden until the finish
  if (!view || !camera) return;
  camera->setPosition(view->position());
  camera->setRotation(view->rotation());
}

void StuntCourse::applyCourseInfo(const StuntCourseInfo& info) {
  // An empty text keeps the environment the scene already has.
  if (!info.environment.text.empty()) scene().setEnvironmentJson(info.environment.text);
  GameplayScript* level = scene().findObjectOfType<GameplayScript>(true);
  if (!level) return;
  level->LevelTime = info.LevelTime;
  level->LevelReward = info.Reward;
  // Copied into locals so that the callback captures plain values; it runs at completion and then
  // needs neither this component nor info.
  const int environment = environment_, course = course_, reward = info.Reward;
  level->payForCompletion = [environment, course, reward](Store& progress) {
    Achievements::stuntCourseCompleted(progress);
    return payStuntCourse(progress, environment, course, reward);
  };
}

// The chosen child of "Cars" is driven; wet and snowy courses grip less.
void StuntCourse::chooseVehicle(int vehicle, float gripScale) {
  auto* manager = scene().findObjectOfType<VehicleManager>(true);
  if (manager) manager->defaultVehicle = vehicle;
  GameObject* cars = scene().findWithTag(VehicleManager::kGroupTag);
  // The stored number may exceed the cars in this scene; the grip is then left alone, though the
  // manager has already been given the number.
  if (!cars || vehicle >= static_cast<int>(cars->childCount())) return;
  if (auto* controller = cars->child(static_cast<size_t>(vehicle))->getComponent<VehicleController>()) {
    // Scales the vehicle's own grip rather than replacing it, so differences between cars remain:
    // a grip of 2 at a scale of 0.5 becomes 1.
    controller->tyreGrip *= gripScale;
  }
}

// Rain and snow fall around the camera wherever it goes.
void StuntCourse::carryWeatherWithCamera() {
  GameObject* course = course_object_.get();
  GameObject* weather = course ? course->findChild("Weather") : nullptr;
  GameObject* camera = scene().findWithTag("MainCamera");
  if (!weather || !camera) return;
  // Parent first, so that the offset below counts in the camera's frame: 6 up and 12 ahead. The
  // weather is no longer a child of the course afterwards.
  weather->setParent(camera, false);
  weather->setLocalPosition({0.0f, 6.0f, 12.0f});
}

}  // namespace busline
