#include "frontend/curvio/diagrams.h"

#include <algorithm>
#include <limits>

#include "frontend/curvio/exchanger_dialog.h"
#include "platform/gui/interaction.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"
#include "platform/pstream/registry.h"

namespace corvane::curvio {

namespace {

const pstream::ClassRegistration<THXPolygon> HXPolygonClass("THXPolygon");
const pstream::ClassRegistration<TQTDiagram> QTDiagramClass("TQTDiagram");
const pstream::ClassRegistration<TValueDiagram> ValueDiagramClass("TValueDiagram");

// The plot rectangle in world units.
constexpr gui::TRect PlotArea{90, 60, 810, 460};
// The share of a range left free beside the lines.
constexpr double Margin = 0.05;
constexpr double KelvinOffset = 273.15;

}  // namespace

// ---- Both diagrams ------------------------------------------------------------

const gui::TResponseTable TExchangerDiagram::ResponseTable{
    &plotra::TGraphFrame::ResponseTable,
    {gui::OnMessage(plotra::GraphActivate, &TExchangerDiagram::EvActivate),
     gui::OnMessage(nerida::PlantNote::ResultsLinked, &TExchangerDiagram::DvResultsLinked)}};

TExchangerDiagram::TExchangerDiagram(ovista::TCirraDoc* parent, const QString& name, int kind)
    : ovista::TCirraDoc(parent, 0), plotra::TGraphFrame(parent, name, QString(), PlotArea, kind) {
  XAxis().SetTitle(QStringLiteral("Q [MW]"));
  XAxis().SetFormat(0, QStringLiteral("%g"));
}

TExchangerDiagram::TExchangerDiagram(pstream::StreamableInit init)
    : ovista::TCirraDoc(init), plotra::TGraphFrame(init) {}

nerida::TCalculationResults* TExchangerDiagram::Results() const {
  return reinterpret_cast<nerida::TCalculationResults*>(
      const_cast<TExchangerDiagram*>(this)->Message(nerida::PlantNote::Results, 0, ovista::Direction::Ancestors));
}

QString TExchangerDiagram::Warning() const {
  const nerida::TCalculationResults* results = Results();
  if (!results) return Polygons().empty() ? QString() : QString::fromLatin1(nerida::kNoResultsText);
  return results->IsOutOfDate() ? QString::fromLatin1(nerida::kOutOfDateText) : QString();
}

std::vector<TProfile> TExchangerDiagram::Profiles() const {
  std::vector<TProfile> profiles;
  nerida::TCalculationResults* results = Results();
  for (std::size_t i = 0; results && i < results->Count(); ++i) {
    const auto* apparatus = dynamic_cast<const nerida::TApparatusResult*>(&results->At(i));
    if (!apparatus || !apparatus->ShownToUser()) continue;
    if (std::optional<TProfile> profile = ProfileOf(*apparatus)) profiles.push_back(std::move(*profile));
  }
  return profiles;
}

std::vector<THXPolygon*> TExchangerDiagram::Polygons() const {
  std::vector<THXPolygon*> polygons;
  for (ovista::TCirraDoc* child : Children()) {
    if (auto* polygon = dynamic_cast<THXPolygon*>(child)) polygons.push_back(polygon);
  }
  return polygons;
}

void TExchangerDiagram::Show(const std::vector<int>& apparatus) {
  QStringList names;
  for (const TProfile& profile : Profiles()) {
    if (std::find(apparatus.begin(), apparatus.end(), profile.Apparatus) == apparatus.end()) continue;
    new THXPolygon(this, profile);
    names << QStringLiteral("%1 %2").arg(profile.Apparatus).arg(QString::fromLatin1(profile.Name.c_str()).trimmed());
  }
  SetTitle(names.join(QStringLiteral(", ")));
  FitAxes();
}

void TExchangerDiagram::FitAxes() {
  double top = 0, low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
  for (const THXPolygon* polygon : Polygons()) {
    for (const auto* side : {&polygon->Profile().Heated, &polygon->Profile().Heating}) {
      for (const TQTPoint& p : *side) {
        top = std::max(top, p.Q);
        low = std::min(low, Ordinate(p.T));
        high = std::max(high, Ordinate(p.T));
      }
    }
  }
  if (low > high) return;
  const double spread = std::max(high - low, 1e-6);
  XAxis().SetRange(0, top > 0 ? top * (1 + Margin) : 1);
  YAxis().SetRange(low - Margin * spread, high + Margin * spread);
  for (THXPolygon* polygon : Polygons()) polygon->Place();
  FrameChanged();
}

long TExchangerDiagram::EvActivate(gui::TParam1, gui::TParam2 window) {
  std::vector<int> chosen;
  const bool value = dynamic_cast<TValueDiagram*>(this) != nullptr;
  TExchangerDialog dialog(reinterpret_cast<gui::TWindow*>(window), Profiles(), chosen, value ? &Environment : nullptr);
  if (dialog.Execute() != gui::IdOk) return 0;
  Show(chosen);
  return Polygons().empty() ? 0 : 1;
}

// New results give each polygon its apparatus's new profile (none when
// the apparatus has none: the plant then drops the polygon); results that
// go leave the polygons as they were, under the warning that says so.
long TExchangerDiagram::DvResultsLinked(gui::TParam1, gui::TParam2 linked) {
  auto* results = reinterpret_cast<nerida::TCalculationResults*>(linked);
  if (!results) {
    UpdateViews(0);
    return 0;
  }
  for (THXPolygon* polygon : Polygons()) {
    const auto* apparatus = dynamic_cast<const nerida::TAResultCombination*>(
        results->Get(nerida::lookup::kApparatus, polygon->ApparatusNumber));
    polygon->Take(apparatus ? ProfileOf(*apparatus) : std::nullopt);
  }
  FitAxes();
  // Drawn again, with or without the warning of out-of-date results.
  UpdateViews(0);
  return 0;
}

void TExchangerDiagram::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<plotra::TGraphFrame>(os, GetObject());
  os.writeDouble(GetObject().Environment);
}

void TExchangerDiagram::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  pstream::readBase<plotra::TGraphFrame>(is, GetObject());
  GetObject().Environment = is.readDouble();
}

// ---- Heat-temperature diagram ----------------------------------------------------

TQTDiagram::TQTDiagram(ovista::TCirraDoc* system, const QString& title)
    : ovista::TCirraDoc(system, 0), TExchangerDiagram(system, title, QTKind) {
  YAxis().SetTitle(QStringLiteral("t [\u00b0C]"));
}

TQTDiagram::TQTDiagram(pstream::StreamableInit init) : ovista::TCirraDoc(init), TExchangerDiagram(init) {}

void TQTDiagram::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<TExchangerDiagram>(os, GetObject());
}

void TQTDiagram::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  pstream::readBase<TExchangerDiagram>(is, GetObject());
}

// ---- Value diagram ---------------------------------------------------------------

TValueDiagram::TValueDiagram(ovista::TCirraDoc* system, const QString& title)
    : ovista::TCirraDoc(system, 0), TExchangerDiagram(system, title, ValueKind) {
  YAxis().SetTitle(QStringLiteral("Carnot factor 1 - T\u2080/T [-]"));
  YAxis().SetFormat(0, QStringLiteral("%.2f"));
}

TValueDiagram::TValueDiagram(pstream::StreamableInit init) : ovista::TCirraDoc(init), TExchangerDiagram(init) {}

double TValueDiagram::Ordinate(double T) const { return 1 - (Environment + KelvinOffset) / (T + KelvinOffset); }

void TValueDiagram::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<TExchangerDiagram>(os, GetObject());
}

void TValueDiagram::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  pstream::readBase<TExchangerDiagram>(is, GetObject());
}

}  // namespace corvane::curvio
