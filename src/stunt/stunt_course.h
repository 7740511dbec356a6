#pragma once
// The stunt play scene builds its course when it opens: StuntCourse reads
// the environment, course and vehicle the stunt screens stored, builds the
// course template (assets/prefabs/stunt/courses/<environment>_<nn>.json)
// under its own object, hands the course's time and reward to the level
// controller (whose completion then follows the stunt rule, not the city's),
// gives the environment its sky and the vehicle its grip, and sets the
// vehicle manager on the chosen vehicle of "Cars".
//
// StuntCourseInfo sits on a course template's root: the environment's look
// (JSON, as a scene file's "environment"), the time allowed, the reward and
// the grip of the surface (1: dry).

#include <string>

#include "platform/component.h"
#include "platform/registry.h"

namespace busline {

class StuntCourseInfo : public Component {
 public:
  static void describe(ClassBuilder<StuntCourseInfo>& c);

  JsonData environment;
  float LevelTime = 120.0f;
  int Reward = 500;
  float gripScale = 1.0f;
  std::string title;
};

class StuntCourse : public Component {
 public:
  static void describe(ClassBuilder<StuntCourse>& c);

  int environmentNo() const { return environment_; }
  int courseNo() const { return course_; }
  GameObject* course() const { return course_object_.get(); }

  // The course template of an environment's course: "stunt/courses/sunny_00".
  static std::string templateName(int environment, int course);

  void awake() override;

 private:
  void applyCourseInfo(const StuntCourseInfo& info);
  void chooseVehicle(int vehicle, float gripScale);
  void carryWeatherWithCamera();
  void placeCutsceneCamera();
  void ignoreNumber(int) {}

  int environment_ = 0;
  int course_ = 0;
  Ref<GameObject> course_object_;
};

}  // namespace busline
