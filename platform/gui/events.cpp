/*
 * Looks up and runs the entry that answers an event. TResponseTable::Find walks a table and then
 * each base through Base, and TEventHandler::Dispatch calls the entry it finds. The default table
 * is empty and has no base, so a handler with no table of its own answers nothing.
 */
#include "platform/gui/events.h"

namespace corvane::gui {

const TResponseEntry* TResponseTable::Find(const TEvent& event) const {
  for (const TResponseTable* table = this; table; table = table->Base) {
    for (const TResponseEntry& entry : table->Entries) {
      // The first match wins, so an earlier entry, or a derived class's entry, hides later ones
      // with the same kind, id and code.
      if (entry.Kind == event.Kind && entry.Id == event.Id &&
          (entry.Code == TResponseEntry::AnyCode || entry.Code == event.Code)) {
        return &entry;
      }
    }
  }
  return nullptr;
}

const TResponseTable TEventHandler::ResponseTable{nullptr, {}};

const TResponseTable& TEventHandler::Table() const { return ResponseTable; }

const TResponseEntry* TEventHandler::Find(const TEvent& event) { return Table().Find(event); }

bool TEventHandler::Dispatch(const TEvent& event, long* result) {
  const TResponseEntry* entry = Find(event);
  if (!entry) return false;
  const long answer = entry->Call(*this, event);
  if (result) *result = answer;
  return true;
}

}  // namespace corvane::gui
