// The steam plant's energy flow diagram as the program opens it: the
// bundled plant file opened offscreen and calculated by the engine once.
// One benchmark times an opening as a user makes it, View > New Sankey
// Diagram up to the window's first paint (the diagram built from the
// results as the window builds it, its bands and labels laid out, the
// window zoomed to show all of it and drawn), the window closed between
// iterations; the other only the layout the window makes at its boxes
// with its label font: the bands and every label's place.
#include <QApplication>
#include <QMdiSubWindow>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "frontend/app/commands.h"
#include "frontend/canvas/sankey.h"
#include "frontend/document/sankey_doc.h"
#include "frontend/document/sankey_subsystems.h"
#include "platform/gui/interaction.h"
#include "platform/outside/ovista/window_views.h"
#include "tests/scenario/scheme_user.h"

namespace {

namespace fs = std::filesystem;
using namespace corvane;

// The window of the plant's energy diagram; none while it is closed.
canvas::TSankey* EnergyDiagram(scenario::TSchemeUser& user) {
  for (ovista::TCirraDoc* child : user.Plant().Children()) {
    auto* doc = dynamic_cast<document::TSankeyDoc*>(child);
    if (!doc || doc->Quantity() != document::TSankeyQuantity::Energy) continue;
    auto* view = dynamic_cast<ovista::TViewInWindow*>(doc->FindView(ovista::ViewKind::DocumentWindow));
    return view ? dynamic_cast<canvas::TSankey*>(view->Window()) : nullptr;
  }
  return nullptr;
}

// The steam plant calculated in a scratch folder, handed to `measure`
// with its energy diagram's window.
void WithSteamPlant(benchmark::State& state,
                    const std::function<void(scenario::TSchemeUser&, canvas::TSankey&)>& measure) {
  std::setlocale(LC_NUMERIC, "C");
  gui::TScriptedInteraction script;
  gui::SetInteraction(&script);
  const fs::path scratch = fs::temp_directory_path() / ("corvane_sankey_bench_" + std::to_string(getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  const fs::path before = fs::current_path();
  fs::current_path(scratch);
  {
    scenario::TSchemeUser user(script, scratch / "Corvane.ini");
    fs::copy_file(fs::path(EXAMPLES_DIR) / "steam-plant" / "steam-plant.cir", scratch / "steam-plant.cir");
    user.Open(scratch / "steam-plant.cir");
    user.Choose(app::Cmd::Run);
    QApplication::processEvents();
    user.Choose(app::Cmd::NewSankeyDiagram);
    canvas::TSankey* window = EnergyDiagram(user);
    if (!window || !user.Plant().Results()) {
      state.SkipWithError("the steam plant's energy diagram did not open");
    } else {
      measure(user, *window);
    }
  }
  fs::current_path(before);
  fs::remove_all(scratch);
  gui::SetInteraction(nullptr);
}

void SteamPlantEnergyDiagramOpens(benchmark::State& state) {
  WithSteamPlant(state, [&](scenario::TSchemeUser& user, canvas::TSankey& first) {
    canvas::TSankey* window = &first;
    for (auto _ : state) {
      state.PauseTiming();
      qobject_cast<QMdiSubWindow*>(window->GetWidget()->parentWidget())->close();
      QApplication::processEvents();
      state.ResumeTiming();
      user.Choose(app::Cmd::NewSankeyDiagram);
      window = EnergyDiagram(user);
      if (!window) {
        state.SkipWithError("the energy diagram did not open again");
        break;
      }
      benchmark::DoNotOptimize(window->GetWidget()->grab());
    }
  });
}
BENCHMARK(SteamPlantEnergyDiagramOpens)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void SteamPlantEnergyDiagram(benchmark::State& state) {
  WithSteamPlant(state, [&](scenario::TSchemeUser& user, canvas::TSankey& window) {
    for (auto _ : state) {
      const document::TSankeyFlows flows =
          document::ReadSankeyFlows(user.Plant().Results(), document::TSankeyQuantity::Energy);
      std::vector<int> numbers;
      for (const document::TSankeyNode& node : flows.Nodes) numbers.push_back(node.Number);
      const canvas::TSankeyLayout layout(document::GroupFlows(flows, document::EachApparatusAlone(numbers)));
      benchmark::DoNotOptimize(layout.Shapes(window.Places(), canvas::LabelSize));
    }
  });
}
BENCHMARK(SteamPlantEnergyDiagram)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

// The application lives in main, so that it goes before the program's
// static objects do: a function-local one outlived what its windows use
// and crashed the program at its exit.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

