#include "frontend/generaldata/optimization_dialog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/generaldata/module.h"
#include "frontend/generaldata/templates.h"
#include "frontend/generaldata/texts.h"
#include "frontend/media/help.h"
#include "platform/gui/controls.h"
#include "platform/outside/misc/help_file.h"

namespace corvane::generaldata {

namespace {

namespace Id = OptimizationId;

using K = gui::TControlKind;
namespace S = gui::Style;

// The fixed controls, then one row of five edits per optimisation row. The
// bounds and the method are kept out of sight: the engine's methods choose
// their own bounds.
constexpr gui::TControlTemplate FixedControls[] = {
    {-1, K::GroupBox, "Optimization parameters", 4, 2, 147, 58},
    {Id::UserFunction, K::CheckBox, "Use user defined optimization function", 9, 20, 141, 10},
    {-1, K::Static, "Rounding precision:", 9, 39, 70, 8},
    {Id::Rounding, K::Edit, "", 78, 38, 40, 12},
    {-1, K::Static, "digits", 122, 39, 21, 8},
    {Id::Bounds, K::CheckBox, "Use lower and upper bounds", 8, 62, 132, 10, S::Hidden},
    {Id::MethodGroup, K::GroupBox, "Optimization method", 4, 76, 143, 71, S::Hidden},
    {Id::Nag, K::RadioButton, "NAG Quasi-Newton method E04JAF", 9, 89, 133, 12, S::Hidden | S::Group},
    {Id::Fujitsu, K::RadioButton, "FUJITSU SSL Quasi-Newton method", 9, 103, 133, 12, S::Hidden},
    {Id::Alternative, K::RadioButton, "Alternative Quasi-Newton method", 9, 116, 129, 12, S::Hidden},
    {Id::IbmDfo, K::RadioButton, "IBM DFO Method", 9, 130, 79, 12, S::Hidden},
    {Id::Ignore, K::CheckBox, "Ignore optimization input", 9, 151, 108, 10},
    {-1, K::Static, "App.", 153, 8, 31, 8, S::AlignCenter},
    {-1, K::Static, "no.", 153, 16, 31, 8, S::AlignCenter},
    {-1, K::Static, "Input", 184, 8, 37, 8, S::AlignCenter},
    {-1, K::Static, "parameter", 184, 16, 37, 8, S::AlignCenter},
    {-1, K::Static, "Starting", 221, 8, 37, 8, S::AlignCenter},
    {-1, K::Static, "value", 221, 16, 37, 8, S::AlignCenter},
    {-1, K::Static, "Lower", 258, 8, 37, 8, S::AlignCenter | S::Hidden},
    {-1, K::Static, "bound", 258, 16, 37, 8, S::AlignCenter | S::Hidden},
    {-1, K::Static, "Upper", 295, 8, 37, 8, S::AlignCenter | S::Hidden},
    {-1, K::Static, "bound", 295, 16, 37, 8, S::AlignCenter | S::Hidden},
    {gui::IdOk, K::PushButton, "OK", 18, 173, 50, 14, S::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 78, 173, 50, 14},
    {kadro::IdClearAll, K::PushButton, "Clear", 138, 173, 50, 14},
    {kadro::IdHelp, K::PushButton, "Help", 198, 173, 50, 14},
    {-1, K::Frame, "", 152, 5, 109, 142},
    {-1, K::Frame, "", -1, 165, 339, 1},
};

constexpr std::size_t FixedCount = std::size(FixedControls);
constexpr auto Controls = [] {
  std::array<gui::TControlTemplate, FixedCount + 5 * TOptimization::RowCount> all{};
  std::size_t n = 0;
  for (const gui::TControlTemplate& c : FixedControls) all[n++] = c;
  for (int r = 0; r < TOptimization::RowCount; ++r) {
    const int y = 26 + 12 * r;
    all[n++] = {Id::Apparatus + r, K::Edit, "", 153, y, 31, 12, S::AlignRight};
    all[n++] = {Id::Parameter + r, K::Edit, "", 184, y, 37, 12, S::AlignRight};
    all[n++] = {Id::Start + r, K::Edit, "", 221, y, 37, 12, S::AlignRight};
    all[n++] = {Id::Lower + r, K::Edit, "", 258, y, 37, 12, S::AlignRight | S::Hidden};
    // The last upper bound lies outside the dialog's width and is left shown.
    all[n++] = {Id::Upper + r, K::Edit, "", 295, y, 37, 12, S::AlignRight | (r == 9 ? 0u : S::Hidden)};
  }
  return all;
}();

// The method buttons in the order OK tests them, with their method.
constexpr std::pair<int, int> MethodButtons[] = {{Id::Fujitsu, 0}, {Id::Alternative, 1}, {Id::Nag, 2}, {Id::IbmDfo, 3}};

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

bool IsGiven(float value) { return std::fabs(value - TOptimization::NoValue) > 0.01f; }

// "%g" of a given value, empty for one not given.
std::string ValueText(float value) { return IsGiven(value) ? Printf("%g", static_cast<double>(value)) : std::string(); }

std::optional<TInputFault> CheckRounding(std::string_view text, std::int32_t& rounding) {
  const std::string_view trimmed = Trimmed(text);
  const bool digits = !trimmed.empty() && std::all_of(trimmed.begin(), trimmed.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || std::isspace(static_cast<unsigned char>(c));
  });
  const std::optional<long> value = digits ? LeadingInteger(trimmed) : std::nullopt;
  if (!value || *value < 1 || *value > 16) {
    return TInputFault{"Error", "Rounding precision should contain only digits, and \n0 < Rounding precision <= 16 digits",
                       Id::Rounding};
  }
  rounding = static_cast<std::int32_t>(*value);
  return std::nullopt;
}

std::optional<TInputFault> CheckRow(int r, const TOptimizationTexts::TRow& texts,
                                    const apparatus::TApparatusArray& array, TOptimization::TRow& row) {
  const auto fault = [r](const std::string& text, int control) {
    return TInputFault{Printf("Error in row %d", r + 1), text, control + r};
  };
  if (Trimmed(texts.Apparatus).empty() && Trimmed(texts.Parameter).empty() && Trimmed(texts.Start).empty() &&
      Trimmed(texts.Lower).empty() && Trimmed(texts.Upper).empty()) {
    row = {};
    return std::nullopt;
  }
  const int number = checkAppNo(texts.Apparatus, array);
  if (number == 0 && !AllDigits(Trimmed(texts.Apparatus))) {
    return fault("Apparatus number should contain only digits!", Id::Apparatus);
  }
  if (number <= 0) {
    return fault("Apparatus number " + std::string(Trimmed(texts.Apparatus)) + " does not exist!", Id::Apparatus);
  }
  apparatus::TApparatus* found = nullptr;
  array.GetApparatus(number, found);
  if (Trimmed(texts.Parameter).empty()) {
    return fault(Printf("Input parameter of apparatus %d is missing", number), Id::Parameter);
  }
  if (checkParameter(texts.Parameter, *found) == "ERROR") {
    return fault(texts.Parameter + Printf(" is not an inputparameter of apparatus %d", number), Id::Parameter);
  }
  struct TValue {
    const std::string& Text;
    const char* Name;
    int Control;
    float& Stored;
  };
  const TValue values[] = {{texts.Start, "Starting value", Id::Start, row.Start},
                           {texts.Lower, "Lowerbound value", Id::Lower, row.Lower},
                           {texts.Upper, "Upperbound value", Id::Upper, row.Upper}};
  for (const TValue& value : values) {
    const std::optional<float> v = checkFloatString(value.Text);
    if (!v) return fault(Printf((std::string(value.Name) + " of apparatus %d is not a floating point number").c_str(), number), value.Control);
    value.Stored = *v;
  }
  if (IsGiven(row.Lower) && IsGiven(row.Upper) && row.Lower > row.Upper) {
    return fault(Printf("Lowerbound value of apparatus %d is greater than its upperbound value", number), Id::Lower);
  }
  row.Apparatus = number;
  row.Parameter = texts.Parameter;
  return std::nullopt;
}

}  // namespace

const gui::TDialogTemplate OptimizationTemplate{"Optimization", 263, 194, "MS Sans Serif", 8, Controls};

int checkAppNo(std::string_view text, const apparatus::TApparatusArray& array) {
  const std::string_view trimmed = Trimmed(text);
  if (!AllDigits(trimmed)) return 0;
  const std::optional<long> number = LeadingInteger(trimmed);
  return number && array.NumberExists(static_cast<int>(*number)) ? static_cast<int>(*number) : -1;
}

std::string checkParameter(std::string_view typed, const apparatus::TApparatus& kind) {
  const std::string name = Upper(typed);
  const auto& inputs = kind.NormalSlots;
  const bool known = std::any_of(inputs.begin(), inputs.end(), [&name](const auto& p) { return name == p.GetName(); });
  return known ? std::string(typed) : std::string("ERROR");
}

std::optional<float> checkFloatString(std::string_view text) {
  if (Trimmed(text).empty()) return TOptimization::NoValue;
  const std::optional<double> value = WholeNumber(text);
  if (!value) return std::nullopt;
  return static_cast<float>(*value);
}

std::optional<TInputFault> StoreOptimization(const TOptimizationTexts& texts,
                                             const apparatus::TApparatusArray& array,
                                             TOptimization& optimization) {
  TOptimization checked;
  checked.Bounds = texts.Bounds;
  checked.UserFunction = texts.UserFunction;
  if (auto fault = CheckRounding(texts.Rounding, checked.Rounding)) return fault;
  checked.Method = texts.Method.value_or(optimization.Method);
  checked.Ignore = texts.Ignore;
  for (int r = 0; r < TOptimization::RowCount; ++r) {
    const auto i = static_cast<std::size_t>(r);
    if (auto fault = CheckRow(r, texts.Rows[i], array, checked.Rows[i])) return fault;
  }
  optimization.Bounds = checked.Bounds;
  optimization.UserFunction = checked.UserFunction;
  optimization.Rounding = checked.Rounding;
  optimization.Method = checked.Method;
  optimization.Ignore = checked.Ignore;
  optimization.Rows = checked.Rows;
  return std::nullopt;
}

TOptimizationDialog::TOptimizationDialog(gui::TWindow* parent, gui::TResId resId, apparatus::TApparatusArray* array,
                                         TOptimization* optimization)
    : kadro::TBaseDialog(parent, std::move(resId), &GetGeneralDataModule()),
      Array(array),
      Optimization(optimization),
      Bounds(new gui::TCheckButton(this, Id::Bounds)),
      UserFunction(new gui::TCheckButton(this, Id::UserFunction)),
      Ignore(new gui::TCheckButton(this, Id::Ignore)),
      Rounding(new gui::TEdit(this, Id::Rounding)) {
  for (const auto& [id, method] : MethodButtons) Methods[static_cast<std::size_t>(method)] = new gui::TCheckButton(this, id);
  for (int r = 0; r < TOptimization::RowCount; ++r) {
    Rows[static_cast<std::size_t>(r)] = {new gui::TEdit(this, Id::Apparatus + r), new gui::TEdit(this, Id::Parameter + r),
                                         new gui::TEdit(this, Id::Start + r), new gui::TEdit(this, Id::Lower + r),
                                         new gui::TEdit(this, Id::Upper + r)};
  }
}

void TOptimizationDialog::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  const TOptimization& o = *Optimization;
  Bounds->SetCheck(o.Bounds ? gui::Checked : gui::Unchecked);
  UserFunction->SetCheck(o.UserFunction ? gui::Checked : gui::Unchecked);
  Rounding->SetText(QString::number(o.Rounding));
  if (o.Method >= 0 && o.Method < static_cast<int>(Methods.size())) Methods[static_cast<std::size_t>(o.Method)]->Check();
  Ignore->SetCheck(o.Ignore ? gui::Checked : gui::Unchecked);
  for (std::size_t r = 0; r < Rows.size(); ++r) {
    const TOptimization::TRow& row = o.Rows[r];
    Rows[r].Apparatus->SetText(row.IsDefined() ? QString::number(row.Apparatus) : QString());
    Rows[r].Parameter->SetText(QString::fromStdString(row.Parameter));
    Rows[r].Start->SetText(QString::fromStdString(ValueText(row.Start)));
    Rows[r].Lower->SetText(QString::fromStdString(ValueText(row.Lower)));
    Rows[r].Upper->SetText(QString::fromStdString(ValueText(row.Upper)));
  }
  EnableBounds(o.Bounds);
}

void TOptimizationDialog::EnableBounds(bool enable) {
  for (const TRowEdits& row : Rows) {
    row.Lower->EnableWindow(enable);
    row.Upper->EnableWindow(enable);
  }
}

void TOptimizationDialog::EnDisableBoundEdit() { EnableBounds(!Rows[0].Lower->IsWindowEnabled()); }

TOptimizationTexts TOptimizationDialog::Texts() const {
  // The edits are read 19 characters at a time, as the values are kept.
  const auto text = [](const gui::TEdit* edit) { return edit->GetText().left(19).toStdString(); };
  TOptimizationTexts texts;
  texts.Bounds = Bounds->GetCheck() == gui::Checked;
  texts.UserFunction = UserFunction->GetCheck() == gui::Checked;
  texts.Rounding = text(Rounding);
  for (const auto& [id, method] : MethodButtons) {
    if (Methods[static_cast<std::size_t>(method)]->GetCheck() == gui::Checked) {
      texts.Method = method;
      break;
    }
  }
  texts.Ignore = Ignore->GetCheck() == gui::Checked;
  for (std::size_t r = 0; r < Rows.size(); ++r) {
    texts.Rows[r] = {text(Rows[r].Apparatus), text(Rows[r].Parameter), text(Rows[r].Start), text(Rows[r].Lower),
                     text(Rows[r].Upper)};
  }
  return texts;
}

bool TOptimizationDialog::CanClose() {
  if (const auto fault = StoreOptimization(Texts(), *Array, *Optimization)) {
    ShowFault(*this, *fault);
    return false;
  }
  return true;
}

void TOptimizationDialog::ClearAll() {
  Bounds->Check();
  UserFunction->Uncheck();
  Rounding->SetText("14");
  Methods[2]->Check();
  Ignore->Uncheck();
  for (const TRowEdits& row : Rows) {
    for (gui::TEdit* edit : {row.Apparatus, row.Parameter, row.Start, row.Lower, row.Upper}) edit->SetText({});
  }
  EnableBounds(true);
}

void TOptimizationDialog::Help() {
  media::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, OptimizationHelpContext);
}

const gui::TResponseTable TOptimizationDialog::ResponseTable{
    &kadro::TBaseDialog::ResponseTable, {gui::OnCommand(Id::Bounds, &TOptimizationDialog::EnDisableBoundEdit)}};

}  // namespace corvane::generaldata
