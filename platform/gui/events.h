// Response tables: how windows, dialogs and the application answer
// messages, commands, control notifications and command enablers.
//
// A class keeps one table of entries and chains it to its base's table;
// a lookup tries the class's own entries first, so a derived class answers
// before its base does.

#pragma once

#include "platform/gui/gdi.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace corvane::gui {

using TParam1 = std::uintptr_t;
using TParam2 = std::intptr_t;

// Window messages the layer itself delivers; the system's own numbered
// messages start at Msg::User.
namespace Msg {
inline constexpr int Timer = 0x0113;
// Mouse messages: the key bits (MouseKey) in P1, the point in window
// pixels in P2 (PackPoint).
inline constexpr int MouseMove = 0x0200;
inline constexpr int LButtonDown = 0x0201;
inline constexpr int LButtonUp = 0x0202;
inline constexpr int LButtonDblClk = 0x0203;
inline constexpr int RButtonDown = 0x0204;
inline constexpr int RButtonUp = 0x0205;
inline constexpr int RButtonDblClk = 0x0206;
inline constexpr int DropFiles = 0x0233;
inline constexpr int User = 0x0400;
}  // namespace Msg

// The buttons held and the keys down with a mouse message.
namespace MouseKey {
inline constexpr unsigned LButton = 0x01;
inline constexpr unsigned RButton = 0x02;
inline constexpr unsigned Shift = 0x04;
inline constexpr unsigned Control = 0x08;
inline constexpr unsigned MButton = 0x10;
}  // namespace MouseKey

// A point in one parameter: y in the high and x in the low 16 bits, each
// signed, as the messages that carry points hand them on.
inline TParam2 PackPoint(int x, int y) {
  return static_cast<TParam2>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                              static_cast<std::uint32_t>(x & 0xFFFF));
}
inline int PointX(TParam2 packed) { return static_cast<std::int16_t>(packed & 0xFFFF); }
inline int PointY(TParam2 packed) { return static_cast<std::int16_t>((packed >> 16) & 0xFFFF); }

// Codes a control sends with its id to its parent. A menu item, an
// accelerator and a push button all send code 0: a command.
namespace Notify {
inline constexpr int Clicked = 0;
inline constexpr int SelChange = 1;
inline constexpr int DoubleClick = 2;
inline constexpr int SelCancel = 3;
inline constexpr int EditSetFocus = 0x100;
inline constexpr int EditKillFocus = 0x200;
inline constexpr int EditChange = 0x300;
}  // namespace Notify

// Codes of a scroll bar or an up-down control, sent as its notification
// after its position has moved.
namespace Scroll {
inline constexpr int LineUp = 0;
inline constexpr int LineDown = 1;
inline constexpr int PageUp = 2;
inline constexpr int PageDown = 3;
inline constexpr int ThumbPosition = 4;
inline constexpr int ThumbTrack = 5;
inline constexpr int Top = 6;
inline constexpr int Bottom = 7;
}  // namespace Scroll

// Asks whoever handles a command whether it is available now. The menu or
// button that asked applies the answer.
class TCommandEnabler {
 public:
  explicit TCommandEnabler(int id) : Id(id) {}

  int GetId() const { return Id; }
  void Enable(bool enable = true) {
    Enabled = enable;
    Handled = true;
  }
  void SetText(const QString& text) { Text = text; }
  void SetCheck(int state) { Check = state; }
  bool GetHandled() const { return Handled; }

  std::optional<bool> Enabled;
  std::optional<QString> Text;
  std::optional<int> Check;

 private:
  int Id;
  bool Handled = false;
};

// Files dropped on a window, in the order of the drop.
struct TDroppedFiles {
  std::vector<QString> Names;
};

enum class TEventKind { Message, Command, Enabler };

// One event looked up in a table: a message (Id = its number, P1, P2), a
// command or control notification (Id = command or control id, Code = the
// notification code), or an enabler (Id = the command it asks about).
struct TEvent {
  TEventKind Kind;
  int Id;
  int Code = 0;
  TParam1 P1 = 0;
  TParam2 P2 = 0;
  TCommandEnabler* Enabler = nullptr;
};

class TEventHandler;

struct TResponseEntry {
  static constexpr int AnyCode = -1;
  TEventKind Kind;
  int Id;
  int Code;
  std::function<long(TEventHandler&, const TEvent&)> Call;
};

class TResponseTable {
 public:
  TResponseTable(const TResponseTable* base, std::vector<TResponseEntry> entries)
      : Base(base), Entries(std::move(entries)) {}

  // This table's own entries in order, then the base's.
  const TResponseEntry* Find(const TEvent& event) const;

 private:
  const TResponseTable* Base;
  std::vector<TResponseEntry> Entries;
};

class TEventHandler {
 public:
  virtual ~TEventHandler() = default;

  // The table of the object's class; a class with a table of its own
  // overrides this and chains its table to its base's.
  virtual const TResponseTable& Table() const;

  // The entry that answers the event, or none.
  virtual const TResponseEntry* Find(const TEvent& event);

  // Hands the event to its entry; false when no entry has it.
  bool Dispatch(const TEvent& event, long* result = nullptr);

  static const TResponseTable ResponseTable;
};

// Entry builders; the handler's class must derive from TEventHandler.
namespace detail {
template <class C>
C& As(TEventHandler& handler) {
  return dynamic_cast<C&>(handler);
}
}  // namespace detail

template <class C>
TResponseEntry OnCommand(int id, void (C::*handler)()) {
  return {TEventKind::Command, id, Notify::Clicked,
          [handler](TEventHandler& h, const TEvent&) { return (detail::As<C>(h).*handler)(), 0L; }};
}

// A command whose handler is told the id (one handler for several commands).
template <class C>
TResponseEntry OnCommandId(int id, void (C::*handler)(int)) {
  return {TEventKind::Command, id, Notify::Clicked, [handler](TEventHandler& h, const TEvent& e) {
            return (detail::As<C>(h).*handler)(e.Id), 0L;
          }};
}

template <class C>
TResponseEntry OnEnable(int id, void (C::*handler)(TCommandEnabler&)) {
  return {TEventKind::Enabler, id, TResponseEntry::AnyCode,
          [handler](TEventHandler& h, const TEvent& e) {
            return (detail::As<C>(h).*handler)(*e.Enabler), 0L;
          }};
}

template <class C>
TResponseEntry OnNotify(int id, int code, void (C::*handler)()) {
  return {TEventKind::Command, id, code,
          [handler](TEventHandler& h, const TEvent&) { return (detail::As<C>(h).*handler)(), 0L; }};
}

// Every notification of a control, with its code.
template <class C>
TResponseEntry OnNotifyCode(int id, void (C::*handler)(int)) {
  return {TEventKind::Command, id, TResponseEntry::AnyCode,
          [handler](TEventHandler& h, const TEvent& e) {
            return (detail::As<C>(h).*handler)(e.Code), 0L;
          }};
}

template <class C>
TResponseEntry OnMessage(int message, long (C::*handler)(TParam1, TParam2)) {
  return {TEventKind::Message, message, TResponseEntry::AnyCode,
          [handler](TEventHandler& h, const TEvent& e) {
            return (detail::As<C>(h).*handler)(e.P1, e.P2);
          }};
}

// A mouse message (Msg::MouseMove, Msg::LButtonDown, ...) with its key
// bits and point.
template <class C>
TResponseEntry OnMouse(int message, void (C::*handler)(unsigned keys, const TPoint& point)) {
  return {TEventKind::Message, message, TResponseEntry::AnyCode,
          [handler](TEventHandler& h, const TEvent& e) {
            return (detail::As<C>(h).*handler)(static_cast<unsigned>(e.P1), TPoint{PointX(e.P2), PointY(e.P2)}), 0L;
          }};
}

template <class C>
TResponseEntry OnTimer(void (C::*handler)(unsigned)) {
  return {TEventKind::Message, Msg::Timer, TResponseEntry::AnyCode,
          [handler](TEventHandler& h, const TEvent& e) {
            return (detail::As<C>(h).*handler)(static_cast<unsigned>(e.P1)), 0L;
          }};
}

template <class C>
TResponseEntry OnDropFiles(void (C::*handler)(const TDroppedFiles&)) {
  return {TEventKind::Message, Msg::DropFiles, TResponseEntry::AnyCode,
          [handler](TEventHandler& h, const TEvent& e) {
            return (detail::As<C>(h).*handler)(*reinterpret_cast<const TDroppedFiles*>(e.P2)), 0L;
          }};
}

}  // namespace corvane::gui
