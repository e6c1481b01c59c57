// The plant's results: read from the export work file, checked against the
// scheme, attached to every pipe and apparatus, and the documents and
// tables that show them.
#include <fstream>
#include <iterator>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/gasturbine/gas_turbine.h"
#include "frontend/document/energy_system.h"
#include "frontend/document/engine_numbers.h"
#include "frontend/document/module.h"
#include "frontend/document/output_docs.h"
#include "frontend/document/run_seams.h"
#include "platform/gui/interaction.h"
#include "frontend/media/medalis.h"
#include "frontend/media/medium.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/tables/standard_tables.h"
#include "frontend/pipe/pipe.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/legend.h"
#include "frontend/resultview/pipe_box.h"
#include "frontend/resultview/result_box.h"
#include "shared/formats/apparatus.h"

namespace corvane::document {

namespace {

// The compound whose part the object is, by its number; 0 on the scheme.
int OwnerCompound(const ovista::TCirraDoc& object) {
  const gasturbine::TCompoundedApparatus* compound = gasturbine::CompoundOf(object);
  return compound ? compound->GetNumber() : 0;
}

// The result of that kind and number when it is of the class asked for.
template <class Result>
Result* Lookup(nerida::TCalculationResults& results, int kind, int number) {
  return dynamic_cast<Result*>(results.Get(kind, number));
}

}  // namespace

bool TEnergySystem::LoadResults() {
  std::ifstream in;
  if (Files) in.open(Files->Work(TFileSet::Export), std::ios::binary);
  if (in.is_open() && readResults(in)) {
    // A plant saved without its data set has results that nothing ties to
    // its data: they show as out of date.
    std::ifstream dataSet(Files->Work(TFileSet::DataSet), std::ios::binary);
    ResultsDataSet = std::string(std::istreambuf_iterator<char>(dataSet), {});
    CheckResultsCurrent();
    return true;
  }
  UnLinkResults();
  return false;
}

void TEnergySystem::CheckResultsCurrent() {
  const TDataSetWriter& writer = DataSetWriter();
  if (!CalculationResults || !ResultsDataSet || !writer) return;
  const bool outOfDate = writer(*this).Text != *ResultsDataSet;
  if (outOfDate == CalculationResults->IsOutOfDate()) return;
  CalculationResults->SetOutOfDate(outOfDate);
  // The windows that show them draw them again, marked or not.
  Message(PlantMessage::ResultsLinked, reinterpret_cast<gui::TParam2>(CalculationResults.get()),
          ovista::Direction::Descendants);
}

bool TEnergySystem::readResults(std::istream& in) {
  UnLinkResults();
  CalculationResults = std::make_shared<nerida::TCalculationResults>();
  const bool read = CalculationResults->read(in) && !in.bad();
  if (read) {
    // The engine knows the plant by the numbers its data set gave it.
    const TEngineNumbers numbers(*this);
    CalculationResults->Renumber({[&numbers](int n) { return numbers.DocumentPipe(n); },
                                  [&numbers](int n) { return numbers.DocumentApparatus(n); },
                                  [&numbers](int n) { return -numbers.DocumentApparatus(-n); }});
  }
  if (read && CalculationResults->IsValid() && LinkResults() && !CheckForRefProp()) return true;
  if (CalculationResults) UnLinkResults();
  return false;
}

bool TEnergySystem::LinkResults() {
  nerida::TCalculationResults& results = *CalculationResults;
  int expected = ApparatusArray->ApparatusCount();
  for (const apparatus::TApparatus* app : *ApparatusArray) {
    if (dynamic_cast<const gasturbine::TCompoundedApparatus*>(app)) --expected;
  }
  bool fits = results.ApparatusCount() == expected && results.PipeCount() == PipeArray->PipeCount();
  for (pipe::TPipe* p : *PipeArray) {
    if (!fits) break;
    // A shaft has no results of its own: the export holds pipes only.
    if (p->IsShaft()) continue;
    auto* result = Lookup<nerida::TPipeResult>(results, nerida::lookup::kPipe, p->GetNumber());
    fits = result != nullptr;
    if (!fits) break;
    result->SetOwnerCompound(OwnerCompound(*p));
    p->LinkResult(result);
  }
  for (apparatus::TApparatus* app : *ApparatusArray) {
    if (!fits) break;
    // The engine never heard of it.
    if (apparatus::IsDrawingOnly(app->GetType())) continue;
    nerida::TAResult* result = nullptr;
    if (apparatus::IsGenerator(app->GetType())) {
      result = Lookup<nerida::TGeneratorResults>(results, nerida::lookup::kGenerator, -app->GetNumber());
    } else if (dynamic_cast<gasturbine::TGasTurbine*>(app)) {
      auto made =
          std::make_unique<nerida::TGasTurbineResult>(app->GetName(), formats::kCompoundApparatusType, app->GetNumber());
      result = made.get();
      MadeResults.push_back(std::move(made));
    } else {
      result = Lookup<nerida::TApparatusResult>(results, nerida::lookup::kApparatus, app->GetNumber());
    }
    fits = result != nullptr;
    if (!fits) break;
    result->SetOwnerCompound(OwnerCompound(*app));
    app->LinkResult(result);
  }
  // Results that do not fit show nothing, and nothing keeps a part of them.
  if (!fits) {
    UnLinkResults();
    return false;
  }
  const auto param = reinterpret_cast<gui::TParam2>(CalculationResults.get());
  Message(apparatus::AnalyseResultsMessage, param, ovista::Direction::Descendants);
  Message(PlantMessage::ResultsLinked, param, ovista::Direction::Descendants);
  return true;
}

void TEnergySystem::DetachResults() {
  if (PipeArray) {
    for (pipe::TPipe* p : *PipeArray) p->LinkResult(nullptr);
  }
  if (ApparatusArray) {
    for (apparatus::TApparatus* app : *ApparatusArray) app->LinkResult(nullptr);
  }
}

// Everything lets go of the results before the plant does; whoever still
// holds them (SharedResults) keeps them alive. The plant has none by the
// time its windows are told, so that a window that asks for them to draw
// anew finds none, not the run that is going.
void TEnergySystem::UnLinkResults() {
  DetachResults();
  const std::shared_ptr<nerida::TCalculationResults> going = std::move(CalculationResults);
  ResultsDataSet.reset();
  Message(apparatus::AnalyseResultsMessage, 0, ovista::Direction::Descendants);
  Message(PlantMessage::ResultsLinked, 0, ovista::Direction::Descendants);
  MadeResults.clear();
}

void TEnergySystem::LinkLegends() {
  for (pipe::TPipe* p : *PipeArray) {
    p->LinkLegend(Legend);
    for (resultview::TShowPipeResult* box : {p->GetInletResult(), p->GetOutletResult()}) {
      if (box && box->IsVisible()) box->RegistrateResults();
    }
  }
  for (apparatus::TApparatus* app : *ApparatusArray) {
    app->LinkLegend(Legend);
    resultview::TShowApparatusResult* box = app->GetResultBox();
    if (box && box->IsVisible()) box->RegistrateResults();
  }
}

// The server is asked only for a plant that has such a fluid.
bool TEnergySystem::CheckForRefProp() {
  bool needed = false;
  for (const pipe::TPipe* p : *PipeArray) {
    const media::TMedium* medium = p->GetMedium();
    if (medium && medium->TypeName() == "RefProp") needed = true;
  }
  if (!needed) return false;
  bool available = false;
  {
    media::TMedalis server;
    std::string error;
    if (server.IsValid()) server.CreateObject("RefProp", error);
    available = server.IsValid() && error == "No errors";
  }
  if (available) return false;
  gui::MessageBox(nullptr,
                  QStringLiteral("Error: This system contains a RefProp fluid, but RefProp \r\n"
                                 "is not available in your current Medalis package...."),
                  QStringLiteral("Error linking calculation results"), gui::Box::Ok | gui::Box::IconStop);
  return true;
}

void TEnergySystem::CreateOutputDocuments() {
  if (!Files) return;
  if (!OutputDoc && TFileSet::FileNotEmpty(Files->Work(TFileSet::Listing))) {
    OutputDoc = new TTextOutputDoc(QStringLiteral("Text Output"), this, PlantResource::TextOutput, &GetEsmaraModule());
    UpdateViews(0);
  }
  if (!MessagesDoc && TFileSet::FileNotEmpty(Files->Work(TFileSet::Messages))) NewMessagesDoc();
}

void TEnergySystem::NewMessagesDoc() {
  MessagesDoc = new TMessageDoc(QStringLiteral("Messages"), this, PlantResource::Messages, &GetEsmaraModule());
  UpdateViews(0);
}

void TEnergySystem::CreateAllTables() {
  if (!CalculationResults || !CalculationResults->IsValid()) return;
  tables::TStandardTableGenerator generator(*this, *CalculationResults);
  for (const int type : generator.GetTableTypes()) {
    generator.Generate(type);
    UpdateViews(0);
  }
}

}  // namespace corvane::document
