/*
 * Times a PDF export of every form of a 40-word crossword through the main window's output path.
 * App builds one offscreen QApplication for the whole process. ExportScene moves the home and
 * config folders into a temporary directory, then builds the window and loads the words. It then
 * runs the layout search and presents the first candidate. The benchmark repeats the export into
 * that same temporary folder.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/layout.h"
#include "engine/puzzle_grid.h"
#include "mainwindow/output/activity_export.h"
#include "mainwindow/output/activity_loops.h"
#include "mainwindow/output/activity_output.h"
#include "mainwindow/output/output_host.h"
#include "mainwindow/common/area_calls.h"
#include "mainwindow/output/export_names.h"
#include "mainwindow/window/form_hosts.h"
#include "mainwindow/window/main_form.h"
#include "mainwindow/puzzle/puzzle_area.h"

namespace lexivane {
namespace {

const char* const kWords[40] = {
    "ELEPHANT", "GIRAFFE",  "PENGUIN", "DOLPHIN",  "KANGAROO", "TORTOISE", "OCTOPUS", "HEDGEHOG",
    "CHEETAH",  "SQUIRREL", "CAMEL",   "OTTER",    "ZEBRA",    "RABBIT",   "BEAVER",  "SPARROW",
    "SALMON",   "LIZARD",   "PANDA",   "WALRUS",   "FALCON",   "MONKEY",   "BADGER",  "TIGER",
    "LEOPARD",  "GORILLA",  "FLAMINGO", "PELICAN", "BUFFALO",  "RACCOON",  "MEERKAT", "JAGUAR",
    "ANTELOPE", "HAMSTER",  "PEACOCK", "LOBSTER",  "MOOSE",    "COYOTE",   "ALPACA",  "IGUANA"};

// A window of its own in a temporary home, with a crossword of 40 words
// built and shown.
struct ExportScene {
  // The environment is changed before the window is built, so anything it reads or writes under
  // the home folders lands in the temporary directory.
  ExportScene() {
    ::setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    ::setenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit().constData(), 1);
    form = std::make_unique<TMainForm>();
    CurActivity = kActCrossword;
    PrevActivity = kActCrossword;
    // Item 0 is the placeholder, so the 40 words occupy items 1..40.
    ActWordList.assign(1, "");
    ActClueList.assign(1, "");
    for (const char* word : kWords) {
      ActWordList.push_back(word);
      // Each clue carries its word's length; "ELEPHANT" gets "A clue for the word of 8 letters
      // that runs over most of a line".
      ActClueList.push_back(std::string("A clue for the word of ") + std::to_string(std::string(word).size()) +
                            " letters that runs over most of a line");
    }
    ActWordCount = 40;
    // 1 marks the activity as ready, per the codes in globals.h.
    ActError = 1;
    ActPageReady = 1;
    PuzSearchLayouts();
    PuzCandIndex = 1;
    // Candidate 1's cell becomes the grid's start cell before the candidate is presented.
    CWPStartCol = PuzCandCol[1];
    CWPStartRow = PuzCandRow[1];
    form->Puzzle->PresentPuzzleCandidate();
    // The form count is the candidate count, capped at 40.
    CWPForms = std::min(40, PuzCandCount);
    WhichForm = 1;
    calls = FormAreaCalls(*form);
    host = FormOutputHost(*form);
  }

  // Declared first, so it is built before the constructor body uses its path and destroyed after
  // the window.
  QTemporaryDir home;
  std::unique_ptr<TMainForm> form;
  std::unique_ptr<AreaCalls> calls;
  std::unique_ptr<OutputHost> host;
};

QApplication& App() {
  // These are static because QApplication keeps referring to argc and argv for as long as it
  // lives.
  static int argc = 1;
  static char name[] = "pdf_export_bench";
  static char* argv[] = {name, nullptr};
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QApplication app(argc, argv);
  return app;
}

void BM_PdfExportOfAllForms(benchmark::State& state) {
  App();
  ExportScene scene;
  // The folder ends in "/" so the export can put the file name straight after it.
  const ExportTarget target{scene.home.path().toStdString() + "/", "Animals", ExportKind::Pdf};
  const OutputWindowParts parts = FormOutputParts(*scene.form);
  for (auto _ : state) ExportActivity({parts, *scene.host, *scene.calls}, target);
  state.counters["forms"] = CWPForms;
}
BENCHMARK(BM_PdfExportOfAllForms)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lexivane
