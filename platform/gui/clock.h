// Time for windows: the tick count in milliseconds and the timers that fire
// from it. The program uses the real clock; a test installs a fake one and
// moves it forward, so timers fire exactly when the test says.

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace corvane::gui {

class TClock {
 public:
  virtual ~TClock() = default;
  // Milliseconds since some fixed moment; wraps like a 32-bit counter.
  virtual std::uint32_t TickCount() const = 0;
  // Calls fire every interval until stopped; the key names the timer.
  virtual void Start(const void* key, unsigned intervalMs, std::function<void()> fire) = 0;
  virtual void Stop(const void* key) = 0;
};

// The clock windows use now (the real one unless a test set another).
TClock& Clock();
// Installs a clock and gives back the previous one; null restores the real one.
TClock* SetClock(TClock* clock);

std::uint32_t GetTickCount();

// A clock that moves only when told. Advance fires every timer that falls
// due on the way, in time order, each as often as it falls due.
class TFakeClock final : public TClock {
 public:
  std::uint32_t TickCount() const override { return Now; }
  void Start(const void* key, unsigned intervalMs, std::function<void()> fire) override;
  void Stop(const void* key) override;
  void Advance(unsigned ms);

 private:
  struct Timer {
    unsigned Interval;
    std::uint64_t Due;
    std::function<void()> Fire;
  };
  std::uint64_t Now = 0;
  std::map<const void*, Timer> Timers;
};

}  // namespace corvane::gui
