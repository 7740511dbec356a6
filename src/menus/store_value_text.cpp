/*
 * Reads one integer from the store whenever the object is enabled and writes it to the label; a
 * change made while the object stays enabled appears at the next enable.
 */
#include "menus/store_value_text.h"

#include <string>

#include "platform/registry.h"
#include "platform/store.h"
#include "platform/ui/text.h"

namespace busline {

void StoreValueText::describe(ClassBuilder<StoreValueText>& c) {
  c.field("key", &StoreValueText::key)
      .field("fallback", &StoreValueText::fallback)
      .field("fill", &StoreValueText::fill)
      .field("prefix", &StoreValueText::prefix)
      .field("suffix", &StoreValueText::suffix)
      .field("text", &StoreValueText::text);
}

void StoreValueText::onEnable() {
  Text* label = text.get();
  if (!label || key.empty()) return;
  const std::string value = std::to_string(store().getInt(key, fallback));
  // Both names are needed: a keyed label with an empty fill gets the plain prefix and suffix form.
  if (!label->textKey().empty() && !fill.empty()) {
    label->showKey(std::string(label->textKey()), {{fill, value}});
  } else {
    label->showData(prefix + value + suffix);
  }
}

}  // namespace busline
