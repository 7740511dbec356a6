/*
 * Writes a stored number between a prefix and a suffix into a text whenever the object is enabled.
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
      .field("prefix", &StoreValueText::prefix)
      .field("suffix", &StoreValueText::suffix)
      .field("text", &StoreValueText::text);
}

void StoreValueText::onEnable() {
  Text* label = text.get();
  // Without a text or a key, the label keeps what the scene gave it.
  if (!label || key.empty()) return;
  // Read only here, so a value that changes while the object is shown appears the next time it is
  // enabled.
  label->text = prefix + std::to_string(store().getInt(key, fallback)) + suffix;
}

}  // namespace busline
