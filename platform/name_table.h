#pragma once

#include "platform/text.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace lexivane {

// A stretch of a text, by where it starts and how long it is.
struct TextSpan {
  std::size_t start = 0;
  std::size_t size = 0;
};

// The stretch itself; the owner keeps each within its text, so it is not
// checked again on every lookup.
inline std::string_view Stretch(std::string_view text, TextSpan span) {
  return {text.data() + span.start, span.size};
}

// Finds numbered items by a name that matches ignoring case. Each name is a
// stretch of a text the owner keeps, which may grow but whose bytes under a
// name never change; the owner passes that text in. The table is one block
// of memory probed in turn from the name's hash (a map would take one
// allocation per name).
class NameTable {
 public:
  static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

  // Equal for names that differ only in the case of ASCII letters.
  static std::size_t Hash(std::string_view name);

  // The first item added under the name, or kNotFound.
  std::size_t Find(std::string_view text, std::string_view name, std::size_t hash) const;

  // Adds the item unless one of the same name is there; says whether it did.
  bool AddIfNew(std::string_view text, TextSpan name, std::size_t hash, std::size_t item);

  // Makes room for `count` items at once, instead of growing as they come.
  void Reserve(std::size_t count);

 private:
  // All zero when empty, so a new table is cleared in one go.
  struct Slot {
    std::size_t hash;
    std::size_t item_after;  // the item + 1
    TextSpan name;
  };
  bool Holds(const Slot& slot, std::string_view text, std::string_view name,
             std::size_t hash) const {
    return slot.hash == hash && EqualsIgnoringCase(Stretch(text, slot.name), name);
  }
  void Place(const Slot& slot);

  std::unique_ptr<Slot[]> slots_;
  std::size_t size_ = 0;
  std::size_t count_ = 0;
};

}  // namespace lexivane
