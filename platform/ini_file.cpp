#include "platform/ini_file.h"

#include "platform/file_io.h"
#include "platform/text.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

namespace lexivane {
namespace {

// The name of a section line "[name]", or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  std::string_view t = TrimmedView(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  std::size_t close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return TrimmedView(t.substr(1, close - 1));
}

// The key of a "key=value" line, or nothing when the line has no "=".
std::optional<std::string_view> KeyName(std::string_view line) {
  std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return TrimmedView(line.substr(0, eq));
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

bool EnclosedInQuotes(std::string_view v) {
  return v.size() >= 2 && IsQuote(v.front()) && v.back() == v.front();
}

std::string_view CleanValue(std::string_view raw) {
  std::string_view v = TrimmedView(raw);
  if (EnclosedInQuotes(v)) v = v.substr(1, v.size() - 2);
  return v.substr(0, IniFile::kMaxValueLength);
}

// The value of a "key=value" line as a read returns it.
std::string_view ValueOf(std::string_view line) {
  return CleanValue(line.substr(line.find('=') + 1));
}

// A value that reading would trim or unquote goes between double quotes, so
// whatever is written reads back the same.
std::string StoredValue(const std::string& value) {
  if (TrimmedView(value).size() == value.size() && !EnclosedInQuotes(value)) return value;
  return '"' + value + '"';
}

bool ParseDigits(std::string_view digits, int base, std::uint64_t limit, std::uint64_t& out) {
  if (digits.empty()) return false;
  out = 0;
  for (char c : digits) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return false;
    out = out * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    if (out > limit) return false;
  }
  return true;
}

}  // namespace

bool ParseIniInteger(std::string_view text, int& value) {
  std::string_view t = TrimmedView(text);
  std::uint64_t magnitude = 0;
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    // Hexadecimal fills all 32 bits, so 0xFFFFFFFF is -1; it takes no sign.
    if (!ParseDigits(t.substr(2), 16, UINT32_MAX, magnitude)) return false;
    value = static_cast<int>(static_cast<std::uint32_t>(magnitude));
    return true;
  }
  bool negative = false;
  std::size_t pos = 0;
  if (pos < t.size() && (t[pos] == '-' || t[pos] == '+')) negative = (t[pos++] == '-');
  const std::uint64_t limit = negative ? std::uint64_t{INT_MAX} + 1 : std::uint64_t{INT_MAX};
  if (!ParseDigits(t.substr(pos), 10, limit, magnitude)) return false;
  value = negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude))
                   : static_cast<int>(magnitude);
  return true;
}

std::size_t IniFile::NameHash::operator()(std::string_view name) const {
  // FNV-1a over eight bytes at a time, each with bit 0x20 set so that both
  // cases of a letter hash alike (other bytes may collide; names are
  // compared anyway). The final mix brings the high bytes into the low bits
  // the tables index with.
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

bool IniFile::SameName::operator()(std::string_view a, std::string_view b) const {
  return EqualsIgnoringCase(a, b);
}

std::size_t IniFile::Section::FindKey(std::string_view key) const {
  return FindKey(key, NameHash{}(key));
}

std::size_t IniFile::Section::FindKey(std::string_view key, std::size_t hash) const {
  if (slots_.empty()) return kNoLine;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask; slots_[i].line != kNoLine; i = (i + 1) & mask)
    if (slots_[i].hash == hash && EqualsIgnoringCase(*KeyName(lines[slots_[i].line]), key))
      return slots_[i].line;
  return kNoLine;
}

void IniFile::Section::AddKey(std::size_t line) {
  AddKey(line, NameHash{}(*KeyName(lines[line])));
}

void IniFile::Section::AddKey(std::size_t line, std::size_t hash) {
  // At most half full, so a probe soon meets an empty slot.
  if (2 * (keyCount_ + 1) > slots_.size()) {
    std::vector<Slot> old(std::max<std::size_t>(16, 2 * slots_.size()));
    old.swap(slots_);
    for (const Slot& slot : old)
      if (slot.line != kNoLine) Place(slot);
  }
  Place({hash, line});
  ++keyCount_;
}

void IniFile::Section::Place(const Slot& slot) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = slot.hash & mask;
  while (slots_[i].line != kNoLine) i = (i + 1) & mask;
  slots_[i] = slot;
}

IniFile::IniFile(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;
  sections_.push_back({});  // the lines before the first section line
  for (std::string& line : SplitLines(ReadFileBytes(path_))) {
    if (auto name = SectionName(line)) {
      sections_.push_back({});
      sections_.back().name = std::string(*name);
      // The first section of a name holds its keys; a repeated one is ignored.
      firstSection_.try_emplace(sections_.back().name, sections_.size() - 1);
      sections_.back().lines.push_back(std::move(line));
    } else {
      Section& section = sections_.back();
      section.lines.push_back(std::move(line));
      const std::size_t at = section.lines.size() - 1;
      const auto key = KeyName(section.lines[at]);
      if (!key) continue;
      const std::size_t hash = NameHash{}(*key);
      if (section.FindKey(*key, hash) == Section::kNoLine) section.AddKey(at, hash);
    }
  }
}

IniFile::Section* IniFile::Find(std::string_view section) {
  auto found = firstSection_.find(section);
  return found == firstSection_.end() ? nullptr : &sections_[found->second];
}

const std::string* IniFile::FindValueLine(std::string_view section, std::string_view key) const {
  auto s = firstSection_.find(section);
  if (s == firstSection_.end()) return nullptr;
  const Section& lines = sections_[s->second];
  const std::size_t line = lines.FindKey(key);
  return line == Section::kNoLine ? nullptr : &lines.lines[line];
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view default_value) const {
  const std::string* line = FindValueLine(section, key);
  if (line == nullptr) return std::string(default_value);
  return std::string(ValueOf(*line));
}

int IniFile::ReadInteger(std::string_view section, std::string_view key,
                         int default_value) const {
  const std::string* line = FindValueLine(section, key);
  int value = default_value;
  return line != nullptr && ParseIniInteger(ValueOf(*line), value) ? value : default_value;
}

void IniFile::WriteString(std::string_view section, std::string_view key,
                          const std::string& value) {
  const std::string stored = StoredValue(value);
  Section* s = Find(section);
  if (s == nullptr) {
    sections_.push_back({});
    s = &sections_.back();
    s->name = std::string(section);
    s->lines.push_back("[" + s->name + "]");
    firstSection_.emplace(s->name, sections_.size() - 1);
  }
  if (const std::size_t existing = s->FindKey(key); existing != Section::kNoLine) {
    // Only the value is replaced; the key keeps its spelling in the file.
    std::string& found = s->lines[existing];
    found.replace(found.find('=') + 1, std::string::npos, stored);
    return;
  }
  // After the section's last non-blank line, so a blank separator stays
  // below; only blank lines move, and they hold no key.
  std::size_t insert_at = s->lines.size();
  while (insert_at > 1 && TrimmedView(s->lines[insert_at - 1]).empty()) --insert_at;
  std::string line;
  line.reserve(key.size() + 1 + stored.size());
  line.append(key).append(1, '=').append(stored);
  s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(insert_at), std::move(line));
  s->AddKey(insert_at);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::UpdateFile() const {
  std::string text;
  for (const Section& s : sections_) text += JoinLinesCrLf(s.lines);
  WriteFileAtomically(path_, text);
}

}  // namespace lexivane
