#pragma once

#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane {

// A settings file of "[Section]" and "key=value" lines, read and written
// with the private-profile rules: names match ignoring case; a value comes
// back trimmed and without one enclosing pair of quotes, at most 2047
// characters; a written key is replaced where it stands, a new key goes to
// the end of its section and a new section to the end of the file; lines the
// program does not know are kept. Changes stay in memory until UpdateFile.
class IniFile {
 public:
  static constexpr std::size_t kMaxValueLength = 2047;

  // Reads the file when it exists; a missing file is an empty one.
  explicit IniFile(std::string path);

  const std::string& FileName() const { return path_; }

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value) const;
  // Signed decimal, or hexadecimal after "0x"/"0X"; anything else (and a
  // number outside 32 bits) gives the default.
  int ReadInteger(std::string_view section, std::string_view key, int default_value) const;

  void WriteString(std::string_view section, std::string_view key, const std::string& value);
  void WriteInteger(std::string_view section, std::string_view key, int value);

  // Writes the whole file at once; raises "Unable to write to <path>" and
  // leaves the old file whole when that fails.
  void UpdateFile() const;

 private:
  // A section line with the lines below it up to the next one; the lines
  // before the first section line form a section without a name.
  // Names match ignoring case, looked up without copies.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
  };
  struct SameName {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  using NameIndex = std::unordered_map<std::string, std::size_t, NameHash, SameName>;

  struct Section {
    static constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);

    std::string name;
    std::vector<std::string> lines;  // the section line first

    // The line of a key's first "key=value", or kNoLine.
    std::size_t FindKey(std::string_view key) const;
    std::size_t FindKey(std::string_view key, std::size_t hash) const;
    // Indexes the key of line `line`, which no earlier line has.
    void AddKey(std::size_t line);
    void AddKey(std::size_t line, std::size_t hash);

   private:
    // Each key's first line in a table probed in turn from the key's hash:
    // one block of memory, where a map takes one per key. Lines only move
    // when a key is added above blank lines, which hold no key.
    struct Slot {
      std::size_t hash = 0;
      std::size_t line = kNoLine;
    };
    void Place(const Slot& slot);
    std::vector<Slot> slots_;
    std::size_t keyCount_ = 0;
  };
  Section* Find(std::string_view section);
  const std::string* FindValueLine(std::string_view section, std::string_view key) const;

  std::string path_;
  std::vector<Section> sections_;
  NameIndex firstSection_;  // the first section of each name
};

// The number an integer setting's text stands for, as ReadInteger reads it.
bool ParseIniInteger(std::string_view text, int& value);

}  // namespace lexivane
