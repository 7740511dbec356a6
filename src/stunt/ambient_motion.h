#pragma once
// Small behaviours scenes put on decorations and props: a global slow motion
// (slowmotiontest), spinning buttons and tubes, a picture that faces the
// same way as the camera, an object that hides itself 3 s after it is shown,
// an animator slowed down, a sound played on request and a button that
// shows an object.

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;

// Halves the game's speed whenever it finds it at exactly 1.
class slowmotiontest : public Component {
 public:
  static constexpr float kSlowScale = 0.5f;
  static void describe(ClassBuilder<slowmotiontest>& c);
  void start() override;
  void update() override;
};

// 1000 degrees per second of game time about its z axis.
class buttonRotate : public Component {
 public:
  static constexpr float kDegreesPerSecond = 1000.0f;
  static void describe(ClassBuilder<buttonRotate>& c);
  void update() override;
};

// 60 degrees per second of game time about its x axis, whatever the frame rate.
class TubeRotation : public Component {
 public:
  static constexpr float kDegreesPerSecond = 60.0f;
  static void describe(ClassBuilder<TubeRotation>& c);
  Ref<GameObject> Tube;  // kept for the scene; the turn is of the component's own object
  void update() override;
};

// Takes the main camera's rotation every frame.
class BillBoard : public Component {
 public:
  static void describe(ClassBuilder<BillBoard>& c);
  void update() override;
};

// Hides its object 3 s (game time) after each time it is shown.
class offme : public Component {
 public:
  static constexpr float kShownSeconds = 3.0f;
  static void describe(ClassBuilder<offme>& c);
  void onEnable() override;
  void offnow();
};

// Plays the animator on its object at 0.15 of its speed.
class testanimator : public Component {
 public:
  static constexpr float kPlaybackSpeed = 0.15f;
  static void describe(ClassBuilder<testanimator>& c);
  void start() override;
};

class dolphinsound : public Component {
 public:
  static void describe(ClassBuilder<dolphinsound>& c);
  Ref<GameObject> source;
  void PlaySound();
};

class TestScript : public Component {
 public:
  static void describe(ClassBuilder<TestScript>& c);
  Ref<GameObject> path;
  void buttonClicked();
};

}  // namespace busline
