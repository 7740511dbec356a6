#pragma once
// StoreValueText: shows a progress number on a text each time its object is
// shown, as `prefix` + value + `suffix` ("LEVEL 5"). For panels whose handlers
// set no text themselves (the ready panels). Scene fields: key, fallback
// (the value of an absent key), prefix, suffix, text (the Text to write).

#include <string>

#include "platform/component.h"

namespace busline {

template <class T>
class ClassBuilder;
class Text;

class StoreValueText : public Component {
 public:
  static void describe(ClassBuilder<StoreValueText>& c);

  std::string key;
  int fallback = 0;
  std::string prefix;
  std::string suffix;
  Ref<Text> text;

  void onEnable() override;
};

}  // namespace busline
