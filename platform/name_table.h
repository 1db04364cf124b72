#pragma once

#include "platform/text.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace lexivane {

// Finds numbered items by a name that matches ignoring case. The table holds
// only each item's hash and number, in one block of memory probed in turn
// from the hash (a map would take one allocation per name); the names stay
// where the caller keeps them and are read back through a function.
class NameTable {
 public:
  static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

  // Equal for names that differ only in the case of ASCII letters.
  static std::size_t Hash(std::string_view name);

  // The first item added under the name, or kNotFound; name_of(item) gives
  // an item's name.
  template <class NameOf>
  std::size_t Find(std::string_view name, std::size_t hash, const NameOf& name_of) const {
    if (slots_.empty()) return kNotFound;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask; slots_[i].item != kNotFound; i = (i + 1) & mask)
      if (slots_[i].hash == hash && EqualsIgnoringCase(name_of(slots_[i].item), name))
        return slots_[i].item;
    return kNotFound;
  }

  // Adds an item whose name the table does not hold yet.
  void Add(std::size_t hash, std::size_t item);
  // Makes room for `count` items at once, instead of growing as they come.
  void Reserve(std::size_t count);

 private:
  struct Slot {
    std::size_t hash = 0;
    std::size_t item = kNotFound;
  };
  void Place(const Slot& slot);

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace lexivane
