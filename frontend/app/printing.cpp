#include "frontend/app/printing.h"

#include <QDateTime>

#include <algorithm>
#include <vector>

#include "frontend/app/application.h"
#include "frontend/app/mdi_client.h"
#include "frontend/app/preview_window.h"
#include "frontend/app/root_doc.h"
#include "frontend/app/version.h"
#include "frontend/document/energy_system.h"
#include "frontend/document/page_setup.h"
#include "platform/gui/frame.h"
#include "platform/gui/interaction.h"
#include "platform/outside/draw/draw_context.h"
#include "platform/outside/misc/strings.h"

namespace corvane::app {

namespace {

document::TEnergySystem* PlantOf(ovista::TCirraDoc* file) { return dynamic_cast<document::TEnergySystem*>(file); }

QString DocumentFileName(ovista::TCirraDoc& file) {
  const auto* name = reinterpret_cast<const QString*>(file.Message(Note::FileName, 0, ovista::Direction::Self));
  return name ? *name : QString();
}

// The name a PDF of the file's pages is proposed under.
QString PdfNameFor(ovista::TCirraDoc& file) {
  return QString::fromStdString(misc::NameNoExt(DocumentFileName(file).toStdString())) + ".pdf";
}

// The window whose pages a print command makes: the active child's client.
gui::TWindow* ActiveWindow(gui::TMDIClient* client) {
  gui::TChildFrame* child = client ? client->GetActiveMDIChild() : nullptr;
  if (!child) return nullptr;
  return child->GetClientWindow() ? child->GetClientWindow() : child;
}

// The field names of the page set-up's list, which the page data hold.
enum Field { ProgramName, FileName, Description, DateAndTime, PageNumber, PageNumberAndTotal };

}  // namespace

TCirraPrinter::TCirraPrinter() : DefaultPrinter(DefaultPrinterName()) { GetSetup().Device = DefaultPrinter; }

bool TCirraPrinter::Print(gui::TWindow* parent, gui::TPrintout& printout, bool prompt) {
  gui::TPrintDialogData& data = GetSetup();
  const QString chosenFile = data.OutputFile;
  if (chosenFile.isEmpty() && !SystemHasPrinter()) {
    gui::TFileDialogData file;
    file.Flags = gui::TFileDialogData::OverwritePrompt | gui::TFileDialogData::HideReadOnly |
                 gui::TFileDialogData::PathMustExist;
    file.Filter = QStringLiteral("PDF files (*.pdf)|*.pdf|");
    file.DefExt = QStringLiteral("pdf");
    file.FileName = FileProposal;
    if (gui::TFileSaveDialog(parent, file).Execute() != gui::IdOk) return false;
    SetOutputFile(file.FileName);
  }
  const bool printed = gui::TPrinter::Print(parent, printout, prompt);
  // A file asked for here serves this print only.
  SetOutputFile(chosenFile);
  if (!printed && data.Error) {
    gui::MessageBox(parent, QStringLiteral("'%1' not printed. %2.").arg(printout.GetTitle(), "Error encountered during print"),
                    QStringLiteral("Print Error"), gui::Box::Ok | gui::Box::IconStop);
    data.Error = 0;
  }
  return printed;
}

QString ExpandHeaderField(const QString& text, ovista::TCirraDoc& file) {
  const document::THeaderFooterLibrary fields;
  switch (fields.Find(text)) {
    case ProgramName: {
      QString name, version;
      ProgramVersion().GetProductName(name);
      ProgramVersion().GetProductVersion(version);
      return name + ' ' + version;
    }
    case FileName:
      return DocumentFileName(file);
    case Description: {
      document::TEnergySystem* plant = PlantOf(&file);
      return plant && plant->SystemDescription() ? plant->SystemDescription()->GetText() : QString();
    }
    case DateAndTime: {
      const QDateTime now = QDateTime::currentDateTime();
      return now.date().toString(Qt::ISODate) + ' ' + now.time().toString(QStringLiteral("H:mm:ss"));
    }
    case PageNumber:
      return QStringLiteral("Page %d");
    case PageNumberAndTotal:
      return QStringLiteral("Page %d of %d");
    default:
      return text;
  }
}

std::unique_ptr<ovista::TPrintDocument> BuildPrintDocument(gui::TMDIClient& client, ovista::TCirraDoc& file,
                                                           gui::TPrinter& printer) {
  gui::TWindow* window = ActiveWindow(&client);
  if (!window) return nullptr;
  const auto* pageData = reinterpret_cast<const ovista::TPageData*>(
      file.Message(document::PlantMessage::PageData, 0, ovista::Direction::Self));
  ovista::TPageData copy = pageData ? *pageData : ovista::TPageData();
  for (QString& text : copy.Texts) text = ExpandHeaderField(text, file);
  auto printDocument = std::make_unique<ovista::TPrintDocument>(printer, PrintDocumentName, copy);
  window->SendMessage(ovista::AddToPrintDocMsg, 0, reinterpret_cast<gui::TParam2>(printDocument.get()));
  return printDocument;
}

TCirraPrinter& TCirraPrintService::Printer() {
  // The system tells a program nothing when its default printer changes.
  // The printer looks at each use instead: a default other than the one it
  // was made for renews it when the default is gone, the printer reports
  // an error or it is another printer than the new default.
  if (Current) {
    const QString now = gui::TPrinter::DefaultPrinterName();
    if (now != Current->DefaultWhenMade() &&
        (now.isEmpty() || Current->GetSetup().Error != 0 || Current->GetSetup().Device != now)) {
      Current.reset();
    }
  }
  if (!Current) Current = std::make_unique<TCirraPrinter>();
  return *Current;
}

bool TCirraPrintService::CanPrint(ovista::TCirraDoc&) {
  if (!Current) Current = std::make_unique<TCirraPrinter>();
  return Current->GetSetup().Error == 0;
}

bool TCirraPrintService::OrientationChosen(const ovista::TCirraDoc& file) {
  const std::vector<ovista::TCirraDoc*>& open = App.GetRoot().Children();
  std::erase_if(Chosen, [&](const ovista::TCirraDoc* plant) { return std::find(open.begin(), open.end(), plant) == open.end(); });
  return Chosen.contains(&file);
}

gui::TOrientation TCirraPrintService::PageOrientation(ovista::TCirraDoc& file) {
  const document::TEnergySystem* plant = PlantOf(&file);
  if (plant && OrientationChosen(file))
    return plant->PortraitPages ? gui::TOrientation::Portrait : gui::TOrientation::Landscape;
  if (const auto* scheme = dynamic_cast<const draw::TDrawContext3*>(ActiveWindow(App.GetClient()))) {
    const gui::TRect extent = scheme->Extents();
    if (extent.right - extent.left > extent.bottom - extent.top) return gui::TOrientation::Landscape;
  }
  return gui::TOrientation::Portrait;
}

void TCirraPrintService::Print(gui::TWindow* parent, ovista::TCirraDoc& file) {
  TCirraPrinter& printer = Printer();
  printer.SetOrientation(PageOrientation(file));
  const std::unique_ptr<ovista::TPrintDocument> printDocument = BuildPrintDocument(*App.GetClient(), file, printer);
  if (!printDocument) return;
  printer.SetFileProposal(PdfNameFor(file));
  printer.Print(parent, *printDocument, false);
}

void TCirraPrintService::PrintPreview(gui::TWindow*, ovista::TCirraDoc& file) {
  TCirraPrinter& printer = Printer();
  printer.SetOrientation(PageOrientation(file));
  std::unique_ptr<ovista::TPrintDocument> printDocument = BuildPrintDocument(*App.GetClient(), file, printer);
  if (!printDocument) return;
  printer.SetFileProposal(PdfNameFor(file));
  PreviewWindow preview(App.GetFrame(), std::move(printDocument), printer);
  gui::RunModal(preview);
}

void TCirraPrintService::PrintSetup(gui::TWindow* parent, ovista::TCirraDoc* file) {
  TCirraPrinter& printer = Printer();
  document::TEnergySystem* plant = PlantOf(file);
  if (plant) printer.SetOrientation(PageOrientation(*plant));
  const gui::TOrientation offered = printer.GetOrientation();
  if (!printer.Setup(parent) || !plant) return;
  Chosen.insert(plant);
  plant->PortraitPages = printer.GetOrientation() == gui::TOrientation::Portrait;
  if (printer.GetOrientation() != offered) plant->SetDirty();
}

}  // namespace corvane::app
