#pragma once
// Uniform random numbers in [0, 1) that can be re-seeded from a timer
// without restarting the sequence: the timer value is mixed into the state,
// so draws within one timer tick still differ.

#include <cstdint>
#include <functional>

namespace neka {

class Random {
 public:
  virtual ~Random() = default;
  virtual void reseedFromTimer() = 0;
  virtual double next() = 0;  // 0 <= r < 1
};

class MixingRandom final : public Random {
 public:
  // `timer` gives the value mixed in by reseedFromTimer (system default:
  // milliseconds since midnight).
  explicit MixingRandom(std::uint64_t seed, std::function<std::uint64_t()> timer = {});
  void reseedFromTimer() override;
  double next() override;

 private:
  std::uint64_t state_;
  std::function<std::uint64_t()> timer_;
};

}  // namespace neka
