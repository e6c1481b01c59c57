// The print preview: the pages of a print document as they will print,
// one or two at a time, with the commands to page through them, to
// switch between one and two pages, to print and to close. It runs
// modally over the main window and owns the print document.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <map>
#include <memory>

#include "platform/gui/printer.h"
#include "platform/outside/ovista/print.h"

class QAbstractButton;
class QLabel;

namespace corvane::app {

// The preview's commands and its page text.
namespace PreviewCmd {
inline constexpr int PreviousPage = 27501;
inline constexpr int NextPage = 27502;
inline constexpr int OnePage = 27503;
inline constexpr int TwoPages = 27504;
inline constexpr int PageText = 27505;
inline constexpr int Print = 24337;
inline constexpr int Close = 24310;
}  // namespace PreviewCmd

// Which pages the preview shows and how its page commands move them.
struct TPreviewPages {
  int First = 1;    // the page of the first window
  int Last = 1;     // the last page shown
  int Lowest = 1;
  int Highest = 1;  // the document's page count
  bool TwoShown = false;

  // The page of the second window: the last page shown, or 0 (an empty
  // page) when it is the first one.
  int Second() const { return Last != First ? Last : 0; }
  void Previous();
  void Next();
  void OnePage();
  void TwoPages();
  bool CanGoBack() const { return First != Lowest; }
  bool CanGoOn() const { return Last < Highest; }
  // "Page 2 of 5", or "Page 2 - 3 of 5" while two different pages show.
  QString Text() const;
};

class TPreviewArea;

class PreviewWindow : public QDialog {
 public:
  // Covers the parent's client area; the printer prints from it.
  PreviewWindow(gui::TWindow* parent, std::unique_ptr<ovista::TPrintDocument> document, gui::TPrinter& printer);
  ~PreviewWindow() override;

  const TPreviewPages& Pages() const { return Shown; }
  ovista::TPrintDocument& Document() const { return *PrintDocument; }
  // The printable extent of a page (device pixels).
  const gui::TRect& Extent() const { return PageExtent; }
  bool IsLandscape() const { return PageExtent.bottom - PageExtent.top < PageExtent.right - PageExtent.left; }
  QAbstractButton* Button(int command) const;
  QLabel* PageLabel() const { return Label; }
  // One of the preview's commands, as its button or key gives it.
  void Command(int command);

  // The page as printed, scaled to the size (page 0: an empty page).
  QImage PageImage(int page, QSize size);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QAbstractButton* AddButton(int command, const QString& text, const QString& hint, bool checkable);
  void UpdateBar();

  gui::TWindow* Parent;
  std::unique_ptr<ovista::TPrintDocument> PrintDocument;
  gui::TPrinter& Printer;
  gui::TRect PageExtent;
  TPreviewPages Shown;
  TPreviewArea* Area = nullptr;
  QLabel* Label = nullptr;
  std::map<int, QAbstractButton*> Buttons;
  // The pages shown, scaled, by page number; a new size renders anew.
  std::map<int, QImage> Scaled;
  QSize ScaledSize;
};

}  // namespace corvane::app
