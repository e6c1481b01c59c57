/*
 * Two refrigerant media, each storing its refrigerant as a position in a name list;
 * TNistRefrigerant also stores a reference-state code and a model code. For the engine each builds
 * a namelist record and an input summary, and each streams its fields after those of TMedium.
 * Dialogs edit them: TDuPontRefrigerantDlg is a page with a combo box, while the
 * TNistRefrigerantDataDlg page only labels its button and opens TNistRefrigerantDlg, which writes
 * the list and radio choices back when it closes. The dialog templates at the end are registered
 * in a module under the names the dialogs load.
 */
#include "frontend/media/refrigerants.h"

#include "frontend/media/help.h"
#include "frontend/media/module.h"
#include "platform/gui/interaction.h"
#include "platform/outside/misc/help_file.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/opstream.h"

namespace corvane::media {

// TNistRefrigerant::Refrigerant indexes this array; position 0 is "Undefined", which also decides
// the page's Add or Edit label.
const std::array<std::string_view, 79> kNistRefrigerantNames = {
    "Undefined", "R11",       "R12",       "R13",       "R13B1",     "R14",       "R21",
    "R22",       "R23",       "R32",       "R113",      "R114",      "R115",      "R123",
    "R123a",     "R124",      "R125",      "R134",      "R134a",     "R141b",     "R142b",
    "R143",      "R143a",     "R152a",     "R218",      "R290 (propane)",         "RC270 (cyclopropane)",
    "RC318",     "R227ea",    "R236ea",    "R245cb",    "R600 (n-butane)",        "R600a (i-butane)",
    "n-C5 (n-pentane)",       "i-C5 (i-pentane)",       "CO2 (R744)", "E134",   "E245",
    "NH3 (R717)", "R401A",    "R401B",     "R401C",     "R402A",     "R402B",     "R403A",
    "R403B",     "R404A",     "R405A",     "R406A",     "R407A",     "R407B",     "R407C",
    "R407D",     "R408A",     "R409A",     "R409B",     "R410A",     "R410B",     "R412A",
    "R413A",     "AM DI36",   "AM DI44",   "Daikin",    "EA FX40",   "EA FX220",  "Hoec HX4",
    "HOTSHOT",   "NARM 22",   "NARM 502",  "OZ 12",     "Isceon59",  "Isceon89",  "R500",
    "R501",      "R502",      "R503",      "R504",      "R507",      "R509A",
};

// TDuPontRefrigerant::Refrigerant indexes this array, and position 0 is "Undefined".
const std::array<std::string_view, 9> kDuPontRefrigerantNames = {"Undefined", "R11",  "R12",  "R13", "R22",
                                                                 "R23",       "R113", "R114", "R502"};

namespace {

// For pipe 3 and source "X" this gives "Medium:\t\tPipe No = 3, Type = X: ".
std::string PipeHead(int pipe, std::string_view source) {
  return "Medium:\t\tPipe No = " + std::to_string(pipe) + ", Type = " + std::string(source) + ": ";
}

// The summary's texts of the reference states and models 1 to 3; none for
// another value.
std::string_view ReferenceText(std::int32_t state) {
  switch (state) {
    case ReferenceState::NormalBoilingPoint: return "Liquid at normal boiling point (1 atm) (default)";
    // The degree sign is the single byte 0xB0, as in the registry's code page; the literal is
    // split so that the hex escape does not swallow the "C" as another hex digit.
    case ReferenceState::Ashrae: return "Liquid at -40 \xb0""C (ASHRAE-convention)";
    case ReferenceState::Iir: return "h=200 kJ/kg and s=1 kJ/kgK for saturated liquid at 0 \xb0""C (IIR-convention)";
    default: return {};
  }
}

std::string_view ModelText(std::int32_t model) {
  switch (model) {
    case RefrigerantModel::Csd: return "CSD equation of state (default)";
    case RefrigerantModel::Mbwr: return "If possible MBWR equation of state, else ECS model";
    case RefrigerantModel::Ammonia: return "Special equation of state for ammonia";
    default: return {};
  }
}

}  // namespace

// ---- NIST ----

void TNistRefrigerant::Copy(const TMedium* other) {
  // For another medium type, or null, the cast gives null and nothing is copied, not even the
  // TMedium fields.
  const auto* same = dynamic_cast<const TNistRefrigerant*>(other);
  if (!same) return;
  TMedium::Copy(other);
  Refrigerant = same->Refrigerant;
  Reference = same->Reference;
  Model = same->Model;
}

std::string TNistRefrigerant::TypeName() const { return TMediumLibrary()[kRefrigerant]; }

std::string TNistRefrigerant::RefrigerantName() const {
  // A negative position gives "Unknown", while one past the end of the list gives an empty name.
  if (Refrigerant < 0) return "Unknown";
  if (Refrigerant >= static_cast<std::int32_t>(kNistRefrigerantNames.size())) return {};
  return std::string(kNistRefrigerantNames[static_cast<std::size_t>(Refrigerant)]);
}

// Cuts the bracketed part and the blank before it and quotes the rest: "R290 (propane)" becomes
// "'R290'"; names without a bracket are quoted whole.
std::string TNistRefrigerant::VaneName() const {
  std::string name = RefrigerantName();
  if (const std::size_t bracket = name.find('('); bracket != std::string::npos) {
    // The search starts at the bracket, so it finds the " (" that begins one place before it; if
    // there is none, the cut is made at the bracket itself.
    const std::size_t blank = name.rfind(" (", bracket);
    name.resize(blank != std::string::npos ? blank : bracket);
  }
  return "'" + name + "'";
}

std::string TNistRefrigerant::Namelist(int pipe) const {
  // The source and the two codes, as NREFST and IEQN, go into the base record before its end; the
  // codes are written as stored, even outside 1 to 3.
  return InsertBeforeEnd(TMedium::Namelist(pipe), ", SOURCE='REFPROP', NREFST=" + std::to_string(Reference) +
                                                      ", IEQN=" + std::to_string(Model));
}

std::string TNistRefrigerant::InputSummary(int pipe) const {
  // A reference or model code outside 1 to 3 leaves the text after its label empty.
  return PipeHead(pipe, "REFPROP") + VaneName() + "\r\n\t\t\tReference state : " + std::string(ReferenceText(Reference)) +
         "\r\n\t\t\tThermodynamic model : " + std::string(ModelText(Model)) + "\r\n\r\n";
}

// The base fields come first and then the three integers, the order Read below expects.
void TNistRefrigerant::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<TMedium>(os, GetObject());
  os.writeInt32(GetObject().Refrigerant);
  os.writeInt32(GetObject().Reference);
  os.writeInt32(GetObject().Model);
}

// The version argument is ignored, so every stored version must have this layout.
void TNistRefrigerant::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TNistRefrigerant& r = GetObject();
  pstream::readBase<TMedium>(is, r);
  r.Refrigerant = is.readInt32();
  r.Reference = is.readInt32();
  r.Model = is.readInt32();
}

// ---- Du Pont ----

void TDuPontRefrigerant::Copy(const TMedium* other) {
  // As in TNistRefrigerant::Copy, a medium of another type changes nothing.
  const auto* same = dynamic_cast<const TDuPontRefrigerant*>(other);
  if (!same) return;
  TMedium::Copy(other);
  Refrigerant = same->Refrigerant;
}

std::string TDuPontRefrigerant::TypeName() const { return TMediumLibrary()[kDuPontRefrigerant]; }

// A position outside the list (a damaged document) names no refrigerant
// the engine knows, so the engine refuses the record.
std::string TDuPontRefrigerant::RefrigerantName() const {
  if (Refrigerant < 0 || Refrigerant >= static_cast<std::int32_t>(kDuPontRefrigerantNames.size())) return "Unknown";
  return std::string(kDuPontRefrigerantNames[static_cast<std::size_t>(Refrigerant)]);
}

std::string TDuPontRefrigerant::Namelist(int pipe) const {
  // Unlike TNistRefrigerant::Namelist, only the source is added, with no reference or model codes.
  return InsertBeforeEnd(TMedium::Namelist(pipe), ", SOURCE='DUPONT'");
}

std::string TDuPontRefrigerant::InputSummary(int pipe) const {
  // The summary has no reference-state or model lines, since this medium stores neither.
  return PipeHead(pipe, "DUPONT") + VaneName() + "\r\n\r\n";
}

void TDuPontRefrigerant::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<TMedium>(os, GetObject());
  os.writeInt32(GetObject().Refrigerant);
}

void TDuPontRefrigerant::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TDuPontRefrigerant& r = GetObject();
  pstream::readBase<TMedium>(is, r);
  r.Refrigerant = is.readInt32();
}

// ---- pages and the NIST dialog ----

TDuPontRefrigerantDlg::TDuPontRefrigerantDlg(gui::TWindow* parent, gui::TResId name, TDuPontRefrigerant* medium)
    : TMediumDialog(parent, std::move(name)), Medium(medium), Type(new gui::TComboBox(this, IdDuPontType)) {}

// The combo box is filled from the library, and the stored refrigerant is then selected by an
// exact match on its name, not by its position.
void TDuPontRefrigerantDlg::SetupWindow() {
  TMediumDialog::SetupWindow();
  const TDuPontRefrigerantLibrary library;
  for (int i = 0; i < library.GetItemsInContainer(); ++i) Type->AddString(QString::fromStdString(library[i]));
  Type->SetSelIndex(Type->FindExactString(QString::fromStdString(Medium->RefrigerantName())));
}

// The combo position is stored as is, and RefrigerantName reads it back as a position in
// kDuPontRefrigerantNames.
void TDuPontRefrigerantDlg::SaveData() { Medium->Refrigerant = Type->GetSelIndex(); }

// Chains to the base table so its commands still work, and adds the Add/Edit button.
const gui::TResponseTable TNistRefrigerantDataDlg::ResponseTable{
    &TMediumDialog::ResponseTable, {gui::OnCommand(IdNistAddEdit, &TNistRefrigerantDataDlg::AddEditButtonMsg)}};

TNistRefrigerantDataDlg::TNistRefrigerantDataDlg(gui::TWindow* parent, gui::TResId name, TNistRefrigerant* medium)
    : TMediumDialog(parent, std::move(name)), Medium(medium) {}

void TNistRefrigerantDataDlg::SetupWindow() {
  TMediumDialog::SetupWindow();
  ShowButtonText();
}

// Refrigerant 0 means none has been chosen yet, so the button reads "&Add"; any other value gives
// "&Edit".
void TNistRefrigerantDataDlg::ShowButtonText() {
  if (QWidget* button = Item(IdNistAddEdit)) {
    button->setProperty("text", Medium->Refrigerant != 0 ? QStringLiteral("&Edit") : QStringLiteral("&Add"));
  }
}

// The modal dialog writes into the same medium, so the label is refreshed after it closes.
void TNistRefrigerantDataDlg::AddEditButtonMsg() {
  TNistRefrigerantDlg(this, Medium).Execute();
  ShowButtonText();
}

// Loads the "NistRefrigerantDlg" template registered at the end of this file from the medium
// module; the three reference and three model buttons are kept in the order of codes 1 to 3.
TNistRefrigerantDlg::TNistRefrigerantDlg(gui::TWindow* parent, TNistRefrigerant* medium)
    : kadro::TBaseDialog(parent, "NistRefrigerantDlg", &GetMediumModule()),
      Medium(medium),
      Type(new gui::TItemList(this, IdNistType)),
      References{new gui::TCheckButton(this, IdNistBoilingPoint), new gui::TCheckButton(this, IdNistAshrae),
                 new gui::TCheckButton(this, IdNistIir)},
      Models{new gui::TCheckButton(this, IdNistCsd), new gui::TCheckButton(this, IdNistMbwr),
             new gui::TCheckButton(this, IdNistAmmonia)} {}

void TNistRefrigerantDlg::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  const TNistRefrigerantLibrary library;
  for (int i = 0; i < library.GetItemsInContainer(); ++i) Type->AddString(QString::fromStdString(library[i]));
  // The list is selected by the stored position directly, unlike the name lookup in
  // TDuPontRefrigerantDlg.
  Type->SetSelIndex(Medium->Refrigerant);
  // A value outside 1 to 3 (a document may hold any) sets none.
  for (std::int32_t k = 1; k <= 3; ++k) {
    // Button k-1 stands for code k, and only the button equal to the stored code is checked.
    References[k - 1]->SetCheck(Medium->Reference == k ? gui::Checked : gui::Unchecked);
    Models[k - 1]->SetCheck(Medium->Model == k ? gui::Checked : gui::Unchecked);
  }
}

bool TNistRefrigerantDlg::CanClose() {
  // Scans codes 3 and then 2 and returns the first checked one; when neither is checked, code 1 is
  // the result, e.g. only the second button checked gives 2.
  const auto chosen = [](const std::array<gui::TCheckButton*, 3>& buttons) {
    for (std::int32_t k = 3; k > 1; --k) {
      if (buttons[k - 1]->GetCheck() == gui::Checked) return k;
    }
    return 1;
  };
  // The values are written back and closing is never refused.
  Medium->Refrigerant = Type->GetSelIndex();
  Medium->Reference = chosen(References);
  Medium->Model = chosen(Models);
  return true;
}

void TNistRefrigerantDlg::Help() {
  media::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, NistRefrigerantHelpContext);
}

// ---- templates ----

namespace {

using K = gui::TControlKind;
namespace S = gui::Style;

// The control ids match those the dialog classes above bind their controls to.
constexpr gui::TControlTemplate DuPontControls[] = {
    {-1, K::Static, "Select refrigerant", 8, 8, 120, 8, 0},
    {-1, K::Static, "&Type:", 8, 24, 30, 8, 0},
    {IdDuPontType, K::ComboBox, "", 40, 22, 96, 80, S::DropDownList},
};

constexpr gui::TControlTemplate NistPageControls[] = {
    {-1, K::Static, "Refrigerant properties", 8, 8, 120, 8, 0},
    {IdNistAddEdit, K::PushButton, "&Add", 8, 24, 50, 14, 0},
};

// The degree signs here are UTF-8 pairs, unlike the single byte in the summary texts.
constexpr gui::TControlTemplate NistControls[] = {
    {-1, K::Static, "Refrigerant &Type", 8, 6, 100, 8, 0},
    {IdNistType, K::ListBox, "", 8, 16, 100, 150, 0},
    {IdNistReferenceGroup, K::GroupBox, "Reference state enthalpy, entropy", 116, 6, 280, 58, 0},
    {IdNistBoilingPoint, K::RadioButton, "Liquid at &normal boiling point (1 atm)", 124, 18, 266, 10, S::Group},
    {IdNistAshrae, K::RadioButton, "Liquid at -40 \xc2\xb0""C (&ASHRAE-convention)", 124, 32, 266, 10, 0},
    {IdNistIir, K::RadioButton, "&h=200 kJ/kg and s=1 kJ/kgK for saturated liquid at 0 \xc2\xb0""C (IIR-convention)",
     124, 46, 266, 10, 0},
    {IdNistModelGroup, K::GroupBox, "Thermodynamic model ", 116, 70, 280, 58, 0},
    {IdNistCsd, K::RadioButton, "&CSD equation of state", 124, 82, 266, 10, S::Group},
    {IdNistMbwr, K::RadioButton, "If possible &MBWR equation of state, else  ECS model", 124, 96, 266, 10, 0},
    {IdNistAmmonia, K::RadioButton, "&Special equation of state for ammonia", 124, 110, 266, 10, 0},
    {gui::IdOk, K::PushButton, "OK", 116, 152, 60, 14, S::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 226, 152, 60, 14, 0},
    {kadro::IdHelp, K::PushButton, "Help", 336, 152, 60, 14, 0},
};

constexpr gui::TDialogTemplate DuPontRefrigerantDataDlg{"", 140, 87, "MS Sans Serif", 8, DuPontControls};
constexpr gui::TDialogTemplate NistRefrigerantDataDlg{"", 140, 87, "MS Sans Serif", 8, NistPageControls};
constexpr gui::TDialogTemplate NistRefrigerantDlg{"Refrigerant properties", 404, 174, "MS Sans Serif", 8,
                                                  NistControls};

}  // namespace

// "NistRefrigerantDlg" must match the name TNistRefrigerantDlg passes to TBaseDialog, including
// its case.
void AddRefrigerantTemplates(gui::TModule& module) {
  module.AddDialog("DUPONTREFRIGERANTDATADLG", DuPontRefrigerantDataDlg);
  module.AddDialog("NISTREFRIGERANTDATADLG", NistRefrigerantDataDlg);
  module.AddDialog("NistRefrigerantDlg", NistRefrigerantDlg);
}

}  // namespace corvane::media
