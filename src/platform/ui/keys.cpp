/*
 * Turns a key's name into its code, first by exact match in a fixed table, then by taking a single
 * printable character as its own code.
 */
#include "platform/ui/keys.h"

#include <array>
#include <utility>

namespace busline::ui {
namespace {

// The size must grow with the list: a nineteenth entry does not compile without it.
constexpr std::array<std::pair<std::string_view, Key>, 18> kNamedKeys{{
    {"Backspace", Key::Backspace}, {"Tab", Key::Tab},
    {"Return", Key::Return},       {"Escape", Key::Escape},
    {"Space", Key::Space},         {"F11", Key::F11},
    {"Right", Key::Right},         {"Left", Key::Left},
    {"Down", Key::Down},           {"Up", Key::Up},
    {"LeftControl", Key::LeftControl}, {"RightControl", Key::RightControl},
    {"LeftShift", Key::LeftShift}, {"RightShift", Key::RightShift},
    {"A", Key::A},                 {"D", Key::D},
    {"S", Key::S},                 {"W", Key::W},
}};

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
  for (const auto& [keyName, key] : kNamedKeys) {
    if (keyName == name) return key;
  }
  // Any other single printable character names its own key, in lower case as SDL codes it.
  if (name.size() == 1 && name[0] > ' ' && name[0] < 127) {
    // "E" gives 69 - 65 + 97 = 101, the code of 'e', so both cases name one key.
    const char c = name[0] >= 'A' && name[0] <= 'Z' ? static_cast<char>(name[0] - 'A' + 'a') : name[0];
    // The enum's fixed underlying type makes codes without an enumerator valid here.
    return static_cast<Key>(c);
  }
  return std::nullopt;
}

}  // namespace busline::ui
