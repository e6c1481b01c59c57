// Response tables, messages sent and posted, and timers on a fake clock.

#include "platform/gui/clock.h"
#include "platform/gui/window.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace corvane::gui {
namespace {

constexpr int Ask = Msg::User + 3;

class TBase : public TWindow {
 public:
  using TWindow::TWindow;
  long EvAsk(TParam1 p1, TParam2 p2) { return Log.push_back("base ask"), static_cast<long>(p1) + p2; }
  void CmSave() { Log.push_back("base save"); }
  void EvTimer(unsigned id) { Log.push_back("timer " + std::to_string(id) + " at " + std::to_string(GetTickCount())); }
  std::vector<std::string> Log;
  static const TResponseTable ResponseTable;
  const TResponseTable& Table() const override { return ResponseTable; }
};
const TResponseTable TBase::ResponseTable{&TWindow::ResponseTable,
                                          {OnMessage(Ask, &TBase::EvAsk), OnCommand(27104, &TBase::CmSave),
                                           OnTimer(&TBase::EvTimer)}};

class TDerived : public TBase {
 public:
  using TBase::TBase;
  void CmSave() { Log.push_back("derived save"); }
  static const TResponseTable ResponseTable;
  const TResponseTable& Table() const override { return ResponseTable; }
};
const TResponseTable TDerived::ResponseTable{&TBase::ResponseTable, {OnCommand(27104, &TDerived::CmSave)}};

TEST(Window, TheDerivedTableAnswersBeforeItsBase) {
  TDerived window;
  EXPECT_TRUE(window.SendCommand(27104));
  EXPECT_EQ(window.SendMessage(Ask, 40, 2), 42);
  EXPECT_FALSE(window.SendCommand(27105));
  EXPECT_EQ(window.SendMessage(Ask + 1, 1, 1), 0);
  EXPECT_EQ(window.Log, (std::vector<std::string>{"derived save", "base ask"}));
}

TEST(Window, PostedMessagesArriveLaterAndNeverAtAWindowThatIsGone) {
  TBase* gone = new TBase;
  TBase stays;
  stays.PostMessage(Ask, 1, 2);
  gone->PostMessage(Ask, 1, 2);
  stays.PostCommand(27104);
  delete gone;
  EXPECT_TRUE(stays.Log.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(stays.Log, (std::vector<std::string>{"base ask", "base save"}));
}

TEST(Window, ChildrenBelongToTheirParent) {
  auto* parent = new TWindow;
  auto* child = new TBase(parent);
  auto* grandchild = new TWindow(child);
  EXPECT_EQ(parent->Children(), std::vector<TWindow*>{child});
  delete grandchild;  // a window deleted first leaves its parent
  EXPECT_TRUE(child->Children().empty());
  ASSERT_TRUE(parent->Create());
  EXPECT_EQ(child->GetWidget()->parentWidget(), parent->GetWidget());
  EXPECT_EQ(TWindow::FromWidget(child->GetWidget()), child);
  delete parent;  // and takes its children along
}

TEST(Window, TimersFireOnTheFakeClock) {
  TFakeClock clock;
  TClock* real = SetClock(&clock);
  {
    TBase window;
    window.SetTimer(0, 1000);
    window.SetTimer(7, 2500);
    clock.Advance(999);
    EXPECT_TRUE(window.Log.empty());
    clock.Advance(1);
    clock.Advance(2000);
    window.KillTimer(0);
    clock.Advance(5000);
    EXPECT_EQ(window.Log, (std::vector<std::string>{"timer 0 at 1000", "timer 0 at 2000", "timer 7 at 2500",
                                                    "timer 0 at 3000", "timer 7 at 5000", "timer 7 at 7500"}));
    EXPECT_EQ(GetTickCount(), 8000u);
  }
  clock.Advance(10000);  // a window's timers end with it
  SetClock(real);
}

}  // namespace
}  // namespace corvane::gui
