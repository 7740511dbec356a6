"""The game's table of texts, assets/texts.json, as the scene generators use it.

A generated Text names the key of its words (textKey), never the words: the
game shows the table's words for it, so another language is another table. A
generator gives a Text one of
  - a key of the table ("pause.title"),
  - words that are the table's text of exactly one key ("Paused"),
  - Fill(key, name=value, ...) for a text with numbers or names filled in,
  - data: a number, a price, a sign (no letters), shown as it is.
Anything else stops the generator, naming the words that need a key."""

import json
import os
import re

TABLE_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "texts.json")

with open(TABLE_FILE, encoding="utf-8") as _f:
    TEXTS = json.load(_f)["texts"]

_KEYS_BY_WORDS = {}
for _key, _words in TEXTS.items():
    _KEYS_BY_WORDS.setdefault(_words, []).append(_key)


class Fill:
    """A key of the table with the values of its {name} places."""

    def __init__(self, key, **fills):
        if key not in TEXTS:
            raise ValueError("%s: no text for the key %r" % (TABLE_FILE, key))
        self.key = key
        self.fills = {name: str(value) for name, value in fills.items()}

    def words(self):
        words = TEXTS[self.key]
        for name, value in self.fills.items():
            words = words.replace("{%s}" % name, value)
        return words


def is_data(value):
    """Numbers, prices and signs: shown as they are, in every language."""
    return not re.search(r"[^\W\d_]", value)


def text_fields(value):
    """The fields of a Text component that show `value` (see the module's note)."""
    if isinstance(value, Fill):
        return {"textKey": value.key, "textFills": ["%s=%s" % kv for kv in value.fills.items()]}
    if value in TEXTS:
        return {"textKey": value}
    keys = _KEYS_BY_WORDS.get(value, [])
    if len(keys) == 1:
        return {"textKey": keys[0]}
    if keys:
        raise ValueError("%r is the text of %s in %s: name the key" % (value, ", ".join(keys), TABLE_FILE))
    if is_data(value):
        return {"text": value}
    raise ValueError("no key in %s for the words %r: add one" % (TABLE_FILE, value))


def shown_words(value):
    """What a player reads for `value` (for the generators' own layout checks)."""
    if isinstance(value, Fill):
        return value.words()
    fields = text_fields(value)
    return TEXTS[fields["textKey"]] if "textKey" in fields else fields["text"]
