#pragma once
// Time of day as text ("H:MM:SS" or "HH:MM:SS"), behind an interface so
// tests can set the time.

#include <QString>

namespace neka {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QString timeOfDay() = 0;
};

class SystemClock final : public Clock {
 public:
  QString timeOfDay() override;
};

// A clock that shows whatever a test sets.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(QString t = QStringLiteral("9:00:00")) : text(std::move(t)) {}
  QString timeOfDay() override { return text; }
  void set(int h, int m, int s);
  QString text;
};

}  // namespace neka
