#include "frontend/apparatus/off_design_paste.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "frontend/apparatus/apparatus.h"
#include "frontend/apparatus/apparatus_dialog.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/turbine_dialog.h"
#include "platform/gui/controls.h"
#include "platform/gui/interaction.h"

namespace corvane::apparatus {

namespace {

// The apparatus number of a record line: the three characters after its
// first "=", leading blanks skipped, up to the first that is no digit.
std::optional<int> RecordNumber(const std::string& line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) return std::nullopt;
  const std::string field = line.substr(equals + 1, 3);
  std::size_t i = field.find_first_not_of(' ');
  if (i == std::string::npos || field[i] < '0' || field[i] > '9') return std::nullopt;
  int number = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) number = 10 * number + (field[i] - '0');
  return number;
}

// The characters after the key's first occurrence, at most `count`; empty
// without the key.
QString After(const std::string& line, const char* key, std::size_t count) {
  const std::size_t at = line.find(key);
  if (at == std::string::npos) return {};
  return QString::fromLatin1(line.substr(at + std::string(key).size(), count));
}

}  // namespace

std::optional<std::string> FindOffDesignRecord(std::istream& file, int number) {
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find("PARTLD") == std::string::npos) continue;
    if (RecordNumber(line) == number) return line;
  }
  return std::nullopt;
}

std::vector<std::pair<std::size_t, QString>> PastedTexts(int diagramType, int subtype, const std::string& record) {
  switch (diagramType) {
    case DiagramType::Condenser:
      return {{0, After(record, "A=", 14)}};
    case DiagramType::FlashedHeater:
      return {{0, After(record, "DESMAS=", 14)}};
    case DiagramType::HeatExchanger:
      if (subtype != 0) return {{4, After(record, "CSTR=", 10)}};
      // The efficiency closes the record: its text ends at the "&END".
      return {{0, After(record, "DESMAS=", 14)},
              {2, After(record, "KA=", 14)},
              {3, After(record, "ETHA=", 14).section('&', 0, 0)}};
    case DiagramType::Compressor:
      return {{0, After(record, "DESVOL=", 10)}, {1, After(record, "ETHAID=", 8)}, {2, After(record, "PRATID=", 10)}};
    default:
      return {};
  }
}

TTurbineRecord ReadTurbineRecord(const std::string& record, std::istream& file) {
  TTurbineRecord read;
  read.DesignVolume = After(record, "DESVOL=", 10);
  // Three-character pipe numbers, each closed by a comma.
  const std::size_t list = record.find("LBLEED=");
  if (list != std::string::npos) {
    std::istringstream pipes(record.substr(list + 7));
    std::string field;
    while (std::getline(pipes, field, ',')) {
      if (pipes.eof()) break;  // the text after the last comma
      read.Bleeds.push_back({std::atoi(field.c_str()), 0, 0, 0});
    }
  }
  // Then the pressures, the specific volumes and the mass flows, each
  // block "PBLEED=", "VBLEED=", "MBLEED=" with five values a line.
  const std::size_t count = read.Bleeds.size();
  std::vector<double> values;
  std::string line;
  while (values.size() < 3 * count && std::getline(file, line)) {
    if (const std::size_t key = line.find('='); key != std::string::npos) line.erase(0, key + 1);
    std::istringstream fields(line);
    std::string field;
    while (std::getline(fields, field, ',')) {
      char* end = nullptr;
      const double value = std::strtod(field.c_str(), &end);
      if (end != field.c_str()) values.push_back(value);
    }
  }
  values.resize(3 * count, 0.0);
  for (std::size_t l = 0; l < count; ++l) {
    read.Bleeds[l].Pressure = values[l];
    read.Bleeds[l].Volume = values[count + l];
    read.Bleeds[l].MassFlow = values[2 * count + l];
  }
  return read;
}

std::optional<std::string> AskOffDesignRecord(gui::TWindow* owner, const TApparatus& apparatus, std::ifstream& file) {
  gui::TFileDialogData data;
  data.Flags = gui::TFileDialogData::MustExist | gui::TFileDialogData::HideReadOnly;
  data.Filter = QStringLiteral("Off-design Data Files (*.pld)|*.PLD|");
  data.DefExt = QStringLiteral("pld");
  if (gui::TFileOpenDialog(owner, data).Execute() != gui::IdOk) return std::nullopt;
  file.open(data.FileName.toLocal8Bit().toStdString());
  const unsigned refusal = gui::Box::Ok | gui::Box::IconStop;
  if (!file) {
    gui::MessageBox(owner, QStringLiteral("Cannot open %1").arg(data.FileName), QStringLiteral("Cirra"), refusal);
    return std::nullopt;
  }
  std::optional<std::string> record = FindOffDesignRecord(file, apparatus.GetNumber());
  if (!record) {
    gui::MessageBox(owner,
                    QStringLiteral("%1 does not contain data for apparatus %2").arg(data.FileName).arg(apparatus.GetNumber()),
                    QStringLiteral("Cirra"), refusal);
  }
  return record;
}

bool MayOverwrite(gui::TWindow* owner, bool anyText) {
  return !anyText || gui::MessageBox(owner, QStringLiteral("Warning: existing input data will be overwritten! Continue?"),
                                     QStringLiteral("WARNING"), gui::Box::YesNo | gui::Box::IconExclamation) ==
                         gui::IdYes;
}

void TApparatusDialog::Paste() {
  std::ifstream file;
  const std::optional<std::string> record = AskOffDesignRecord(this, *Apparatus, file);
  if (!record) return;
  const auto texts = PastedTexts(Apparatus->GetType(), Apparatus->GetSubtype(), *record);
  const std::size_t rows = std::min(Apparatus->OffDesignSlots.size(), Edits.size());
  bool anyText = false;
  for (std::size_t i = 0; i < rows; ++i) anyText = anyText || !Edits[i]->GetText().isEmpty();
  if (!MayOverwrite(this, anyText)) return;
  for (const auto& [slot, text] : texts) {
    if (slot < rows) Edits[slot]->SetText(text);
  }
}

void TTurbineODDialog::Paste() {
  std::ifstream file;
  const std::optional<std::string> found = AskOffDesignRecord(this, *Apparatus, file);
  if (!found) return;
  const TTurbineRecord record = ReadTurbineRecord(*found, file);
  bool anyText = false;
  for (const gui::TEdit* edit : Edits) anyText = anyText || !edit->GetText().isEmpty();
  if (!MayOverwrite(this, anyText)) return;
  // DESVOL, HOUTRT as typed (the file has none), then per bleed row pipe,
  // pressure, mass flow and specific volume; rows the record lacks are
  // emptied.
  EditsToTmpStrings();
  constexpr std::size_t kFirstBleed = 2;
  if (!TmpStrings.empty()) TmpStrings[0] = record.DesignVolume;
  for (std::size_t i = kFirstBleed; i < TmpStrings.size(); ++i) TmpStrings[i].clear();
  const auto decimals = [](double value) { return QString::asprintf("%f", value); };
  for (std::size_t l = 0; l < record.Bleeds.size() && kFirstBleed + 4 * l + 3 < TmpStrings.size(); ++l) {
    const TTurbineBleed& bleed = record.Bleeds[l];
    TmpStrings[kFirstBleed + 4 * l] = QString::number(bleed.Pipe);
    TmpStrings[kFirstBleed + 4 * l + 1] = decimals(bleed.Pressure);
    TmpStrings[kFirstBleed + 4 * l + 2] = decimals(bleed.MassFlow);
    TmpStrings[kFirstBleed + 4 * l + 3] = decimals(bleed.Volume);
  }
  TmpStringsToEdits();
}

}  // namespace corvane::apparatus
