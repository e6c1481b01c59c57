/*
 * Implements the input dialogs for a pipe and for a shaft. TPropertyEdits holds one row of
 * controls per property-list entry and shows, checks and stores those values. TPipeDlg builds the
 * medium-kind list from the media library. KindAt maps each place in that list to a TKind, which
 * gives a type test, a factory and an optional page builder; MakeWork uses it to build a working
 * medium and its page. The apparatus and quantity lists begin with "(none)", and their other
 * entries match, one place lower, the parallel vectors OfferedApparatus and OfferedPlaces.
 * CanClose runs every check before it writes anything to the pipe.
 */
#include "frontend/pipe/pipe_dialog.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <typeinfo>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/slot_meanings.h"
#include "platform/gui/codepage.h"
#include "platform/gui/controls.h"
#include "platform/gui/interaction.h"
#include "frontend/media/module.h"
#include "frontend/media/server_pages.h"
#include "frontend/pipe/pipe_array.h"
#include "shared/formats/variations.h"

namespace corvane::pipe {

namespace {

// The caption of every refusal box in both dialogs.
const QString kErrorCaption = QStringLiteral("Corvane error");

// Every caller returns false right after this, so the dialog stays open for the user to correct
// the value.
void Refuse(gui::TWindow* dialog, const QString& text) {
  gui::MessageBox(dialog, text, kErrorCaption, gui::Box::Ok | gui::Box::IconExclamation);
}

// A box's value: empty is not given; false for a text that is no number.
bool ValueOf(const QString& text, double& value) {
  // Surrounding blanks are ignored, so " 1e3 " yields 1000 and true.
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) {
    value = apparatus::kNotGiven;
    return true;
  }
  bool ok = false;
  value = trimmed.toDouble(&ok);
  // A text that parses to infinity or NaN is refused like one that does not parse, such as "abc".
  return ok && std::isfinite(value);
}

// The medium kinds this version has, by their place in the media library's
// list, with the page of those the user gives data for.
struct TKind {
  // Tells whether a medium belongs to this kind.
  bool (*Is)(const media::TMedium*);
  // Builds a new default medium of this kind for a pipe that did not already have one.
  std::unique_ptr<media::TMedium> (*Make)();
  // Builds the kind's data page; null for kinds without one, such as water-steam and potassium,
  // whose medium is made but no page is shown.
  media::TMediumDialog* (*Page)(gui::TWindow*, media::TMedium*);
};

template <class M>
bool IsKind(const media::TMedium* m) {
  // A subclass of M also matches.
  return dynamic_cast<const M*>(m) != nullptr;
}
// The solid fuel is a gas mixture too; the pipe's kind is its own class.
template <class M>
bool IsExactly(const media::TMedium* m) {
  // Only the dynamic type M itself matches, and a null medium matches nothing.
  return m && typeid(*m) == typeid(M);
}
template <class M>
std::unique_ptr<media::TMedium> MakeKind() {
  return std::make_unique<M>();
}
template <class Page, class M>
media::TMediumDialog* PageOf(gui::TWindow* parent, media::TMedium* m, const char* name) {
  // The cast relies on MakeWork, which passes either a medium that passed this kind's test or one
  // built by this kind's factory.
  return new Page(parent, name, static_cast<M*>(m));
}

// No page builder: choosing this kind replaces the medium but leaves the page area empty.
const TKind WaterSteam{&IsKind<media::TIFCWaterSteam>, &MakeKind<media::TIFCWaterSteam>, nullptr};
const TKind GasMixture{&IsExactly<media::TGasMixture>, &MakeKind<media::TGasMixture>,
                       [](gui::TWindow* p, media::TMedium* m) {
                         return PageOf<media::TGasMixtureDlg, media::TGasMixture>(p, m, "GASMIXTUREDATADLG");
                       }};
const TKind SolidFuel{&IsExactly<media::TSolidFuel>, &MakeKind<media::TSolidFuel>,
                      [](gui::TWindow* p, media::TMedium* m) {
                        return PageOf<media::TFuelDlg, media::TSolidFuel>(p, m, "FUELDATADLG");
                      }};
const TKind Potassium{&IsKind<media::TPotassium>, &MakeKind<media::TPotassium>, nullptr};
const TKind AmmoniaWater{&IsKind<media::TAmmoniaWater>, &MakeKind<media::TAmmoniaWater>,
                         [](gui::TWindow* p, media::TMedium* m) {
                           return PageOf<media::TAmmoniaWaterDlg, media::TAmmoniaWater>(p, m, "AMMONIAWATERDATADLG");
                         }};
const TKind Liquids{&IsKind<media::TLiquids>, &MakeKind<media::TLiquids>, [](gui::TWindow* p, media::TMedium* m) {
                      return PageOf<media::TLiquidsDlg, media::TLiquids>(p, m, "LIQUIDSDLG");
                    }};
const TKind NistRefrigerant{&IsKind<media::TNistRefrigerant>, &MakeKind<media::TNistRefrigerant>,
                            [](gui::TWindow* p, media::TMedium* m) {
                              return PageOf<media::TNistRefrigerantDataDlg, media::TNistRefrigerant>(
                                  p, m, "NISTREFRIGERANTDATADLG");
                            }};
const TKind DuPontRefrigerant{&IsKind<media::TDuPontRefrigerant>, &MakeKind<media::TDuPontRefrigerant>,
                              [](gui::TWindow* p, media::TMedium* m) {
                                return PageOf<media::TDuPontRefrigerantDlg, media::TDuPontRefrigerant>(
                                    p, m, "DUPONTREFRIGERANTDATADLG");
                              }};
const TKind Zerla{&IsKind<media::TZerla>, &MakeKind<media::TZerla>, [](gui::TWindow* p, media::TMedium* m) {
                    return PageOf<media::TZerlaDlg, media::TZerla>(p, m, "Zerla_DLG");
                  }};
const TKind FreeBlendaro{&IsKind<media::TfreeBlendaro>, &MakeKind<media::TfreeBlendaro>,
                         [](gui::TWindow* p, media::TMedium* m) {
                           return PageOf<media::TfreeBlendaroDlg, media::TfreeBlendaro>(p, m, "FREEBLENDARO_DLG");
                         }};
const TKind Blendaro{&IsKind<media::TBlendaro>, &MakeKind<media::TBlendaro>, [](gui::TWindow* p, media::TMedium* m) {
                       return PageOf<media::TBlendaroDlg, media::TBlendaro>(p, m, "BLENDARO_DLG");
                     }};
const TKind RefProp{&IsKind<media::TRefProp>, &MakeKind<media::TRefProp>, [](gui::TWindow* p, media::TMedium* m) {
                      return PageOf<media::TRefPropDlg, media::TRefProp>(p, m, "REFPROP_DLG");
                    }};
const TKind UserDefined{&IsKind<media::TUserDefMedType>, &MakeKind<media::TUserDefMedType>,
                        [](gui::TWindow* p, media::TMedium* m) {
                          return PageOf<media::TUserDefinedDlg, media::TUserDefMedType>(p, m, "USERDEFINEDDATADLG");
                        }};

// The kind at a place of the list; none for a kind this version lacks.
const TKind* KindAt(const media::TMediumLibrary& kinds, int index) {
  // A negative index, such as a combo box with no selection, or one past the end gives no kind.
  if (index < 0 || index >= kinds.GetItemsInContainer()) return nullptr;
  // The places after the fixed ones depend on what the server offers.
  if (kinds[index] == media::kUserDefinedMedium) return &UserDefined;
  // Names are tested before the fixed places, so a kind the server offers is found by its name
  // wherever it lands in the list.
  if (kinds[index] == "Blendaro") return &Blendaro;
  if (kinds[index] == "RefProp") return &RefProp;
  // Any place that is not a fixed constant and not matched by name gives null, which
  // EvMediumChanged refuses.
  switch (index) {
    case media::kIF97WaterSteam:
      return &WaterSteam;
    case media::kGasMixture:
      return &GasMixture;
    case media::kSolidFuel:
      return &SolidFuel;
    case media::kPotassium:
      return &Potassium;
    case media::kAmmoniaWater:
      return &AmmoniaWater;
    case media::kRefrigerant:
      return &NistRefrigerant;
    case media::kDuPontRefrigerant:
      return &DuPontRefrigerant;
    case media::kLiquids:
      return &Liquids;
    case media::kZerla:
      return &Zerla;
    case media::kFreeBlendaro:
      return &FreeBlendaro;
    default:
      return nullptr;
  }
}

// Pairs an engine keyword with the plain words shown in the meaning column of its row.
struct TKeyWords {
  const char* Keyword;
  const char* Words;
};

// What a pipe's extra conditions and design values and a shaft's surplus
// power mean, in the words of the engine's records they go to (&EXCOND,
// &ODPIPE, &TDP); the unit comes from the value itself.
constexpr TKeyWords kOwnWords[] = {
    {"PINL", "pressure at the pipe's start"},
    {"POUTL", "pressure at the pipe's end"},
    {"TINL", "temperature at the pipe's start"},
    {"TOUTL", "temperature at the pipe's end"},
    {"HINL", "enthalpy at the pipe's start"},
    {"HOUTL", "enthalpy at the pipe's end"},
    {"XINL", "vapour quality at the pipe's start"},
    {"XOUTL", "vapour quality at the pipe's end"},
    {"DELP", "pressure drop, start - end"},
    {"DELH", "enthalpy difference along the pipe"},
    {"DELGH", "height of the pipe's end above its start"},
    {"DELPF", "pressure loss by flow resistance"},
    {"MASFLO", "prescribed mass flow"},
    {"DELPR", "relative pressure drop, (start - end) / start"},
    {"DESMAS", "design mass flow"},
    {"DESSV", "design specific volume"},
    {"DESDPF", "design pressure loss by flow resistance"},
    {"SURPMW", "surplus power of the combination"},
};

// A linear search by content; an unknown keyword gives an empty text, so the meaning column stays
// blank.
QString OwnWords(std::string_view keyword) {
  for (const TKeyWords& each : kOwnWords)
    if (keyword == each.Keyword) return QString::fromLatin1(each.Words);
  return {};
}

// Built on its first call; SetupWindow iterates it when the dialog has no apparatus array, so its
// loop runs zero times.
const apparatus::TApparatusArray& NoApparatus() {
  static const apparatus::TApparatusArray none;
  return none;
}

// A variation list's first entry: nothing chosen.
const QString kNoChoice = QStringLiteral("(none)");

}  // namespace

// An empty result is how callers decide that an input cannot be varied. A unit of "-" is left out,
// and any other unit is appended in parentheses.
QString VariationText(const apparatus::TApparatus& app, const apparatus::TProperty& input) {
  const std::string_view keyword = input.GetName();
  if (!formats::excond::IsVariation(keyword)) return {};
  // In the words the apparatus dialog shows beside the same key.
  const std::string_view words = apparatus::SlotMeaning(app.GetType(), keyword);
  const QString unit = gui::FromWindows(input.Unit());
  return QStringLiteral("%1  %2").arg(QString::fromLatin1(keyword), QString::fromLatin1(words)) +
         (unit == QLatin1String("-") ? QString() : QStringLiteral(" (%1)").arg(unit));
}

// ---- property edits ----

TPropertyEdits::TPropertyEdits(gui::TWindow* dialog, TRowIds ids, int count, std::vector<int> elsewhere) {
  // Makes a static text only when `made` is true; otherwise the entry is null.
  const auto text = [dialog](bool made, int id) { return made ? new gui::TStaticText(dialog, id) : nullptr; };
  for (int i = 0; i < count; ++i) {
    // A row listed in `elsewhere` gets null in all four vectors, so the vectors stay index-aligned
    // with the slot list; the pipe dialog uses this for APNO and VAR.
    const bool own = std::find(elsewhere.begin(), elsewhere.end(), i) == elsewhere.end();
    Edits.push_back(own ? new gui::TEdit(dialog, ids.Edit + i, 20) : nullptr);
    Names.push_back(text(own, ids.Name + i));
    // An id of 0 means the list has no unit or meaning column, so no control is made for it.
    Units.push_back(text(own && ids.Unit != 0, ids.Unit + i));
    Meanings.push_back(text(own && ids.Meaning != 0, ids.Meaning + i));
  }
}

// Rows past the list's end are cleared and their edits hidden. A value that was not given shows an
// empty edit, and values are written with ten significant digits.
void TPropertyEdits::Show(const TSlotList& list) {
  for (std::size_t i = 0; i < Edits.size(); ++i) {
    if (!Edits[i]) continue;
    const bool used = i < list.size();
    Names[i]->SetText(used ? gui::FromWindows(list[i].GetName()) : QString());
    if (Units[i]) Units[i]->SetText(used ? gui::FromWindows(list[i].Unit()) : QString());
    if (Meanings[i]) Meanings[i]->SetText(used ? OwnWords(list[i].GetName()) : QString());
    Edits[i]->SetText(used && !list[i].IsInitValue() ? QString::number(list[i].GetValue(), 'g', 10) : QString());
    // Only the edit is hidden; the labels are blanked by their empty text. The widget may not
    // exist yet, hence the null test.
    if (QWidget* w = Edits[i]->GetWidget()) w->setVisible(used);
  }
}

// Stops at the first bad row, after the refusal. Rows without an edit are skipped. An empty box
// passes ValueOf as kNotGiven and is then judged by ImpossibleValue like any other value.
bool TPropertyEdits::Check(gui::TWindow* dialog, const TSlotList& list) const {
  for (std::size_t i = 0; i < Edits.size() && i < list.size(); ++i) {
    if (!Edits[i]) continue;
    double value = 0;
    const QString name = gui::FromWindows(list[i].GetName());
    if (!ValueOf(Edits[i]->GetText(), value)) {
      Refuse(dialog, QStringLiteral("The value \"%1\" of %2 is not a number.").arg(Edits[i]->GetText().trimmed(), name));
      return false;
    }
    if (const std::string why = apparatus::ImpossibleValue(list[i], value); !why.empty()) {
      Refuse(dialog, QStringLiteral("The value %1 of %2 is not possible: %3.")
                         .arg(Edits[i]->GetText().trimmed(), name, gui::FromWindows(why)));
      return false;
    }
  }
  return true;
}

// A row without an edit, or whose text fails to parse, leaves its slot unchanged. An empty box
// stores kNotGiven. Callers run Check first.
void TPropertyEdits::Store(TSlotList& list) const {
  for (std::size_t i = 0; i < Edits.size() && i < list.size(); ++i) {
    double value = apparatus::kNotGiven;
    if (Edits[i] && ValueOf(Edits[i]->GetText(), value)) list[i] = value;
  }
}

// ---- pipe dialog ----

TPipeDlg::TPipeDlg(gui::TWindow* parent, gui::TResId resId, TPipe* pipe, TPipeArray* pipes,
                   apparatus::TApparatusArray* apparatus)
    : kadro::TBaseDialog(parent, std::move(resId), &GetPipeModule()),
      Pipe(pipe),
      Pipes(pipes),
      ApparatusArray(apparatus),
      Number(new gui::TEdit(this, PipeDlgIds::Number, 8)),
      Type(new gui::TComboBox(this, PipeDlgIds::Type)),
      MediumKind(new gui::TComboBox(this, PipeDlgIds::MediumKind)),
      VariedApparatus(new gui::TComboBox(this, PipeDlgIds::VariedApparatus)),
      VariedQuantity(new gui::TComboBox(this, PipeDlgIds::VariedQuantity)),
      VariedStart(new gui::TEdit(this, PipeDlgIds::VariedStart, 20)),
      VariedStartUnit(new gui::TStaticText(this, PipeDlgIds::VariedStartUnit)),
      Conditions(this,
                 {PipeDlgIds::FirstCondition, PipeDlgIds::FirstConditionName, PipeDlgIds::FirstConditionUnit,
                  PipeDlgIds::FirstConditionMeaning},
                 Condition::Count, {Condition::APNO, Condition::VAR}),
      OffDesign(this,
                {PipeDlgIds::FirstOffDesign, PipeDlgIds::FirstOffDesignName, PipeDlgIds::FirstOffDesignUnit,
                 PipeDlgIds::FirstOffDesignMeaning},
                3) {
  media::MediumLibrary();
}

TPipeDlg::~TPipeDlg() = default;

// Returns the first list place whose test accepts the pipe's medium, or -1. Because IsKind also
// matches subclasses, the order of places decides ties.
int TPipeDlg::KindOfPipeMedium() const {
  for (int i = 0; i < Kinds.GetItemsInContainer(); ++i)
    if (const TKind* kind = KindAt(Kinds, i); kind && kind->Is(Pipe->GetMedium())) return i;
  return -1;
}

// The pipe's own medium is copied rather than edited, so it is untouched until OK. A different
// kind gets a new default medium. A page is created here only once the dialog has a widget; during
// setup, the base class creates it later.
bool TPipeDlg::MakeWork(int index) {
  const TKind* kind = KindAt(Kinds, index);
  if (!kind) return false;
  delete Page;
  Page = nullptr;
  Work = kind->Is(Pipe->GetMedium()) ? CopyOfMedium(Pipe->GetMedium()) : kind->Make();
  if (kind->Page) {
    Page = kind->Page(this, Work.get());
    Page->PlaceOn(PipeDlgIds::MediumPage);
    if (GetWidget()) Page->Create();
  }
  // Remembered so that EvMediumChanged can ignore a reselection and restore the previous choice.
  ShownKind = index;
  return true;
}

void TPipeDlg::SetupWindow() {
  const int kind = KindOfPipeMedium();
  // The page is a child: the base creates it with the other children.
  if (kind >= 0) MakeWork(kind);
  kadro::TBaseDialog::SetupWindow();
  SetCaption(QStringLiteral("Pipe %1").arg(Pipe->GetNumber()));
  Number->SetText(QString::number(Pipe->GetNumber()));
  // The shaft is left out of the type list, so list indexes at or past its place are shifted by
  // one; CanClose undoes this shift.
  for (int t = ConnectionType::First; t <= ConnectionType::Last; ++t)
    if (t != ConnectionType::Shaft) Type->AddString(QString::fromStdString(TPipe::TypeString(t)));
  Type->SetSelIndex(Type->FindExactString(QString::fromStdString(Pipe->TypeString())));
  for (int i = 0; i < Kinds.GetItemsInContainer(); ++i) MediumKind->AddString(QString::fromStdString(Kinds[i]));
  // A kind of -1 leaves the medium list without a selection.
  MediumKind->SetSelIndex(kind);
  Conditions.Show(Pipe->ExtraConditions);
  OffDesign.Show(Pipe->OffDesign);

  // The apparatus whose inputs the engine can vary, by number and name.
  const apparatus::TProperty& number = Pipe->ExtraConditions[Condition::APNO];
  // "(none)" takes index 0, so the apparatus at OfferedApparatus[k] appears at combo index k + 1.
  VariedApparatus->AddString(kNoChoice);
  int chosen = 0;
  // An apparatus is offered only if it has a positive number and at least one input that
  // VariationText accepts.
  for (apparatus::TApparatus* each : ApparatusArray ? *ApparatusArray : NoApparatus()) {
    const auto variable = [each](const apparatus::TProperty& input) { return !VariationText(*each, input).isEmpty(); };
    // Generators and electromotors carry no inputs of the engine's records.
    if (each->GetNumber() < 1 || std::none_of(each->NormalSlots.begin(), each->NormalSlots.end(), variable)) continue;
    // A compound's parts (apparatus inside another) are the engine's means
    // of calculating it, under numbers the scheme never shows; one that
    // the pipe already names stays, so that the dialog does not drop it.
    const bool named = !number.IsInitValue() && static_cast<int>(number.GetValue()) == each->GetNumber();
    if (!named && dynamic_cast<const apparatus::TApparatus*>(each->Parent())) continue;
    OfferedApparatus.push_back(each->GetNumber());
    VariedApparatus->AddString(QStringLiteral("%1  %2").arg(each->GetNumber()).arg(gui::FromWindows(each->GetName())));
    // The size just after the push equals this entry's combo index, thanks to the "(none)" entry.
    if (named) chosen = static_cast<int>(OfferedApparatus.size());
  }
  VariedApparatus->SetSelIndex(chosen);
  // This rebuilds the quantity list for the chosen apparatus and selects "(none)"; the lines below
  // then restore the stored VAR.
  OfferQuantities();
  const apparatus::TProperty& place = Pipe->ExtraConditions[Condition::VAR];
  // A VAR that was not given is searched for as -1, which is never a slot place, so "(none)" stays
  // selected.
  const auto at = std::find(OfferedPlaces.begin(), OfferedPlaces.end(),
                            place.IsInitValue() ? -1 : static_cast<int>(place.GetValue()));
  if (at != OfferedPlaces.end()) VariedQuantity->SetSelIndex(static_cast<int>(at - OfferedPlaces.begin()) + 1);
  ShowStartValue();
}

apparatus::TApparatus* TPipeDlg::ChosenApparatus() const {
  // Undoes the "(none)" offset; a selection of 0 or -1 gives no apparatus.
  const int index = VariedApparatus->GetSelIndex() - 1;
  apparatus::TApparatus* chosen = nullptr;
  if (index < 0 || index >= static_cast<int>(OfferedApparatus.size()) || !ApparatusArray) return nullptr;
  // `chosen` stays null unless GetApparatus sets it.
  ApparatusArray->GetApparatus(OfferedApparatus[static_cast<std::size_t>(index)], chosen);
  return chosen;
}

void TPipeDlg::OfferQuantities() {
  // Both the combo entries and OfferedPlaces are rebuilt together so they stay aligned.
  VariedQuantity->ClearList();
  OfferedPlaces.clear();
  VariedQuantity->AddString(kNoChoice);
  if (const apparatus::TApparatus* chosen = ChosenApparatus()) {
    for (std::size_t i = 0; i < chosen->NormalSlots.size(); ++i) {
      const QString text = VariationText(*chosen, chosen->NormalSlots[i]);
      if (text.isEmpty()) continue;
      // Stores the slot's place in NormalSlots, not its combo index. For example, if slots 2 and 4
      // can be varied, OfferedPlaces becomes {2, 4} at combo entries 1 and 2.
      OfferedPlaces.push_back(static_cast<int>(i));
      VariedQuantity->AddString(text);
    }
  }
  VariedQuantity->SetSelIndex(0);
}

void TPipeDlg::EvVariedApparatusChanged() {
  OfferQuantities();
  ShowStartValue();
}

void TPipeDlg::EvVariedQuantityChanged() { ShowStartValue(); }

apparatus::TProperty* TPipeDlg::ChosenQuantity() const {
  const int place = VariedQuantity->GetSelIndex() - 1;
  apparatus::TApparatus* chosen = ChosenApparatus();
  if (!chosen || place < 0 || place >= static_cast<int>(OfferedPlaces.size())) return nullptr;
  // Points straight into the apparatus's slot list, so CanClose writes the start value into the
  // apparatus itself.
  return &chosen->NormalSlots[static_cast<std::size_t>(OfferedPlaces[static_cast<std::size_t>(place)])];
}

QString TPipeDlg::StartText(const apparatus::TProperty* quantity) {
  // Also used in CanClose to tell whether the user changed the shown start value.
  return quantity && !quantity->IsInitValue() ? QString::number(quantity->GetValue(), 'g', 10) : QString();
}

// The engine starts varying the input from its value in the apparatus:
// the row shows it and takes another.
void TPipeDlg::ShowStartValue() {
  const apparatus::TProperty* quantity = ChosenQuantity();
  VariedStart->SetText(StartText(quantity));
  const QString unit = quantity ? gui::FromWindows(quantity->Unit()) : QString();
  VariedStartUnit->SetText(unit == QLatin1String("-") ? QString() : unit);
  // The start value can only be edited while an input is chosen.
  VariedStart->EnableWindow(quantity != nullptr);
}

// APNO and VAR are either both set or both cleared. For example, apparatus 7 with slot place 4
// stores APNO 7 and VAR 4.
void TPipeDlg::StoreVariation(TSlotList& list) const {
  const int place = VariedQuantity->GetSelIndex() - 1;
  const apparatus::TApparatus* chosen = ChosenApparatus();
  if (chosen && place >= 0 && place < static_cast<int>(OfferedPlaces.size())) {
    list[Condition::APNO] = static_cast<double>(chosen->GetNumber());
    list[Condition::VAR] = static_cast<double>(OfferedPlaces[static_cast<std::size_t>(place)]);
  } else {
    list[Condition::APNO].InitValue();
    list[Condition::VAR].InitValue();
  }
}

void TPipeDlg::EvMediumChanged() {
  const int chosen = MediumKind->GetSelIndex();
  // Choosing the shown kind again keeps the current Work and the edits on its page.
  if (chosen == ShownKind) return;
  if (!KindAt(Kinds, chosen)) {
    Refuse(this, QStringLiteral("The medium \"%1\" is not available in this version.").arg(MediumKind->GetText()));
    // Puts the selection back on the kind still shown.
    MediumKind->SetSelIndex(ShownKind);
    return;
  }
  MakeWork(chosen);
}

// Every check runs before any write, so a refusal leaves the pipe exactly as it was.
bool TPipeDlg::CanClose() {
  bool whole = false;
  // "3.5", a blank box and "x" all fail toInt and are refused.
  const int number = Number->GetText().trimmed().toInt(&whole);
  if (!whole || number < 1) {
    Refuse(this, QStringLiteral("The pipe number \"%1\" is not a positive whole number.").arg(Number->GetText().trimmed()));
    return false;
  }
  // Without a pipe array, uniqueness is not checked. A holder equal to Pipe is this pipe keeping
  // its own number.
  const TPipe* holder = Pipes ? Pipes->GetPipe(number) : nullptr;
  if (holder && holder != Pipe) {
    Refuse(this, QStringLiteral("Pipe number %1 is already in use.").arg(number));
    return false;
  }
  if (!Conditions.Check(this, Pipe->ExtraConditions) || !OffDesign.Check(this, Pipe->OffDesign)) return false;
  // The edits go into a copy, so the pipe's list changes only once every check below has passed.
  TSlotList entered = Pipe->ExtraConditions;
  Conditions.Store(entered);
  StoreVariation(entered);
  // When it succeeds with a prescribed mass flow, this also records the parsed start value in
  // StartValue.
  if (!CheckVariation(entered)) return false;
  // The page refuses what it cannot store.
  if (!kadro::TBaseDialog::CanClose()) return false;

  if (number != Pipe->GetNumber()) Pipe->SetNumber(number);
  const int type = Type->GetSelIndex();
  if (type >= 0) {
    // The list leaves out the shaft.
    const int chosen = ConnectionType::First + type + (ConnectionType::First + type >= ConnectionType::Shaft ? 1 : 0);
    Pipe->SetType(chosen);
  }
  // The start value below is written only under a prescribed mass flow, because only then has
  // CheckVariation set StartValue.
  Pipe->ExtraConditions = entered;
  // A start value left as shown keeps every digit the input has.
  if (apparatus::TProperty* quantity = ChosenQuantity();
      quantity && !entered[Condition::MASFLO].IsInitValue() && VariedStart->GetText() != StartText(quantity))
    *quantity = StartValue;
  OffDesign.Store(Pipe->OffDesign);
  // Work is null when the pipe's medium matched no kind and the user chose none, in which case the
  // medium is kept. The page saves into Work before ownership moves to the pipe.
  if (Work) {
    if (Page) Page->SaveData();
    Pipe->SetMedium(std::move(Work));
  }
  return true;
}

// Without a prescribed mass flow no choice is needed. Otherwise an input must be chosen and given
// a finite start value.
bool TPipeDlg::CheckVariation(const TSlotList& entered) {
  // The engine meets a prescribed mass flow only by varying one input of
  // one apparatus; without it the run would fail on a record that names
  // neither.
  if (entered[Condition::MASFLO].IsInitValue()) return true;
  if (apparatus::TProperty* quantity = ChosenQuantity()) {
    // It starts from a value: without one the engine would vary nothing.
    bool number = false;
    // A blank box fails the parse; "inf" or "nan" fail isfinite.
    const double start = VariedStart->GetText().trimmed().toDouble(&number);
    if (number && std::isfinite(start)) {
      StartValue = start;
      return true;
    }
    Refuse(this, QStringLiteral("The engine varies %1 of apparatus %2 from a start value: give it under \"Start "
                                "value\".")
                     .arg(QString::fromLatin1(quantity->GetName()))
                     .arg(ChosenApparatus()->GetNumber()));
    return false;
  }
  // The wording depends on whether an apparatus is already chosen and only its input is missing.
  Refuse(this, ChosenApparatus()
                   ? QStringLiteral("The mass flow of this pipe is met by varying one input of apparatus %1: choose "
                                    "it under \"Quantity to vary\".")
                         .arg(ChosenApparatus()->GetNumber())
                   : QStringLiteral("The mass flow of this pipe is met by varying one input of an apparatus: choose "
                                    "the apparatus under \"Apparatus to vary\" and its input under \"Quantity to "
                                    "vary\"."));
  return false;
}

// Chains to the base dialog's table and routes selection changes in the three combo boxes to their
// handlers.
const gui::TResponseTable TPipeDlg::ResponseTable{
    &kadro::TBaseDialog::ResponseTable,
    {gui::OnNotify(PipeDlgIds::MediumKind, gui::Notify::SelChange, &TPipeDlg::EvMediumChanged),
     gui::OnNotify(PipeDlgIds::VariedApparatus, gui::Notify::SelChange, &TPipeDlg::EvVariedApparatusChanged),
     gui::OnNotify(PipeDlgIds::VariedQuantity, gui::Notify::SelChange, &TPipeDlg::EvVariedQuantityChanged)}};

// ---- shaft dialog ----

TShaftDlg::TShaftDlg(gui::TWindow* parent, gui::TResId resId, TPipe* shaft)
    : kadro::TBaseDialog(parent, std::move(resId), &GetPipeModule()),
      Shaft(shaft),
      Number(new gui::TStaticText(this, PipeDlgIds::Number)),
      Conditions(this,
                 {PipeDlgIds::FirstCondition, PipeDlgIds::FirstConditionName, PipeDlgIds::FirstConditionUnit,
                  PipeDlgIds::FirstConditionMeaning},
                 1) {}

// The base setup runs first so that the controls exist before they are filled.
void TShaftDlg::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  // Shafts carry negative numbers; the user knows them by their size.
  SetCaption(QStringLiteral("Shaft %1").arg(-Shaft->GetNumber()));
  Number->SetText(QString::number(-Shaft->GetNumber()));
  Conditions.Show(Shaft->ExtraConditions);
}

// The shaft's one row is checked, then the base dialog's checks run; the row is stored only when
// both pass.
bool TShaftDlg::CanClose() {
  if (!Conditions.Check(this, Shaft->ExtraConditions) || !kadro::TBaseDialog::CanClose()) return false;
  Conditions.Store(Shaft->ExtraConditions);
  return true;
}

}  // namespace corvane::pipe
