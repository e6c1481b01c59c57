// The document of one plant, that is of one open ".cir" file: its scheme
// with the flags the scheme window shows it with, its general calculation
// data, its work files and results, its page set-up, and the working
// arrays of apparatus and pipes that it derives from the scheme. The
// scheme's objects belong to the scheme document; the arrays, lists,
// legend and description here only point at them.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/document/file_set.h"
#include "frontend/document/object_lists.h"
#include "frontend/document/plant_commands.h"
#include "frontend/document/system_description.h"
#include "frontend/generaldata/aux_power.h"
#include "frontend/generaldata/calc_settings.h"
#include "frontend/generaldata/environment.h"
#include "frontend/generaldata/optimization.h"
#include "frontend/generaldata/output_control.h"
#include "frontend/generaldata/production_functions.h"
#include "frontend/generaldata/user_defined_input.h"
#include "frontend/generaldata/user_subroutine.h"
#include "platform/outside/ovista/main_doc.h"
#include "frontend/curvio/hx_polygon.h"
#include "platform/outside/nerida/calculation_results.h"
#include "frontend/plotra/graph_frame.h"
#include "platform/outside/ovista/page_data.h"
#include "platform/outside/ovista/view.h"
#include "frontend/resultview/canvas_status.h"

namespace corvane::apparatus {
class TApparatusArray;
}
namespace corvane::nerida {
class TAResult;
class TCalculationResults;
}
namespace corvane::pipe {
class TPipeArray;
}
namespace corvane::resultview {
class TPipeLegend;
}

namespace corvane::document {

class TEnergySystem;

// View kinds of a plant that the libraries above the document make: the
// data set without a window (the engine run writes it) and its window.
namespace PlantViewKind {
inline constexpr std::int32_t DataSet = 210;
inline constexpr std::int32_t DataSetWindow = 211;
}  // namespace PlantViewKind

// The update hint on which the data-set and summary windows rebuild their
// text.
namespace PlantHint {
inline constexpr int TextsRebuilt = 16389;
}

// Makes a view of one of those kinds for the plant; none when it cannot.
using TPlantViewMaker = std::function<ovista::TCirraView*(TEnergySystem& plant, const ovista::TCreateViewInfo& info)>;

// The numbered messages a plant answers and sends.
namespace PlantMessage {
inline constexpr int FileName = 12;         // answers the name (const QString*)
inline constexpr int SetFileName = 13;      // takes a name (const QString*): new file set, work files
inline constexpr int Results = nerida::PlantNote::Results;  // answers the results, or null
inline constexpr int PageData = 1425;       // answers the page data
inline constexpr int ChildLost = 16386;     // a child left the tree (the child)
inline constexpr int ResultsLinked = nerida::PlantNote::ResultsLinked;  // sent down with the results, or null
inline constexpr int Plant = 23401;         // answers the plant document (an ovista::TCirraDoc*)
inline constexpr int ChildLostDown = 23402; // passed down with the lost child
inline constexpr int LoadResults = 23403;   // reloads the results from the work files
inline constexpr int GraphActivate = 1101;  // to a new graph (the parent window): 1 opens its window
}  // namespace PlantMessage

// The plant's resource numbers: its own menus and those of its children.
namespace PlantResource {
inline constexpr int DocMenu = 1204, ViewMenu = 1205;
inline constexpr int Scheme = 1214, TextOutput = 1216, Messages = 1218, InputSummary = 1219;
}  // namespace PlantResource

// The display state of the scheme: the drawing state of its window and the
// scheme's own flags. Five flags are saved, each as a 32-bit word: numbers
// shown, drawing flag B, results shown (from class version 1), drawing
// flag A (from 2), connection points shown (from 3). A new scheme shows
// its numbers and no results.
class TCanvasStatus : public resultview::TCanvasStatus, public pstream::TStreamableBase {
 public:
  TCanvasStatus() { ResultsShown = false; }
  explicit TCanvasStatus(pstream::StreamableInit) : TCanvasStatus() {}

  // A paste waits for its place; never saved.
  bool PastePending = false;

  // Copies the flags of a canvas window's status.
  void TakeFlags(const resultview::TCanvasStatus& other);

  class Streamer : public pstream::Streamer<TCanvasStatus> {
   public:
    using pstream::Streamer<TCanvasStatus>::Streamer;
    static std::uint32_t ClassVersion() { return 3; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };
};

// The scheme document: the apparatus, pipes, texts, polylines, legend,
// description and result boxes are its children.
class TCanvasDoc2 : public ovista::TMainDoc {
 public:
  TCanvasDoc2(const QString& title, ovista::TCirraDoc* parent, gui::TResId resId, gui::TModule* module);
  explicit TCanvasDoc2(pstream::StreamableInit);

  TCanvasStatus& Status() { return Flags; }
  const TCanvasStatus& Status() const { return Flags; }

  // The scheme window of the view kinds 10 and 14 comes from the library
  // that draws the scheme, which stands above this one; until it is
  // registered these kinds get the plain window of a main document.
  using TWindowFactory = std::function<ovista::TCirraView*(TCanvasDoc2& doc, const ovista::TCreateViewInfo& info)>;
  static void SetWindowFactory(TWindowFactory factory);
  ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override;

  // The flags of the open scheme window (none when it is closed): the
  // user sees them, so saving takes them.
  void SetWindowFlags(const resultview::TCanvasStatus* flags) { WindowFlags = flags; }

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

  // Class version 1: the document part, then the display flags (those of
  // an open canvas window when there is one).
  class Streamer : public pstream::Streamer<TCanvasDoc2> {
   public:
    using pstream::Streamer<TCanvasDoc2>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  long DvChildLost(gui::TParam1, gui::TParam2 child);
  long DvResultsLinked(gui::TParam1, gui::TParam2);

  // Written with the window's flags when a window is open.
  mutable TCanvasStatus Flags;
  const resultview::TCanvasStatus* WindowFlags = nullptr;
};

using plotra::TGraphFrame;
// The heat-transfer polygon a heat-temperature or value diagram draws for
// one apparatus.
using curvio::THXPolygon;

// The scheme document of versions 10 to 13: a plain document whose
// children are the scheme's objects. Reading a plant moves them to a
// TCanvasDoc2; no plant is written with one.
class TCanvasDoc : public ovista::TMainDoc {
 public:
  explicit TCanvasDoc(pstream::StreamableInit init);

  // Class version 1: the document part alone.
  class Streamer : public pstream::Streamer<TCanvasDoc> {
   public:
    using pstream::Streamer<TCanvasDoc>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };
};

// The plant's text documents. Their windows and contents come with the
// input summary and the engine run; here they are the children a plant
// keeps, saves and finds again.
template <int Kind>
class TPlantTextDoc : public ovista::TMainDoc {
 public:
  TPlantTextDoc(const QString& title, ovista::TCirraDoc* parent, gui::TResId resId, gui::TModule* module)
      : ovista::TCirraDoc(parent, 0), ovista::TMainDoc(title, parent, resId, 0, module) {}
  explicit TPlantTextDoc(pstream::StreamableInit init) : ovista::TCirraDoc(init), ovista::TMainDoc(init) {}

  class Streamer : public pstream::Streamer<TPlantTextDoc> {
   public:
    using pstream::Streamer<TPlantTextDoc>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const { pstream::writeBase<ovista::TMainDoc>(os, this->GetObject()); }
    void Read(pstream::ipstream& is, std::uint32_t) { pstream::readBase<ovista::TMainDoc>(is, this->GetObject()); }
  };
};
// The input summary's document: no data of its own. Its windows (view
// kinds 10 and 14) build their text from the plant above; the data-set
// library, which writes that text, installs their maker.
class TInputSummaryDoc : public TPlantTextDoc<0> {
 public:
  using TWindowMaker = std::function<ovista::TCirraView*(TInputSummaryDoc& doc, const ovista::TCreateViewInfo& info)>;

  TInputSummaryDoc(const QString& title, ovista::TCirraDoc* parent, gui::TResId resId, gui::TModule* module)
      : ovista::TCirraDoc(parent, 0), TPlantTextDoc<0>(title, parent, resId, module) {}
  explicit TInputSummaryDoc(pstream::StreamableInit init) : ovista::TCirraDoc(init), TPlantTextDoc<0>(init) {}

  ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override;
  // Installed once by the program (or a test); none removes it.
  static void SetWindowMaker(TWindowMaker maker);

  class Streamer : public TPlantTextDoc<0>::Streamer {
   public:
    using TPlantTextDoc<0>::Streamer::Streamer;
  };
};
// The listing and the messages of the last run (output_docs.h).
template <int Kind, class Window>
class TWorkFileDoc;
class TTextOutputWindow;
class TMessageWindow;
using TTextOutputDoc = TWorkFileDoc<1, TTextOutputWindow>;
using TMessageDoc = TWorkFileDoc<2, TMessageWindow>;

class TEnergySystem : public ovista::TMainDoc, public TEnergySystemCommands {
 public:
  // A new, empty plant under the parent, titled "File?".
  explicit TEnergySystem(ovista::TCirraDoc* parent);
  explicit TEnergySystem(pstream::StreamableInit);
  ~TEnergySystem() override;

  TCanvasDoc2* Scheme() const { return SchemeDoc; }
  TInputSummaryDoc* InputSummaryDocument() const { return SummaryDoc; }
  TTextOutputDoc* TextOutputDocument() const { return OutputDoc; }
  TMessageDoc* MessageDocument() const { return MessagesDoc; }
  // Why the front end refused the last Run before the engine started;
  // empty once a run got under way. The last run's files stay, and the
  // messages window says this instead of passing them for this run's.
  const QString& RunRefusal() const { return Refusal; }
  apparatus::TApparatusArray& Apparatus() const { return *ApparatusArray; }
  pipe::TPipeArray& Pipes() const { return *PipeArray; }
  resultview::TPipeLegend* PipeLegend() const { return Legend; }
  TSystemDescription2* SystemDescription() const { return Description; }
  const TCommentList& Comments() const { return CommentList; }
  const TPolyLinesList& PolyLines() const { return PolyLinesList; }
  // The scheme window adds and removes comments and polylines.
  TCommentList& Comments() { return CommentList; }
  TPolyLinesList& PolyLines() { return PolyLinesList; }
  const TFileSet* FileSet() const { return Files.get(); }
  nerida::TCalculationResults* Results() const { return CalculationResults.get(); }
  // The results for a holder that may outlive their linking (a table, a
  // graph): they stay valid as long as it keeps them.
  std::shared_ptr<nerida::TCalculationResults> SharedResults() const { return CalculationResults; }
  // The compositions whose percentages do not add up to 100, one line each
  // ("pipe 1: Gas mixture: the mole percentages add up to 99, not 100",
  // "Environment: ..."): a plant opens with them, so that the user can mend
  // them, and the engine refuses a run until then. Empty when all are whole.
  std::string CompositionSumFaults() const;

  generaldata::TCalcSettings CalcSettings;
  generaldata::TOutputControl OutputControl;
  generaldata::TProFunSet ProFunSet;
  generaldata::TUserSubroutine UserSubroutine;
  generaldata::TAuxPowSet AuxPowSet;
  generaldata::TEnvironment Environment;
  generaldata::TUserDefinedInput UserDefinedInput;
  generaldata::TOptimization Optimization;
  ovista::TPageData PageData;
  // The pages' orientation as Print Setup last chose it for this plant:
  // true for portrait. It is not kept in the file.
  bool PortraitPages = true;

  // The arrays, lists, legend, description and child documents anew from
  // the scheme and the tree; an old description gets a live successor.
  void CreateWorkArrays();
  // The whole scheme moved by (dx, dy) world units.
  void Shift(int dx, int dy);
  // Deletes every graph's heat-transfer polygon whose apparatus is gone or
  // whose value is 0.01 or less.
  void CleanUpPolygons();

  // The commands of the General Data, Calculation and View menus, each
  // given the parent window of its dialogs. A dialog that ends with OK
  // marks the plant changed.
  void EditCalcSettings(gui::TWindow* parent) override;
  void EditOutputControl(gui::TWindow* parent) override;
  void PrintPageSetup(gui::TWindow* parent) override;
  void InputSummary(gui::TWindow* parent) override;
  void TextOutput(gui::TWindow* parent) override;
  void MessageOutput(gui::TWindow* parent) override;
  // Opens one more data-set window and fills it.
  void InputDataSet(gui::TWindow* parent) override;
  void SubSystemOverview(gui::TWindow* parent) override;
  // Enables the new-table and new-graph commands: results are there.
  bool CeNewGraphOrTable();
  // The result tables are the plant's children named by their titles; a
  // table counts while valid results are loaded.
  bool TableExists(const QString& title) override;
  void ViewTable(gui::TWindow* parent, const QString& title) override;

  void EditProfunSet(gui::TWindow* parent) override;
  void EditAuxPowerSet(gui::TWindow* parent) override;
  void EditUserDefinedInput(gui::TWindow* parent) override;
  void EditUserSubroutine(gui::TWindow* parent) override;
  // The rows are checked against the plant's apparatus.
  void EditOptimization(gui::TWindow* parent) override;

  // A table of pipes the user chooses in the new-table dialog, opened in
  // its window; the plant is changed.
  void CmNewTable(gui::TWindow* parent) override;
  // The new-graph dialog; the graph it made is offered the activation
  // (1101) with the parent window and opens when that answers 1.
  void CmNewGraph(gui::TWindow* parent) override;
  void EditEnvironment(gui::TWindow* parent) override;
  // Opens the energy and the exergy flow diagram, each made the first time
  // (sankey_doc.cpp).
  void CmNewSankeyDiagram(gui::TWindow* parent) override;
  // The input summary is still to come: the plant does not offer it
  // (Offers). New Graph is offered once some library installed a graph
  // type.
  bool Offers(TOperation operation) const override;
  // The plant's own views, then the input summary's: its text is read
  // from the plant's data (hint 16389).
  void UpdateViews(int hint) override;
  // The one way every change of the plant is made known, whoever made it
  // (a dialog, the drawing, paste, delete, a general-data dialog): the plant
  // marked changed, its views told with the hint, and its results judged
  // current or out of date (CheckResultsCurrent). Nothing here writes a file
  // or raises a box, so a change made while the user draws (a pipe with one
  // end still open) costs the user no click.
  void PlantChanged(int hint);

  // One calculation: the data set written, the engine run in the plant's
  // folder, its outputs taken as work files, the results loaded and the
  // messages shown (engine_run.cpp).
  void RunVane(gui::TWindow* parent) override;

  // Results (results_link.cpp). LoadResults reads the export work file;
  // true when new results were read, fit the scheme and are linked.
  bool LoadResults();
  bool readResults(std::istream& in);
  // Every pipe and apparatus given its result; false, and every one
  // detached again, when the results do not fit the scheme.
  bool LinkResults();
  void UnLinkResults();
  // The pipe legend attached to every pipe and apparatus, with the values
  // their shown boxes show.
  void LinkLegends();
  // True when the results must be refused: a pipe carries a fluid of the
  // server's RefProp models and the server offers none.
  bool CheckForRefProp();
  // Whether the loaded results still belong to the plant's data. They do
  // while the plant's data set, written in memory, is the very one they
  // were calculated from, the data-set work file of their run; so a
  // reopened plant's results are current or out of date by the same rule
  // as after a change. Checked at every change (PlantChanged) and at every
  // load: a change marks the results out of date (every window that shows
  // them is told and draws them so), a change undone makes them current
  // again.
  void CheckResultsCurrent();
  bool ResultsOutOfDate() const { return CalculationResults && CalculationResults->IsOutOfDate(); }
  // The listing and messages documents for work files that hold text.
  void CreateOutputDocuments();
  // The standard result tables, while valid results are linked.
  void CreateAllTables();

  // Replays the engine's step trace "fort.17" in the plant's directory one
  // step further at each call (see energy_system.cpp).
  void SimulateVaneRun(gui::TWindow* parent) override;
  // A run starts the replay from its beginning.
  static void ResetReplay() { ReplayCounter = 0; }

  // A kind with an installed maker goes to it, every other as for any
  // main document.
  ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override;
  // The maker of a view kind for every plant, installed once by the
  // program (or a test); none removes it.
  static void SetViewMaker(std::int32_t kind, TPlantViewMaker maker);

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

  // Class version 16: the scheme by pointer, the document part, then the
  // general data and the page data in place. Versions 1 to 15 are read
  // through ReadOld.
  class Streamer : public pstream::Streamer<TEnergySystem> {
   public:
    using pstream::Streamer<TEnergySystem>::Streamer;
    static std::uint32_t ClassVersion() { return 16; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  long DvGetFileName(gui::TParam1, gui::TParam2);
  long DvSetFileName(gui::TParam1, gui::TParam2 name);
  long DvResults(gui::TParam1, gui::TParam2);
  long DvPlant(gui::TParam1, gui::TParam2);
  long DvLoadResults(gui::TParam1, gui::TParam2);
  // Detaches every pipe and apparatus from the results, telling no one.
  void DetachResults();
  // The data set of the plant written as its work file ".in#"; false when
  // the user stopped the run at the writer's errors.
  bool WriteDataSet(gui::TWindow* parent);
  // The messages window on the running engine's messages, once it has
  // written them all.
  void ShowRunMessages(gui::TWindow* parent);
  // The run refused in words: a box, and the messages window says so.
  void RefuseRun(gui::TWindow* parent, const QString& why);
  // The messages document made, for the engine's messages or a refusal.
  void NewMessagesDoc();
  long DvChildLost(gui::TParam1, gui::TParam2 child);
  long DvPageData(gui::TParam1, gui::TParam2);
  template <class Dialog, class Data>
  void EditGeneralData(gui::TWindow* parent, const char* templateName, Data* data);

  void EmptyArrays();
  // The items of versions 10 to 16 (the scheme of versions 10 to 13 in its
  // old class), then BuildStored.
  void ReadStored(pstream::ipstream& is, std::uint32_t version);
  // Versions 1 to 15 (old_formats.cpp): their layout read, then the
  // apparatus data of the older releases brought to the present classes.
  void ReadOld(pstream::ipstream& is, std::uint32_t version);
  void ReadTransientLayout(pstream::ipstream& is, std::uint32_t version);
  // Versions 1 to 6 (oldest_formats.cpp): the arrays, lists and legend by
  // pointer, the scheme (from version 5) in a document that only carries it.
  void ReadOldestLayout(pstream::ipstream& is, std::uint32_t version);
  TCanvasDoc2* AdoptOldScheme(TCanvasDoc& old);
  // The arrays built from the scheme and checked, the legends linked.
  void BuildStored(pstream::ipstream& is);
  static constexpr std::uint32_t kOldestVersionRead = 1;
  static constexpr std::uint32_t kLastOldestVersion = 6;
  static constexpr std::uint32_t kLastTransientVersion = 9;
  static constexpr std::uint32_t kLastOldSchemeVersion = 13;

  std::unique_ptr<TFileSet> Files;
  TSystemDescription2* Description = nullptr;
  std::unique_ptr<apparatus::TApparatusArray> ApparatusArray;
  std::unique_ptr<pipe::TPipeArray> PipeArray;
  TCommentList CommentList;
  std::shared_ptr<nerida::TCalculationResults> CalculationResults;
  // The gas turbines' results, made here rather than read.
  std::vector<std::unique_ptr<nerida::TAResult>> MadeResults;
  // The data set the loaded results were calculated from; none for results
  // read from elsewhere than the work files, which nothing can check.
  std::optional<std::string> ResultsDataSet;
  resultview::TPipeLegend* Legend = nullptr;
  TPolyLinesList PolyLinesList;
  TCanvasDoc2* SchemeDoc = nullptr;
  TInputSummaryDoc* SummaryDoc = nullptr;
  TTextOutputDoc* OutputDoc = nullptr;
  TMessageDoc* MessagesDoc = nullptr;
  QString Refusal;

  static int ReplayCounter;
};

}  // namespace corvane::document
