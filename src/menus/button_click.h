#pragma once
// The button click sound of menu, garage and dialog handlers: the audio source
// on the scene object named "buttonclick". A scene without one stays silent.

namespace busline {
class Scene;
}  // namespace busline

namespace busline::menus {

void playButtonClick(Scene& scene);

}  // namespace busline::menus
