#pragma once

#include <functional>

namespace lexivane {

// The one process-wide pseudo-random generator: an integer drawn uniformly
// from 0..n-1 (0 when n is below 1).
int Random(int n);

// Seeds the generator from the clock; InitGlobals calls it once.
void Randomize();

// Tests put a scripted sequence in place of the generator; the source gets
// the bound n and must answer within 0..n-1. An empty function restores it.
using RandomSource = std::function<int(int)>;
void SetRandomSource(RandomSource source);

}  // namespace lexivane
