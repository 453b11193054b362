/*
 * Draws uniform doubles from a 64-bit state advanced by splitmix, and folds timer reseeding into
 * that same state.
 */
#include "platform/random.h"

#include <QTime>

namespace neka {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

MixingRandom::MixingRandom(std::uint64_t seed, std::function<std::uint64_t()> timer)
    : state_(seed), timer_(std::move(timer)) {
  if (!timer_) timer_ = [] { return static_cast<std::uint64_t>(QTime::currentTime().msecsSinceStartOfDay()); };
}

void MixingRandom::reseedFromTimer() {
  std::uint64_t t = timer_();
  // The XOR keeps the state's history, so the sequence continues instead of restarting from the
  // timer value.
  state_ ^= splitmix(t);
}

double MixingRandom::next() {
  // 53 random bits give every double in [0, 1) on an even grid.
  return static_cast<double>(splitmix(state_) >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace neka
