// The engine's status window on a real X server, as a user meets it after
// other windows of the program had the keyboard: the program is driven
// from its menu bar, and Return is pressed as a keyboard presses it, at
// the window that has the keyboard focus. The window must have taken the
// keyboard itself, on every run, for Return to press its button. (The
// program that started the run waits for the engine meanwhile: the key
// comes from a thread of its own, on a connection of its own.)
//
// ctest runs these under xvfb-run on the xcb platform; the other scenarios
// run offscreen, where the engine's window waits for nobody.

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <QGuiApplication>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing::run_dialog_keyboard_test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* RunDialogTitle = "Running Corvane Calculation";
constexpr xcb_keysym_t ReturnKeysym = 0xff0d;
// How long a state may take before the test gives up on it: far beyond
// the few seconds a run of these plants takes on a busy machine.
constexpr std::chrono::seconds Patience{60};

// A connection of its own to the display the program shows on.
class TDisplay {
 public:
  TDisplay() : Connection(xcb_connect(nullptr, nullptr)) {}
  ~TDisplay() { xcb_disconnect(Connection); }
  TDisplay(const TDisplay&) = delete;
  TDisplay& operator=(const TDisplay&) = delete;

  bool Usable() const { return xcb_connection_has_error(Connection) == 0; }

  // The viewable top-level window titled so; none while there is none.
  std::optional<xcb_window_t> Shown(const char* title) const {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(Connection, xcb_query_tree(Connection, root), nullptr), &std::free);
    if (!tree) return std::nullopt;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
      const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
          xcb_get_window_attributes_reply(Connection, xcb_get_window_attributes(Connection, children[i]), nullptr),
          &std::free);
      if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
      const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> name(
          xcb_get_property_reply(Connection,
                                 xcb_get_property(Connection, 0, children[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY,
                                                  0, 256),
                                 nullptr),
          &std::free);
      if (!name) continue;
      const std::string text(static_cast<const char*>(xcb_get_property_value(name.get())),
                             static_cast<std::size_t>(xcb_get_property_value_length(name.get())));
      if (text == title) return children[i];
    }
    return std::nullopt;
  }

  xcb_window_t Focus() const {
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(Connection, xcb_get_input_focus(Connection), nullptr), &std::free);
    return focus ? focus->focus : XCB_NONE;
  }

  // Return pressed and released at `where`: the window with the keyboard
  // focus (XCB_SEND_EVENT_DEST_ITEM_FOCUS), as a keyboard sends it, or a
  // window named.
  void PressReturn(xcb_window_t where) const {
    const xcb_setup_t* setup = xcb_get_setup(Connection);
    const xcb_keycode_t first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_keyboard_mapping_reply(Connection, xcb_get_keyboard_mapping(Connection, first, count), nullptr),
        &std::free);
    if (!mapping) return;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    xcb_keycode_t code = 0;
    for (int i = 0; i < count * mapping->keysyms_per_keycode && code == 0; ++i)
      if (symbols[i] == ReturnKeysym) code = static_cast<xcb_keycode_t>(first + i / mapping->keysyms_per_keycode);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    for (const std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
      xcb_key_press_event_t key{};
      key.response_type = type;
      key.detail = code;
      key.time = XCB_CURRENT_TIME;
      key.root = root;
      key.event = where == XCB_SEND_EVENT_DEST_ITEM_FOCUS ? Focus() : where;
      key.same_screen = 1;
      char event[32] = {};
      std::memcpy(event, &key, sizeof key);
      xcb_send_event(Connection, 0, where, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE, event);
    }
    xcb_flush(Connection);
  }

 private:
  xcb_connection_t* Connection;
};

// What became of Return pressed at the run's window.
struct TPressed {
  bool Shown = false;
  bool HadKeyboard = false;
  bool Closed = false;
};

// Waits for the engine's window and for it to have the keyboard, presses
// Return where the keyboard is, and waits for the window to close. A
// window that never gets the keyboard, or stays open, is closed by a
// Return sent to it alone, so that the run ends.
TPressed PressReturnAtTheRunsWindow() {
  TPressed pressed;
  const TDisplay display;
  if (!display.Usable()) return pressed;
  const auto within = [](auto&& state) {
    for (const Clock::time_point end = Clock::now() + Patience; Clock::now() < end;) {
      if (state()) return true;
      std::this_thread::yield();
    }
    return false;
  };
  std::optional<xcb_window_t> window;
  pressed.Shown = within([&] { return (window = display.Shown(RunDialogTitle)).has_value(); });
  if (!pressed.Shown) return pressed;
  pressed.HadKeyboard = within([&] { return display.Focus() == *window; });
  display.PressReturn(XCB_SEND_EVENT_DEST_ITEM_FOCUS);
  pressed.Closed = within([&] { return !display.Shown(RunDialogTitle); });
  if (!pressed.Closed) display.PressReturn(*window);
  return pressed;
}

class RunDialogKeyboard : public MenuScenario {
 protected:
  // Calculation > Run from the menu bar while the program's window has
  // the keyboard, and Return at the engine's window.
  void RunAndPressReturn(const char* when) {
    SCOPED_TRACE(when);
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    TPressed pressed;
    std::thread keyboard([&pressed] { pressed = PressReturnAtTheRunsWindow(); });
    ClickItem("Calculation", "Run!");
    keyboard.join();
    ASSERT_TRUE(pressed.Shown) << "no window titled " << RunDialogTitle;
    EXPECT_TRUE(pressed.HadKeyboard) << "the engine's window did not take the keyboard";
    EXPECT_TRUE(pressed.Closed) << "Return did not press the engine's window's button";
    ASSERT_NE(User->Plant().Results(), nullptr);
  }
};

// A plant run, its Sankey and a table window opened, the plant closed,
// another opened and run: the engine's window takes the keyboard on both
// runs, and Return closes it.
TEST_F(RunDialogKeyboard, TheEnginesWindowTakesTheKeyboardOnEveryRun) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under xvfb-run, on the xcb platform";
  ASSERT_NO_THROW(OpenExample("exergy"));
  ClickScheme();
  ASSERT_NO_FATAL_FAILURE(RunAndPressReturn("first run"));
  ClickItem("View", "New Sankey Diagram");
  ASSERT_NE(SankeyWindow(), nullptr);
  ClickItem("View", "Data for all pipes");
  ClickScheme();
  User->WillAnswer(gui::IdNo);
  ASSERT_NO_THROW(User->Close());
  ASSERT_NO_THROW(OpenExample("steam-plant-exergy"));
  ClickScheme();
  ASSERT_NO_FATAL_FAILURE(RunAndPressReturn("run after a plant with Sankey and table windows was closed"));
}

}  // namespace
}  // namespace corvane::scenario::testing::run_dialog_keyboard_test
