#include "platform/outside/ovista/page_data.h"

#include <string>

#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"

namespace corvane::ovista {

namespace {
const pstream::ClassRegistration<TPageData> PageDataClass("TPageData");
}  // namespace

void TPageData::SetDefaultLayout() {
  const TPageData fresh;
  Margins = fresh.Margins;
  FontFace = fresh.FontFace;
  FontSize = fresh.FontSize;
}

void TPageData::Streamer::Write(pstream::opstream& os) const {
  const TPageData& data = GetObject();
  for (const QString& text : data.Texts) os.writeString(text.toStdString());
  for (const int margin : data.Margins) os.writeInt32(margin);
  os.writeString(data.FontFace.toStdString());
  os.writeInt32(data.FontSize);
}

void TPageData::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TPageData& data = GetObject();
  for (QString& text : data.Texts) text = QString::fromStdString(is.readString());
  for (int& margin : data.Margins) {
    margin = is.readInt32();
    if (margin < 0 || margin > MaxMargin) is.refuse("a page margin of " + std::to_string(margin) + " mm");
  }
  data.FontFace = QString::fromStdString(is.readString());
  data.FontSize = is.readInt32();
  if (data.FontSize < MinFontSize || data.FontSize > MaxFontSize) {
    is.refuse("a page font size of " + std::to_string(data.FontSize) + " points");
  }
}

void writeRef(pstream::opstream& os, const TPageData& data) { pstream::writeRef(os, data); }
void readRef(pstream::ipstream& is, TPageData& data) { pstream::readRef(is, data); }

}  // namespace corvane::ovista
