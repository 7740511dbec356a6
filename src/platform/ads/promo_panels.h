#pragma once
// The look of the ad service's panels: our own promotions, built as UI
// elements on a canvas above every game canvas.

#include <string>

namespace busline {

class Component;
class GameObject;
class LocalAdService;
class Scene;

namespace promo {

// The canvas the panels sit on, created on demand in `scene`.
GameObject* makeAdCanvas(Scene& scene);
// A strip along the bottom edge; `stackIndex` lifts it above the ones below. A
// promotion that leads into the game can be tapped, on the banner and on the
// interstitial's card.
GameObject* makeBanner(Scene& scene, GameObject& canvas, LocalAdService& service, int view, int placement,
                       int stackIndex);
GameObject* makeInterstitial(Scene& scene, GameObject& canvas, LocalAdService& service, int placement);
// Returns the panel; `countdownText` receives its countdown label (may stay null).
GameObject* makeRewardedVideo(Scene& scene, GameObject& canvas, LocalAdService& service, Component*& countdownText);

// "Reward in 4 s" for 3.2 s left.
std::string countdownLabel(float secondsLeft);

}  // namespace promo
}  // namespace busline
