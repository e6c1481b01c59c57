// Printing and print preview of the active window of the current file: the
// program's printer, the print document built from the file's page data
// with the header and footer fields filled in, and the print service the
// main command table calls.
#pragma once

#include <QString>

#include <memory>
#include <set>

#include "frontend/app/seams.h"
#include "platform/gui/printer.h"
#include "platform/outside/ovista/print.h"

namespace corvane::gui {
class TMDIClient;
}

namespace corvane::app {

class TCirra;

// The name every print document of the program carries.
inline constexpr const char* PrintDocumentName = "Pages printed by Corvane";

// The program's printer: the system's default printer when it is made.
// Where the system has no printer, Print asks for the PDF file to write.
class TCirraPrinter : public gui::TPrinter {
 public:
  TCirraPrinter();

  // The system's default printer when this printer was made.
  const QString& DefaultWhenMade() const { return DefaultPrinter; }
  // The name a PDF file is proposed under.
  void SetFileProposal(const QString& name) { FileProposal = name; }

  // Prints the printout; a failure is told to the user, and the error is
  // not kept, so that printing stays on offer for the next try.
  bool Print(gui::TWindow* parent, gui::TPrintout& printout, bool prompt) override;

 private:
  QString DefaultPrinter;
  QString FileProposal;
};

// The text a header or footer field prints for the file: the program's
// name and version, the file's name, the plant's description, the date
// and time, or the page number (and total) as the print document fills
// them in; any other text as it is.
QString ExpandHeaderField(const QString& text, ovista::TCirraDoc& file);

// The print document of the client's active window for the file: the
// file's page data with their fields expanded, the window's pages added
// by the window itself. None without an active window.
std::unique_ptr<ovista::TPrintDocument> BuildPrintDocument(gui::TMDIClient& client, ovista::TCirraDoc& file,
                                                           gui::TPrinter& printer);

class TCirraPrintService : public TPrintService {
 public:
  explicit TCirraPrintService(TCirra& app) : App(app) {}

  bool CanPrint(ovista::TCirraDoc& file) override;
  void Print(gui::TWindow* parent, ovista::TCirraDoc& file) override;
  void PrintPreview(gui::TWindow* parent, ovista::TCirraDoc& file) override;
  // Offers the orientation the plant's pages take, and keeps the one chosen
  // with the plant (which then counts as changed when it turned them).
  void PrintSetup(gui::TWindow* parent, ovista::TCirraDoc* file) override;

  // The printer, made on first need; a default printer other than the one
  // it was made for renews it first (see printing.cpp).
  TCirraPrinter& Printer();

 private:
  // The orientation of the file's pages: as Print Setup chose it for the
  // plant; before that a scheme lies on the page its shape suits, so that
  // it fills the page, and everything else prints upright.
  gui::TOrientation PageOrientation(ovista::TCirraDoc& file);
  // Whether Print Setup chose the plant's orientation in this run. The
  // plant's flag cannot tell: it starts as portrait and is not kept in the
  // file.
  bool OrientationChosen(const ovista::TCirraDoc& file);

  TCirra& App;
  std::unique_ptr<TCirraPrinter> Current;
  // The plants Print Setup chose an orientation for; a plant closed since
  // is dropped at the next look.
  std::set<const ovista::TCirraDoc*> Chosen;
};

}  // namespace corvane::app
