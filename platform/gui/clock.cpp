#include "platform/gui/clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <limits>

namespace corvane::gui {

namespace {

class TQtClock final : public TClock {
 public:
  TQtClock() { Elapsed.start(); }

  std::uint32_t TickCount() const override {
    return static_cast<std::uint32_t>(Elapsed.elapsed());
  }

  void Start(const void* key, unsigned intervalMs, std::function<void()> fire) override {
    auto& timer = Timers[key];
    timer = std::make_unique<QTimer>();
    timer->setInterval(static_cast<int>(intervalMs));
    QObject::connect(timer.get(), &QTimer::timeout, std::move(fire));
    timer->start();
  }

  void Stop(const void* key) override { Timers.erase(key); }

 private:
  QElapsedTimer Elapsed;
  std::map<const void*, std::unique_ptr<QTimer>> Timers;
};

TClock& RealClock() {
  static TQtClock clock;
  return clock;
}

TClock* Current = nullptr;

}  // namespace

TClock& Clock() { return Current ? *Current : RealClock(); }

TClock* SetClock(TClock* clock) {
  TClock* previous = Current;
  Current = clock;
  return previous;
}

std::uint32_t GetTickCount() { return Clock().TickCount(); }

void TFakeClock::Start(const void* key, unsigned intervalMs, std::function<void()> fire) {
  Timers[key] = Timer{intervalMs == 0 ? 1 : intervalMs, Now + (intervalMs == 0 ? 1 : intervalMs),
                      std::move(fire)};
}

void TFakeClock::Stop(const void* key) { Timers.erase(key); }

void TFakeClock::Advance(unsigned ms) {
  const std::uint64_t end = Now + ms;
  for (;;) {
    // The next timer due on the way; a handler may stop or start timers.
    const void* next = nullptr;
    std::uint64_t due = std::numeric_limits<std::uint64_t>::max();
    for (const auto& [key, timer] : Timers) {
      if (timer.Due <= end && timer.Due < due) {
        due = timer.Due;
        next = key;
      }
    }
    if (!next) break;
    Now = due;
    Timer& timer = Timers.at(next);
    timer.Due += timer.Interval;
    auto fire = timer.Fire;  // the handler may stop this very timer
    fire();
  }
  Now = end;
}

}  // namespace corvane::gui
