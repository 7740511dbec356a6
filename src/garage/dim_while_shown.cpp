/*
 * Each frame compares whether the watched object is active with the state last applied, and
 * recolours the image only when the two differ.
 */
#include "garage/dim_while_shown.h"

#include "platform/object.h"
#include "platform/registry.h"
#include "platform/ui/image.h"

namespace busline {

void DimWhileShown::describe(ClassBuilder<DimWhileShown>& c) {
  c.field("whileShown", &DimWhileShown::whileShown).field("dimming", &DimWhileShown::dimming);
}

void DimWhileShown::start() {
  if (const Image* image = gameObject().getComponent<Image>()) ownColour_ = image->color;
}

void DimWhileShown::update() {
  Image* image = gameObject().getComponent<Image>();
  const bool dim = whileShown && whileShown->activeInHierarchy();
  if (!image || dim == dimmed_) return;
  dimmed_ = dim;
  // Only red, green and blue are scaled, alpha stays: at 0.45 a channel of 0.8 becomes 0.36.
  image->color = dim ? Vec4(Vec3(ownColour_) * dimming, ownColour_.a) : ownColour_;
}

}  // namespace busline
