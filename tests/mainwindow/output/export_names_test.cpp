/*
 * Tests how export file names are built. ExportTargetOf splits a chosen path into folder, base
 * name and kind, or returns nothing for a path it does not take. PictureFileName, PdfFileName and
 * TextFileName build names from that target, the globals CurActivity, ActFileName and WhichForm,
 * and, for pictures, the form and page numbers. The tests set those globals just before each call,
 * so each expected name depends on the assignments made above it.
 */
#include "mainwindow/output/export_names.h"

#include <gtest/gtest.h>

#include "data/globals.h"
#include "data/settings.h"

namespace lexivane {
namespace {

// One path and its expected split; folder, base and kind are compared only when recognised is
// true.
struct TargetCase {
  const char* path;
  bool recognised;
  const char* folder;
  const char* base;
  ExportKind kind;
};

class ExportTargetTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(ExportTargetTest, SplitsFolderBaseAndKind) {
  const TargetCase c = GetParam();
  const std::optional<ExportTarget> target = ExportTargetOf(c.path);
  ASSERT_EQ(target.has_value(), c.recognised);
  if (!c.recognised) return;
  EXPECT_EQ(target->folder, c.folder);
  EXPECT_EQ(target->base, c.base);
  EXPECT_EQ(target->kind, c.kind);
}

// A path without an extension is taken as a PDF. "Animals.v2.Jpg" splits at its last dot, and case
// does not matter. The dot in "/w.d/" is not taken as an extension. ".jpeg" and a trailing dot are
// not recognised.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExportTargetTest,
    ::testing::Values(TargetCase{"/w/Puzzle.PDF", true, "/w/", "Puzzle", ExportKind::Pdf},
                      TargetCase{"/w/Puzzle", true, "/w/", "Puzzle", ExportKind::Pdf},
                      TargetCase{"/w.d/Puzzle", true, "/w.d/", "Puzzle", ExportKind::Pdf},
                      TargetCase{"/w/Animals.v2.Jpg", true, "/w/", "Animals.v2", ExportKind::Jpeg},
                      TargetCase{"/w/a.bmp", true, "/w/", "a", ExportKind::Bitmap},
                      TargetCase{"/w/a.TXT", true, "/w/", "a", ExportKind::Text},
                      TargetCase{"/w/Puzzle.jpeg", false, "", "", ExportKind::Pdf},
                      TargetCase{"/w/Puzzle.", false, "", "", ExportKind::Pdf}));

// bothCopies defaults to false, so rows that leave it out name a single copy.
struct PictureCase {
  int activity;
  int actFileName;
  int whichForm;
  int form;
  int forms;
  int page;
  int pages;
  const char* name;
  bool bothCopies = false;
};

class PictureNameTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureNameTest, CarriesThePiecesInOrder) {
  const PictureCase c = GetParam();
  CurActivity = c.activity;
  ActFileName = c.actFileName;
  const ExportTarget target{"/w/", "Animals", ExportKind::Jpeg};
  EXPECT_EQ(PictureFileName(target, {c.whichForm, c.bothCopies, c.form, c.forms, c.page, c.pages}),
            std::string("/w/") + c.name);
}

// With ActFileName 1 the base takes a kind code and a copy letter, S or T. A form number follows
// only when there are several forms, as in T2 or S12. A page letter follows only when there are
// several pages, as in A or B. With ActFileName 0 and one copy, only the page letter is added, as
// in AnimalsB.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureNameTest,
    ::testing::Values(PictureCase{kActCrossword, 1, 1, 1, 1, 1, 1, "Animals-CP-S.jpg"},
                      PictureCase{kActCrossword, 1, 2, 1, 1, 1, 1, "Animals-CP-T.jpg"},
                      PictureCase{kActCrossword, 0, 2, 1, 1, 1, 1, "Animals.jpg"},
                      PictureCase{kActCrossword, 0, 1, 1, 1, 2, 2, "AnimalsB.jpg"},
                      PictureCase{kActCrossword, 1, 2, 2, 2, 1, 2, "Animals-CP-T2A.jpg"},
                      PictureCase{kActSudoku, 1, 1, 12, 40, 1, 1, "Animals-SD-S12.jpg"},
                      PictureCase{kActKrissKrossWords, 1, 1, 1, 1, 1, 1, "Animals-KW-S.jpg"},
                      // Without ActFileName the copies of one job still need names of their own.
                      PictureCase{kActCrossword, 0, 1, 1, 1, 1, 1, "Animals-S.jpg", true},
                      PictureCase{kActCrossword, 0, 2, 1, 1, 2, 2, "Animals-TB.jpg", true},
                      PictureCase{kActSudoku, 0, 2, 3, 3, 1, 1, "Animals-T3.jpg", true},
                      PictureCase{kActCrossword, 1, 2, 1, 1, 1, 1, "Animals-CP-T.jpg", true}));

// A text of both copies holds the two, as the PDF does, and has no copy
// suffix either (it was named as the key).
TEST(ExportNamesTest, PdfNameHasNoCopySuffixAndTextNameFollowsTheCopiesChosen) {
  const ExportTarget target{"/w/", "Animals", ExportKind::Pdf};
  CurActivity = kActKrissKrossClues;
  ActFileName = 1;
  // WhichForm 3 is both copies.
  WhichForm = 3;
  EXPECT_EQ(PdfFileName(target), "/w/Animals-KC.pdf");
  EXPECT_EQ(TextFileName(target), "/w/Animals-KC.txt");
  // With one copy chosen, the text name takes its letter: T for WhichForm 2.
  WhichForm = 2;
  EXPECT_EQ(TextFileName(target), "/w/Animals-KC-T.txt");
  WhichForm = 1;
  EXPECT_EQ(TextFileName(target), "/w/Animals-KC-S.txt");
  // Without ActFileName, neither name carries the kind code.
  ActFileName = 0;
  EXPECT_EQ(PdfFileName(target), "/w/Animals.pdf");
  EXPECT_EQ(TextFileName(target), "/w/Animals.txt");
  // Each Kriss Kross kind has a code of its own: KC here, KF below.
  CurActivity = kActKrissKrossFirstLetter;
  ActFileName = 1;
  EXPECT_EQ(PdfFileName(target), "/w/Animals-KF.pdf");
}

}  // namespace
}  // namespace lexivane
