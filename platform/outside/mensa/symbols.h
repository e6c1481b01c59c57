// Symbols of result codes for the legends of a flow diagram: the unit
// table of a document (the unit each result code is shown in), the symbol
// of a code (its mark-up text, description, unit and how many result boxes
// use it) and the symbol table of a legend. A code that no result carries
// gets the symbol "?", which legends leave out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/outside/nerida/results.h"
#include "platform/pstream/streamable.h"

namespace corvane::pstream {
class ipstream;
class opstream;
}  // namespace corvane::pstream

namespace corvane::mensa {

// The unit of each result code, as a document shows it.
class TUnitTable {
 public:
  // The unit of `result` (its code's unit) for `code`.
  void SetUnitFor(int code, const nerida::TAResult* result);
  // None when the table has no unit for the code.
  const std::string* UnitOf(int code) const;

 private:
  std::map<int, std::string> units_;
};

class TSymbol {
 public:
  // The symbol and description of the code's row; "?" and no description
  // for a code no result carries. `units` may be none.
  TSymbol(int code, const TUnitTable* units);
  TSymbol(const TSymbol&) = default;

  int code;
  std::string symbol;
  std::string description;
  int useCount = 0;

  // The unit given to this symbol, else the unit table's; none when
  // neither has one.
  const std::string* GetUnit() const;
  void SetUnit(std::string unit) { unit_ = std::move(unit); }
  void SetUnitTable(const TUnitTable* units) { units_ = units; }
  void SetSymbol(std::string text) { symbol = std::move(text); }
  void SetDescription(std::string text) { description = std::move(text); }

 private:
  const TUnitTable* units_;
  std::optional<std::string> unit_;

  friend class TSymbolTable;
};

// The symbols of one legend, in the order they were made, with their use
// counts. The table owns its symbols unless emptied without destroying them.
class TSymbolTable : public pstream::TStreamableBase {
 public:
  TSymbolTable() = default;
  explicit TSymbolTable(pstream::StreamableInit) {}
  ~TSymbolTable() override { Flush(true); }
  TSymbolTable(const TSymbolTable&) = delete;
  TSymbolTable& operator=(const TSymbolTable&) = delete;

  void SetUnitTable(const TUnitTable* units);
  // The code's symbol, made when missing, with its use count raised.
  TSymbol* RegistrateResult(int code);
  // Lowers the code's use count (never below 0).
  void DeregistrateResult(int code);
  bool SymbolOf(int code, TSymbol*& symbol) const;
  // The code's unit becomes the unit of a calculated result.
  void SetUnit(int code, const nerida::TAResult* result);

  std::size_t Count() const { return symbols_.size(); }
  TSymbol* operator[](std::size_t i) const { return symbols_[i]; }
  void Add(TSymbol* symbol);
  // Empties the table; `destroy` deletes the symbols, else the caller
  // keeps them.
  void Flush(bool destroy);

  class Streamer : public pstream::Streamer<TSymbolTable> {
   public:
    using pstream::Streamer<TSymbolTable>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  TSymbol* Find(int code) const;

  std::vector<TSymbol*> symbols_;
  const TUnitTable* units_ = nullptr;
};

void writeRef(pstream::opstream& os, const TSymbolTable& table);
void readRef(pstream::ipstream& is, TSymbolTable& table);

}  // namespace corvane::mensa
