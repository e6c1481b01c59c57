#include "platform/gui/printer.h"

#include "platform/gui/painter_dc.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <memory>

namespace corvane::gui {

namespace {

constexpr int PrintFailed = 1;

QPageLayout::Orientation QtOrientation(TOrientation orientation) {
  return orientation == TOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The page device: a PDF writer for a file or where the system has no
// printer (without a file it only measures the page), else the printer.
std::unique_ptr<QPagedPaintDevice> PageDevice(const TPrintDialogData& data, const QString& title) {
  if (!data.OutputFile.isEmpty() || !TPrinter::SystemHasPrinter()) {
    auto writer = std::make_unique<QPdfWriter>(data.OutputFile);
    writer->setTitle(title);
    writer->setResolution(300);
    writer->setPageSize(QPageSize(QPageSize::A4));
    writer->setPageOrientation(QtOrientation(data.Orientation));
    // A file has no edge a printer cannot reach: the whole page is
    // printable, and the page set-up's margins alone place the contents.
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    return writer;
  }
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!data.Device.isEmpty()) printer->setPrinterName(data.Device);
  printer->setDocName(title);
  printer->setPageOrientation(QtOrientation(data.Orientation));
  if (!printer->isValid()) return nullptr;
  return printer;
}

}  // namespace

void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& fromPage, int& toPage) {
  minPage = maxPage = fromPage = toPage = 1;
}

bool TPrinter::SystemHasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

QString TPrinter::DefaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }

TPrinter::TPageMetrics TPrinter::GetPageMetrics() const {
  const std::unique_ptr<QPagedPaintDevice> device = PageDevice(Data, QString());
  if (!device) return {};
  return {{0, 0, device->width(), device->height()}, device->logicalDpiY()};
}

bool TPrinter::Setup(TWindow* parent) {
  TPrintDialogData asked = Data;
  asked.Flags |= TPrintDialogData::PrintSetup;
  if (!Interaction().PrintDialog(parent, asked)) return false;
  asked.Flags &= ~TPrintDialogData::PrintSetup;
  Data = asked;
  return true;
}

bool TPrinter::ExecPrintDialog(TWindow* parent, TPrintout& printout) {
  TPrintDialogData asked = Data;
  asked.Flags &= ~TPrintDialogData::PrintSetup;
  printout.GetDialogInfo(asked.MinPage, asked.MaxPage, asked.FromPage, asked.ToPage);
  if (!Interaction().PrintDialog(parent, asked)) return false;
  Data = asked;
  return true;
}

bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt) {
  if (prompt) {
    if (!ExecPrintDialog(parent, printout)) return false;
  } else {
    printout.GetDialogInfo(Data.MinPage, Data.MaxPage, Data.FromPage, Data.ToPage);
  }
  Data.Error = 0;
  const std::unique_ptr<QPagedPaintDevice> device = PageDevice(Data, printout.GetTitle());
  if (!device) {
    Data.Error = PrintFailed;
    return false;
  }
  const int first = std::max(Data.FromPage, Data.MinPage);
  const int last = std::min(Data.ToPage, Data.MaxPage);
  TPrintDC dc(*device);
  if (!dc.IsDrawing()) {
    Data.Error = PrintFailed;
    return false;
  }
  const TRect area{0, 0, device->width(), device->height()};
  bool firstPage = true;
  for (int page = first; page <= last && printout.HasPage(page); ++page) {
    if (!firstPage && !dc.NewPage()) {
      Data.Error = PrintFailed;
      return false;
    }
    firstPage = false;
    printout.PrintPage(dc, page, area);
  }
  return true;
}

}  // namespace corvane::gui
