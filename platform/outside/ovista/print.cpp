#include "platform/outside/ovista/print.h"

#include <algorithm>
#include <cmath>

namespace corvane::ovista {

namespace {

int Pixels(double amount, int dpi, double perInch) { return static_cast<int>(std::lround(amount * dpi / perInch)); }

}  // namespace

gui::TRect ScaledRect(const gui::TRect& rect, float scale) {
  const auto at = [scale](std::int32_t c) { return gui::RoundHalfAway(static_cast<float>(c) * scale); };
  return {at(rect.left), at(rect.top), at(rect.right), at(rect.bottom)};
}

bool FitWhole(const gui::TRect& extent, const gui::TRect& available, float& scale, gui::TRect& used) {
  const std::int32_t width = extent.right - extent.left;
  const std::int32_t height = extent.bottom - extent.top;
  if (width <= 0 || height <= 0) return false;
  const float sx = static_cast<float>(available.right - available.left) / static_cast<float>(width);
  const float sy = static_cast<float>(available.bottom - available.top) / static_cast<float>(height);
  const float fit = sx < sy ? sx : sy;
  if (!(fit > 0)) return false;
  scale = fit;
  const gui::TRect size = ScaledRect(extent, scale);
  used = {available.left, available.top, available.left + size.right - size.left,
          available.top + size.bottom - size.top};
  return true;
}

const TPageData* TPrintView::GetPageData() const { return Owner ? &Owner->GetPageData() : nullptr; }

TPrintDocument::TPrintDocument(gui::TPrinter& printer, const QString& name, const TPageData& pageData)
    : gui::TPrintout(name), Printer(printer), PageData(pageData) {}

TPrintDocument::~TPrintDocument() {
  // The pages' parts go before the views that made them.
  Pages.clear();
}

void TPrintDocument::Assign(TPrintView* view) {
  if (!view) return;
  const bool known = std::any_of(PrintViews.begin(), PrintViews.end(),
                                 [view](const std::unique_ptr<TPrintView>& v) { return v->IsSame(*view); });
  if (known) return;
  view->Owner = this;
  PrintViews.emplace_back(view);
  Paginated = false;
}

TPageLayout TPrintDocument::Layout(const gui::TRect& area, int dpi) const {
  const int band = 2 * Pixels(PageData.FontSize, dpi, 72);
  const gui::TRect inner{area.left + Pixels(PageData.Margins[0], dpi, 25.4), area.top + Pixels(PageData.Margins[1], dpi, 25.4),
                         area.right - Pixels(PageData.Margins[2], dpi, 25.4),
                         area.bottom - Pixels(PageData.Margins[3], dpi, 25.4)};
  const int bodyTop = inner.top + band;
  return {area, {inner.left, bodyTop, inner.right, std::max(bodyTop, inner.bottom - band)}, dpi};
}

void TPrintDocument::Paginate(const gui::TRect& area, int dpi) {
  Pages.clear();
  PaginatedArea = area;
  PaginatedDpi = dpi;
  Paginated = true;
  const TPageLayout layout = Layout(area, dpi);
  for (const std::unique_ptr<TPrintView>& view : PrintViews) {
    view->SetDataExtents();
    bool more = true;
    while (more) {
      // Views measure in screen pixels; the page has dpi of them per 96.
      float scale = static_cast<float>(dpi) / 96.0f;
      gui::TRect used;
      TPagePart* made = nullptr;
      more = view->FitData(layout.Body, &layout, scale, used, made);
      // A view that made no part has nothing more to give.
      if (!made) break;
      std::unique_ptr<TPagePart> part(made);
      // Where the view placed its part in the body.
      part->Position = {used.left, used.top};
      TPage page;
      page.push_back({view.get(), std::move(part)});
      Pages.push_back(std::move(page));
    }
  }
}

int TPrintDocument::PageCount() {
  if (!Paginated) Paginate(Printer.GetPageMetrics().Area, Dpi());
  return static_cast<int>(Pages.size());
}

int TPrintDocument::Dpi() {
  if (PaginatedDpi <= 0) {
    const int dpi = Printer.GetPageMetrics().Dpi;
    PaginatedDpi = dpi > 0 ? dpi : 96;
  }
  return PaginatedDpi;
}

QString TPrintDocument::FieldText(const QString& field, int page, int count) {
  QString text = field;
  qsizetype at = text.indexOf(QLatin1String("%d"));
  if (at < 0) return text;
  const QString number = QString::number(page);
  text.replace(at, 2, number);
  at = text.indexOf(QLatin1String("%d"), at + number.size());
  if (at >= 0) text.replace(at, 2, QString::number(count));
  return text;
}

void TPrintDocument::GetDialogInfo(int& minPage, int& maxPage, int& fromPage, int& toPage) {
  const int count = PageCount();
  minPage = fromPage = 1;
  maxPage = toPage = std::max(count, 1);
}

bool TPrintDocument::HasPage(int page) { return page >= 1 && page <= PageCount(); }

void TPrintDocument::PrintPage(gui::TDC& dc, int page, const gui::TRect& area) {
  // The device may offer another area than the printer said beforehand.
  if (!Paginated || area != PaginatedArea) Paginate(area, Dpi());
  if (page < 1 || page > static_cast<int>(Pages.size())) return;
  PrintHeaderAndFooter(dc, Layout(area, PaginatedDpi), page);
  for (const TPlaced& placed : Pages[page - 1]) placed.View->Print(dc, *placed.Part);
}

void TPrintDocument::PrintHeaderAndFooter(gui::TDC& dc, const TPageLayout& layout, int page) const {
  const int height = Pixels(PageData.FontSize, layout.Dpi, 72);
  const int count = static_cast<int>(Pages.size());
  const gui::TFont font = dc.SelectObject(gui::TFont{PageData.FontFace, height, 400, 0});
  const unsigned align = dc.GetTextAlign();
  const int band = 2 * height;
  const int left = layout.Body.left;
  const int right = layout.Body.right;
  const gui::TPoint places[TPageData::TextCount] = {{left, layout.Body.top - band},
                                                     {right, layout.Body.top - band},
                                                     {left, layout.Body.bottom + band - height},
                                                     {right, layout.Body.bottom + band - height}};
  for (int i = 0; i < TPageData::TextCount; ++i) {
    const QString text = FieldText(PageData.Texts[i], page, count);
    if (text.isEmpty()) continue;
    dc.SetTextAlign((i % 2 ? gui::TextAlign::Right : gui::TextAlign::Left) | gui::TextAlign::Top);
    dc.TextOut(places[i], text);
  }
  dc.SetTextAlign(align);
  dc.SelectObject(font);
}

}  // namespace corvane::ovista
