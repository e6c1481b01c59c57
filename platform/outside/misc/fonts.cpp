/*
 * Turns a font description into a device font at a drawing's scale, and streams the description as
 * a class-version-1 record of face and five integers. TFontManager selects such a font into a
 * device context and keeps the context's earlier font, so that RestoreFont or its destructor can
 * put that font back.
 */
#include "platform/outside/misc/fonts.h"

#include <algorithm>
#include <cmath>

#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"

namespace corvane::misc {

namespace {
const pstream::ClassRegistration<TFontInfo> FontInfoClass("TFontInfo");

constexpr double kUnitsPerPoint = 4.0 / 3.0;
constexpr double kMaxPixelHeight = 4096;
}  // namespace

void TFontInfo::SetProperty(int bit, bool on) {
  if (on) {
    Style |= bit;
  } else {
    Style &= ~bit;
  }
}

gui::TFont TFontInfo::ToFont(float scale) const {
  // Size 8 at scale 1 gives 8 × 4/3 = 10.67, rounded to 11, and the clamp keeps zero, negative or
  // huge sizes within 1 to 4096 pixels.
  const double height = std::clamp(std::round(Size * kUnitsPerPoint * scale), 1.0, kMaxPixelHeight);
  int weight = Weight > 0 ? Weight : 400;
  // The bold bit raises the weight to 700 but keeps a heavier weight that was set.
  if (HasProperty(FontStyle::Bold)) weight = std::max(weight, 700);
  gui::TFont font;
  font.Face = FaceName;
  font.Height = static_cast<int>(height);
  font.Weight = weight;
  font.Angle = Angle;
  font.Italic = HasProperty(FontStyle::Italic);
  font.Underline = HasProperty(FontStyle::Underline);
  return font;
}

void TFontInfo::Streamer::Write(pstream::opstream& os) const {
  const TFontInfo& font = GetObject();
  os.writeString(font.FaceName.toStdString());
  os.writeInt32(font.Size);
  os.writeInt32(font.Weight);
  os.writeInt32(font.Style);
  os.writeInt32(font.Angle);
  os.writeInt32(font.Marker);
}

// Fields are read in the order Write puts them. The version is ignored because version 1 is the
// only layout.
void TFontInfo::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TFontInfo& font = GetObject();
  font.FaceName = QString::fromStdString(is.readString());
  font.Size = is.readInt32();
  font.Weight = is.readInt32();
  font.Style = is.readInt32();
  font.Angle = is.readInt32();
  font.Marker = is.readInt32();
}

void writeRef(pstream::opstream& os, const TFontInfo& font) { pstream::writeRef(os, font); }
void readRef(pstream::ipstream& is, TFontInfo& font) { pstream::readRef(is, font); }

void TFontManager::SetFont() {
  const gui::TFont previous = Dc.SelectObject(Font.ToFont(Scale));
  // Only the first SetFont since the last restore keeps the returned font. A second SetFont would
  // otherwise store this manager's own font as the one to put back.
  if (!Selected) Previous = previous;
  Selected = true;
}

void TFontManager::RestoreFont() {
  if (!Selected) return;
  Dc.SelectObject(Previous);
  Selected = false;
}

}  // namespace corvane::misc
