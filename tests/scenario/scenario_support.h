// What the scenario tests share: a folder of their own for each test, the
// program started in it, and the plant's work files read back.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "frontend/app/commands.h"
#include "frontend/dataset/data_set.h"
#include "frontend/document/energy_system.h"
#include "frontend/generaldata/environment.h"
#include "platform/gui/testing/script.h"
#include "platform/gui/testing/user_input.h"
#include "tests/scenario/scheme_user.h"

namespace corvane::scenario::testing {

namespace fs = std::filesystem;
using gui::testing::Script;

inline std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text in capitals: the hand-written data sets name their apparatus in
// capitals, the program as their kinds are named ("BOILER", "Boiler").
inline std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The listing line that holds the text, without the blanks and line end
// around it (the engine's own listing starts each line with a
// carriage-control column, the converted one does not); empty when there
// is none.
inline std::string LineWith(const std::string& text, const std::string& part) {
  const std::size_t at = text.find(part);
  if (at == std::string::npos) return {};
  const std::size_t begin = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
  std::size_t end = text.find('\n', at);
  if (end == std::string::npos) end = text.size();
  while (end > begin && (text[end - 1] == '\r' || text[end - 1] == ' ')) --end;
  std::size_t start = begin;
  while (start < end && text[start] == ' ') ++start;
  return text.substr(start, end - start);
}

// A pipe's row in the listing's pipe table: its flow and the pressure and
// enthalpy at its start, and at its end from the row under it.
struct TPipeState {
  double Flow = 0;
  double StartPressure = 0, StartEnthalpy = 0;
  double EndPressure = 0, EndEnthalpy = 0;
};

inline std::map<int, TPipeState> PipeStates(const std::string& listing) {
  std::map<int, TPipeState> states;
  std::istringstream in(listing);
  bool table = false;
  int last = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.find("DATA FOR ALL PIPES") != std::string::npos) table = true;
    if (!table) continue;
    if (line.find("ROTATING EQUIPMENT") != std::string::npos) break;
    int number = 0;
    TPipeState s;
    double t = 0;
    if (std::sscanf(line.c_str(), "%d %*s | %lf %*f %*f | %lf %lf %lf", &number, &s.Flow, &s.StartPressure, &t,
                    &s.StartEnthalpy) == 5) {
      states[number] = s;
      last = number;
    } else if (last > 0 && std::sscanf(line.c_str(), " | %*f | %lf %lf %lf", &s.EndPressure, &t, &s.EndEnthalpy) == 3) {
      states[last].EndPressure = s.EndPressure;
      states[last].EndEnthalpy = s.EndEnthalpy;
      last = 0;
    }
  }
  return states;
}

// The input data set the plant writes for the engine.
inline std::string DataSetOf(document::TEnergySystem& plant) {
  dataset::TDataSet data(plant, {document::PlantViewKind::DataSet, 0, nullptr, nullptr});
  return data.GetDataSet();
}

// The data set's records: all but its title line, which follows the
// plant's file name while the plant has no description of its own.
inline std::string DataSetRecords(document::TEnergySystem& plant) {
  const std::string data = DataSetOf(plant);
  return data.substr(data.find("\r\n") + 2);
}

// The pipe table's row of each pipe 1 to `pipes` in the listing as in the
// example's kept listing, the medium the row names given by pipe; the
// lines are compared in capitals (the hand-written data set names its
// apparatus in capitals, the program as their kinds are named).
inline void ExpectPipeRowsAsKept(const std::string& listing, const std::string& example, int pipes,
                                 const std::function<const char*(int)>& medium) {
  const std::string kept = Upper(Bytes(fs::path(GOLDEN_DIR) / example / "OUTFIL1"));
  const std::string ours = Upper(listing);
  for (int pipe = 1; pipe <= pipes; ++pipe) {
    // Found from the pipe's number on: the program may show the rows in
    // another column than the kept listing.
    const std::string line = std::to_string(pipe) + "  " + medium(pipe) + "   |";
    ASSERT_NE(LineWith(kept, line), "") << line;
    EXPECT_EQ(LineWith(ours, line), LineWith(kept, line));
  }
}

// The media of examples/coal-gasification's pipes: the coal, the gas and
// the water.
inline const char* CoalGasificationMedium(int pipe) {
  return pipe == 1 ? "FUEL    " : pipe <= 9 ? "GASMIX  " : "WATERSTM";
}

// A plant with an environment that gives exergy keeps it; one without gets
// the first predefined one (Baehr's, 25 degC, 1.01325 bar, the heating
// values at its state), with a trace (1e-6 %) of each reference species
// given, so that the elements they hold are defined.
inline void WithPredefinedEnvironment(document::TEnergySystem& plant, std::initializer_list<const char*> traces = {}) {
  generaldata::TEnvironment& e = plant.Environment;
  if (e.Composition && e.Composition->GetCount() > 0 && e.HeatingValueReference < 2) return;
  generaldata::TBaehr standard;
  for (const char* trace : traces) standard.Composition->Add(trace, 1e-6);
  e.Composition = std::move(standard.Composition);
  e.Pressure = standard.Pressure;
  e.Temperature = standard.Temperature;
  e.HeatingValueReference = 1;
}

// The same with a trace of a reference species for each further element
// of standard coal (sulphur, chlorine, fluorine, silicon), so that the
// environment defines every element of the coal and of the gases made of
// it.
inline void WithPredefinedEnvironmentForCoal(document::TEnergySystem& plant) {
  WithPredefinedEnvironment(plant, {"SO2", "HCl", "HF", "SiO2(s)"});
}

// The bundled examples that calculate, as the layout tests walk them.
inline constexpr const char* CalculatedExamples[] = {
    "steam-plant",        "refrigeration-r22",   "air-compressor",      "water-junctions",
    "potassium-throttle", "steam-reformer",      "sofc-plant",          "sofc-plant-old",
    "steam-plant-exergy", "optimise-bleed",      "exergy",              "coal-gasification",
    "shift-reactor",      "humidification",      "combined-cycle",      "rankine",
    "cycle-only",         "prescribed-flow",     "rankine-condenser",   "feed-pump-turbine",
    "feed-pump-turbine-surplus", "ammonia-water-loop", "brine-loop",    "radiation-furnace",
    "absorption-chiller", "refrigeration-r134a", "refrigeration-r410a"};

// A bundled example's name as a test's name: without its hyphens.
inline std::string ExampleTestName(const ::testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  std::erase(name, '-');
  return name;
}

// The window's frame at the top-left corner of the client area, two thirds
// of its size, as a new diagram window opens where the client area has
// room for it: the tests that read figures at the window's pixels do not
// depend on where the other windows stand.
inline void PlaceAsNewWindow(QWidget& window) {
  auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
  QMdiArea* area = frame ? frame->mdiArea() : nullptr;
  ASSERT_NE(area, nullptr);
  frame->setGeometry(QRect(QPoint(0, 0), area->viewport()->size() * 2 / 3));
  QApplication::processEvents();
}

class Scenario : public ::testing::Test {
 protected:
  Scenario() : Before(fs::current_path()) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Folder = fs::path(::testing::TempDir()) / (std::string(test->test_suite_name()) + "." + test->name());
    fs::remove_all(Folder);
    fs::create_directories(Folder);
    fs::current_path(Folder);
    User = std::make_unique<TSchemeUser>(Script(), Folder / "Corvane.ini");
  }
  ~Scenario() override {
    User.reset();
    fs::current_path(Before);
  }

  // The bundled example's plant file copied here and opened with File >
  // Open (a step that fails throws); the copy.
  fs::path OpenExample(const std::string& example) {
    const fs::path copy = Folder / (example + ".cir");
    fs::copy_file(fs::path(EXAMPLES_DIR) / example / copy.filename(), copy);
    User->Open(copy);
    return copy;
  }

  // Calculation > Run, or the shortcut the menu shows beside it (Ctrl+R),
  // and the engine's listing and messages as the plant keeps them.
  void Calculate(bool shortcut = false) {
    Script().ClearCalls();
    if (shortcut)
      QTest::keyClick(gui::testing::TopLevel(*User->Canvas().GetWidget()), Qt::Key_R, Qt::ControlModifier);
    else
      User->Choose(app::Cmd::Run);
    QApplication::processEvents();
    const fs::path plant = User->Plant().GetName().toStdString();
    Listing = Bytes(fs::path(plant).replace_extension(".ou#"));
    Messages = Bytes(fs::path(plant).replace_extension(".er#"));
  }

  // The run asked the user nothing: no box, no file dialog.
  static void ExpectNoQuestions() {
    for (const auto& call : Script().Calls()) {
      ADD_FAILURE() << "the run asked: " << call.Caption.toStdString() << ": " << call.Text.toStdString();
    }
  }

  fs::path Before;
  fs::path Folder;
  std::unique_ptr<TSchemeUser> User;
  std::string Listing;
  std::string Messages;
};

// The efficiency, net power and heat-input lines of the listing.
inline constexpr const char* kSystemLines[] = {"|      NET                |", "| NET POWER   ||", "| ABSORBED    ||",
                                               "| POWER       ||   3  REHEATER"};

}  // namespace corvane::scenario::testing
