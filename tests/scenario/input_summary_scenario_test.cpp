// The input summary of the bundled steam plant, opened from the menu as a
// user opens it: every apparatus, pipe with conditions and general-data
// group in its place, and the window following the user's edits.

#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QStringList>

#include <cstdio>
#include <string>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/dataset/input_summary.h"
#include "frontend/document/energy_system.h"
#include "frontend/generaldata/user_defined_input_dialog.h"
#include "frontend/pipe/pipe_array.h"
#include "platform/gui/dialog.h"
#include "platform/outside/ovista/window_views.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing {
namespace {

class InputSummaryScenario : public MenuScenario {
 protected:
  // The summary window of the plant, as the menu opened it.
  dataset::TInputSummaryWindow* SummaryWindow() {
    auto* root = dynamic_cast<ovista::TViewInWindow*>(
        User->Plant().InputSummaryDocument()->FindView(ovista::ViewKind::DocumentWindow));
    return root ? dynamic_cast<dataset::TInputSummaryWindow*>(root->Window()) : nullptr;
  }
  static std::string Shown(const dataset::TInputSummaryWindow& window) {
    std::string text;
    for (int i = 0; i < window.LineCount(); ++i) text += window.Line(i).toLatin1().toStdString() + "\n";
    return text;
  }
};

TEST_F(InputSummaryScenario, TheSteamPlantsSummaryShowsEveryPartAndFollowsTheUsersEdits) {
  OpenSteamPlant();
  ClickScheme();
  ClickItem("View", "Input summary");
  dataset::TInputSummaryWindow* window = SummaryWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->GetWidget()->isVisible());
  auto* frame = qobject_cast<QMdiSubWindow*>(window->GetWidget()->parentWidget());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->windowTitle(), "steam-plant.cir - Input summary");

  const std::string shown = Shown(*window);
  const document::TEnergySystem& plant = User->Plant();
  EXPECT_EQ(shown.rfind("System data:\tNAPP=", std::string::npos), shown.find('\n') + 1) << shown;
  for (const apparatus::TApparatus* a : plant.Apparatus()) {
    const std::string head = a->GetType() == apparatus::DiagramType::Generator
                                 ? "Generator:\t\tNO=" + std::to_string(-a->GetNumber())
                                 : "Apparatus:\t\tNO=" + std::to_string(a->GetNumber()) + ", ";
    EXPECT_NE(shown.find("\n" + head), std::string::npos) << head << "\n" << shown;
  }
  for (const pipe::TPipe* p : plant.Pipes()) {
    if (p->IsShaft() || p->ExtraConditionsCount() == 0) continue;
    EXPECT_NE(shown.find("\nPipe:\t\t\tNO=" + std::to_string(p->GetNumber()) + ", "), std::string::npos)
        << p->GetNumber() << "\n"
        << shown;
  }
  for (const char* group : {"\nEnvironment: \t", "\n\t\t\tEnvironment pressure: ",
                            "\nState functions for water/steam calculation:\n  IAPWS Industrial Formulation 1997"}) {
    EXPECT_NE(shown.find(group), std::string::npos) << group << "\n" << shown;
  }

  // An apparatus's value typed into its dialog shows at once.
  apparatus::TApparatus* turbine = nullptr;
  for (apparatus::TApparatus* a : plant.Apparatus())
    if (a->GetType() == apparatus::DiagramType::Turbine && !turbine) turbine = a;
  ASSERT_NE(turbine, nullptr);
  ClickScheme();
  User->EnterValues(*turbine, {{"ETHAI", 0.77}});
  EXPECT_NE(Shown(*window).find("NO=" + std::to_string(turbine->GetNumber()) + ", "), std::string::npos);
  EXPECT_NE(Shown(*window).find("ETHAI=0.77"), std::string::npos) << Shown(*window);

  // So does the user's own input, entered through the menu.
  gui::SetModalHook([](QDialog& shown) {
    auto* d = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&shown));
    ASSERT_NE(d, nullptr);
    auto* edit = qobject_cast<QPlainTextEdit*>(d->Item(generaldata::UserDefinedInputId::Text));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, "* checked in the summary");
    QTest::mouseClick(d->Item(gui::IdOk), Qt::LeftButton);
  });
  ClickItem("General Data", "User Defined Input");
  gui::SetModalHook({});
  const QStringList lines = [&] {
    QStringList all;
    for (int i = 0; i < window->LineCount(); ++i) all << window->Line(i);
    return all;
  }();
  // The dialog ends the text with a line end, and the summary adds one.
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[lines.size() - 2], "* checked in the summary");
  EXPECT_EQ(lines.back(), "");
}

// The gas turbine's parts and internal pipes are hidden from the summary,
// but its counts of pipes and cycles are those the data set gives the
// engine, which both hold the gas turbine's; the gas turbine counts as one
// apparatus.
TEST_F(InputSummaryScenario, TheCombinedCyclesPipesAndCyclesAreCountedAsTheDataSetCountsThem) {
  fs::path copy;
  ASSERT_NO_THROW(copy = OpenExample("combined-cycle"));
  ClickScheme();
  ClickItem("View", "Input summary");
  dataset::TInputSummaryWindow* window = SummaryWindow();
  ASSERT_NE(window, nullptr);
  const std::string shown = Shown(*window);
  Calculate();
  const std::string dataSet = Bytes(fs::path(copy).replace_extension(".in#"));

  int summaryApparatus = 0, summaryPipes = 0, summaryCycles = 0, engineApparatus = 0, enginePipes = 0, engineCycles = 0;
  ASSERT_EQ(std::sscanf(shown.c_str() + shown.find("System data:"), "System data:\tNAPP=%d, NLIN=%d, NCYCLE=%d",
                        &summaryApparatus, &summaryPipes, &summaryCycles),
            3)
      << shown;
  ASSERT_EQ(std::sscanf(dataSet.c_str() + dataSet.find("&CYCLE"), "&CYCLE \tNAPP=%d, NLIN=%d, NCYCLE=%d",
                        &engineApparatus, &enginePipes, &engineCycles),
            3)
      << dataSet;
  EXPECT_EQ(summaryPipes, enginePipes);
  EXPECT_EQ(summaryCycles, engineCycles);
  // Fourteen pipes of the user's and the gas turbine's seven; eleven
  // apparatus on the scheme, of which the gas turbine is one, where the
  // engine gets its nine parts.
  EXPECT_EQ(enginePipes, 14 + 7);
  EXPECT_EQ(summaryApparatus, 11);
  EXPECT_EQ(engineApparatus, 10 + 9);
}

}  // namespace
}  // namespace corvane::scenario::testing
