#pragma once
// Values made once per process for each distinct key and shared, never
// changed: what many loads read again (a city's lane network, the walkers'
// animator controllers) is parsed the first time only. Key by the whole text
// a value is made from, never by a name that could mean two things.

#include <map>
#include <memory>
#include <mutex>

namespace busline {

template <class Key, class Value>
class MadeOnce {
 public:
  // The value kept for `key`, or the one `make()` returns, kept from now on.
  // `make` runs outside the lock and may throw: what failed is not kept.
  template <class Lookup, class Make>
  std::shared_ptr<const Value> get(const Lookup& key, Make&& make) {
    {
      const std::lock_guard lock(guard_);
      if (auto found = made_.find(key); found != made_.end()) return found->second;
    }
    auto value = std::make_shared<const Value>(make());
    const std::lock_guard lock(guard_);
    return made_.emplace(Key(key), std::move(value)).first->second;
  }

 private:
  std::mutex guard_;
  std::map<Key, std::shared_ptr<const Value>, std::less<>> made_;
};

}  // namespace busline
