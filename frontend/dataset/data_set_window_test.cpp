// The data set of a whole plant, byte for byte, as its view and as the
// "Input dataset" window that the plant's command opens; the window
// follows the plant's changes.

#include "frontend/dataset/data_set_window.h"

#include <gtest/gtest.h>

#include <QSize>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <string>

#include "frontend/dataset/test_support.h"
#include "frontend/document/run_seams.h"
#include "frontend/document/system_description.h"
#include "platform/outside/ovista/window_views.h"

namespace corvane::dataset {
namespace {

using namespace testing;

// A feed pump driven by a turbine that also drives a generator; no pipes.
class DriveTrain : public PlantTest {
 protected:
  DriveTrain() {
    InstallDataSetViews();
    Plant->SystemDescription()->SetText(QStringLiteral("Feed pump drive"));
    TApparatus* pump = Place(Kind::Pump, 3, "Feed pump");
    Give(pump->NormalSlots, "POUT", 150);
    Give(pump->NormalSlots, "ETHAI", 0.8);
    Give(Place(Kind::Turbine, 4, "Drive")->NormalSlots, "ETHAI", 0.85);
    Give(Place(Kind::Generator, -1)->NormalSlots, "ETAGEN", 0.98);
    Shaft(-1, 3, 4);
    Shaft(-2, 4, -1);
  }
  ~DriveTrain() override {
    document::TEnergySystem::SetViewMaker(document::PlantViewKind::DataSet, {});
    document::TEnergySystem::SetViewMaker(document::PlantViewKind::DataSetWindow, {});
  }

  // Two apparatus for the engine (the generator is none), no pipe, no
  // cycle. &CYCLE: 33 characters after NCYCLE, 60 after NUMGEN; IF would
  // pass 60 and starts a line.
  const std::string Expected =
      "Feed pump drive\r\n"
      " &CYCLE \tNAPP=2, NLIN=0, NCYCLE=0, NTURB=1, NTDP=1, NUMGEN=1,\r\n"
      "\t\tIF=97, NPRINT=4  &END\r\n"
      " &SYSTEM\tSYSTYP=  &END\r\n"
      " &APDATA\tNO=3, TYPE=8, APNAME='Feed pump', POUT=  150, ETHAI=0.8  &END\r\n"
      " &APDATA\tNO=4, TYPE=3, APNAME='Drive', ETHAI=0.85  &END\r\n"
      " &TDP   \tIPUMP=3, ITURBP=4  &END\r\n"
      " &PAVOLI\tNO=1, IGAPP=4, ETAGEN=0.98  &END\r\n"
      // A new plant's environment: no species, the standard state.
      " &ENVIRN\tPRESS=1.01325, TEMP=15.00, HEAVAL=0, \r\n\t\t  &END\r\n"
      "\r\n"
      " @ EOF DS\r\n";
};

TEST_F(DriveTrain, ThePlantsDataSetViewWritesEveryRecordInItsPlace) {
  std::unique_ptr<ovista::TCirraView> view(Plant->CreateView({document::PlantViewKind::DataSet, 0, nullptr, nullptr}));
  const auto* data = dynamic_cast<const TDataSet*>(view.get());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetDataSet(), Expected);
  EXPECT_EQ(view->GetViewKind(), document::PlantViewKind::DataSet);
}

TEST_F(DriveTrain, TheInputDatasetCommandOpensAWindowThatShowsTheTextAfterEachUpdate) {
  Plant->InputDataSet(nullptr);
  auto* root = dynamic_cast<ovista::TViewInWindow*>(Plant->FindView(document::PlantViewKind::DataSetWindow));
  ASSERT_NE(root, nullptr);
  std::unique_ptr<TDataSetWindow> window(dynamic_cast<TDataSetWindow*>(root->Window()));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetCaption(), "Input dataset");
  EXPECT_EQ(window->GetTabs(), (std::vector<int>{30, 60, 90, 120, 150}));
  ASSERT_NE(window->GetWidget(), nullptr);
  EXPECT_EQ(window->GetWidget()->size(), QSize(477, 318));
  EXPECT_EQ(window->DataSet().GetDataSet(), Expected);
  QStringList lines = QString::fromLatin1(Expected).split(QStringLiteral("\r\n"));
  lines.removeLast();
  EXPECT_EQ(window->Lines(), lines);

  Plant->UserDefinedInput.Text = "NOTE\r\n";
  Plant->UpdateViews(1);
  ASSERT_EQ(window->LineCount(), lines.size() + 1);
  EXPECT_EQ(window->Line(window->LineCount() - 3), "NOTE");
}

TEST_F(DriveTrain, TheRunsWriterGivesTheTextInTheOemCodePageAndTheErrorText) {
  InstallDataSetWriter();
  Plant->UserDefinedInput.Text = "TEMP=20\xB0"
                                 "C\r\n";
  // A gas pipe from the pump to the turbine: a closed cycle without
  // medium.
  Connect(5, 3, 4, pipe::ConnectionType::Gas);
  const document::TDataSetText written = document::DataSetWriter()(*Plant);
  document::SetDataSetWriter({});
  EXPECT_NE(written.Text.find("TEMP=20\xF8"
                              "C\r\n"),
            std::string::npos);
  EXPECT_EQ(written.Text.substr(written.Text.size() - 11), " @ EOF DS\r\n");
  EXPECT_EQ(written.Errors, QStringLiteral("Pipe 5, \nno medium data specified....\n\n"));
}

}  // namespace
}  // namespace corvane::dataset
