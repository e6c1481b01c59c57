#include "frontend/generaldata/calc_settings.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <optional>

#include "frontend/generaldata/module.h"
#include "frontend/generaldata/texts.h"
#include "platform/gui/controls.h"
#include "platform/gui/interaction.h"
#include "frontend/media/help.h"
#include "platform/outside/misc/help_file.h"

namespace corvane::generaldata {

namespace {

const TCalcSettings& Defaults() {
  static const TCalcSettings defaults;
  return defaults;
}

void SetReal(double& field, double preset, std::string_view text) {
  if (Trimmed(text).empty()) {
    field = preset;
    return;
  }
  if (const double value = LeadingReal(text); value > 0) field = value;
}

void SetCount(std::int32_t& field, std::int32_t preset, std::string_view text) {
  if (Trimmed(text).empty()) {
    field = preset;
    return;
  }
  const std::optional<long> value = LeadingInteger(text);
  if (!value) return;
  if (*value >= 1)
    field = static_cast<std::int32_t>(*value);
  else if (text == "0")
    field = 0;
}

// The trimmed text without a leading plus, which the readers allow.
std::string_view Unsigned(std::string_view text) {
  std::string_view value = Trimmed(text);
  if (!value.empty() && value.front() == '+') value.remove_prefix(1);
  return value;
}

// The whole number of 0 or more that the text is; none for any other text.
std::optional<std::int32_t> CountIn(std::string_view text) {
  const std::string_view value = Unsigned(text);
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || number < 0) return std::nullopt;
  return number;
}

// Why a text is no value the settings take, as the end of a sentence;
// empty when it is one. Blank gives the default.
std::string NotAPositiveReal(std::string_view text) {
  if (Trimmed(text).empty()) return {};
  const std::string_view value = Unsigned(text);
  double number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number)) return "is not a number";
  return number > 0 ? std::string() : "must be greater than 0";
}

std::string NotACount(std::string_view text) {
  if (Trimmed(text).empty() || CountIn(text)) return {};
  return "is not a whole number of 0 or more";
}

// The label padded to its column, then ": " and the value.
void Line(std::ostream& os, std::string_view label, const std::string& value) {
  os << std::left << std::setw(44) << label << std::right << ": " << value << '\n';
}

}  // namespace

std::string TCalcSettings::StrOffDesFactor() const { return Printf("%3.0f", OffDesFactor); }
std::string TCalcSettings::StrRelAccurracy() const { return Printf("%7.1e", RelAccurracy); }
std::string TCalcSettings::StrMinIterations() const { return Printf("%d", MinIterations); }
std::string TCalcSettings::StrMaxIterations() const { return Printf("%d", MaxIterations); }
std::string TCalcSettings::StrMorIterations() const { return Printf("%d", MorIterations); }
std::string TCalcSettings::StrMaxIterURelax() const { return Printf("%d", MaxIterURelax); }

void TCalcSettings::SetOffDesFactor(std::string_view text) { SetReal(OffDesFactor, Defaults().OffDesFactor, text); }
void TCalcSettings::SetRelAccurracy(std::string_view text) { SetReal(RelAccurracy, Defaults().RelAccurracy, text); }
void TCalcSettings::SetMinIterations(std::string_view text) { SetCount(MinIterations, Defaults().MinIterations, text); }
void TCalcSettings::SetMaxIterations(std::string_view text) { SetCount(MaxIterations, Defaults().MaxIterations, text); }
void TCalcSettings::SetMorIterations(std::string_view text) { SetCount(MorIterations, Defaults().MorIterations, text); }
void TCalcSettings::SetMaxIterURelax(std::string_view text) { SetCount(MaxIterURelax, Defaults().MaxIterURelax, text); }

void TCalcSettings::Print(std::ostream& os) const {
  os << '\n' << "Calculation Settings" << '\n' << std::string(20, '-') << '\n';
  Line(os, "Net frequency", std::to_string(Frequency) + " Hz");
  Line(os, "Off-design factor", StrOffDesFactor());
  Line(os, "Relative accurracy", StrRelAccurracy());
  Line(os, "Minimum number of iterations", StrMinIterations());
  Line(os, "Maximum number of iterations", StrMaxIterations());
  Line(os, "Number of extra iterations", StrMorIterations());
  Line(os, "Number of iterations with underrelaxation", StrMaxIterURelax());
  Line(os, "State functions for water/steam calculation", std::to_string(WaterSteam));
}

void TCalcSettings::Streamer::Write(pstream::opstream& os) const {
  const TCalcSettings& s = GetObject();
  os.writeInt32(s.Frequency);
  os.writeDouble(s.OffDesFactor);
  os.writeDouble(s.RelAccurracy);
  os.writeInt32(s.MinIterations);
  os.writeInt32(s.MaxIterations);
  os.writeInt32(s.MorIterations);
  os.writeInt32(s.MaxIterURelax);
  os.writeInt32(s.WaterSteam);
}

void TCalcSettings::Streamer::Read(pstream::ipstream& is, std::uint32_t version) {
  TCalcSettings& s = GetObject();
  s.Frequency = is.readInt32();
  s.OffDesFactor = is.readDouble();
  s.RelAccurracy = is.readDouble();
  s.MinIterations = is.readInt32();
  s.MaxIterations = is.readInt32();
  s.MorIterations = is.readInt32();
  s.MaxIterURelax = is.readInt32();
  if (version >= 2) {
    s.WaterSteam = is.readInt32();
  } else {
    s.WaterSteam = 67;
    // Only the first form kept the factor as a fraction; a later one holds
    // per cent, where 1.5 means 1.5 % and must stay so.
    if (s.OffDesFactor < 2) s.OffDesFactor *= 100;
  }
}

TCalcSetDlg::TCalcSetDlg(gui::TWindow* parent, gui::TResId resId, TCalcSettings* settings)
    : kadro::TBaseDialog(parent, std::move(resId), &GetGeneralDataModule()),
      Settings(settings),
      Hz50(new gui::TCheckButton(this, CalcSetId::Hz50)),
      Hz60(new gui::TCheckButton(this, CalcSetId::Hz60)),
      IF97(new gui::TCheckButton(this, CalcSetId::IF97)),
      IFC67(new gui::TCheckButton(this, CalcSetId::IFC67)),
      OffDesFactor(new gui::TEdit(this, CalcSetId::OffDesFactor)),
      RelAccurracy(new gui::TEdit(this, CalcSetId::RelAccurracy)),
      MinIterations(new gui::TEdit(this, CalcSetId::MinIterations)),
      MaxIterations(new gui::TEdit(this, CalcSetId::MaxIterations)),
      MorIterations(new gui::TEdit(this, CalcSetId::MorIterations)),
      MaxIterURelax(new gui::TEdit(this, CalcSetId::MaxIterURelax)) {}

void TCalcSetDlg::Show(const TCalcSettings& settings) {
  (settings.FrequencyIs50Hz() ? Hz50 : Hz60)->Check();
  OffDesFactor->SetText(QString::fromStdString(settings.StrOffDesFactor()));
  RelAccurracy->SetText(QString::fromStdString(settings.StrRelAccurracy()));
  MinIterations->SetText(QString::fromStdString(settings.StrMinIterations()));
  MaxIterations->SetText(QString::fromStdString(settings.StrMaxIterations()));
  MorIterations->SetText(QString::fromStdString(settings.StrMorIterations()));
  MaxIterURelax->SetText(QString::fromStdString(settings.StrMaxIterURelax()));
  (settings.GetWaterSteamVersion() == 67 ? IFC67 : IF97)->Check();
}

void TCalcSetDlg::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  Show(*Settings);
}

void TCalcSetDlg::Default() { Show(TCalcSettings()); }

bool TCalcSetDlg::CanClose() {
  // The edits pass at most 9 characters, as many as the texts shown hold.
  const auto text = [](const gui::TEdit* edit) { return edit->GetText().left(9).toStdString(); };
  // The settings would drop what they cannot take without a word: the
  // dialog says so first and stays open.
  const struct {
    const gui::TEdit* Edit;
    const char* Label;
    bool Count;
  } fields[] = {
      {RelAccurracy, "Relative accuracy", false},
      {MinIterations, "Minimum number of main iterations", true},
      {MaxIterations, "Maximum number of main iterations", true},
      {MorIterations, "Number of extra main iterations", true},
      {MaxIterURelax, "Number of iterations with underrelaxation", true},
      {OffDesFactor, "Off-design factor", false},
  };
  for (const auto& field : fields) {
    const std::string entered = text(field.Edit);
    const std::string why = field.Count ? NotACount(entered) : NotAPositiveReal(entered);
    if (why.empty()) continue;
    gui::MessageBox(this,
                    QStringLiteral("The value \"%1\" of %2 %3.")
                        .arg(field.Edit->GetText().trimmed(), QLatin1String(field.Label), QString::fromStdString(why)),
                    QStringLiteral("Corvane error"), gui::Box::Ok | gui::Box::IconExclamation);
    return false;
  }
  Settings->SetFrequency(Hz50->GetCheck() == gui::Checked);
  Settings->SetOffDesFactor(text(OffDesFactor));
  Settings->SetRelAccurracy(text(RelAccurracy));
  // A count checked above goes in as its plain digits, so that " 0" or
  // "00" are taken as the 0 they are.
  const auto count = [&text](const gui::TEdit* edit) {
    const std::optional<std::int32_t> number = CountIn(text(edit));
    return number ? std::to_string(*number) : std::string();
  };
  Settings->SetMinIterations(count(MinIterations));
  Settings->SetMaxIterations(count(MaxIterations));
  Settings->SetMorIterations(count(MorIterations));
  Settings->SetMaxIterURelax(count(MaxIterURelax));
  Settings->SetWaterSteamVersion(IFC67->GetCheck() == gui::Checked);
  return true;
}

void TCalcSetDlg::Help() {
  media::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, CalcSettingsHelpContext);
}

}  // namespace corvane::generaldata
