// The records of the pipes' media and of the plant's general data:
// &MEDIUM, &EXCOND, &PROFUN, &USUBRT, &AUXPOW, &ENVIRN and &OPTI.
#include <algorithm>
#include <memory>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/dataset/data_set.h"
#include "frontend/dataset/number_format.h"
#include "frontend/dataset/plant_walk.h"
#include "frontend/document/energy_system.h"
#include "frontend/media/medium.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/pipe/pipe_collection.h"
#include "shared/formats/namelist.h"

namespace corvane::dataset {

using apparatus::TApparatus;

namespace {

// The sink/source's estimated inlet and outlet temperatures, which the
// engine's user subroutine IDUMMY takes over; of the kinds at the plant's
// edge only the sink/source has slots that far.
constexpr std::size_t kEstimatedInletTemperature = 20, kEstimatedOutletTemperature = 21;

// The error text's list: "Pipe " and the numbers, the last noted first.
std::string PipeList(pipe::TiStack& pipes) {
  std::string text = "Pipe ";
  while (!pipes.IsEmpty()) text += Format("%d, ", pipes.Pop());
  return text;
}

}  // namespace

void TDataSet::GetNlMediaAndGeneralData(const pipe::TPipeCollection& pipes) {
  GetNlMedium(pipes);
  GetNlExcond();
  GetNlProfun();
  GetExtraNlProfun();
  GetNlUsubrt();
  GetNlAuxpow();
}

void TDataSet::GetNlEnvironmentAndOptimisation() {
  GetNlEnvirn();
  GetNlOpti();
}

void TDataSet::WriteNlMedium(const pipe::TPipe& pipe, pipe::TiStack& missing) {
  const int number = pipe.GetNumber();
  if (const media::TMedium* medium = pipe.GetMedium()) {
    if (medium->TooFewData()) missing.Push(number);
    Text += medium->Namelist(Numbers().Pipe(number));
  } else if (const std::unique_ptr<media::TMedium> standIn = DefaultMedium(pipe.GetType())) {
    Text += standIn->Namelist(Numbers().Pipe(number));
  } else {
    missing.Push(number);
  }
}

void TDataSet::GetNlMedium(const pipe::TPipeCollection& pipes) {
  if (pipes.GetNumPipes() == 0) return;
  pipe::TiStack missing;
  for (const int number : MediumPipes(*Plant(), pipes)) WriteNlMedium(*Plant()->Pipes().GetPipe(number), missing);
  ErrorText = missing.IsEmpty() ? std::string() : PipeList(missing) + "\nno medium data specified....\n\n";
}

void TDataSet::GetNlExcond() {
  const document::TEngineNumbers numbers = Numbers();
  pipe::TiStack unnamed;
  for (const pipe::TPipe* p : Plant()->Pipes()) {
    if (p->GetType() == pipe::ConnectionType::Shaft || p->ExtraConditionsCount() == 0) continue;
    bool variationLeftOut = false;
    const std::vector<TConditionItem> items = GivenConditions(*Plant(), *p, numbers, variationLeftOut);
    // The message names the plant's pipe, as the user knows it.
    if (variationLeftOut) unnamed.Push(p->GetNumber());
    if (items.empty()) continue;
    std::string record = Format(" &EXCOND\tPIPE=%d", numbers.Pipe(p->GetNumber()));
    for (const TConditionItem& item : items) record += ", " + item.Name + "=" + item.Value;
    Text += record + "  &END\r\n";
  }
  if (!unnamed.IsEmpty()) ErrorText += PipeList(unnamed) + "\nvaried apparatus or property does not exist....\n\n";
}

int TDataSet::CountExtraNlProfun() const { return static_cast<int>(ExtraProFunApparatus(*Plant()).size()); }

void TDataSet::GetNlProfun() {
  const generaldata::TProFunSet& set = Plant()->ProFunSet;
  const document::TEngineNumbers numbers = Numbers();
  const generaldata::TNumberMap apparatus = [&numbers](int n) { return numbers.Apparatus(n); };
  for (int i = 0; i < set.GetItemsInContainer(); ++i)
    Text += " &PROFUN\tIPAPP=" + set[i].GetApparatus().String(apparatus) + ", POWER=" + set[i].PowerpStr() +
            "  &END\r\n";
}

void TDataSet::GetExtraNlProfun() {
  const document::TEngineNumbers numbers = Numbers();
  for (const int number : ExtraProFunApparatus(*Plant()))
    Text += Format(" &PROFUN\tIPAPP=%d, POWER=0.00  &END\r\n", numbers.Apparatus(number));
}

void TDataSet::GetNlUsubrt() {
  constexpr std::size_t kRecordHead = 9;  // " &USUBRT\t"
  const document::TEngineNumbers numbers = Numbers();
  std::string dummies;
  for (const TApparatus* a : Plant()->Apparatus()) {
    const apparatus::TKindRow* kind = apparatus::FindKind(a->GetType());
    if (!kind || kind->CycleRole != apparatus::TCycleRole::PlantEdge ||
        a->NormalSlots.size() <= kEstimatedOutletTemperature)
      continue;
    if (!a->NormalSlots[kEstimatedInletTemperature].IsInitValue() ||
        !a->NormalSlots[kEstimatedOutletTemperature].IsInitValue())
      dummies += Format("%d,", numbers.Apparatus(a->GetNumber()));
  }
  const std::string user = Plant()->UserSubroutine.Namelist([&numbers](int n) { return numbers.Apparatus(n); },
                                                            [&numbers](int n) { return numbers.Pipe(n); });
  if (dummies.empty())
    Text += user;
  else if (user.empty())
    Text += " &USUBRT\tIDUMMY = " + dummies + "  &END\r\n";
  else
    Text += user.substr(0, kRecordHead) + "IDUMMY = " + dummies + user.substr(kRecordHead);
}

void TDataSet::GetNlAuxpow() {
  const generaldata::TAuxPowSet& set = Plant()->AuxPowSet;
  for (int i = 0; i < set.GetItemsInContainer(); ++i)
    Text += " &AUXPOW\tNAME=" + formats::QuotedText(set[i].GetName()) + ",  POWER=" + set[i].PowerStr() + "  &END\r\n";
}

void TDataSet::GetNlEnvirn() {
  generaldata::TEnvironment& e = Plant()->Environment;
  const TEnvironmentKind kind = PrepareEnvironment(e);
  const int heaval = e.HeatingValueReference;
  if (kind == TEnvironmentKind::Baehr) {
    Text += Format(" &ENVIRN\tDEFAUL='ENV1', HEAVAL=%d", heaval);
  } else if (kind == TEnvironmentKind::Baehr15C) {
    Text += Format(" &ENVIRN\tDEFAUL='ENV2', HEAVAL=%d", heaval);
  } else {
    Text += Format(" &ENVIRN\tPRESS=%.5f, TEMP=%.2f, HEAVAL=%d, \r\n\t\t", e.Pressure, e.Temperature, heaval);
    // With no exergy calculation (2) the engine needs no composition.
    if (e.Composition && e.Composition->GetCount() > 0 && heaval < 2) Text += e.Composition->Namelist();
  }
  Text += "  &END\r\n";
}

void TDataSet::GetNlOpti() {
  const document::TEngineNumbers numbers = Numbers();
  Text += Plant()->Optimization.Namelist([&numbers](int n) { return numbers.Apparatus(n); });
}

}  // namespace corvane::dataset
