#pragma once

#include "platform/name_table.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane {

// A settings file of "[Section]" and "key=value" lines, read and written
// with the private-profile rules: names match ignoring case; a value comes
// back trimmed and without one enclosing pair of quotes, at most 2047
// characters; a written key is replaced where it stands, a new key goes to
// the end of its section and a new section to the end of the file; lines the
// program does not know are kept. A leading UTF-8 byte-order mark is skipped
// and not written back. Changes stay in memory until UpdateFile.
class IniFile {
 public:
  static constexpr std::size_t kMaxValueLength = 2047;

  // Reads the file when it exists; a missing file is an empty one.
  explicit IniFile(std::string path);

  const std::string& FileName() const { return path_; }

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value) const;
  // The value as ReadString gives it, or nothing when the key is missing.
  std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;
  // Signed decimal, or hexadecimal after "0x"/"0X"; anything else (and a
  // number outside 32 bits) gives the default.
  int ReadInteger(std::string_view section, std::string_view key, int default_value) const;

  // A line break in the value is written as a blank: every value stays on
  // its key's line.
  void WriteString(std::string_view section, std::string_view key, const std::string& value);
  void WriteInteger(std::string_view section, std::string_view key, int value);

  // Writes the whole file at once; raises "Unable to write to <path>" and
  // leaves the old file whole when that fails.
  void UpdateFile() const;

 private:
  // A line as a stretch of text_.
  using Line = TextSpan;
  // A section line with the lines below it up to the next one; the lines
  // before the first section line form a section without a name.
  struct Section {
    Line name;
    std::size_t first = 0;  // in lines_: the section line
    std::size_t size = 0;   // lines, the section line with them
    NameTable keys;         // each key's first "key=value", counted from `first`
  };

  std::string_view Text(Line line) const { return Stretch(text_, line); }
  std::string_view LineText(const Section& section, std::size_t line) const {
    return Text(lines_[section.first + line]);
  }
  void IndexSection(std::size_t section);
  void IndexKey(Section& section, std::size_t line);
  std::size_t FindSection(std::string_view name) const;
  std::optional<std::string_view> FindValueLine(std::string_view section,
                                                std::string_view key) const;
  Section& AddSection(std::string_view name);
  // The line's first `keep` bytes followed by `parts`: in the line's own
  // place when they fit there (a value that is no longer, as a save mostly
  // writes), else copied to the end of text_.
  Line Rewrite(Line line, std::size_t keep, std::initializer_list<std::string_view> parts);
  Line NewLine() const { return {text_.size(), 0}; }

  std::string path_;
  // The file's bytes, then the text of lines written since: a line costs no
  // allocation of its own. Only the values of rewritten lines change in place.
  std::string text_;
  std::vector<Line> lines_;
  std::vector<Section> sections_;
  NameTable sectionNames_;  // the first section of each name
  mutable std::size_t lastFound_ = NameTable::kNotFound;
};

// The number an integer setting's text stands for, as ReadInteger reads it.
bool ParseIniInteger(std::string_view text, int& value);

}  // namespace lexivane
