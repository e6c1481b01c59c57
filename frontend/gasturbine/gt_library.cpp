#include "frontend/gasturbine/gt_library.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "frontend/gasturbine/module.h"
#include "platform/gui/interaction.h"
#include "platform/outside/misc/files.h"
#include "platform/outside/misc/strings.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::gasturbine {

namespace {

constexpr double kKJperBtu = 1.05506;
constexpr double kKgPerLb = 0.453592;
constexpr long double kNinth = 0.1111111111111111L;
// A model line gives the texts from the model name on.
constexpr unsigned kFirstLineField = TGTLibObject::Model;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The text without its last `n` characters, read as a number.
double WithoutUnit(const std::string& text, std::size_t n) {
  return LeadingNumber(text.substr(0, text.size() > n ? text.size() - n : 0));
}

double Celsius(const std::string& text) {
  const double t = WithoutUnit(text, 1);
  return Contains(text, "F") ? static_cast<double>((t - 32) * 5 * kNinth) : t;
}

// The values of a line between its semicolons; a line ending in one ends
// without a further value.
std::vector<std::string> Values(const std::string& line) {
  std::vector<std::string> values;
  std::size_t from = 0;
  while (from < line.size()) {
    const std::size_t semicolon = line.find(';', from);
    if (semicolon == std::string::npos) {
      values.push_back(line.substr(from));
      break;
    }
    values.push_back(line.substr(from, semicolon - from));
    from = semicolon + 1;
  }
  if (line.empty()) values.emplace_back();
  return values;
}

bool IsGroupLine(const std::string& line) {
  return line.size() > 13 && line.find(std::string(12, ';')) != std::string::npos;
}

bool IsSkipped(const std::string& line) { return line.empty() || line == std::string(13, ';'); }

std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

}  // namespace

double LeadingNumber(const std::string& text) {
  const char* at = text.c_str();
  const char* end = at + text.size();
  while (at < end && (*at == ' ' || *at == '\t')) ++at;
  bool negative = false;
  if (at < end && (*at == '+' || *at == '-')) negative = *at++ == '-';
  double value = 0;
  // from_chars reads no sign of its own here and ignores the locale.
  if (at < end && *at != '-' && *at != '+') std::from_chars(at, end, value, std::chars_format::general);
  return negative ? -value : value;
}

// ---- TGTLibObject ------------------------------------------------------------

std::string TGTLibObject::NameText() const { return Texts[Manufacturer] + "  " + Texts[Model]; }

double TGTLibObject::IsoBaseRatingKW() const { return LeadingNumber(Texts[IsoBaseRating]); }

double TGTLibObject::HeatRateKJperKWh() const { return LeadingNumber(Texts[HeatRate]) * kKJperBtu; }

double TGTLibObject::PeakHeatRateKJperKWh() const { return LeadingNumber(Texts[PeakHeatRate]) * kKJperBtu; }

double TGTLibObject::PressureRatioValue() const {
  return Texts[PressureRatio].empty() ? kNotGiven : LeadingNumber(Texts[PressureRatio]);
}

double TGTLibObject::MassFlowKgPerS() const { return LeadingNumber(Texts[MassFlow]) * kKgPerLb; }

double TGTLibObject::InletTemperatureC() const { return Texts[InletTemp].empty() ? kNotGiven : Celsius(Texts[InletTemp]); }

double TGTLibObject::ExhaustTemperatureC() const { return Celsius(Texts[ExhaustTemp]); }

double TGTLibObject::WeightKg() const {
  const std::string& text = Texts[Weight];
  if (text.empty()) return kNotGiven;
  const double weight = WithoutUnit(text, 2);
  return Contains(text, "lb") ? weight * kKgPerLb : weight;
}

bool TGTLibObject::IsLiquidFuel() const {
  const std::string& fuel = Texts[Fuel];
  return Contains(fuel, "residual oil") || Contains(fuel, "liquid fuel") || Contains(fuel, "residual fuel");
}

void TGTLibObject::Streamer::Write(pstream::opstream& os) const {
  const TGTLibObject& model = GetObject();
  os.writeInt32(model.Id);
  for (const std::string& text : model.Texts) os.writeString(text);
}

void TGTLibObject::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TGTLibObject& model = GetObject();
  model.Id = is.readInt32();
  for (std::string& text : model.Texts) text = is.readString();
}

// ---- TGasTurbineLibrary ------------------------------------------------------

std::string LibraryDirectory() { return misc::GetProgramDirectory().toStdString(); }

// The module registers the model class with the persistent stream.
TGasTurbineLibrary::TGasTurbineLibrary() : Path("Empty") {
  GetCompoundedApparatusModule();
  Models_.reserve(501);
}

TGasTurbineLibrary::TGasTurbineLibrary(const std::string& name)
    : Path((std::filesystem::path(LibraryDirectory()) / name).string()) {
  GetCompoundedApparatusModule();
  Models_.reserve(501);
  ReadData();
}

void TGasTurbineLibrary::ReportUnreadable() const {
  gui::MessageBox(nullptr, QStringLiteral("Library %1 not found!").arg(QString::fromStdString(Path)),
                  QStringLiteral("Error opening library"), gui::Box::Ok | gui::Box::IconExclamation);
}

void TGasTurbineLibrary::ReadData() {
  pstream::ifilestream in(Path);
  std::vector<TGTLibObject> read;
  const std::uint32_t count = in.good() ? in.readCount(1) : 0;
  for (std::uint32_t i = 0; i < count && in.good(); ++i) {
    TGTLibObject* model = nullptr;
    pstream::readOwnedPtr(in, model);
    const std::unique_ptr<TGTLibObject> owned(model);
    if (model) read.push_back(*model);
    else if (in.good()) in.refuse("a catalogue entry is empty");
  }
  // A damaged catalogue gives no models rather than some of them.
  if (!in.good()) {
    ReportUnreadable();
    return;
  }
  Models_.insert(Models_.end(), read.begin(), read.end());
}

bool TGasTurbineLibrary::WriteData() {
  pstream::ofilestream out(misc::NameNoExt(Path));
  LastSortField = 1;
  SortByField(0);
  out.writeWord32(static_cast<std::uint32_t>(Models_.size()));
  for (const TGTLibObject& model : Models_) pstream::writePtr(out, &model);
  out.close();
  return out.good();
}

void TGasTurbineLibrary::ReadTextData() {
  std::ifstream in(Path, std::ios::binary);
  if (!in.is_open()) {
    ReportUnreadable();
    return;
  }
  std::int32_t id = 1;
  std::string group;
  std::string manufacturer;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (IsSkipped(line)) continue;
    const std::vector<std::string> values = Values(line);
    if (IsGroupLine(line)) {
      group = values[0];
      manufacturer = values.size() > 1 ? values[1] : std::string();
      continue;
    }
    TGTLibObject model;
    model.SetText(TGTLibObject::Group, group);
    model.SetText(TGTLibObject::Manufacturer, manufacturer);
    for (unsigned field = kFirstLineField; field < TGTLibObject::kFieldCount; ++field) {
      const std::size_t value = field - kFirstLineField;
      model.SetText(field, value < values.size() ? values[value] : std::string(" "));
    }
    model.SetId(id++);
    Models_.push_back(std::move(model));
  }
}

bool TGasTurbineLibrary::WriteTextData() const {
  std::ofstream out(Path + ".out", std::ios::binary);
  for (const TGTLibObject& model : Models_) {
    char number[32];
    std::snprintf(number, sizeof number, "%8d\t", static_cast<int>(model.GetId()));
    out << number << Padded(model.Text(TGTLibObject::Group), 60) << Padded(model.Text(TGTLibObject::Manufacturer), 30)
        << Padded(model.Text(TGTLibObject::Model), 20);
    for (const double value : {model.IsoBaseRatingKW(), model.HeatRateKJperKWh(), model.PressureRatioValue(),
                               model.MassFlowKgPerS(), model.InletTemperatureC(), model.ExhaustTemperatureC()}) {
      std::snprintf(number, sizeof number, "%10g\t", value);
      out << number;
    }
    out << '\n';
  }
  out.close();
  return !out.fail();
}

bool TGasTurbineLibrary::MakeLibrary(const std::string& textFile) {
  Path = textFile;
  ReadTextData();
  const std::size_t made = Models_.size();
  if (!WriteData()) return false;
  Models_.clear();
  Path = misc::NameNoExt(textFile);
  ReadData();
  return WriteTextData() && Models_.size() == made;
}

bool TGasTurbineLibrary::OutOfOrder(const TGTLibObject& a, const TGTLibObject& b, unsigned field) const {
  switch (field) {
    case 0:
      return a.NameText() > b.NameText();
    case TGTLibObject::IsoBaseRating:
      return b.IsoBaseRatingKW() < a.IsoBaseRatingKW();
    case TGTLibObject::HeatRate:
      return b.HeatRateKJperKWh() < a.HeatRateKJperKWh();
    case TGTLibObject::PressureRatio:
      return b.PressureRatioValue() < a.PressureRatioValue();
    case TGTLibObject::MassFlow:
      return b.MassFlowKgPerS() < a.MassFlowKgPerS();
    case TGTLibObject::InletTemp:
      return b.InletTemperatureC() < a.InletTemperatureC();
    case TGTLibObject::ExhaustTemp:
      return b.ExhaustTemperatureC() < a.ExhaustTemperatureC();
    case TGTLibObject::Weight:
      return b.WeightKg() < a.WeightKg();
    default:
      return field < TGTLibObject::kFieldCount && a.Text(field) > b.Text(field);
  }
}

void TGasTurbineLibrary::SortByField(unsigned field) {
  if (field == LastSortField) {
    std::ranges::reverse(Models_);
    return;
  }
  LastSortField = field;
  // A shell sort whose passes repeat at each gap until one exchanges
  // nothing; equal keys are never exchanged.
  const std::size_t count = Models_.size();
  for (std::size_t gap = count / 2; gap > 0; gap /= 2) {
    for (bool exchanged = true; exchanged;) {
      exchanged = false;
      for (std::size_t i = 0; i + gap < count; ++i) {
        if (OutOfOrder(Models_[i], Models_[i + gap], field)) {
          std::swap(Models_[i], Models_[i + gap]);
          exchanged = true;
        }
      }
    }
  }
}

const TGTLibObject* TGasTurbineLibrary::FindById(std::int32_t id) const {
  const auto at = std::ranges::find(Models_, id, &TGTLibObject::GetId);
  return at == Models_.end() ? nullptr : &*at;
}

const TGTLibObject* TGasTurbineLibrary::FindByName(const std::string& nameText) const {
  const auto at = std::ranges::find_if(Models_, [&](const TGTLibObject& m) { return m.NameText() == nameText; });
  return at == Models_.end() ? nullptr : &*at;
}

}  // namespace corvane::gasturbine
