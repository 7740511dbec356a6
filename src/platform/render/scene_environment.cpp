/*
 * Builds a scene's look from JSON text, starting from the default values and overwriting a field
 * when its key holds a value of the right form. parseSceneEnvironment walks the root object and
 * hands each value to an EnvironmentReader, whose methods write through a reference to the target
 * field or add a message to the caller's list. Sky, horizon and fog colour are settled first and
 * in that order, because each supplies the default for the next. The other keys follow in whatever
 * order the object gives them.
 */
#include "platform/render/scene_environment.h"

#include <cstdint>

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

namespace busline::render {
namespace {

using json = nlohmann::json;

class EnvironmentReader {
 public:
  explicit EnvironmentReader(std::vector<std::string>* problems) : problems_(problems) {}

  // A null list drops the message, so callers may pass nullptr. Nested settings pass a dotted key:
  // "fog.start" is reported as "environment.fog.start must be a number".
  void complain(const std::string& key, const std::string& what) {
    if (problems_) problems_->push_back("environment." + key + " " + what);
  }

  // [r, g, b], [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
  void colour(const json& j, const std::string& key, glm::vec4& out) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
      // Alpha starts at 1, so three numbers give an opaque colour. The channels are gathered here
      // first, so that a bad last element leaves `out` untouched.
      glm::vec4 c{1.0f};
      for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return complain(key, "must be [r, g, b] or [r, g, b, a] with numbers 0..1");
        c[static_cast<int>(i)] = j[i].get<float>();
      }
      out = c;
      return;
    }
    if (j.is_string()) {
      const std::string s = j.get<std::string>();
      if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
        // stoul throws when no hex digit follows the "#", as in "#zzzzzz"; the empty catch then
        // lets control fall through to the complaint at the end.
        try {
          const std::uint32_t bytes = static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
          const bool hasAlpha = s.size() == 9;
          // Six digits are moved up a byte and given full alpha, so both forms unpack alike:
          // "#87b8e6" becomes 0x87b8e6ff, whose red is 0x87 = 135, or 0.53.
          const std::uint32_t rgba = hasAlpha ? bytes : (bytes << 8 | 0xffu);
          out = glm::vec4((rgba >> 24 & 0xffu) / 255.0f, (rgba >> 16 & 0xffu) / 255.0f, (rgba >> 8 & 0xffu) / 255.0f,
                          (rgba & 0xffu) / 255.0f);
          return;
        } catch (const std::exception&) {
        }
      }
    }
    complain(key, "must be a colour: [r, g, b], [r, g, b, a] or \"#rrggbb\"");
  }

  void number(const json& j, const std::string& key, float& out) {
    if (j.is_number())
      out = j.get<float>();
    else
      complain(key, "must be a number");
  }

  void fraction(const json& j, const std::string& key, float& out) {
    // A value out of range is refused, not clamped: 1.2 leaves the field as it was.
    if (j.is_number() && j.get<float>() >= 0.0f && j.get<float>() <= 1.0f)
      out = j.get<float>();
    else
      complain(key, "must be a number from 0 to 1");
  }

  void flag(const json& j, const std::string& key, bool& out) {
    if (j.is_boolean())
      out = j.get<bool>();
    else
      complain(key, "must be true or false");
  }

  void vector3(const json& j, const std::string& key, glm::vec3& out) {
    // The vector is stored at the length given; sunShadowBox normalises the sun's direction
    // itself.
    if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number())
      out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    else
      complain(key, "must be [x, y, z]");
  }

  // Without a colour of its own, fog takes the horizon's (set before this runs).
  void fog(const json& j, Environment& env) {
    if (j.is_boolean()) {
      env.fog = j.get<bool>();
      return;
    }
    if (!j.is_object()) return complain("fog", "must be false or {\"color\", \"start\", \"end\"}");
    // Giving an object turns fog on, even an empty one.
    env.fog = true;
    for (const auto& [key, value] : j.items()) {
      if (key == "color") colour(value, "fog.color", env.fogColour);
      else if (key == "start") number(value, "fog.start", env.fogStart);
      else if (key == "end") number(value, "fog.end", env.fogEnd);
      else complain("fog." + key, "is not a fog setting (color, start, end)");
    }
    // Compared only after the loop, since the keys come sorted, "end" before "start", and either
    // may be absent and keep its earlier value.
    if (env.fogEnd <= env.fogStart) complain("fog.end", "must be farther than fog.start");
  }

  void sun(const json& j, DirectionalLight& light) {
    if (!j.is_object()) return complain("sun", "must be an object");
    for (const auto& [key, value] : j.items()) {
      if (key == "direction") vector3(value, "sun.direction", light.direction);
      else if (key == "color") colour(value, "sun.color", light.colour);
      else if (key == "intensity") number(value, "sun.intensity", light.intensity);
      else if (key == "shadows") flag(value, "sun.shadows", light.shadows);
      else if (key == "shadowDistance") number(value, "sun.shadowDistance", light.shadowDistance);
      else complain("sun." + key, "is not a sun setting (direction, color, intensity, shadows, shadowDistance)");
    }
  }

 private:
  std::vector<std::string>* problems_;
};

}  // namespace

SceneEnvironment parseSceneEnvironment(const std::string& text, std::vector<std::string>* problems) {
  SceneEnvironment out;
  if (text.empty()) return out;
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // gets the complaint below.
  const json root = json::parse(text, nullptr, false);
  EnvironmentReader reader(problems);
  if (!root.is_object()) {
    reader.complain("", "must be an object");
    return out;
  }
  Environment& env = out.environment;
  // Without a "sky" key the horizon keeps its own default. With one, a sky channel of 0.2 gives
  // 0.2 * 0.65 + 0.35 = 0.48. The contains check matters because indexing a const object by a
  // missing key is undefined.
  if (root.contains("sky")) {
    reader.colour(root["sky"], "sky", env.skyColour);
    // A horizon a little paler than the sky above, as on a clear day.
    env.horizonColour = glm::vec4(glm::mix(glm::vec3(env.skyColour), glm::vec3(1.0f), 0.35f), 1.0f);
  }
  if (root.contains("horizon")) reader.colour(root["horizon"], "horizon", env.horizonColour);
  // Has to stand after the horizon is final and before the loop, where "fog.color" may replace it.
  env.fogColour = env.horizonColour;
  for (const auto& [key, value] : root.items()) {
    if (key == "sky" || key == "horizon" || key == "comment") continue;
    if (key == "ambient") reader.colour(value, "ambient", out.environment.ambientColour);
    else if (key == "fog") reader.fog(value, out.environment);
    else if (key == "wet") reader.fraction(value, "wet", out.environment.wetness);
    else if (key == "sun") reader.sun(value, out.sun);
    else if (key == "night") reader.flag(value, "night", out.environment.night);
    else reader.complain(key, "is not an environment setting (sky, horizon, ambient, fog, wet, sun, night)");
  }
  return out;
}

}  // namespace busline::render
