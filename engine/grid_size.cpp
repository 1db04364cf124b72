/*
 * Holds the printed grid size in cells, which the start-state reset sets back to zero.
 */
#include "engine/grid_size.h"

#include "platform/start_state.h"

namespace lexivane {

int PuzGridCols = 0;
int PuzGridRows = 0;

namespace {
const StartStateReset kResetGridSize([] { ResetToZero(PuzGridCols, PuzGridRows); });
}  // namespace

}  // namespace lexivane
