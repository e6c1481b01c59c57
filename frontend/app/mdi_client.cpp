#include "frontend/app/mdi_client.h"

#include <QApplication>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QScreen>

#include <sys/utsname.h>

#include "frontend/app/commands.h"
#include "frontend/app/dialogs.h"
#include "frontend/app/root_doc.h"
#include "frontend/app/version.h"
#include "frontend/canvas/canvas.h"
#include "frontend/document/energy_system.h"
#include "platform/gui/interaction.h"
#include "frontend/media/medalis.h"
#include "platform/outside/misc/strings.h"
#include "platform/outside/ovista/doc_index.h"
#include "platform/outside/ovista/services.h"
#include "platform/outside/ovista/window_views.h"

namespace corvane::app {

namespace {

constexpr std::size_t MaxCaptionPath = 50;

const char* const NoServerText =
    "Error: Medalis not installed.... \n\nBefore you can use this version of Corvane, \n"
    "please first install Medalis 2.5 or higher.\n";

// The file name a file's document gives (notification 12), or empty.
QString FileNameOf(ovista::TCirraDoc* doc) {
  if (!doc) return {};
  const auto* name = reinterpret_cast<const QString*>(doc->Message(Note::FileName, 0, ovista::Direction::Self));
  return name ? *name : QString();
}

// A plant's window is titled by its file and what it shows ("plant.cir -
// Scheme", "plant.cir - Text Output", a table's or graph's own title), so
// that the title bars and the Window menu tell two plants' windows apart.
// A document of no file keeps its own name.
QString WindowTitle(ovista::TCirraDoc& doc) {
  const auto* shown = dynamic_cast<const ovista::TMainDoc*>(&doc);
  const QString what = shown ? shown->GetName() : QString();
  for (ovista::TCirraDoc* each = &doc; each; each = each->Parent()) {
    if (const QString file = FileNameOf(each); !file.isEmpty())
      return QFileInfo(file).fileName() + QStringLiteral(" - ") + what;
  }
  return what;
}

ovista::TCirraDoc* DocumentShown(const gui::TChildFrame& frame) {
  auto* window = dynamic_cast<ovista::TWindowWithViews*>(frame.GetClientWindow());
  return window ? window->RootView().GetDocument() : nullptr;
}

// The commands that call an operation of the current file; New Table,
// Graph and Sankey diagram need its results loaded.
struct TFileOperation {
  int Command;
  TEnergySystemCommands::TOperation Operation;
  bool NeedsResults = false;
};
constexpr TFileOperation FileOperations[] = {
    {Cmd::PageSetup, &TEnergySystemCommands::PrintPageSetup},
    {Cmd::ProductionFunctions, &TEnergySystemCommands::EditProfunSet},
    {Cmd::Environment, &TEnergySystemCommands::EditEnvironment},
    {Cmd::AuxiliaryPower, &TEnergySystemCommands::EditAuxPowerSet},
    {Cmd::UserDefinedInput, &TEnergySystemCommands::EditUserDefinedInput},
    {Cmd::CalcSettings, &TEnergySystemCommands::EditCalcSettings},
    {Cmd::OutputControl, &TEnergySystemCommands::EditOutputControl},
    {Cmd::UserSubroutines, &TEnergySystemCommands::EditUserSubroutine},
    {Cmd::Optimization, &TEnergySystemCommands::EditOptimization},
    {Cmd::SimulateRun, &TEnergySystemCommands::SimulateVaneRun},
    {Cmd::Run, &TEnergySystemCommands::RunVane},
    {Cmd::InputSummary, &TEnergySystemCommands::InputSummary},
    {Cmd::InputDataSet, &TEnergySystemCommands::InputDataSet},
    {Cmd::SubSystemOverview, &TEnergySystemCommands::SubSystemOverview},
    {Cmd::TextOutput, &TEnergySystemCommands::TextOutput},
    {Cmd::Messages, &TEnergySystemCommands::MessageOutput},
    {Cmd::NewTable, &TEnergySystemCommands::CmNewTable, true},
    {Cmd::NewGraph, &TEnergySystemCommands::CmNewGraph, true},
    {Cmd::NewSankeyDiagram, &TEnergySystemCommands::CmNewSankeyDiagram, true},
};

const TFileOperation* FileOperationOf(int command) {
  for (const TFileOperation& operation : FileOperations) {
    if (operation.Command == command) return &operation;
  }
  return nullptr;
}

}  // namespace

QString CaptionText(const QString& fileName) {
  const ProjectRCVersion& record = ProgramVersion();
  QString name, version;
  record.GetProductName(name);
  record.GetProductVersion(version);
  QString caption = name + " Release " + version.left(3);
  if (!fileName.isEmpty()) {
    caption += " - [" + QString::fromStdString(misc::CuttedPath(fileName.toStdString(), MaxCaptionPath)) + "]";
  }
  return caption;
}

const gui::TResponseTable TCirraMDIClient::ResponseTable{
    &gui::TMDIClient::ResponseTable,
    {
        gui::OnCommand(Cmd::FileNew, &TCirraMDIClient::CmFileNew),
        gui::OnEnable(Cmd::FileNew, &TCirraMDIClient::CeFilesRegistered),
        gui::OnCommand(Cmd::FileOpen, &TCirraMDIClient::CmFileOpen),
        gui::OnEnable(Cmd::FileOpen, &TCirraMDIClient::CeFilesRegistered),
        gui::OnCommand(Cmd::FileClose, &TCirraMDIClient::CmFileClose),
        gui::OnEnable(Cmd::FileClose, &TCirraMDIClient::CeFileCommand),
        gui::OnCommand(Cmd::FileSave, &TCirraMDIClient::CmFileSave),
        gui::OnEnable(Cmd::FileSave, &TCirraMDIClient::CeFileCommand),
        gui::OnCommand(Cmd::FileSaveAs, &TCirraMDIClient::CmFileSaveAs),
        gui::OnEnable(Cmd::FileSaveAs, &TCirraMDIClient::CeFileCommand),
        gui::OnCommand(Cmd::FileSaveAll, &TCirraMDIClient::CmFileSaveAll),
        gui::OnEnable(Cmd::FileSaveAll, &TCirraMDIClient::CeFileCommand),
        gui::OnCommand(Cmd::Print, &TCirraMDIClient::CmPrint),
        gui::OnEnable(Cmd::Print, &TCirraMDIClient::CePrint),
        gui::OnCommand(Cmd::PrintPreview, &TCirraMDIClient::CmPrintPreview),
        gui::OnEnable(Cmd::PrintPreview, &TCirraMDIClient::CePrint),
        gui::OnCommand(Cmd::PrintSetup, &TCirraMDIClient::CmPrintSetup),
        gui::OnEnable(Cmd::PrintSetup, &TCirraMDIClient::CePrintSetup),
        gui::OnCommandId(Cmd::PageSetup, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::PageSetup, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(Cmd::ProductionFunctions, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::ProductionFunctions, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(Cmd::Environment, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::Environment, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(Cmd::AuxiliaryPower, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::AuxiliaryPower, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(Cmd::UserDefinedInput, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::UserDefinedInput, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(Cmd::CalcSettings, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::CalcSettings, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(Cmd::OutputControl, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::OutputControl, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(Cmd::UserSubroutines, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::UserSubroutines, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(Cmd::Optimization, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::Optimization, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(Cmd::SimulateRun, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::SimulateRun, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(Cmd::Run, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::Run, &TCirraMDIClient::CeFileOperation),
        gui::OnCommand(Cmd::Calculator, &TCirraMDIClient::CmCalculator),
        gui::OnEnable(Cmd::Calculator, &TCirraMDIClient::CeCalculator),
        gui::OnCommandId(Cmd::InputSummary, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::InputSummary, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(Cmd::InputDataSet, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::InputDataSet, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(Cmd::SubSystemOverview, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::SubSystemOverview, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(Cmd::TextOutput, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::TextOutput, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(Cmd::NewTable, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::NewTable, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(Cmd::NewGraph, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::NewGraph, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(Cmd::NewSankeyDiagram, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::NewSankeyDiagram, &TCirraMDIClient::CeFileOperation),
        gui::OnCommand(Cmd::Index, &TCirraMDIClient::CmIndex),
        gui::OnCommandId(Cmd::Messages, &TCirraMDIClient::CmFileOperation),
        gui::OnEnable(Cmd::Messages, &TCirraMDIClient::CeFileOperation),
        gui::OnCommandId(27201, &TCirraMDIClient::CmViewTable),
        gui::OnEnable(27201, &TCirraMDIClient::CeTableExists),
        gui::OnCommandId(27202, &TCirraMDIClient::CmViewTable),
        gui::OnEnable(27202, &TCirraMDIClient::CeTableExists),
        gui::OnCommandId(27203, &TCirraMDIClient::CmViewTable),
        gui::OnEnable(27203, &TCirraMDIClient::CeTableExists),
        gui::OnCommandId(27204, &TCirraMDIClient::CmViewTable),
        gui::OnEnable(27204, &TCirraMDIClient::CeTableExists),
        gui::OnCommandId(27213, &TCirraMDIClient::CmViewTable),
        gui::OnEnable(27213, &TCirraMDIClient::CeTableExists),
        gui::OnCommandId(27205, &TCirraMDIClient::CmViewTable),
        gui::OnEnable(27205, &TCirraMDIClient::CeTableExists),
        gui::OnCommandId(27206, &TCirraMDIClient::CmViewTable),
        gui::OnEnable(27206, &TCirraMDIClient::CeTableExists),
        gui::OnCommandId(27207, &TCirraMDIClient::CmViewTable),
        gui::OnEnable(27207, &TCirraMDIClient::CeTableExists),
        gui::OnCommandId(27209, &TCirraMDIClient::CmViewTable),
        gui::OnEnable(27209, &TCirraMDIClient::CeTableExists),
        gui::OnCommandId(27210, &TCirraMDIClient::CmViewTable),
        gui::OnEnable(27210, &TCirraMDIClient::CeTableExists),
        gui::OnCommandId(27211, &TCirraMDIClient::CmViewTable),
        gui::OnEnable(27211, &TCirraMDIClient::CeTableExists),
        gui::OnCommandId(27212, &TCirraMDIClient::CmViewTable),
        gui::OnEnable(27212, &TCirraMDIClient::CeTableExists),
        gui::OnCommand(Cmd::SystemVersion, &TCirraMDIClient::CmSystemVersion),
        gui::OnMessage(ovista::ClientMsg::FocusView, &TCirraMDIClient::EvFocusView),
        gui::OnMessage(ovista::ClientMsg::ProgressStep, &TCirraMDIClient::EvProgressStep),
        gui::OnMessage(ovista::ClientMsg::FrameView, &TCirraMDIClient::EvFrameView),
    }};

TCirraMDIClient::TCirraMDIClient(TCirraRootDoc& root) : Root(root) {}

TCirraMDIClient::~TCirraMDIClient() {
  if (ovista::GetMDIClient() == this) ovista::SetMDIClient(nullptr);
}

void TCirraMDIClient::SetupWindow() {
  gui::TMDIClient::SetupWindow();
  ovista::SetMDIClient(this);
  TCirraStartDlg(this, Res::StartDialog).Execute();
  {
    const media::TMedalis server;
    NoServer = !server.IsValid();
  }
  if (NoServer) {
    gui::MessageBox(this, NoServerText, "Corvane error", gui::Box::Ok | gui::Box::IconStop);
    // The program ends once its loop runs; nothing more is set up for it.
    QMetaObject::invokeMethod(
        qApp, [] { if (gui::TApplication* app = gui::TApplication::Current()) app->Quit(1); },
        Qt::QueuedConnection);
    return;
  }
  SetCaption();
  OpenIndexWindow();
}

void TCirraMDIClient::SetCaption() {
  if (gui::TWindow* frame = Parent()) frame->SetCaption(CaptionText(FileNameOf(Root.FindCurrentFileDoc())));
}

void TCirraMDIClient::PreProcessMsg() {
  gui::TWindow* frame = Parent();
  if (!frame || NoServer) return;
  const QString caption = frame->GetCaption();
  const QString name = FileNameOf(Root.FindCurrentFileDoc());
  if ((!name.isEmpty() && !caption.contains(name)) || (name.isEmpty() && caption.contains(".cir"))) SetCaption();
}

void TCirraMDIClient::RetitleWindows() {
  for (gui::TChildFrame* frame : ChildFrames()) {
    ovista::TCirraDoc* doc = DocumentShown(*frame);
    if (!doc) continue;
    // A file saved under another name renames its windows.
    if (const QString title = WindowTitle(*doc); frame->GetCaption() != title) frame->SetCaption(title);
  }
}

void TCirraMDIClient::IdleAction(long idleCount) {
  PreProcessMsg();
  RetitleWindows();
  gui::TMDIClient::IdleAction(idleCount);
}

void TCirraMDIClient::OpenIndexWindow() {
  for (gui::TChildFrame* frame : ChildFrames()) {
    if (auto* index = dynamic_cast<ovista::TDocIndexWindow*>(frame->GetClientWindow())) {
      // Tables and graphs come and go without the root hearing of it.
      index->Refresh();
      frame->SetFocus();
      return;
    }
  }
  auto* index = new ovista::TDocIndexWindow(this, Root);
  auto* frame = new gui::TChildFrame(*this, "Index", index, false);
  frame->SetMaximized(IsChildMaximized());
  if (!frame->Create()) return;
  if (auto* window = qobject_cast<QMdiSubWindow*>(frame->GetWidget()); window && !window->isMaximized()) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    window->setGeometry(screenWidth - IndexWidth - IndexRightGap, IndexTop, IndexWidth, IndexHeight);
    // The client area is narrower than the screen by the frame's bars.
    KeepInside(*window);
  }
}

TEnergySystemCommands* TCirraMDIClient::CurrentFile() const {
  return dynamic_cast<TEnergySystemCommands*>(Root.FindCurrentFileDoc());
}

void TCirraMDIClient::CmFileOperation(int id) {
  const TFileOperation* operation = FileOperationOf(id);
  if (TEnergySystemCommands* file = CurrentFile(); file && operation) (file->*operation->Operation)(this);
}

void TCirraMDIClient::CeFileOperation(gui::TCommandEnabler& enabler) {
  const TFileOperation* operation = FileOperationOf(enabler.GetId());
  ovista::TCirraDoc* doc = Root.FindCurrentFileDoc();
  auto* file = dynamic_cast<TEnergySystemCommands*>(doc);
  enabler.Enable(file && operation && file->Offers(operation->Operation) &&
                 (!operation->NeedsResults || doc->Message(Note::Results, 0, ovista::Direction::Self) != 0));
}

void TCirraMDIClient::CmFileNew() {
  if (TFileOperations* files = Root.Seams().Files.get()) files->NewFile();
}
void TCirraMDIClient::CmFileOpen() {
  if (TFileOperations* files = Root.Seams().Files.get()) files->OpenFile();
}
void TCirraMDIClient::CmFileClose() {
  if (TFileOperations* files = Root.Seams().Files.get()) files->CloseFile();
}
void TCirraMDIClient::CmFileSave() {
  if (TFileOperations* files = Root.Seams().Files.get()) files->SaveFile();
}
void TCirraMDIClient::CmFileSaveAs() {
  if (TFileOperations* files = Root.Seams().Files.get()) files->SaveFileAs();
}
void TCirraMDIClient::CmFileSaveAll() {
  if (TFileOperations* files = Root.Seams().Files.get()) files->SaveAllFiles();
}

void TCirraMDIClient::CmPrint() {
  ovista::TCirraDoc* file = Root.FindCurrentFileDoc();
  if (TPrintService* printing = Root.Seams().Printing.get(); printing && file) printing->Print(this, *file);
}
void TCirraMDIClient::CmPrintPreview() {
  ovista::TCirraDoc* file = Root.FindCurrentFileDoc();
  if (TPrintService* printing = Root.Seams().Printing.get(); printing && file) printing->PrintPreview(this, *file);
}
void TCirraMDIClient::CmPrintSetup() {
  if (TPrintService* printing = Root.Seams().Printing.get()) printing->PrintSetup(this, Root.FindCurrentFileDoc());
}

void TCirraMDIClient::CmCalculator() {
  if (Root.Seams().Calculator) Root.Seams().Calculator(this);
}

void TCirraMDIClient::CmViewTable(int id) {
  TEnergySystemCommands* file = CurrentFile();
  if (!file) return;
  for (const TTableCommand& table : TableCommands) {
    if (table.Command == id) file->ViewTable(this, table.Title);
  }
}

void TCirraMDIClient::CmSystemVersion() {
  struct utsname kernel {};
  const QString text = uname(&kernel) == 0
                           ? QStringLiteral("%1 version %2").arg(QString::fromLocal8Bit(kernel.sysname),
                                                                 QString::fromLocal8Bit(kernel.release))
                           : QStringLiteral("Unknown version");
  gui::MessageBox(this, text, "OS Version", gui::Box::Ok | gui::Box::IconInformation);
}

void TCirraMDIClient::CeFileCommand(gui::TCommandEnabler& enabler) {
  enabler.Enable(Root.FindCurrentFileDoc() != nullptr);
}

void TCirraMDIClient::CeFilesRegistered(gui::TCommandEnabler& enabler) {
  enabler.Enable(Root.Seams().Files != nullptr);
}

void TCirraMDIClient::CePrint(gui::TCommandEnabler& enabler) {
  ovista::TCirraDoc* file = Root.FindCurrentFileDoc();
  TPrintService* printing = Root.Seams().Printing.get();
  enabler.Enable(file && printing && printing->CanPrint(*file));
}

void TCirraMDIClient::CePrintSetup(gui::TCommandEnabler& enabler) {
  enabler.Enable(Root.Seams().Printing != nullptr);
}

void TCirraMDIClient::CeTableExists(gui::TCommandEnabler& enabler) {
  TEnergySystemCommands* file = CurrentFile();
  bool exists = false;
  for (const TTableCommand& table : TableCommands) {
    if (table.Command == enabler.GetId()) exists = file && file->TableExists(table.Title);
  }
  enabler.Enable(exists);
}

void TCirraMDIClient::CeCalculator(gui::TCommandEnabler& enabler) {
  enabler.Enable(static_cast<bool>(Root.Seams().Calculator));
}

// With several plants open the active window decides which one the
// commands act on; a focus view left in another window would send them
// there. The index window and the moments without an active child (a
// dialog up) change nothing.
void TCirraMDIClient::ChildActivated(gui::TChildFrame* child) {
  auto* window = child ? dynamic_cast<ovista::TWindowWithViews*>(child->GetClientWindow()) : nullptr;
  // A window without a drawing (a listing, a table) has no zoom or
  // selection of its own to stand in the status bar.
  if (child && !window) ovista::ClearStatusDrawing();
  if (!window) return;
  Root.SetActiveWindow(window);
  window->WriteStatus();
  auto* focus = dynamic_cast<ovista::TViewInWindow*>(Root.GetFocusView());
  if (focus && focus->Window() != window) ovista::FocusChanged(window->GetFocusView());
}

long TCirraMDIClient::EvFocusView(gui::TParam1, gui::TParam2) {
  Root.Message(Note::FocusView, 0, ovista::Direction::Self);
  return 0;
}

long TCirraMDIClient::EvProgressStep(gui::TParam1, gui::TParam2) {
  Root.Message(Note::ProgressStep, 0, ovista::Direction::Self);
  return 0;
}

long TCirraMDIClient::EvFrameView(gui::TParam1, gui::TParam2 viewParam) {
  auto* view = dynamic_cast<ovista::TViewInWindow*>(reinterpret_cast<ovista::TCirraView*>(viewParam));
  gui::TWindow* window = view ? view->Window() : nullptr;
  if (!window) return 0;
  gui::TChildFrame* frame = dynamic_cast<gui::TChildFrame*>(window);
  if (!frame) frame = dynamic_cast<gui::TChildFrame*>(window->Parent());
  if (!frame) {
    ovista::TCirraDoc* doc = view->GetDocument();
    frame = new gui::TChildFrame(*this, doc ? WindowTitle(*doc) : QString(), window, true);
  }
  frame->SetMaximized(IsChildMaximized());
  frame->Create();
  // A scheme opens showing all of its drawing; a Sankey diagram fits
  // itself when it first paints.
  if (auto* scheme = dynamic_cast<canvas::TCanvas*>(window);
      scheme && dynamic_cast<document::TCanvasDoc2*>(view->GetDocument()))
    scheme->ShowWhole();
  return 1;
}

}  // namespace corvane::app
