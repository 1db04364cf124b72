#include "engine/grid_size.h"

namespace lexivane {

int PuzGridCols = 0;
int PuzGridRows = 0;

}  // namespace lexivane
