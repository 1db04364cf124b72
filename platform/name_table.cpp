#include "platform/name_table.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace lexivane {

std::size_t NameTable::Hash(std::string_view name) {
  // FNV-1a over eight bytes at a time, each with bit 0x20 set so that both
  // cases of a letter hash alike (other bytes may collide; names are
  // compared anyway). The final mix brings the high bytes into the low bits
  // the table indexes with.
  constexpr std::uint64_t kPrime = 1099511628211u;
  constexpr std::uint64_t kCaseBits = 0x2020202020202020u;
  std::uint64_t hash = 14695981039346656037u;
  std::size_t i = 0;
  for (; i + 8 <= name.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, name.data() + i, 8);
    hash = (hash ^ (word | kCaseBits)) * kPrime;
  }
  if (i < name.size()) {
    // The last bytes in one step: short names are most names.
    std::uint64_t word = 0;
    std::memcpy(&word, name.data() + i, name.size() - i);
    hash = (hash ^ (word | kCaseBits)) * kPrime;
  }
  hash ^= hash >> 32;
  hash *= 0xd6e8feb86659fd93u;
  return static_cast<std::size_t>(hash ^ (hash >> 32));
}

std::size_t NameTable::Find(std::string_view text, std::string_view name,
                            std::size_t hash) const {
  if (size_ == 0) return kNotFound;
  const std::size_t mask = size_ - 1;
  for (std::size_t i = hash & mask; slots_[i].item_after != 0; i = (i + 1) & mask)
    if (Holds(slots_[i], text, name, hash)) return slots_[i].item_after - 1;
  return kNotFound;
}

bool NameTable::AddIfNew(std::string_view text, TextSpan name, std::size_t hash, std::size_t item) {
  if (2 * (count_ + 1) > size_) Reserve(count_ + 1);
  const std::string_view wanted = Stretch(text, name);
  const std::size_t mask = size_ - 1;
  std::size_t i = hash & mask;
  // One probe both looks for the name and finds the free slot.
  for (; slots_[i].item_after != 0; i = (i + 1) & mask)
    if (Holds(slots_[i], text, wanted, hash)) return false;
  slots_[i] = {hash, item + 1, name};
  ++count_;
  return true;
}

void NameTable::Reserve(std::size_t count) {
  // At most half full, so a probe soon meets an empty slot.
  if (2 * count <= size_) return;
  std::size_t size = 16;
  while (size < 2 * count) size *= 2;
  std::unique_ptr<Slot[]> old = std::exchange(slots_, std::make_unique<Slot[]>(size));
  const std::size_t old_size = std::exchange(size_, size);
  for (std::size_t i = 0; i < old_size; ++i)
    if (old[i].item_after != 0) Place(old[i]);
}

void NameTable::Place(const Slot& slot) {
  const std::size_t mask = size_ - 1;
  std::size_t i = slot.hash & mask;
  while (slots_[i].item_after != 0) i = (i + 1) & mask;
  slots_[i] = slot;
}

}  // namespace lexivane
