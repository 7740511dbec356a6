#pragma once
// Text: a string drawn in DejaVu Sans inside the element's rectangle.
//
// Scene fields: text, textKey (the key of its words in the game's table of texts,
// platform/texts.h; setting it shows them; empty for a text that is data, a number or a
// price), textFills (what goes in the places of those words: ["day=3"]), fontSize (canvas units, about pixels at 720p), color, alignment
// ("UpperLeft" ... "MiddleCenter" ... "LowerRight"), wrap, outlineWidth (canvas units, 0 for
// none), outlineColor, raycastTarget (false unless set: a label lets touches through to the
// button under it).

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/texts.h"
#include "platform/ui/graphic.h"

namespace busline {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  static void describe(ClassBuilder<Text>& c);

  Text() { raycastTarget = false; }

  std::string text;
  int fontSize = 24;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float outlineWidth = 0.0f;
  Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};

  const std::string& textKey() const { return textKey_; }
  void setTextKey(const std::string& key);
  const std::vector<std::string>& textFills() const { return textFills_; }
  void setTextFills(const std::vector<std::string>& fills);
  // Shows the words of `key` from the game's table, with `fills` put in their places.
  void showKey(std::string_view key, std::initializer_list<TextFill> fills = {});
  // Shows words that are data, not a text of the table (a number, a name): no key.
  void showData(std::string words);

  void paint(render::UiPainter& painter, const ui::PlacedRect& placed) const override;

 private:
  void showTableWords();

  std::string textKey_;
  std::vector<std::string> textFills_;  // "name=value"
};

}  // namespace busline
