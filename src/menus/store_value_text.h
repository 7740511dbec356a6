#pragma once
// StoreValueText: shows a progress number on a text each time its object is
// shown: filled into the text's words by the name `fill` when the text names
// a key of the table of texts ("LEVEL {level}": "LEVEL 5"), else as `prefix` +
// value + `suffix` ("$ 500"). For panels whose handlers set no text themselves
// (the ready panels). Scene fields: key, fallback (the value of an absent
// key), fill, prefix, suffix, text (the Text to write).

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
  std::string fill;
  std::string prefix;
  std::string suffix;
  Ref<Text> text;

  void onEnable() override;
};

}  // namespace busline
