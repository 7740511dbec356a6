/*
 * Builds the object trees of the banner, the interstitial and the rewarded video under one canvas.
 * The visible panels take their title, line and colour from a fixed table indexed by placement,
 * and carry an AdPanel that points back to the service. Buttons are bound to that AdPanel by
 * method name, so the AdPanel has to be added before the button that targets it. Nothing is kept
 * here between calls: the caller holds the returned objects and the countdown label.
 */
#include "platform/ads/promo_panels.h"

#include <array>
#include <cmath>

#include "platform/ads/ad_panel.h"
#include "platform/ads/ad_service.h"
#include "platform/ads/ui_by_name.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace busline::promo {

namespace {

// Above every canvas a scene may hold.
constexpr int kAdCanvasOrder = 10000;
constexpr float kBannerHeight = 72.0f;   // canvas units
constexpr float kBannerWidth = 640.0f;

struct Promotion {
  const char* title;
  const char* line;
  Color colour;
  const char* link;  // where a tap leads in the game ("" for nowhere), see LocalAdService::openPromotion
};

// Our own games and features, picked by placement so each screen shows its own.
constexpr std::array<Promotion, 4> kPromotions{{
    {"Busline Stunts", "Jump the ramps in sun, rain and snow!", {0.85f, 0.35f, 0.10f, 1.0f}, "stunts"},
    {"Ten buses to own", "Earn cash on your routes and fill the garage.", {0.10f, 0.45f, 0.80f, 1.0f}, ""},
    {"Daily rewards", "Come back every day for cash and buses.", {0.15f, 0.60f, 0.30f, 1.0f}, ""},
    {"Rate Busline", "Enjoying the ride? Tell us on the store page.", {0.55f, 0.20f, 0.65f, 1.0f}, ""},
}};

// Maps any placement onto the table by the remainder of its absolute value. With four promotions,
// placement 6 gives 6 % 4 = 2, the "Daily rewards" entry, and so does placement -6.
const Promotion& promotionFor(int placement) {
  const auto index = static_cast<size_t>(placement < 0 ? -placement : placement) % kPromotions.size();
  return kPromotions[index];
}

// Hands back the new AdPanel already tied to its service and kind, or null when the component
// could not be added. The service is held as a plain pointer, so it must outlive the panel.
AdPanel* addPanelComponent(GameObject& object, LocalAdService& service, AdPanel::Kind kind) {
  auto* panel = object.addComponent<AdPanel>();
  if (panel) {
    panel->service = &service;
    panel->kind = kind;
  }
  return panel;
}

// A tap on `face` opens the promotion, when it leads somewhere.
void linkPromotion(GameObject& face, AdPanel& panel, const Promotion& promotion) {
  // The link is stored even when empty; the button is added only for a promotion that has one, so
  // the others do not react to a tap.
  panel.link = promotion.link;
  if (!panel.link.empty()) ads_ui::addButton(face, panel, "PromotionClicked");
}

// The panel's close button, which the back key presses too while the panel is up:
// an advertising panel lies over everything else.
void closeButton(Scene& scene, GameObject& shade, GameObject& panel, AdPanel& target, const char* label, Vec2 size) {
  // Anchor and pivot are both the top right corner, so the offset of -16 on each axis leaves a 16
  // unit margin inside the panel's edge.
  ads_ui::Placement place{{1.0f, 1.0f}, {1.0f, 1.0f}, size, {-16.0f, -16.0f}, {1.0f, 1.0f}};
  GameObject* button = ads_ui::element(scene, &panel, "Close", place);
  ads_ui::addImage(*button, {0.1f, 0.1f, 0.1f, 0.9f});
  Component* click = ads_ui::addButton(*button, target, "CloseButtonClicked");
  GameObject* text = ads_ui::element(scene, button, "Label", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}});
  ads_ui::addText(*text, label, 26, {1.0f, 1.0f, 1.0f, 1.0f});
  // The back action sits on the shade, the root of the panel, and refers to the button's
  // component. Without a button there is nothing to press, so no back action is added.
  if (click) ads_ui::setField(ads_ui::add(shade, "BackAction"), "button", Value(Ref<Component>(click)));
}

void titleAndLine(Scene& scene, GameObject& panel, const Promotion& promotion, float titleY, int titleSize) {
  GameObject* title = ads_ui::element(scene, &panel, "Title", {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 80.0f}, {0.0f, titleY}});
  ads_ui::addText(*title, promotion.title, titleSize, {1.0f, 1.0f, 1.0f, 1.0f});
  GameObject* line = ads_ui::element(scene, &panel, "Line", {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 60.0f}, {0.0f, titleY - 70.0f}});
  ads_ui::addText(*line, promotion.line, titleSize / 2, {1.0f, 1.0f, 0.9f, 1.0f});
}

}  // namespace

GameObject* makeAdCanvas(Scene& scene) {
  GameObject* canvas = scene.createObject("AdServiceCanvas");
  Component* c = ads_ui::add(*canvas, "Canvas");
  // The order has to stay above that of the scene's own canvases, or they would cover the panels.
  ads_ui::setField(c, "sortingOrder", kAdCanvasOrder);
  return canvas;
}

GameObject* makeBanner(Scene& scene, GameObject& canvas, LocalAdService& service, int view, int placement,
                       int stackIndex) {
  const Promotion& promotion = promotionFor(placement);
  // Anchor and pivot are at the bottom centre, so the vertical offset is the strip's lower edge:
  // index 0 rests on the screen's bottom, index 2 starts at 2 * 72 = 144 units.
  ads_ui::Placement place{{0.5f, 0.0f}, {0.5f, 0.0f}, {kBannerWidth, kBannerHeight},
                          {0.0f, static_cast<float>(stackIndex) * kBannerHeight}, {0.5f, 0.0f}};
  GameObject* banner = ads_ui::element(scene, &canvas, "Banner" + std::to_string(view), place);
  ads_ui::addImage(*banner, promotion.colour);
  if (AdPanel* panel = addPanelComponent(*banner, service, AdPanel::Kind::Banner)) linkPromotion(*banner, *panel, promotion);
  GameObject* text = ads_ui::element(scene, banner, "Label", {{0.0f, 0.0f}, {1.0f, 1.0f}, {-20.0f, 0.0f}});
  ads_ui::addText(*text, std::string(promotion.title) + ": " + promotion.line, 22, {1.0f, 1.0f, 1.0f, 1.0f});
  return banner;
}

GameObject* makeInterstitial(Scene& scene, GameObject& canvas, LocalAdService& service, int placement) {
  const Promotion& promotion = promotionFor(placement);
  GameObject* shade = ads_ui::element(scene, &canvas, "Interstitial", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}});
  ads_ui::addImage(*shade, {0.0f, 0.0f, 0.0f, 0.75f});  // takes the touches meant for the game below
  AdPanel* panel = addPanelComponent(*shade, service, AdPanel::Kind::Interstitial);
  GameObject* card = ads_ui::element(scene, shade, "Card", {{0.5f, 0.5f}, {0.5f, 0.5f}, {900.0f, 520.0f}});
  ads_ui::addImage(*card, promotion.colour);
  // The tap target is the card, not the shade, so a tap on the dark area beside the card does not
  // open the promotion.
  if (panel) linkPromotion(*card, *panel, promotion);
  titleAndLine(scene, *card, promotion, 60.0f, 64);
  closeButton(scene, *shade, *card, *panel, "X", {64.0f, 64.0f});
  return shade;
}

GameObject* makeRewardedVideo(Scene& scene, GameObject& canvas, LocalAdService& service, Component*& countdownText) {
  GameObject* shade = ads_ui::element(scene, &canvas, "RewardedVideo", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}});
  ads_ui::addImage(*shade, {0.02f, 0.02f, 0.05f, 0.92f});
  AdPanel* panel = addPanelComponent(*shade, service, AdPanel::Kind::RewardedVideo);
  // The video shows the entry at index 1 whatever placement was asked for.
  titleAndLine(scene, *shade, promotionFor(1), 120.0f, 60);
  GameObject* counter = ads_ui::element(scene, shade, "Countdown", {{0.5f, 0.5f}, {0.5f, 0.5f}, {600.0f, 80.0f}, {0.0f, -120.0f}});
  countdownText = ads_ui::addText(*counter, countdownLabel(service.videoSecondsLeft()), 40, {1.0f, 0.85f, 0.2f, 1.0f});
  // The shade is passed as the panel too, which puts the button in the corner of the full-screen
  // shade, as there is no card here.
  closeButton(scene, *shade, *shade, *panel, "Close (no reward)", {300.0f, 64.0f});
  return shade;
}

std::string countdownLabel(float secondsLeft) {
  // Rounding up keeps the label at 1 until the time has run out: 0.2 s left still reads "1 s", and
  // zero or a negative rest reads "0 s".
  const int whole = static_cast<int>(std::ceil(secondsLeft > 0.0f ? secondsLeft : 0.0f));
  return "Reward in " + std::to_string(whole) + " s";
}

}  // namespace busline::promo
