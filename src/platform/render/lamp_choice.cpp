/*
 * Ranks the lamps by distance through an index list, leaving the input untouched, and returns
 * dimmed copies of the nearest. An empty input or a budget of zero or less gives an empty list.
 */
#include "platform/render/lamp_choice.h"

#include <algorithm>
#include <numeric>

#include <glm/geometric.hpp>

namespace busline::render {

std::vector<Lamp> nearestLamps(std::span<const Lamp> lamps, const glm::vec3& eye, int budget) {
  std::vector<Lamp> chosen;
  if (budget <= 0 || lamps.empty()) return chosen;
  std::vector<float> distance(lamps.size());
  for (std::size_t i = 0; i < lamps.size(); ++i) distance[i] = glm::distance(lamps[i].position, eye);
  std::vector<std::size_t> order(lamps.size());
  std::iota(order.begin(), order.end(), 0);
  const std::size_t keep = std::min(order.size(), static_cast<std::size_t>(budget));
  // One more than kept: the nearest left out sets where the fade ends.
  const std::size_t ranked = std::min(order.size(), keep + 1);
  std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(ranked), order.end(),
                    [&](std::size_t a, std::size_t b) { return distance[a] < distance[b]; });
  const bool crowded = order.size() > keep;
  const float edge = crowded ? distance[order[keep]] : 0.0f;
  for (std::size_t k = 0; k < keep; ++k) {
    Lamp lamp = lamps[order[k]];
    // With the nearest left-out lamp at 20 m, a kept one at 18 m shines at 2 / 5 = 0.4 of its
    // intensity, and one at 15 m or nearer in full.
    if (crowded) lamp.intensity *= std::clamp((edge - distance[order[k]]) / kLampHandOver, 0.0f, 1.0f);
    chosen.push_back(lamp);
  }
  return chosen;
}

}  // namespace busline::render
