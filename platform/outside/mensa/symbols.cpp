/*
 * Implements the unit table, the symbol of a result code, and the legend's symbol table with its
 * stream form. A symbol takes its text and description from the result-code table when its code
 * appears there. It takes its unit first from its own value and otherwise from the unit table
 * pointer it shares with its symbol table. The table keeps owned raw pointers in creation order
 * and finds them by code with a linear search. RegistrateResult and DeregistrateResult raise and
 * lower a symbol's use count without ever removing the symbol.
 */
#include "platform/outside/mensa/symbols.h"

#include <algorithm>
#include <utility>

#include "platform/outside/nerida/result_codes.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"
#include "platform/pstream/registry.h"

namespace corvane::mensa {

namespace {

// Registers the class with the stream registry under this name, so that a stored table can be made
// again when read.
const pstream::ClassRegistration<TSymbolTable> SymbolTableClass("TSymbolTable");

// The least a symbol takes in the stream: its code, two string counts and
// the flag of its own unit.
constexpr std::size_t kLeastSymbolBytes = 16;

}  // namespace

void TUnitTable::SetUnitFor(int code, const nerida::TAResult* result) {
  // A null result stores an empty unit, so UnitOf then gives an empty string rather than none.
  units_[code] = result ? std::string(result->Unit()) : std::string();
}

const std::string* TUnitTable::UnitOf(int code) const {
  const auto it = units_.find(code);
  return it == units_.end() ? nullptr : &it->second;
}

TSymbol::TSymbol(int c, const TUnitTable* units) : code(c), symbol("?"), units_(units) {
  // When the code is not found, the symbol keeps "?" and an empty description.
  if (const auto row = nerida::FindResultCode(c)) {
    symbol = row->symbol;
    description = row->description;
  }
}

const std::string* TSymbol::GetUnit() const {
  // A unit of the symbol's own wins even when it is empty.
  if (unit_) return &*unit_;
  return units_ ? units_->UnitOf(code) : nullptr;
}

void TSymbolTable::SetUnitTable(const TUnitTable* units) {
  units_ = units;
  for (TSymbol* s : symbols_) s->SetUnitTable(units);
}

TSymbol* TSymbolTable::Find(int code) const {
  // Add does not check codes, so when two symbols share a code the first one added is found.
  const auto it = std::ranges::find(symbols_, code, &TSymbol::code);
  return it == symbols_.end() ? nullptr : *it;
}

TSymbol* TSymbolTable::RegistrateResult(int code) {
  TSymbol* s = Find(code);
  if (!s) {
    // A new symbol shares the table's current unit table.
    s = new TSymbol(code, units_);
    symbols_.push_back(s);
  }
  ++s->useCount;
  return s;
}

void TSymbolTable::DeregistrateResult(int code) {
  // Unknown codes and counts already at 0 are ignored, and a symbol at 0 stays in the table.
  if (TSymbol* s = Find(code); s && s->useCount > 0) --s->useCount;
}

bool TSymbolTable::SymbolOf(int code, TSymbol*& symbol) const {
  symbol = Find(code);
  return symbol != nullptr;
}

void TSymbolTable::SetUnit(int code, const nerida::TAResult* result) {
  // Without a result, or for an unknown code, nothing changes.
  if (TSymbol* s = Find(code); s && result) s->SetUnit(std::string(result->Unit()));
}

void TSymbolTable::Add(TSymbol* symbol) {
  symbol->SetUnitTable(units_);
  symbols_.push_back(symbol);
}

void TSymbolTable::Flush(bool destroy) {
  // Without destroy the table only forgets the pointers, and the caller then owns them.
  if (destroy)
    for (TSymbol* s : symbols_) delete s;
  symbols_.clear();
}

// Version 1: the count of symbols, then per symbol its code, symbol text,
// description and whether a unit of its own follows. Use counts are not
// kept: the result boxes register their codes again after reading.
void TSymbolTable::Streamer::Write(pstream::opstream& os) const {
  const TSymbolTable& t = GetObject();
  os.writeWord32(static_cast<std::uint32_t>(t.symbols_.size()));
  for (const TSymbol* s : t.symbols_) {
    os.writeInt32(s->code);
    os.writeString(s->symbol);
    os.writeString(s->description);
    os.writeBool(s->unit_.has_value());
    if (s->unit_) os.writeString(*s->unit_);
  }
}

void TSymbolTable::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TSymbolTable& t = GetObject();
  // Reading replaces the contents, and the old symbols are deleted first.
  t.Flush(true);
  const std::uint32_t n = is.readCount(kLeastSymbolBytes);
  for (std::uint32_t i = 0; i < n && is.good(); ++i) {
    // The constructor looks the code up in the result-code table, but the stored text and
    // description read next replace what it found.
    auto s = std::make_unique<TSymbol>(is.readInt32(), t.units_);
    s->symbol = is.readString();
    s->description = is.readString();
    if (is.readBool()) s->unit_ = is.readString();
    // A symbol whose read failed partway is not added, and the unique_ptr deletes it.
    if (is.good()) t.symbols_.push_back(s.release());
  }
}

void writeRef(pstream::opstream& os, const TSymbolTable& table) { pstream::writeRef(os, table); }
void readRef(pstream::ipstream& is, TSymbolTable& table) { pstream::readRef(is, table); }

}  // namespace corvane::mensa
