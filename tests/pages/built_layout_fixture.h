#pragma once

// A crossword or kriss-kross laid out by the engine from a word list, as
// the puzzle page shows it: searched, built, trimmed and then numbered or
// given its word bank.

#include <string>
#include <utility>
#include <vector>

#include "data/globals.h"
#include "data/settings.h"
#include "engine/layout.h"
#include "tests/engine/layout_test_support.h"

namespace lexivane::test {

inline const WordClues kAnimalWords = {
    {"ELEPHANT", "The largest land animal"},
    {"GIRAFFE", "It has the longest neck"},
    {"PENGUIN", "A bird that cannot fly but swims well"},
    {"DOLPHIN", "A clever sea mammal"},
    {"KANGAROO", "It carries its young in a pouch"},
    {"TORTOISE", "A slow reptile with a shell"},
    {"OCTOPUS", "It has eight arms"},
    {"HEDGEHOG", "A small animal covered in spines"},
    {"CHEETAH", "The fastest runner on land"},
    {"SQUIRREL", "It stores nuts for the winter"},
    {"CAMEL", "It has one or two humps"},
    {"OTTER", "It floats on its back and uses tools"},
    {"ZEBRA", "A striped horse of Africa"},
    {"RABBIT", "It has long ears and hops"},
    {"BEAVER", "It builds dams across streams"},
    {"SPARROW", "A small brown songbird"},
    {"SALMON", "A fish that swims upstream to spawn"},
    {"LIZARD", "A reptile that may lose its tail"},
    {"PANDA", "A black and white bear that eats bamboo"},
    {"WALRUS", "It has long tusks and whiskers"},
    {"FALCON", "A bird of prey that dives fast"},
    {"MONKEY", "It swings from tree to tree"},
    {"BADGER", "It digs a sett under the ground"},
    {"TIGER", "The largest of the big cats"},
};

// Lays out the animal words for `activity` in a grid of the default size.
inline void BuildAnimalLayout(int activity) {
  CurActivity = activity;
  SetWordsWithClues(kAnimalWords);
  PuzSearchLayouts();
  PuzPlacedWords.clear();
  PuzPlacedClues.clear();
  PuzBuildLayout();
  PuzTrimGrid();
  if (activity == kActCrossword) {
    PuzNumberWords();
  } else {
    PuzMakeWordBank();
  }
  ActError = 1;
}

}  // namespace lexivane::test
