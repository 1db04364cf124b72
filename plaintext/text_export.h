#pragma once

#include <string>

// Plain-text rendering of the activity on screen into TextOutList: the
// heading, the instructions, the grid drawn with bars and dashes, and the
// clue lists or word bank in one to four columns, for a monospaced font.
namespace lexivane {

// Shared by the routines below; they make the rendering non-reentrant.
extern std::string TextRest;     // text still to be wrapped
extern std::string TextWork;     // its work copy
extern std::string TextLineOut;  // the line just cut
extern int TextWrapWidth;        // the wrap width
extern int TextIndent;           // start column of the second list column

// Fills TextOutList for CurActivity (17 to 21).
void ActTextExport();

void TextHeading();  // empties TextOutList first
void TextInstructions();
void TextCrosswordGrid();
void TextKrissKrossGrid();
void TextClueLists();
void TextWordBank();
void TextSudokuGrid();

// Cuts the next line off TextRest into TextLineOut, at most TextWrapWidth
// characters, dropping <sub>/<sup> tags unless the text starts with one.
void TextWrapLine();

}  // namespace lexivane
