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
bool NeedsQuotes(std::string_view value) {
  return TrimmedView(value).size() != value.size() || EnclosedInQuotes(value);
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

IniFile::IniFile(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;
  text_ = ReadFileBytes(path_);
  sections_.emplace_back();  // the lines before the first section line
  for (std::size_t start = 0; start < text_.size();) {
    const LineBounds bounds = NextLine(text_, start);
    const Line line{start, bounds.content_end - start};
    start = bounds.next;
    if (auto name = SectionName(Text(line))) {
      const Line name_at{static_cast<std::size_t>(name->data() - text_.data()), name->size()};
      sections_.push_back({name_at, lines_.size(), 0, {}});
    }
    lines_.push_back(line);
    ++sections_.back().size;
  }
  // Indexed once all lines are known, so each table is made at its size.
  // The lines before the first section line belong to no name.
  sectionNames_.Reserve(sections_.size());
  for (std::size_t s = 1; s < sections_.size(); ++s) IndexSection(s);
}

void IniFile::IndexSection(std::size_t s) {
  Section& section = sections_[s];
  // The first section of a name holds its keys; a repeated one is ignored.
  const std::string_view name = Text(section.name);
  const std::size_t name_hash = NameTable::Hash(name);
  if (FindSection(name, name_hash) != NameTable::kNotFound) return;
  sectionNames_.Add(name_hash, s);
  section.keys.Reserve(section.size);
  for (std::size_t line = 1; line < section.size; ++line) {
    const auto key = KeyName(LineText(section, line));
    if (!key) continue;
    const std::size_t hash = NameTable::Hash(*key);
    if (FindKey(section, *key, hash) == NameTable::kNotFound) section.keys.Add(hash, line);
  }
}

std::size_t IniFile::FindKey(const Section& section, std::string_view key,
                             std::size_t hash) const {
  return section.keys.Find(key, hash,
                           [&](std::size_t line) { return *KeyName(LineText(section, line)); });
}

std::size_t IniFile::FindSection(std::string_view name, std::size_t hash) const {
  return sectionNames_.Find(name, hash,
                            [&](std::size_t s) { return Text(sections_[s].name); });
}

std::optional<std::string_view> IniFile::FindValueLine(std::string_view section,
                                                       std::string_view key) const {
  const std::size_t s = FindSection(section, NameTable::Hash(section));
  if (s == NameTable::kNotFound) return std::nullopt;
  const Section& found = sections_[s];
  const std::size_t line = FindKey(found, key, NameTable::Hash(key));
  if (line == NameTable::kNotFound) return std::nullopt;
  return LineText(found, line);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view default_value) const {
  const auto line = FindValueLine(section, key);
  return std::string(line ? ValueOf(*line) : default_value);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key,
                         int default_value) const {
  const auto line = FindValueLine(section, key);
  int value = default_value;
  return line && ParseIniInteger(ValueOf(*line), value) ? value : default_value;
}

IniFile::Line IniFile::Append(Line head, std::initializer_list<std::string_view> parts) {
  const std::size_t start = text_.size();
  text_.append(text_, head.start, head.size);
  for (std::string_view part : parts) text_.append(part);
  return {start, text_.size() - start};
}

IniFile::Section& IniFile::AddSection(std::string_view name) {
  const Line line = Append({}, {"[", name, "]"});
  sections_.push_back({{line.start + 1, name.size()}, lines_.size(), 1, {}});
  lines_.push_back(line);
  sectionNames_.Add(NameTable::Hash(name), sections_.size() - 1);
  return sections_.back();
}

void IniFile::WriteString(std::string_view section, std::string_view key,
                          const std::string& value) {
  const bool quoted = NeedsQuotes(value);
  const std::size_t found = FindSection(section, NameTable::Hash(section));
  Section& s = found == NameTable::kNotFound ? AddSection(section) : sections_[found];
  const std::size_t hash = NameTable::Hash(key);
  if (const std::size_t existing = FindKey(s, key, hash); existing != NameTable::kNotFound) {
    // Only the value is replaced; the key keeps its spelling in the file.
    Line& line = lines_[s.first + existing];
    const Line head{line.start, Text(line).find('=') + 1};
    line = Append(head, {quoted ? "\"" : "", value, quoted ? "\"" : ""});
    return;
  }
  // After the section's last non-blank line, so a blank separator stays
  // below; only blank lines move, and they hold no key.
  std::size_t insert_at = s.size;
  while (insert_at > 1 && TrimmedView(LineText(s, insert_at - 1)).empty()) --insert_at;
  const Line line = Append({}, {key, quoted ? "=\"" : "=", value, quoted ? "\"" : ""});
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(s.first + insert_at), line);
  ++s.size;
  // The sections below start one line later.
  for (Section* later = &s + 1; later != sections_.data() + sections_.size(); ++later)
    ++later->first;
  s.keys.Add(hash, insert_at);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::UpdateFile() const {
  std::size_t size = 0;
  for (const Line& line : lines_) size += line.size + 2;
  std::string text;
  text.reserve(size);
  for (const Line& line : lines_) text.append(Text(line)).append("\r\n");
  WriteFileAtomically(path_, text);
}

}  // namespace lexivane
