/*
 * Checks that SplitFilePath keeps every byte of folder and name and lowers only ASCII letters of
 * the extension.
 */
#include "data/file_path.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

TEST(SplitFilePath, KeepsTheBytesOfEveryPartAndLowersOnlyTheExtensionsAscii) {
  // On ".ÜBUNG" only B, U, N and G are lowered, so the two bytes of Ü stay and it reads ".Übung".
  const struct {
    const char* path;
    const char* folder;
    const char* name;
    const char* ext;
  } cases[] = {
      {"/home/łukasz/Übungen/farm.WLC", "/home/łukasz/Übungen/", "farm.WLC", ".wlc"},
      {"/srv/Документы/日本.wl", "/srv/Документы/", "日本.wl", ".wl"},
      {"/srv/café.ÜBUNG", "/srv/", "café.ÜBUNG", ".Übung"},
      {"Tom's list.wlc", "", "Tom's list.wlc", ".wlc"},
      {"/srv/v1.2/list", "/srv/v1.2/", "list", ""},  // a dot in a folder is no extension
  };
  for (const auto& c : cases) {
    const FilePathParts parts = SplitFilePath(c.path);
    EXPECT_EQ(parts.folder, c.folder) << c.path;
    EXPECT_EQ(parts.name, c.name) << c.path;
    EXPECT_EQ(parts.ext, c.ext) << c.path;
  }
}

}  // namespace
}  // namespace lexivane
