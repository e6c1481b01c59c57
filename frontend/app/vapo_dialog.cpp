#include "frontend/app/vapo_dialog.h"

#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/app/vapo_library.h"
#include "frontend/media/medalis.h"
#include "platform/gui/interaction.h"
#include "shared/formats/marker.h"

namespace corvane::app {

namespace {

using gui::TControlKind;
namespace Style = gui::Style;

// Layout in dialog units: a label column, the inputs, the outputs and
// their units, one row per quantity. The inputs come first in the
// template, so that Tab walks them before the outputs.
constexpr int RowY(int row) { return 58 + 14 * row; }
constexpr int LabelX = 8, InputX = 92, OutputX = 168, UnitX = 244;
constexpr int EditCx = 72, EditCy = 12, LabelCx = 82, UnitCx = 48, TextCy = 8;

struct TRow {
  std::string_view Label, Unit;
};
// Seven quantities given and shown, three only shown.
constexpr TRow Rows[VapoOutputs] = {
    {"&Pressure", "bar"},          {"&Temperature", "\xc2\xb0""C"}, {"Specific &Volume", "m3/kg"},
    {"Specific Ent&halpy", "kJ/kg"}, {"&Specific Entropy", "kJ/kg.K"}, {"&Internal Energy", "kJ/kg"},
    {"Steam&quality", "%"},        {"Specific Heat", "kJ/kg.K"},     {"Dynamic Viscosity", "kg/m.s"},
    {"Thermal Conduct.", "W/m.K"},
};

constexpr std::size_t ControlCount = 5 + 2 * VapoOutputs + VapoInputs + VapoOutputs + 4;

constexpr std::array<gui::TControlTemplate, ControlCount> VapoControls = [] {
  std::array<gui::TControlTemplate, ControlCount> c{};
  std::size_t n = 0;
  c[n++] = {VapoId::Formulation, TControlKind::GroupBox, "", 8, 4, 284, 36};
  c[n++] = {VapoId::IF97, TControlKind::RadioButton, "IAPWS Industrial Formulation 1997 (IAPWS-IF97)", 16, 12, 268, 10,
            Style::Group};
  c[n++] = {VapoId::IFC67, TControlKind::RadioButton, "The 1967 IFC Formulation for Industrial Use", 16, 25, 268, 10};
  c[n++] = {0, TControlKind::Static, "Input", InputX, 46, EditCx, TextCy};
  c[n++] = {0, TControlKind::Static, "Output", OutputX, 46, EditCx, TextCy};
  for (int row = 0; row < VapoOutputs; ++row) {
    c[n++] = {0, TControlKind::Static, Rows[row].Label, LabelX, RowY(row) + 2, LabelCx, TextCy};
    c[n++] = {0, TControlKind::Static, Rows[row].Unit, UnitX, RowY(row) + 2, UnitCx, TextCy};
  }
  for (int row = 0; row < VapoInputs; ++row) {
    c[n++] = {VapoId::FirstInput + row, TControlKind::Edit, "", InputX, RowY(row), EditCx, EditCy};
  }
  for (int row = 0; row < VapoOutputs; ++row) {
    c[n++] = {VapoOutputIds[row], TControlKind::Edit, "", OutputX, RowY(row), EditCx, EditCy, Style::ReadOnly};
  }
  c[n++] = {VapoId::Status, TControlKind::Static, "", 8, RowY(10) + 4, 284, TextCy};
  c[n++] = {VapoId::Status2, TControlKind::Static, "", 8, RowY(10) + 14, 284, TextCy};
  c[n++] = {VapoId::Calculate, TControlKind::PushButton, "&Calculate", InputX, RowY(12), 60, 14, Style::DefaultButton};
  c[n++] = {gui::IdCancel, TControlKind::PushButton, "&Exit", OutputX, RowY(12), 60, 14};
  return c;
}();

constexpr unsigned InputLimit = 20;
constexpr unsigned OutputLimit = 21;
// Characters of an input that count, for each formulation.
constexpr int IF97Width = 14;
constexpr int IFC67Width = 15;

constexpr double NoResult = -8888.8;
constexpr const char* NoErrors = "No errors";
constexpr const char* TwoPhase = "CP, DV, TC not valid for this state";
constexpr const char* IllegalInput = "Illegal input";
constexpr const char* VapoCodes = "P,T,V,H,S,X,CP,DV,TC.";

// The range of the 1967 formulation, as the library's region routines test
// it. The library reports a state beyond it and evaluates it all the same;
// the calculator shows no such extrapolation as a result.
constexpr double IFC67PressureMin = 0.006112444, IFC67PressureMax = 1000.0;  // bar
constexpr double IFC67TemperatureMin = 0.01, IFC67TemperatureMax = 800.0;    // °C

bool WithinIFC67(double p, double t) {
  return p >= IFC67PressureMin && p <= IFC67PressureMax && t >= IFC67TemperatureMin && t <= IFC67TemperatureMax;
}

// The given pair: the first filled field and the first filled one after it.
struct TPair {
  int First, Second;
};

std::optional<TPair> ChoosePair(const std::array<bool, VapoInputs>& filled) {
  for (int first = 0; first < VapoInputs; ++first) {
    if (!filled[first]) continue;
    for (int second = first + 1; second < VapoInputs; ++second) {
      if (filled[second]) return TPair{first, second};
    }
    return std::nullopt;  // the first field decides, with or without a partner
  }
  return std::nullopt;
}

// The server's letters of the seven fields.
constexpr char IF97Letters[VapoInputs] = {'P', 'T', 'v', 'h', 's', 'u', 'q'};

// The library's pair routine of each pair, null where it has none; swapped
// when the routine takes the second field first.
struct TIFC67Routine {
  const char* Name;
  bool Swapped = false;
};

TIFC67Routine IFC67Routine(TPair pair) {
  constexpr const char* routines[VapoInputs][VapoInputs] = {
      {nullptr, "vaporpt_", "vaporpv_", "vaporph_", "vaporps_", "vaporpu_", "vaporpx_"},
      {nullptr, nullptr, "vaportv_", "vaporth_", "vaports_", "vaportu_", "vaportx_"},
      {nullptr, nullptr, nullptr, "vaporvh_", "vaporvs_", "vaporvu_", nullptr},
      {nullptr, nullptr, nullptr, nullptr, "vaporhs_", nullptr, nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr, "vaporus_", "vaporsx_"},
      {},
      {},
  };
  // Entropy with internal energy: the library's routine takes u first.
  return {routines[pair.First][pair.Second], pair.First == 4 && pair.Second == 5};
}

QString G(double value) { return QString::asprintf("%g", value); }

// A quality has a meaning only on the saturation line and between; for a
// single-phase or supercritical state both formulations answer the
// not-given marker, which the calculator shows as "-", never as a number.
QString Quality(double fraction) {
  return std::fabs(fraction - formats::kNotGiven) <= formats::kNotGivenTolerance ? QStringLiteral("-")
                                                                                 : G(fraction * 100.0);
}

}  // namespace

const gui::TDialogTemplate VapoDialogTemplate{"***  Properties of Water and Steam  ***", 300, RowY(12) + 22, "Helv", 8,
                                              VapoControls};

const gui::TResponseTable TVAPODialog::ResponseTable{&gui::TDialog::ResponseTable,
                                                     {gui::OnCommand(VapoId::Calculate, &TVAPODialog::CmCalculate)}};

TVAPODialog::TVAPODialog(gui::TWindow* parent)
    : gui::TDialog(parent, VapoDialogName),
      Group(this, VapoId::Formulation),
      IF97Button(this, VapoId::IF97),
      IFC67Button(this, VapoId::IFC67),
      Status(this, VapoId::Status),
      Status2(this, VapoId::Status2) {
  for (int i = 0; i < VapoInputs; ++i) Inputs[i] = std::make_unique<gui::TEdit>(this, VapoId::FirstInput + i, InputLimit);
  for (int i = 0; i < VapoOutputs; ++i) Outputs[i] = std::make_unique<gui::TEdit>(this, VapoOutputIds[i], OutputLimit);
}

void TVAPODialog::SetupWindow() {
  gui::TDialog::SetupWindow();
  IF97Button.Check();
  IFC67Button.Uncheck();
}

void TVAPODialog::CmCalculate() {
  if (IF97Button.GetCheck() == gui::Checked) {
    CalculateIF97();
  } else {
    CalculateIFC67();
  }
}

TVAPODialog::TGiven TVAPODialog::ReadInputs(int width) const {
  TGiven given;
  for (int i = 0; i < VapoInputs; ++i) {
    const QByteArray text = Inputs[i]->GetText().left(width).toLatin1();
    given.Filled[i] = !text.isEmpty();
    // As atof reads it: a text that is no number counts as 0.
    given.Value[i] = given.Filled[i] ? std::atof(text.constData()) : 0.0;
  }
  given.Value[VapoInputs - 1] /= 100.0;  // the quality is entered in percent
  return given;
}

void TVAPODialog::ShowOutputs(const std::array<QString, VapoOutputs>& texts, const QString& status) {
  for (int i = 0; i < VapoOutputs; ++i) Outputs[i]->SetText(texts[i]);
  Status.SetText(status);
  Status2.SetText({});
}

void TVAPODialog::CalculateIF97() {
  const TGiven given = ReadInputs(IF97Width);
  const std::optional<TPair> pair = ChoosePair(given.Filled);
  std::array<QString, VapoOutputs> texts;
  texts.fill(QStringLiteral("?"));
  if (!pair) return ShowOutputs(texts, {});

  const std::string pairLetters{IF97Letters[pair->First], IF97Letters[pair->Second]};
  const double a = given.Value[pair->First], b = given.Value[pair->Second];
  media::TMedalis server;
  std::string error;
  const std::vector<std::string> names{"Water"};
  const std::vector<double> concentrations{1.0};
  server.CreateObject("IF97", error);
  server.SetFluid("IF97", 1, names, concentrations, error);
  const std::array<double, 7> state{server.Pressure(pairLetters, a, b, error),   server.Temperature(pairLetters, a, b, error),
                                    server.SpecVolume(pairLetters, a, b, error), server.Enthalpy(pairLetters, a, b, error),
                                    server.Entropy(pairLetters, a, b, error),    server.IntEnergy(pairLetters, a, b, error),
                                    server.VaporQual(pairLetters, a, b, error)};
  const std::string stateError = error;
  const double cp = server.HeatCapP(pairLetters, a, b, error);
  const double dv = server.Viscosity(pairLetters, a, b, error);
  // The server gives the conductivity in kW/(m K), as the engine takes it.
  const double tc = server.ThermCond(pairLetters, a, b, error) * 1000.0;

  // A two-phase state has no heat capacity, viscosity or conductivity to
  // show, so the server's answer to them cannot spoil the state's values.
  const double quality = state[6];
  const bool twoPhase = stateError == NoErrors && quality > 0.0 && quality < 1.0;
  const std::string& decisive = twoPhase ? stateError : error;
  if (decisive != NoErrors) return ShowOutputs(texts, QString::fromStdString(decisive));
  for (int i = 0; i < 6; ++i) texts[i] = G(state[i]);
  texts[6] = Quality(quality);
  if (twoPhase) return ShowOutputs(texts, TwoPhase);
  texts[7] = G(cp);
  texts[8] = G(dv);
  texts[9] = G(tc);
  ShowOutputs(texts, NoErrors);
}

void TVAPODialog::CalculateIFC67() {
  const TGiven given = ReadInputs(IFC67Width);
  const std::optional<TPair> pair = ChoosePair(given.Filled);
  std::array<double, VapoOutputs> results;
  results.fill(NoResult);
  std::array<QString, VapoOutputs> texts;
  texts.fill(QStringLiteral("?"));

  TVapoLibrary& library = VapoLibrary();
  if (!library.Problem().isEmpty()) {
    return ShowOutputs(texts, "The water and steam library cannot be loaded: " + library.Problem());
  }
  const TIFC67Routine routine = pair ? IFC67Routine(*pair) : TIFC67Routine{nullptr};
  if (routine.Name) {
    double first = given.Value[pair->First], second = given.Value[pair->Second];
    if (routine.Swapped) std::swap(first, second);
    const VapoRoutine state = library.State();
    const VapoPairRoutine pairRoutine = library.Pair(routine.Name);
    if (state && pairRoutine) state(pairRoutine, &first, &second, VapoCodes, results.data());
  }
  if (results[0] == NoResult || !WithinIFC67(results[0], results[1])) return ShowOutputs(texts, IllegalInput);

  const double p = results[0], t = results[1], v = results[2], h = results[3], s = results[4], x = results[5];
  texts[0] = G(p);
  texts[1] = G(t);
  texts[2] = G(v);
  texts[3] = G(h);
  texts[4] = G(s);
  texts[5] = G(h - p * v * 100.0);  // bar times m3/kg times 100 is kJ/kg
  texts[6] = Quality(x);
  if (x > 0.0 && x < 1.0) return ShowOutputs(texts, TwoPhase);
  texts[7] = G(results[6]);
  texts[8] = G(results[7]);
  texts[9] = G(results[8] * 1000.0);  // the library gives kW/(m K)
  ShowOutputs(texts, {});
}

void OpenCalculator(gui::TWindow* parent) {
  for (gui::TWindow* child : std::vector<gui::TWindow*>(parent->Children())) {
    if (dynamic_cast<TVAPODialog*>(child) && !child->GetWidget()) delete child;
  }
  auto* calculator = new TVAPODialog(parent);
  calculator->Create();
}

}  // namespace corvane::app
