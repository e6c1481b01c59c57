/*
 * Finds a module's resources by TResId in its maps and gives a null pointer, empty string, null
 * pixmap or no cursor when an id is absent. TResId upper-cases names and orders numbers before
 * names, so one map holds both kinds of key.
 */
#include "platform/gui/resources.h"

#include <QImage>

namespace corvane::gui {

namespace {
template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, const TResId& id) {
  const auto it = map.find(id);
  return it == map.end() ? nullptr : &it->second;
}
}  // namespace

// A separator has id 0 and no text.
TMenuItem Separator() { return TMenuItem(0, {}, MenuFlag::Separator); }

void TModule::AddStrings(std::span<const TStringResource> strings) {
  for (const TStringResource& s : strings) {
    // A string with an id already present replaces the earlier one.
    Strings[s.Id] = QString::fromUtf8(s.Text.data(), static_cast<qsizetype>(s.Text.size()));
  }
}

const TDialogTemplate* TModule::FindDialog(const TResId& id) const {
  const auto* found = Lookup(DialogTemplates, id);
  // Dialogs are stored as pointers, so a found entry is unwrapped once more.
  return found ? *found : nullptr;
}

const TMenuTemplate* TModule::FindMenu(const TResId& id) const { return Lookup(Menus, id); }

const std::vector<TAccelerator>* TModule::FindAccelerators(const TResId& id) const {
  return Lookup(Accelerators, id);
}

QString TModule::LoadString(int id) const {
  const auto it = Strings.find(id);
  return it == Strings.end() ? QString() : it->second;
}

QPixmap TModule::LoadGlyph(const TResId& id) const {
  const auto* xpm = Lookup(Glyphs, id);
  return xpm ? QPixmap(*xpm) : QPixmap();
}

std::optional<QCursor> TModule::LoadCursor(const TResId& id) const {
  const auto* cursor = Lookup(Cursors, id);
  if (!cursor) return std::nullopt;
  // The hot spot is given in the glyph's pixels.
  return QCursor(QPixmap(cursor->Glyph), cursor->HotX, cursor->HotY);
}

TModule& TModule::Application() {
  // Made on first call and shared by every caller after it.
  static TModule module(QStringLiteral("application"));
  return module;
}

}  // namespace corvane::gui
