#include "platform/ini_file.h"

#include "platform/file_io.h"
#include "platform/text.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>

namespace lexivane {
namespace {

// The name of a section line "[name]", or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  // Most lines are no section line, and their first byte shows it.
  if (!line.empty() && line.front() != '[' && static_cast<unsigned char>(line.front()) > ' ')
    return std::nullopt;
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
  return TrimmedView({line.data(), eq});
}

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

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
  line.remove_prefix(line.find('=') + 1);
  return CleanValue(line);
}

// A value that reading would trim or unquote goes between double quotes, so
// whatever is written reads back the same.
bool NeedsQuotes(std::string_view value) {
  return TrimmedView(value).size() != value.size() || EnclosedInQuotes(value);
}

// A value stays on its key's line: a line break in it would make the rest a
// line of its own, a section line even. Each break becomes one blank. A lone
// CR breaks no line here, as the reader takes it, so a value read from a file
// is written back as it was.
std::string OnOneLine(std::string_view value) {
  std::string line;
  line.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') continue;
    line += c == '\n' ? ' ' : c;
  }
  return line;
}

// Each byte's value as a digit, 16 or more for no digit: one look-up a digit
// where comparisons take several (every setting load parses about a hundred).
constexpr auto kDigitValue = [] {
  std::array<std::uint8_t, 256> table{};
  table.fill(99);
  for (std::uint8_t d = 0; d < 10; ++d) table['0' + d] = d;
  for (std::uint8_t d = 10; d < 16; ++d) table['a' + d - 10] = table['A' + d - 10] = d;
  return table;
}();

bool ParseDigits(std::string_view digits, unsigned base, std::uint64_t limit, std::uint64_t& out) {
  if (digits.empty()) return false;
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  // Past ten digits any number is beyond the 32-bit limits, and up to ten
  // cannot overflow the sum.
  if (digits.size() > 10) return false;
  out = 0;
  for (char c : digits) {
    const unsigned d = kDigitValue[static_cast<unsigned char>(c)];
    if (d >= base) return false;
    out = out * base + d;
  }
  return out <= limit;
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
  auto bytes = ReadFileIfPresent(path_);
  if (!bytes) return;
  text_ = std::move(*bytes);
  sections_.emplace_back();  // the lines before the first section line
  // Settings lines are rarely shorter; a file of shorter ones grows the list.
  lines_.reserve(text_.size() / 16 + 1);
  // Some editors put a UTF-8 byte-order mark before the first line; it would
  // hide that line's section. It is no line of the file, and a save leaves it
  // out: the values written are Windows-1252, which a mark would misname.
  // Marks put there again and again go alike, so the file a save writes
  // reads as this one does.
  std::size_t first = 0;
  while (std::string_view(text_).substr(first).starts_with(kUtf8ByteOrderMark))
    first += kUtf8ByteOrderMark.size();
  for (std::size_t start = first; start < text_.size();) {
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
  if (!sectionNames_.AddIfNew(text_, section.name, NameTable::Hash(Text(section.name)), s)) return;
  section.keys.Reserve(section.size);
  for (std::size_t line = 1; line < section.size; ++line) IndexKey(section, line);
}

void IniFile::IndexKey(Section& section, std::size_t line) {
  const auto key = KeyName(LineText(section, line));
  if (!key) return;
  const Line key_at{static_cast<std::size_t>(key->data() - text_.data()), key->size()};
  section.keys.AddIfNew(text_, key_at, NameTable::Hash(*key), line);
}

std::size_t IniFile::FindSection(std::string_view name) const {
  // Reads and writes come section by section: the last one found is
  // usually asked for again, spelled the same.
  if (lastFound_ != NameTable::kNotFound && Text(sections_[lastFound_].name) == name)
    return lastFound_;
  const std::size_t found = sectionNames_.Find(text_, name, NameTable::Hash(name));
  if (found != NameTable::kNotFound) lastFound_ = found;
  return found;
}

std::optional<std::string_view> IniFile::FindValueLine(std::string_view section,
                                                       std::string_view key) const {
  const std::size_t s = FindSection(section);
  if (s == NameTable::kNotFound) return std::nullopt;
  const Section& found = sections_[s];
  const std::size_t line = found.keys.Find(text_, key, NameTable::Hash(key));
  if (line == NameTable::kNotFound) return std::nullopt;
  return LineText(found, line);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view default_value) const {
  std::optional<std::string> value = ReadValue(section, key);
  return value ? std::move(*value) : std::string(default_value);
}

std::optional<std::string> IniFile::ReadValue(std::string_view section,
                                             std::string_view key) const {
  const auto line = FindValueLine(section, key);
  if (!line) return std::nullopt;
  return std::string(ValueOf(*line));
}

int IniFile::ReadInteger(std::string_view section, std::string_view key,
                         int default_value) const {
  const auto line = FindValueLine(section, key);
  int value = default_value;
  return line && ParseIniInteger(ValueOf(*line), value) ? value : default_value;
}

IniFile::Line IniFile::Rewrite(Line line, std::size_t keep,
                               std::initializer_list<std::string_view> parts) {
  std::size_t size = keep;
  for (std::string_view part : parts) size += part.size();
  std::size_t start = line.start;
  if (size > line.size) {
    // Sized once and copied into: appending piece by piece costs a check each.
    start = text_.size();
    text_.resize(start + size);
    std::memcpy(text_.data() + start, text_.data() + line.start, keep);
  }
  char* out = text_.data() + start + keep;
  for (std::string_view part : parts) {
    std::memcpy(out, part.data(), part.size());
    out += part.size();
  }
  return {start, size};
}

IniFile::Section& IniFile::AddSection(std::string_view name) {
  const Line line = Rewrite(NewLine(), 0, {"[", name, "]"});
  sections_.push_back({{line.start + 1, name.size()}, lines_.size(), 1, {}});
  lines_.push_back(line);
  sectionNames_.AddIfNew(text_, sections_.back().name, NameTable::Hash(name),
                         sections_.size() - 1);
  return sections_.back();
}

void IniFile::WriteString(std::string_view section, std::string_view key,
                          const std::string& value) {
  if (value.find('\n') != std::string::npos) {
    WriteString(section, key, OnOneLine(value));
    return;
  }
  const bool quoted = NeedsQuotes(value);
  const std::size_t found = FindSection(section);
  Section& s = found == NameTable::kNotFound ? AddSection(section) : sections_[found];
  if (const std::size_t existing = s.keys.Find(text_, key, NameTable::Hash(key));
      existing != NameTable::kNotFound) {
    // Only the value is replaced; the key keeps its spelling in the file.
    Line& line = lines_[s.first + existing];
    line = Rewrite(line, Text(line).find('=') + 1,
                   {quoted ? "\"" : "", value, quoted ? "\"" : ""});
    return;
  }
  // After the section's last non-blank line, so a blank separator stays
  // below; only blank lines move, and they hold no key.
  std::size_t insert_at = s.size;
  while (insert_at > 1 && TrimmedView(LineText(s, insert_at - 1)).empty()) --insert_at;
  const Line line = Rewrite(NewLine(), 0, {key, quoted ? "=\"" : "=", value, quoted ? "\"" : ""});
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(s.first + insert_at), line);
  ++s.size;
  // The sections below start one line later.
  for (Section* later = &s + 1; later != sections_.data() + sections_.size(); ++later)
    ++later->first;
  IndexKey(s, insert_at);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::UpdateFile() const {
  std::size_t size = 0;
  for (const Line& line : lines_) size += line.size + 2;
  std::string text(size, '\0');
  char* out = text.data();
  for (const Line& line : lines_) {
    std::memcpy(out, text_.data() + line.start, line.size);
    std::memcpy(out + line.size, "\r\n", 2);
    out += line.size + 2;
  }
  WriteFileAtomically(path_, text);
}

}  // namespace lexivane
