/*
 * Keeps one Mersenne Twister and an optional scripted source. Random asks the source when one is
 * installed and otherwise draws uniformly from the generator.
 */
#include "data/random.h"

#include <chrono>
#include <random>

namespace lexivane {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

RandomSource& Source() {
  static RandomSource source;
  return source;
}

}  // namespace

void Randomize() {
  auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // Folds the clock's high 32 bits into the low ones, so both halves affect the 32-bit seed.
  Generator().seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

int Random(int n) {
  if (n < 1) return 0;
  // An installed source takes precedence; it is asked only for n of 1 or more.
  if (Source()) return Source()(n);
  return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}

void SetRandomSource(RandomSource source) { Source() = std::move(source); }

}  // namespace lexivane
