#pragma once

#include <string>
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

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& default_value) const;
  // Signed decimal, or hexadecimal after "0x"/"0X"; anything else (and a
  // number outside 32 bits) gives the default.
  int ReadInteger(const std::string& section, const std::string& key, int default_value) const;

  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);

  // Writes the whole file at once; raises "Unable to write to <path>" and
  // leaves the old file whole when that fails.
  void UpdateFile() const;

 private:
  struct Section {
    std::size_t header;  // line index of "[name]"
    std::size_t end;     // one past its last line
  };
  std::vector<Section> SectionsNamed(const std::string& section) const;
  std::ptrdiff_t FindKeyLine(const Section& s, const std::string& key) const;

  std::string path_;
  std::vector<std::string> lines_;
};

// The number an integer setting's text stands for, as ReadInteger reads it.
bool ParseIniInteger(const std::string& text, int& value);

}  // namespace lexivane
