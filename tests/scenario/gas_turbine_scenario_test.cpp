// A gas turbine chosen from the catalogue by a user: the gas-turbine tool
// opens the selection dialog, the models are sorted by power with a click
// on the column head, one is picked with its fuel shown, and the gas
// turbine stands on the scheme with its internal pipes; its exhaust is
// drawn to a heat-recovery boiler, and the plant is saved and opened
// again. Alone, the gas turbine is calculated to its catalogue rating.

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/canvas/canvas.h"
#include "frontend/document/engine_numbers.h"
#include "frontend/document/engine_run.h"
#include "frontend/document/message_numbers.h"
#include "frontend/document/output_docs.h"
#include "frontend/gasturbine/dialog_template.h"
#include "frontend/gasturbine/gas_turbine.h"
#include "frontend/gasturbine/gas_turbine_dialog.h"
#include "frontend/gasturbine/gt_library.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/canvas_status.h"
#include "platform/gui/dc.h"
#include "platform/gui/picture.h"
#include "platform/outside/nerida/results.h"
#include "platform/outside/ovista/window_views.h"
#include "shared/formats/messages.h"
#include "shared/formats/user_names.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing::gas_turbine_scenario_test {
namespace {

namespace Id = gasturbine::GasTurbineDlgIds;
using gasturbine::TGasTurbine;

constexpr int kGasTurbineTool = 27;

class GasTurbineScenario : public Scenario {
 protected:
  static QString Text(QDialog& d, int id) {
    if (auto* lines = Item<QPlainTextEdit>(d, id); lines) return lines->toPlainText();
    return {};
  }
  static QLabel* Label(QDialog& d, int id) { return Item<QLabel>(d, id); }

  // The heat the gas turbine's exhaust carries off above 15 degrees C, from
  // the states of its pipes in the listing: the air and the fuel enter at
  // 15 degrees C and the combustor is adiabatic, so it is the fuel heat and
  // the compressor's work less what the expansion takes out of the gas.
  double ExhaustHeat(TGasTurbine& gt, double fuelHeat) const {
    const document::TEngineNumbers numbers(User->Plant());
    const std::map<int, TPipeState> states = PipeStates(Listing);
    const auto state = [&](TGasTurbine::Line line) {
      const auto found = states.find(numbers.Pipe(gt.GetPipe(line)->GetNumber()));
      return found == states.end() ? TPipeState{} : found->second;
    };
    const TPipeState air = state(TGasTurbine::AirPipe), compressed = state(TGasTurbine::CompressedAir);
    const TPipeState flue = state(TGasTurbine::FlueGas), exhaust = state(TGasTurbine::Exhaust);
    const double compressor = air.Flow * (compressed.StartEnthalpy - air.StartEnthalpy);
    const double expansion = flue.Flow * (flue.EndEnthalpy - exhaust.StartEnthalpy);
    return fuelHeat + compressor - expansion;
  }

  // A gas turbine on a new plant with the one model of a catalogue of the
  // test's own, made from the text rows beside the program, where the
  // library looks for it, and gone again once chosen in the dialog.
  TGasTurbine* PlaceOwnModel(const std::string& library, const std::string& rows) {
    const fs::path folder = QCoreApplication::applicationDirPath().toStdString();
    std::ofstream(folder / (library + ".txt"), std::ios::binary) << rows;
    EXPECT_TRUE(gasturbine::TGasTurbineLibrary().MakeLibrary((folder / (library + ".txt")).string()));
    User->NewPlant();
    auto* gt = dynamic_cast<TGasTurbine*>(PlaceGasTurbine(*User, "Capstone  C60", {300, 300}));
    if (gt) {
      gt->SetLibrary(library);
      User->EditInDialog(*gt, [](gui::TDialog& dialog) { QTest::mouseClick(dialog.Item(gui::IdOk), Qt::LeftButton); });
    }
    for (const char* ext : {".txt", "", ".out"}) fs::remove(folder / (library + ext));
    return gt;
  }

  // Every text the box paints lies inside its frame, clear of the frame's
  // pen, from far out to close up: a font at another size is not the font
  // at 1 scaled, and the frame grows to the text as it is painted there.
  static void ExpectTextsInsideTheFrame(resultview::TShowApparatusResult& box) {
    for (const float zoom : {0.5f, 0.6f, 0.67f, 0.75f, 0.8f, 0.9f, 1.0f, 1.1f, 1.25f, 1.5f, 1.75f, 2.0f, 3.0f}) {
      resultview::TCanvasStatus status;
      gui::TMetaFileDC dc;
      box.Draw(dc, zoom, {7, 5}, &status);
      std::vector<gui::TRect> frames;
      int pen = 1;
      for (const auto& record : dc.GetPicture().GetRecords())
        if (const auto* frame = std::get_if<gui::TPicture::TRectangle>(&record.Figure)) {
          frames.push_back(frame->Rect);
          pen = std::max(record.State.Pen.Width, 1);
        }
      ASSERT_EQ(frames.size(), 1u) << zoom;
      const gui::TRect inside{frames[0].left + pen, frames[0].top + pen, frames[0].right - pen,
                              frames[0].bottom - pen};
      int texts = 0;
      for (const auto& record : dc.GetPicture().GetRecords()) {
        const auto* run = std::get_if<gui::TPicture::TText>(&record.Figure);
        if (!run) continue;
        ++texts;
        const gui::TTextMetrics m = gui::MeasureText(record.State.Font, run->Text);
        const std::string what = run->Text.toStdString() + " at zoom " + std::to_string(zoom);
        EXPECT_GE(run->Point.x, inside.left) << what;
        EXPECT_LE(run->Point.x + m.Width, inside.right) << what;
        EXPECT_GE(run->Point.y, inside.top) << what;
        EXPECT_LE(run->Point.y + m.Ascent + m.Descent, inside.bottom) << what;
      }
      EXPECT_GE(texts, 4) << zoom;
    }
  }
};

TEST_F(GasTurbineScenario, ChosenFromTheCatalogueConnectedToABoilerSavedAndReopened) {
  User->NewPlant();
  QStringList shown;
  QString fuel;
  bool opened = false;
  const gui::TModalHook old = gui::SetModalHook([&](QDialog& dialog) {
    opened = true;
    // Sorted by ISO base rating with a click on its head.
    QTest::mouseClick(Label(dialog, Id::Head + 1), Qt::LeftButton);
    for (int r = 0; r < Id::Rows; ++r) shown << Label(dialog, Id::Cell + Id::Columns * r)->text();
    int frame = static_cast<int>(shown.indexOf("General Electric  PG6581B"));
    if (frame < 0) return dialog.reject();
    QTest::mouseClick(Label(dialog, Id::Cell + Id::Columns * frame + 2), Qt::LeftButton);
    fuel = Text(dialog, Id::FuelEdit);
    QTest::mouseClick(Item<QPushButton>(dialog, gui::IdOk), Qt::LeftButton);
  });
  TApparatus* made = User->UseTool(kGasTurbineTool, {300, 300});
  gui::SetModalHook(old);
  ASSERT_TRUE(opened);
  ASSERT_NE(dynamic_cast<TGasTurbine*>(made), nullptr);
  auto& gt = static_cast<TGasTurbine&>(*made);
  // Ascending by power: the microturbines first.
  EXPECT_EQ(shown.front(), "Capstone  C60");
  EXPECT_EQ(fuel, gasturbine::TGasTurbineDialog::kGasFuel);
  EXPECT_EQ(gt.GetModelName(), "General Electric  PG6581B");
  EXPECT_EQ(gt.NormalSlots[TGasTurbine::ElPower].GetValue(), 41890);
  // The gas turbine, its ten parts, seven pipes and two shafts.
  EXPECT_EQ(User->Plant().Apparatus().GetItemsInContainer(), 11);
  EXPECT_EQ(User->Plant().Pipes().GetItemsInContainer(), 9);

  // The exhaust drawn from the gas turbine's outlet to a heat-recovery
  // boiler: it leaves the gas turbine's stack.
  TApparatus& boiler = User->Place(apparatus::DiagramType::HeatExchanger, {520, 300});
  const POINT outlet = gt.GetRefPoint() + POINT{30, 30};
  const apparatus::TInOutlet hot = boiler.GetInletWithId(0);
  TPipe* exhaust = nullptr;
  ASSERT_NO_THROW(exhaust = &User->Connect(pipe::ConnectionType::FlueGas, *gt.GetApparatus(TGasTurbine::Stack), outlet,
                                           {{outlet.x, 380}, {hot.X, 380}}, boiler, {hot.X, hot.Y}));
  EXPECT_EQ(exhaust->GetAppAtExitNr(), boiler.GetNumber());
  // The plant's objects go with it when it closes.
  const int exhaustNumber = exhaust->GetNumber();
  const int boilerNumber = boiler.GetNumber();

  const fs::path file = Folder / "gas-turbine.cir";
  ASSERT_NO_THROW(User->SaveAs(file));
  ASSERT_NO_THROW(User->Close());
  ASSERT_NO_THROW(User->Open(file));
  EXPECT_EQ(User->Plant().Apparatus().GetItemsInContainer(), 12);
  EXPECT_EQ(User->Plant().Pipes().GetItemsInContainer(), 10);
  TGasTurbine* reopened = nullptr;
  for (TApparatus* each : User->Plant().Apparatus())
    if (auto* g = dynamic_cast<TGasTurbine*>(each)) reopened = g;
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetModelName(), "General Electric  PG6581B");
  const TPipe& drawn = PipeNumbered(User->Plant(), exhaustNumber);
  EXPECT_EQ(drawn.GetAppAtEntranceNr(), reopened->GetApparatus(TGasTurbine::Stack)->GetNumber());
  EXPECT_EQ(drawn.GetAppAtExitNr(), boilerNumber);
}

// Every model of the shipped catalogue alone, its exhaust to the
// atmosphere, calculated by the engine at ISO conditions. Given the power,
// the engine finds the fuel heat from the compressor, combustor and
// expansion: the power and the efficiency come within 1 % of the
// catalogue's rating, without an error or a warning, and the combined
// result in the gas turbine's box says the same. The power and the heat
// the exhaust carries off above the ambient 15 degrees C stay within the
// fuel heat: a machine cannot give out more than it is given.
TEST_F(GasTurbineScenario, EveryCatalogueModelRunsAloneToItsRating) {
  const gasturbine::TGasTurbineLibrary catalogue(gasturbine::TGasTurbineLibrary::kDefaultName);
  ASSERT_GT(catalogue.Count(), 0u);
  for (const gasturbine::TGTLibObject& model : catalogue.Models()) {
    SCOPED_TRACE(model.NameText());
    // A plant of its own for each, under a name of its own: the earlier
    // ones stay open.
    User->NewPlant();
    TGasTurbine* gt =
        dynamic_cast<TGasTurbine*>(PlaceGasTurbine(*User, QString::fromStdString(model.NameText()), {300, 300}));
    ASSERT_NE(gt, nullptr);
    ASSERT_NO_THROW(User->SaveAs(Folder / ("model-" + std::to_string(model.GetId()) + ".cir")));
    Calculate();
    ExpectNoQuestions();
    EXPECT_EQ(Messages.find("ERROR"), std::string::npos) << Messages;
    EXPECT_EQ(Messages.find("WARNING"), std::string::npos) << Messages;

    const double isoPower = model.IsoBaseRatingKW();
    const double isoEfficiency = 3600 / model.HeatRateKJperKWh() * 100;
    double power = 0, efficiency = 0;
    EXPECT_EQ(std::sscanf(LineWith(Listing, "| NET POWER   ||").c_str(), "| NET POWER || | %lf", &power), 1);
    EXPECT_EQ(std::sscanf(LineWith(Listing, "|      GROSS   ").c_str(), "| EFFICIENCIES|| GROSS | %lf", &efficiency), 1);
    EXPECT_NEAR(power, isoPower, 0.01 * isoPower);
    EXPECT_NEAR(efficiency, isoEfficiency, 0.01 * isoEfficiency);

    ASSERT_NO_THROW(User->ShowResults(*gt));
    nerida::TAResult* result = gt->GetResultBox()->GetResult();
    ASSERT_NE(result, nullptr);
    const auto value = [&](int code) {
      const nerida::TAResult* entry = result->Get(code, 0);
      return entry && entry->Type() == nerida::kFloatResult ? *static_cast<const float*>(entry->Value()) : 0.0F;
    };
    const double fuelHeat = value(408);
    EXPECT_NEAR(value(484), isoPower, 0.01 * isoPower);
    EXPECT_NEAR(value(428), isoEfficiency, 0.01 * isoEfficiency);
    EXPECT_NEAR(fuelHeat, isoPower / isoEfficiency * 100, 0.01 * isoPower / isoEfficiency * 100);
    const double exhaustHeat = ExhaustHeat(*gt, fuelHeat);
    EXPECT_GT(exhaustHeat, 0);
    EXPECT_LE(isoPower + exhaustHeat, fuelHeat);

    // The box names the model in full and gives its figures, each in the
    // format of result boxes, inside the frame.
    resultview::TShowApparatusResult& box = *gt->GetResultBox();
    ExpectTextsInsideTheFrame(box);
    EXPECT_TRUE(box.LineTexts().front().startsWith(QString::fromStdString("Name| = " + model.NameText())));
  }
}

// A model that draws less air than it burns fuel fails in its combustor,
// which the engine knows by a number of its own. The engine's status, as
// its terminal shows it for the data set and the plant's names the run
// handed it, and the messages window's first error both name the gas
// turbine and the part in words, as the scheme shows them; the message
// file keeps the engine's numbers.
TEST_F(GasTurbineScenario, AFailedRunNamesTheGasTurbinesPartNotItsNumber) {
  TGasTurbine* gt = PlaceOwnModel("Starved", "Heavy-duty gas turbines;Maker;;;;;;;;;;;;\n"
                                             "Starved;2000;41890;10660;;;;1;;;546C;;test row (2000);natural gas\n");
  ASSERT_NE(gt, nullptr);
  ASSERT_EQ(gt->GetModelName(), "Maker  Starved");
  ASSERT_NO_THROW(User->SaveAs(Folder / "starved.cir"));
  Calculate();
  const std::string engineError = formats::first_error(Messages);
  ASSERT_NE(engineError.find("APPARATUS"), std::string::npos) << Messages;
  const QRegularExpression inWords(QStringLiteral("gas turbine %1 \\((air inlet|compressor|fuel inlet|combustor|"
                                                  "turbine|stack|inner cycle|generator)\\)")
                                       .arg(gt->GetNumber()));
  const QRegularExpression engineNumber(QStringLiteral("APPARATUS\\s+\\d"));

  QString shown;
  for (ovista::TCirraDoc* child : User->Plant().Children()) {
    auto* view = dynamic_cast<ovista::TViewInWindow*>(child->FindView(ovista::ViewKind::DocumentWindow));
    if (auto* window = view ? dynamic_cast<document::TMessageWindow*>(view->Window()) : nullptr)
      shown = window->Lines().value(1);
  }
  EXPECT_TRUE(shown.contains(inWords)) << shown.toStdString();
  EXPECT_FALSE(shown.contains(engineNumber)) << shown.toStdString();

  // The engine on the run's own input files, at a terminal: its status on
  // standard error.
  const fs::path run = Folder / "terminal";
  fs::create_directories(run);
  fs::copy_file(Folder / "starved.in#", run / "INFILE1");
  const fs::path program = QCoreApplication::applicationDirPath().toStdString();
  fs::copy_file(program / document::SpeciesFile, run / "INFILE2");
  std::ofstream(run / "INFILE3", std::ios::binary) << "starved\r\nDoesn't matter nowadays\r\n";
  std::ofstream(run / "INFILE4", std::ios::binary) << formats::user_names_file(document::UserNames(User->Plant()));
  QProcess engine;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(display);
  engine.setProcessEnvironment(environment);
  engine.setWorkingDirectory(QString::fromStdString(run.string()));
  engine.start(QString::fromStdString((program / document::EngineProgram).string()), {});
  ASSERT_TRUE(engine.waitForFinished(60000));
  const QStringList status = QString::fromLocal8Bit(engine.readAllStandardError()).split('\n');
  const qsizetype failure = status.indexOf("Failure");
  ASSERT_GE(failure, 0) << status.join('\n').toStdString();
  const QString line = status.value(failure + 1).trimmed();
  EXPECT_TRUE(line.contains(inWords)) << line.toStdString();
  EXPECT_FALSE(line.contains(engineNumber)) << line.toStdString();
  EXPECT_EQ(line, shown.trimmed());
}

// A model without a pressure ratio whose exhaust is cooler than a
// stand-in expansion from the stand-in ratio's pressure could reach, as a
// recuperated microturbine's is: the engine calculates it to its rating
// without an error.
TEST_F(GasTurbineScenario, AModelWithoutPressureRatioAndACoolExhaustRuns) {
  TGasTurbine* gt = PlaceOwnModel(
      "CoolExhaust",
      "Microturbines;Maker;;;;;;;;;;;;\nRecuperated;2000;200;11000;;;;3;;;280C;;test row (2000);natural gas\n");
  ASSERT_NE(gt, nullptr);
  EXPECT_EQ(gt->GetModelName(), "Maker  Recuperated");
  ASSERT_NO_THROW(User->SaveAs(Folder / "recuperated.cir"));
  Calculate();
  EXPECT_EQ(Messages.find("ERROR"), std::string::npos) << Messages;
  double power = 0;
  EXPECT_EQ(std::sscanf(LineWith(Listing, "| NET POWER   ||").c_str(), "| NET POWER || | %lf", &power), 1);
  EXPECT_NEAR(power, 200, 2);
}

// A gas turbine whose exhaust heats water in an exchanger behind it, drawn
// from an empty sheet: nothing downstream is given a pressure, and the
// exhaust leaves at the pressure the gas turbine gives its stack. The
// water, pumped in at 30 bar and 300 K and heated to 500 K, takes what the
// exhaust gives off between its two temperatures; its enthalpy rise is
// IAPWS-IF97's, Table 5 (975.542239 - 115.331273 kJ/kg). The net power is
// the catalogue's rating of the machine.
TEST_F(GasTurbineScenario, AnExchangerBehindTheGasTurbineRunsWithoutAGivenExhaustPressure) {
  namespace C = pipe::ConnectionType;
  namespace Kind = apparatus::DiagramType;
  User->NewPlant();
  auto* gt = dynamic_cast<TGasTurbine*>(PlaceGasTurbine(*User, "General Electric  PG6581B", {300, 300}));
  ASSERT_NE(gt, nullptr);
  TApparatus& exchanger = User->Place(Kind::HeatExchanger, {480, 450});
  TApparatus& stack = User->Place(Kind::SinkSource, {600, 450});
  TApparatus& feed = User->Place(Kind::SinkSource, {480, 600});
  TApparatus& hot = User->Place(Kind::SinkSource, {480, 330});
  const POINT outlet = gt->GetRefPoint() + POINT{30, 30};
  TPipe& exhaust =
      User->Connect(C::FlueGas, *gt->GetApparatus(TGasTurbine::Stack), outlet, {{outlet.x, 450}}, exchanger, {460, 450});
  TPipe& cooled = User->Connect(C::FlueGas, exchanger, {500, 450}, {}, stack, {585, 450});
  TPipe& water = User->Connect(C::Water, feed, {480, 585}, {}, exchanger, {480, 470});
  User->Connect(C::Water, exchanger, {480, 430}, {}, hot, {480, 345});
  User->EnterValues(exchanger, {{"EEQCOD", 1}, {"DELP1", 0.0}, {"DELP2", 0.0}, {"TOUT1", 226.85}, {"TOUT2", 250.0}});
  User->EnterValues(feed, {{"POUT", 30.0}, {"TOUT", 26.85}});
  ASSERT_NO_THROW(User->SaveAs(Folder / "heat-recovery.cir"));
  Calculate();
  ExpectNoQuestions();
  ASSERT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;

  const document::TEngineNumbers numbers(User->Plant());
  const std::map<int, TPipeState> states = PipeStates(Listing);
  const auto state = [&](const TPipe& p) { return states.at(numbers.Pipe(p.GetNumber())); };
  // The listing prints four decimals.
  EXPECT_NEAR(state(exhaust).StartPressure, 1.01325, 1e-4);
  EXPECT_NEAR(state(cooled).EndPressure, 1.01325, 1e-4);
  const double given = state(exhaust).Flow * (state(exhaust).EndEnthalpy - state(cooled).StartEnthalpy);
  EXPECT_NEAR(state(water).Flow * (975.542239 - 115.331273), given, 1e-4 * given);
  double power = 0;
  EXPECT_EQ(std::sscanf(LineWith(Listing, "| NET POWER   ||").c_str(), "| NET POWER || | %lf", &power), 1);
  EXPECT_NEAR(power, 41890, 1e-4 * 41890);
}

}  // namespace
}  // namespace corvane::scenario::testing::gas_turbine_scenario_test
