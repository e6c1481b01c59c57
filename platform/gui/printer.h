// Printing: a printout draws its pages on a printer context; the printer
// object keeps the chosen printer, orientation and pages, asks through the
// interaction service's print dialog, and prints to a printer or into a
// PDF file.

#pragma once

#include "platform/gui/dc.h"
#include "platform/gui/interaction.h"

#include <QString>

namespace corvane::gui {

class TWindow;

class TPrintout {
 public:
  explicit TPrintout(QString title) : Title(std::move(title)) {}
  virtual ~TPrintout() = default;

  const QString& GetTitle() const { return Title; }
  // The pages there are and the ones to print unless the user chooses;
  // the default is one page.
  virtual void GetDialogInfo(int& minPage, int& maxPage, int& fromPage, int& toPage);
  virtual bool HasPage(int page) { return page == 1; }
  // Draws one page on the printer context; page is the page's printable
  // area in device pixels.
  virtual void PrintPage(TDC& dc, int page, const TRect& area) = 0;

 private:
  QString Title;
};

class TPrinter {
 public:
  virtual ~TPrinter() = default;

  TPrintDialogData& GetSetup() { return Data; }
  const TPrintDialogData& GetSetup() const { return Data; }
  TOrientation GetOrientation() const { return Data.Orientation; }
  void SetOrientation(TOrientation orientation) { Data.Orientation = orientation; }
  // Prints into this PDF file instead of a printer (empty: the printer).
  void SetOutputFile(const QString& file) { Data.OutputFile = file; }

  // Whether the system offers any printer, and the name of its default
  // one (empty when it has none). Without a printer the pages are those
  // of a PDF file, and printing needs an output file.
  static bool SystemHasPrinter();
  static QString DefaultPrinterName();

  // The printable area of a page (device pixels from 0, 0) and the
  // device's dots per inch, as Print will find them; an empty area when the
  // printer cannot be used.
  struct TPageMetrics {
    TRect Area;
    int Dpi = 0;
  };
  TPageMetrics GetPageMetrics() const;

  // The print dialog in its set-up form; true when accepted.
  virtual bool Setup(TWindow* parent);
  // The print dialog for the printout's pages; true when accepted.
  bool ExecPrintDialog(TWindow* parent, TPrintout& printout);
  // Prints the printout, after the print dialog when prompt is set. False
  // when the dialog was cancelled or printing failed (Data.Error tells).
  virtual bool Print(TWindow* parent, TPrintout& printout, bool prompt);

 private:
  TPrintDialogData Data;
};

}  // namespace corvane::gui
