#pragma once

// Blocks every puzzle page shares, drawn through the DrawAct primitives.
namespace lexivane {

// Sets the heading font, starts at the top margin and draws the two heading
// lines (school or general style); leaves ActCurY below the heading.
void DrawActHeading();

// Wraps the current activity's instruction text into ActColWidth from
// ActTextX; leaves ActCurY below it. Nothing for the crossword, for an
// empty text, or when the setting WSRemDir is 1.
void DrawActInstructions();

// The guide frame 0.06 in outside the margins, on the surface whatever page
// is being laid out; red when TeachUseRed is 1.
void DrawMarginFrame();

// Ends the page being laid out, by ActPrintMode.
void ActPageBreak();

}  // namespace lexivane
