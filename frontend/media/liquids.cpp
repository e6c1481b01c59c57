/*
 * Describes a secondary-coolant medium as a position in a fixed table of water solutions plus a
 * mass fraction, and the dialog that edits it. Each table entry has a padded long name for display
 * and a short name for the engine. TLiquidsLibrary copies the long names in table order, so the
 * dialog's combo-box index equals the table position stored in Liquid. Known() guards the lookups
 * by position, and a stream read turns an out-of-range position into 0. The dialog loads the
 * medium in SetupWindow, checks the text in CanClose and writes back in SaveData.
 */
#include "frontend/media/liquids.h"

#include "frontend/media/page_input.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/opstream.h"

namespace corvane::media {

const std::array<TLiquidName, 14> kLiquidNames = {{
    {"Undefined                  ", "Unknown"},
    {"Ethylene glycol / Water    ", "E G/H2O"},
    {"Propylene glycol / Water   ", "P G/H2O"},
    {"Ethyl alcohol / Water      ", "E A/H2O"},
    {"Methyl alcohol / Water     ", "M A/H2O"},
    {"Glycerol / Water           ", "Glyc/H2O"},
    {"Ammonia / Water            ", "NH3/H2O"},
    {"Potassium carbonate / Water", "K2CO3H2O"},
    {"Calcium chloride / Water   ", "CaCl2H2O"},
    {"Magnesium chloride / Water ", "MgCl2H2O"},
    {"Sodium chloride / Water    ", "NaCl/H2O"},
    {"Potassium acetate / Water  ", "KAc/H2O"},
    {"Pekasol 50 / Water         ", "Pekasol"},
    {"Freezium / Water           ", "Freezium"},
}};

TLiquidsLibrary::TLiquidsLibrary() {
  Names.reserve(15);
  for (const TLiquidName& l : kLiquidNames) Names.emplace_back(l.Long);
}

void TLiquids::Copy(const TMedium* other) {
  // Only another TLiquids is copied; any other medium leaves this object untouched, base fields
  // included, because the base copy runs after the cast check.
  const auto* same = dynamic_cast<const TLiquids*>(other);
  if (!same) return;
  TMedium::Copy(other);
  Liquid = same->Liquid;
  Concentration = same->Concentration;
}

std::string TLiquids::TypeName() const { return TMediumLibrary()[kLiquids]; }

std::string TLiquids::VaneName() const {
  // Position 0 and out-of-range positions both use entry 0. For example, Liquid = 3 gives entry
  // 3's short name in apostrophes, and Liquid = 99 gives entry 0's.
  return "'" + std::string(kLiquidNames[Known() ? static_cast<std::size_t>(Liquid) : 0].Short) + "'";
}

std::string TLiquids::Namelist(int pipe) const {
  std::string addition = ", SOURCE='LIQUIDS'";
  // The fraction is written as a percent: 0.3 becomes C=30. A concentration that is not given adds
  // no C at all.
  if (IsGiven(Concentration)) addition += ", C=" + GeneralNumber(Concentration * 100, 6);
  return InsertBeforeEnd(TMedium::Namelist(pipe), addition);
}

std::string TLiquids::InputSummary(int pipe) const {
  return "Medium:\t\tPipe No = " + std::to_string(pipe) + ", Type = LIQUIDS: " + LiquidsName() +
         "\r\n\t\t\tConcentration = " + GeneralNumber(Concentration, 6) + "\r\n\r\n";
}

bool TLiquids::TooFewData() const { return !Known() || !IsGiven(Concentration); }

std::string TLiquids::LiquidsName() const {
  // Position 0 is inside the range, so it returns entry 0's padded long name rather than the
  // literal "Unknown".
  if (Liquid < 0 || Liquid >= static_cast<std::int32_t>(kLiquidNames.size())) return "Unknown";
  return std::string(kLiquidNames[static_cast<std::size_t>(Liquid)].Long);
}

void TLiquids::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<TMedium>(os, GetObject());
  os.writeInt32(GetObject().Liquid);
  os.writeDouble(GetObject().Concentration);
}

void TLiquids::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TLiquids& l = GetObject();
  pstream::readBase<TMedium>(is, l);
  l.Liquid = is.readInt32();
  // Stops a stored position that the table does not cover from reaching the later lookups by
  // index.
  if (!l.Known()) l.Liquid = 0;
  l.Concentration = is.readFiniteDouble("the concentration");
}

TLiquidsDlg::TLiquidsDlg(gui::TWindow* parent, gui::TResId name, TLiquids* medium)
    : TMediumDialog(parent, std::move(name)),
      Medium(medium),
      Type(new gui::TComboBox(this, IdLiquidType)),
      Concentration(new gui::TEdit(this, IdLiquidConcentration)) {}

void TLiquidsDlg::SetupWindow() {
  TMediumDialog::SetupWindow();
  const TLiquidsLibrary library;
  for (int i = 0; i < library.GetItemsInContainer(); ++i) Type->AddString(QString::fromStdString(library[i]));
  const bool listed = Medium->Liquid >= 0 && Medium->Liquid < library.GetItemsInContainer();
  // Selects entry 0 when the stored position has no combo entry, so the box never opens without a
  // selection.
  Type->SetSelIndex(listed ? Medium->Liquid : 0);
  Concentration->SetText(PercentText(Medium->Concentration));
}

bool TLiquidsDlg::CanClose() {
  return TMediumDialog::CanClose() && CheckPercentBox(this, Concentration->GetText(), QStringLiteral("concentration"));
}

void TLiquidsDlg::SaveData() {
  // The current concentration goes along as the second argument of FractionOfPercent.
  Medium->Concentration = FractionOfPercent(Concentration->GetText(), Medium->Concentration);
  // A negative index means nothing is selected, and the stored liquid is then kept.
  if (const int chosen = Type->GetSelIndex(); chosen >= 0) Medium->Liquid = chosen;
}

}  // namespace corvane::media
