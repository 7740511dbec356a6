#include "city_copies.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/object.h"
#include "platform/scene.h"

namespace busline {

namespace {

// The whole static city of a level: streets, districts, landmarks, stops.
constexpr const char* kStaticRoots[] = {"CityRoot"};
constexpr float kCopySpacing = 3000.0f;  // metres along x: no copy is near the route or another

}  // namespace

void copyStaticCity(Scene& scene, int cities) {
  for (int copy = 1; copy < cities; ++copy) {
    GameObject* holder = scene.createObject("CityCopy" + std::to_string(copy));
    holder->setActive(false);
    holder->setPosition({kCopySpacing * static_cast<float>(copy), 0.0f, 0.0f});
    for (const char* name : kStaticRoots) {
      GameObject* original = scene.findPath(name);
      if (!original) {
        std::fprintf(stderr, "Level1 has no root object %s to copy\n", name);
        std::exit(2);
      }
      GameObject* copied = scene.instantiate(*original, holder);
      // The originals are roots, so their own pose serves as the local one under the holder: with
      // copy 2's holder at x = 6000, a root at x = 40 lands at 6040.
      copied->setLocalPosition(original->position());
      copied->setLocalRotation(original->rotation());
    }
    holder->setActive(true);
  }
}

}  // namespace busline
