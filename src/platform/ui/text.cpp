/*
 * Keeps a Text's string in step with the game's table of texts and turns its fields into one draw
 * request. Setting the key or the fills looks the words up again and overwrites text, while
 * showData drops both so that later fills can't replace the data. paint then reads text, whichever
 * way it was set.
 */
#include "platform/ui/text.h"

#include "platform/registry.h"
#include "platform/render/ui_painter.h"

namespace busline {
namespace {

// Relies on TextAnchor listing its values row by row, three to a row, so the remainder is the
// column: MiddleRight is 5, and 5 % 3 = 2 gives Right. Reordering the enum would break this and
// verticalAlign.
render::TextAlign horizontalAlign(TextAnchor anchor) {
  switch (static_cast<int>(anchor) % 3) {
    case 0: return render::TextAlign::Left;
    case 1: return render::TextAlign::Center;
    default: return render::TextAlign::Right;
  }
}

// The quotient is the row, counted from the top: MiddleRight is 5, and 5 / 3 = 1 gives Middle.
render::TextVerticalAlign verticalAlign(TextAnchor anchor) {
  switch (static_cast<int>(anchor) / 3) {
    case 0: return render::TextVerticalAlign::Top;
    case 1: return render::TextVerticalAlign::Middle;
    default: return render::TextVerticalAlign::Bottom;
  }
}

}  // namespace

void Text::setTextKey(const std::string& key) {
  textKey_ = key;
  showTableWords();
}

void Text::setTextFills(const std::vector<std::string>& fills) {
  textFills_ = fills;
  showTableWords();
}

void Text::showTableWords() {
  // Without a key, text stays as it is, so words set directly survive a change of fills.
  if (textKey_.empty()) return;
  std::vector<TextFill> fills;
  for (const std::string& fill : textFills_) {
    // Splits at the first '=', so a value may itself contain one: "sum=a=b" gives the name "sum"
    // and the value "a=b". An entry with no '=' is skipped.
    const size_t equals = fill.find('=');
    if (equals == std::string::npos) continue;
    // The name is a view into the string held by textFills_, so that list must not change before
    // the lookup below.
    fills.push_back({std::string_view(fill).substr(0, equals), fill.substr(equals + 1)});
  }
  text = gameTexts().show(textKey_, fills);
}

// The fills given here are used for this one lookup and not stored; a later setTextKey or
// setTextFills starts from an empty list.
void Text::showKey(std::string_view key, std::initializer_list<TextFill> fills) {
  textKey_ = key;
  textFills_.clear();
  text = gameTexts().show(key, fills);
}

void Text::showData(std::string words) {
  textKey_.clear();
  textFills_.clear();
  text = std::move(words);
}

void Text::describe(ClassBuilder<Text>& c) {
  // Either property may be set first: fills set while the key is empty are just stored, and
  // setting the key then uses them.
  c.field("text", &Text::text)
      .property<std::vector<std::string>>("textFills", &Text::textFills, &Text::setTextFills)
      .property<std::string>("textKey", &Text::textKey, &Text::setTextKey)
      .field("fontSize", &Text::fontSize)
      .enumField("alignment", &Text::alignment,
                 {{"UpperLeft", static_cast<int>(TextAnchor::UpperLeft)},
                  {"UpperCenter", static_cast<int>(TextAnchor::UpperCenter)},
                  {"UpperRight", static_cast<int>(TextAnchor::UpperRight)},
                  {"MiddleLeft", static_cast<int>(TextAnchor::MiddleLeft)},
                  {"MiddleCenter", static_cast<int>(TextAnchor::MiddleCenter)},
                  {"MiddleRight", static_cast<int>(TextAnchor::MiddleRight)},
                  {"LowerLeft", static_cast<int>(TextAnchor::LowerLeft)},
                  {"LowerCenter", static_cast<int>(TextAnchor::LowerCenter)},
                  {"LowerRight", static_cast<int>(TextAnchor::LowerRight)}})
      .field("wrap", &Text::wrap)
      .field("outlineWidth", &Text::outlineWidth)
      .field("outlineColor", &Text::outlineColor);
}

void Text::paint(render::UiPainter& painter, const ui::PlacedRect& placed) const {
  if (text.empty()) return;
  const ui::ScreenBox box = ui::screenBoxOf(placed);
  render::UiText out;
  out.text = text;
  out.rect = glm::vec4(box.rect.min, box.rect.size());
  out.pivot = box.pivot;
  out.rotation = box.rotation;
  // Font size and outline both follow the vertical scale, so stretching an element sideways
  // doesn't enlarge its letters.
  out.fontSize = static_cast<float>(fontSize) * box.scale.y;
  out.colour = drawnColor();
  out.align = horizontalAlign(alignment);
  out.verticalAlign = verticalAlign(alignment);
  out.wrap = wrap;
  out.outlineWidth = outlineWidth * box.scale.y;
  out.outlineColour = outlineColor;
  painter.drawText(out);
}

}  // namespace busline
