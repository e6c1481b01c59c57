#include "frontend/dataset/data_set_window.h"

#include <QWidget>

#include "frontend/document/energy_system.h"
#include "frontend/document/run_seams.h"
#include "platform/gui/codepage.h"
#include "platform/outside/ovista/services.h"

namespace corvane::dataset {

namespace {

constexpr int kWidth = 477;
constexpr int kHeight = 318;
constexpr int kCharWidth = 8;

}  // namespace

class TDataSetWindow::TShownDataSet : public TDataSet {
 public:
  using TDataSet::TDataSet;
  void IsChanged(int) override {}
};

TDataSetWindow::TDataSetWindow(ovista::TCirraDoc& doc, const ovista::TCreateViewInfo& info)
    : ovista::TTextWindow(doc, info), Data(std::make_unique<TShownDataSet>(doc, info)) {
  SetCaption(QStringLiteral("Input dataset"));
  SetLayout(kCharWidth);
  // The connection lines are tab-separated columns.
  SetTabs({30, 60, 90, 120, 150});
}

TDataSetWindow::~TDataSetWindow() = default;

void TDataSetWindow::Update(int hint) {
  ovista::TTextWindow::Update(hint);
  Data->Update();
  SetText(gui::FromWindows(Data->GetDataSet()));
}

void TDataSetWindow::SetupWindow() {
  ovista::TTextWindow::SetupWindow();
  if (QWidget* widget = GetWidget()) widget->resize(kWidth, kHeight);
}

void InstallDataSetViews() {
  document::TEnergySystem::SetViewMaker(
      document::PlantViewKind::DataSet,
      [](document::TEnergySystem& plant, const ovista::TCreateViewInfo& info) -> ovista::TCirraView* {
        return new TDataSet(plant, info);
      });
  document::TEnergySystem::SetViewMaker(
      document::PlantViewKind::DataSetWindow,
      [](document::TEnergySystem& plant, const ovista::TCreateViewInfo& info) -> ovista::TCirraView* {
        auto* window = new TDataSetWindow(plant, info);
        window->Create();
        // The program's window puts it in a frame of its own.
        if (gui::TWindow* client = ovista::GetMDIClient())
          client->SendMessage(ovista::ClientMsg::FrameView, 0, reinterpret_cast<gui::TParam2>(&window->RootView()));
        window->Show();
        return &window->RootView();
      });
}

void InstallDataSetWriter() {
  document::SetDataSetWriter([](document::TEnergySystem& plant) {
    TDataSet data(plant, {document::PlantViewKind::DataSet, 0, nullptr, nullptr});
    data.CharToOemA();
    return document::TDataSetText{data.GetDataSet(), gui::FromWindows(data.ErrorText),
                                  gui::FromWindows(data.ConnectionFaults)};
  });
}

}  // namespace corvane::dataset
