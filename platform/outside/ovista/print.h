// Printing through the document base: a print document collects the print
// views that windows hand it (view notification 1424), lets each fit its
// data onto the body of as many pages as it needs, and prints the pages
// with the header and footer of its page data.
#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/gui/printer.h"
#include "platform/outside/ovista/page_data.h"

namespace corvane::ovista {

class TCirraDoc;
class TPrintDocument;

// The message with which a window is asked to add its print view; its
// second parameter is the print document.
inline constexpr int AddToPrintDocMsg = 1424;

// Which piece of a view's data one page shows. The kind tells apart the
// parts of different views.
class TDataPart {
 public:
  explicit TDataPart(int kind) : Kind(kind) {}
  virtual ~TDataPart() = default;
  int GetKind() const { return Kind; }
  virtual bool operator==(const TDataPart& other) const { return Kind == other.Kind; }

 private:
  int Kind;
};

// A data part on a page, at a scale (device pixels per unit of the view's
// data) and at a position on the page (device pixels), which the print
// document sets.
class TPagePart {
 public:
  TPagePart(TDataPart* data, float scale) : Data(data), Scale(scale) {}
  const TDataPart& GetData() const { return *Data; }
  float GetScale() const { return Scale; }
  gui::TPoint Position;

 private:
  std::unique_ptr<TDataPart> Data;
  float Scale;
};

// The page as the views see it, in device pixels.
struct TPageLayout {
  gui::TRect Page;  // the printable area
  gui::TRect Body;  // inside the margins, between header and footer
  int Dpi = 96;
};

// A rectangle of a view's units in device pixels at a scale.
gui::TRect ScaledRect(const gui::TRect& rect, float scale);
// Fits the whole extent (a view's units) into the available rectangle at
// the larger scale at which it fits both ways, from the rectangle's
// top-left corner: the scale and the rectangle used. False, with nothing
// set, for an extent without width or height.
bool FitWhole(const gui::TRect& extent, const gui::TRect& available, float& scale, gui::TRect& used);

class TPrintView {
 public:
  explicit TPrintView(TCirraDoc* document) : Document(document) {}
  virtual ~TPrintView() = default;
  TPrintView(const TPrintView&) = delete;
  TPrintView& operator=(const TPrintView&) = delete;

  TCirraDoc* GetDocument() const { return Document; }
  // Measures the data before the first page is fitted.
  virtual void SetDataExtents() {}
  // Fits the next piece of the data into the available rectangle: sets the
  // scale (it comes in as device pixels per screen pixel), the rectangle it
  // used and the page part; true while data remain for further pages.
  virtual bool FitData(const gui::TRect& available, const TPageLayout* layout, float& scale, gui::TRect& used,
                       TPagePart*& part) = 0;
  // Prints a page part that FitData made, at its position.
  virtual void Print(gui::TDC& dc, const TPagePart& part) = 0;
  // The same view, handed over twice.
  virtual bool IsSame(const TPrintView& other) const { return &other == this; }
  // The page data of the print document the view was given to.
  const TPageData* GetPageData() const;

 private:
  friend class TPrintDocument;
  TCirraDoc* Document;
  TPrintDocument* Owner = nullptr;
};

class TPrintDocument : public gui::TPrintout {
 public:
  TPrintDocument(gui::TPrinter& printer, const QString& name, const TPageData& pageData);
  ~TPrintDocument() override;

  // Takes the view over; the same view given again is not added twice.
  void Assign(TPrintView* view);
  const std::vector<std::unique_ptr<TPrintView>>& Views() const { return PrintViews; }
  const TPageData& GetPageData() const { return PageData; }

  // The layout of a page of that area at that resolution: margins, then a
  // header and a footer band of twice the font's height each.
  TPageLayout Layout(const gui::TRect& area, int dpi) const;
  // Fits every view onto pages for the printer's page, once; each view
  // starts on a page of its own.
  int PageCount();
  // The texts of a header or footer field on a page: the first "%d" is the
  // page number, the second the page count; nothing else is interpreted.
  static QString FieldText(const QString& field, int page, int count);

  void GetDialogInfo(int& minPage, int& maxPage, int& fromPage, int& toPage) override;
  bool HasPage(int page) override;
  void PrintPage(gui::TDC& dc, int page, const gui::TRect& area) override;

 private:
  struct TPlaced {
    TPrintView* View;
    std::unique_ptr<TPagePart> Part;
  };
  using TPage = std::vector<TPlaced>;
  void Paginate(const gui::TRect& area, int dpi);
  // The printer's resolution, asked once.
  int Dpi();
  void PrintHeaderAndFooter(gui::TDC& dc, const TPageLayout& layout, int page) const;

  gui::TPrinter& Printer;
  TPageData PageData;
  std::vector<std::unique_ptr<TPrintView>> PrintViews;
  std::vector<TPage> Pages;
  bool Paginated = false;
  gui::TRect PaginatedArea;
  int PaginatedDpi = 0;
};

}  // namespace corvane::ovista
