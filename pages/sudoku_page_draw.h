#pragma once

// The sudoku page's cell size as last laid out, in inches.
namespace lexivane {

extern double SudCellW;     // cell width of the grid being drawn
extern double AvailHeight;  // the cell height of both grids

}  // namespace lexivane
