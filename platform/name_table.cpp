#include "platform/name_table.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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
  for (; i < name.size(); ++i) hash = (hash ^ (static_cast<unsigned char>(name[i]) | 0x20u)) * kPrime;
  hash ^= hash >> 32;
  hash *= 0xd6e8feb86659fd93u;
  return static_cast<std::size_t>(hash ^ (hash >> 32));
}

void NameTable::Reserve(std::size_t count) {
  // At most half full, so a probe soon meets an empty slot.
  if (2 * count <= slots_.size()) return;
  std::size_t size = 16;
  while (size < 2 * count) size *= 2;
  std::vector<Slot> old(size);
  old.swap(slots_);
  for (const Slot& slot : old)
    if (slot.item != kNotFound) Place(slot);
}

void NameTable::Add(std::size_t hash, std::size_t item) {
  if (2 * (count_ + 1) > slots_.size()) Reserve(count_ + 1);
  Place({hash, item});
  ++count_;
}

void NameTable::Place(const Slot& slot) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = slot.hash & mask;
  while (slots_[i].item != kNotFound) i = (i + 1) & mask;
  slots_[i] = slot;
}

}  // namespace lexivane
