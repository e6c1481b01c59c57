// The frame of the data set: the order of everything written, &CYCLE,
// &SYSTEM, the user's text and the code-page conversion.
#include "frontend/dataset/data_set.h"

#include <filesystem>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/dataset/number_format.h"
#include "frontend/dataset/plant_walk.h"
#include "frontend/gasturbine/compound_apparatus.h"
#include "frontend/document/energy_system.h"
#include "frontend/document/new_description.h"
#include "platform/gui/codepage.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/pipe/pipe_collection.h"

namespace corvane::dataset {

namespace {

int Length(const std::string& text) { return static_cast<int>(text.size()); }

// The engine heads its listing with the data set's first line. A plant
// whose description the user never wrote would head every listing with
// the new description's placeholder; its file's name tells the plants
// apart instead.
QString ProblemTitle(document::TEnergySystem& plant) {
  const document::TSystemDescription2* description = plant.SystemDescription();
  const QString text = description ? description->GetText() : QString();
  if (!text.trimmed().isEmpty() && text != QLatin1String(document::NewDescriptionText)) return text;
  const QString file = QString::fromStdString(std::filesystem::path(plant.GetName().toStdString()).filename().string());
  return file.isEmpty() ? text : file;
}

}  // namespace

TDataSet::TDataSet(ovista::TCirraDoc& doc, const ovista::TCreateViewInfo& info)
    : ovista::TCirraView(doc, info.Kind, info.Creator) {
  CreateDataSet();
}

void TDataSet::IsChanged(int) { Update(); }

document::TEnergySystem* TDataSet::Plant() const { return dynamic_cast<document::TEnergySystem*>(GetDocument()); }

void TDataSet::CreateDataSet() {
  Text.clear();
  ConnectionFaults.clear();
  if (document::TEnergySystem* plant = Plant()) {
    Text += gui::ToWindows(ProblemTitle(*plant));
    Text += "\r\n";
    if (plant->Apparatus().GetItemsInContainer() > 0) {
      pipe::TPipeCollection pipes;
      pipes.GetPipeCollection(&plant->Pipes());
      pipe::TAutoCyclePipe().AutoCyclePipe(pipes);
      // &CYCLE counts the &TDP records, which stand much later.
      int tdpCount = 0;
      std::string tdp;
      GetNlTdp(tdpCount, tdp);
      GetNlCycle(tdpCount, pipes);
      GetNlSystem(pipes);
      GetNlApdata(pipes);
      GetTopograph(pipes);
      GetNlMediaAndGeneralData(pipes);
      Text += tdp;
      GetNlPavoli();
      GetNlCompound(pipes);
      GetNlGeodat();
      GetNlTerlin();
      GetNlPartld();
      GetNlODPipe();
      GetNlEnvironmentAndOptimisation();
    }
    GetUserDefinedInput();
  }
  Text += " @ EOF DS\r\n";
}

void TDataSet::CharToOemA() { Text = gui::ToOem(gui::FromWindows(Text)); }

void TDataSet::OemToCharA() { Text = gui::ToWindows(gui::FromOem(Text)); }

void TDataSet::AddWord(std::string& record, int& length, const std::string& item) {
  constexpr int kLineLimit = 60;
  // A continued line counts its first item plus this.
  constexpr int kContinuation = 11;
  const int k = Length(item);
  if (length + k <= kLineLimit) {
    record += ", " + item;
    length += k + 2;
  } else {
    record += ",\r\n\t\t" + item;
    length = k + kContinuation;
  }
}

void TDataSet::GetNlCycle(int tdpCount, const pipe::TPipeCollection& pipes) {
  const document::TEnergySystem& plant = *Plant();
  const apparatus::TApparatusArray& apparatus = plant.Apparatus();
  // A compound apparatus is no apparatus of the engine; its components are.
  int compounds = 0;
  for (const apparatus::TApparatus* a : apparatus)
    if (dynamic_cast<const gasturbine::TCompoundedApparatus*>(a)) ++compounds;

  std::string record = Format(" &CYCLE \tNAPP=%d, NLIN=%d, NCYCLE=%d", apparatus.ApparatusCount() - compounds,
                              pipes.GetNumPipes(), pipes.GetNumCycles());
  int length = Length(record);
  for (const TCycleItem& item : CycleItems(plant, tdpCount)) AddWord(record, length, item.Text);
  Text += record + "  &END\r\n";
}

void TDataSet::GetNlSystem(const pipe::TPipeCollection& pipes) {
  constexpr int kItemsPerLine = 5;
  const std::vector<bool> open = pipes.OpenCycles();
  Text += " &SYSTEM\tSYSTYP=";
  for (int cycle = 1; cycle <= pipes.GetNumCycles(); ++cycle) {
    const int index = cycle - 1;
    if (index > 0 && index % kItemsPerLine == 0) Text += "\r\n\t\t";
    Text += open[static_cast<std::size_t>(cycle)] ? "'OPEN'" : "'CLOSED'";
    if (cycle < pipes.GetNumCycles()) Text += ",";
  }
  Text += "  &END\r\n";
}

void TDataSet::GetUserDefinedInput() { Text += WrapUserText(Plant()->UserDefinedInput.Text) + "\r\n"; }

}  // namespace corvane::dataset
