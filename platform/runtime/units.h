// Numbered units connected to files by name, with sequential records.
//
// A unit's file is held in memory while it is connected (from its first
// read or write): reading walks
// through it record by record, writing appends records and goes straight
// to the file as well, so a run that dies leaves what it wrote. A unit set
// buffered instead (a run's bulk output, where a write per record cost
// more than the formatting) reaches its file in one write when it is
// closed, when any file is opened (it may be one a unit has written to)
// and when the table is flushed or ends, or in pieces of a megabyte, which
// it then no longer holds (a buffered unit is written, not read back). A
// file that holds an earlier run's text is written over from its start, its
// blocks kept, and cut after the unit's records when the unit is closed or
// another unit opens that file; a process that dies before leaves the old
// text after the new. Output
// records end in CR LF; input accepts LF and CR LF. Text is bytes.
// Unit 6 is connected to standard output from the start.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/edit_numbers.h"

namespace corvane::runtime {

enum class OpenStatus {
  Old,      // the file must exist
  Unknown,  // opened if it exists, created empty if not
};

enum class ReadStatus { Ok, EndOfFile };

inline constexpr int kStandardOutput = 6;

class UnitTable {
 public:
  UnitTable() = default;
  UnitTable(const UnitTable&) = delete;
  UnitTable& operator=(const UnitTable&) = delete;
  ~UnitTable();

  // Connects `unit` to the file `name`; an already connected unit is
  // closed first. Returns 0 on success, a nonzero status (errno) when the
  // file cannot be opened; it never ends the program.
  int open(int unit, std::string_view name, OpenStatus status);
  // Closing a unit that is not connected does nothing.
  void close(int unit);
  void close_all();
  // Writes every unit's records that its file does not hold yet.
  void flush_all();
  // From now until it is closed, `unit`'s records wait for a flush.
  void set_buffered(int unit);
  void rewind(int unit);
  bool is_open(int unit) const;

  // Writes one record; a unit that is not connected is connected to
  // "fort.<unit>" first, as the run-time library does. The number fields
  // edited since the last record of any unit that show no value (NaN, an
  // infinity, asterisks) are this record's: however the record was built
  // (a formatted or list-directed write, records of format_records or an
  // internal write put together), they count on its unit.
  void write_record(int unit, std::string_view record);
  // Writes whole records at once, each ending in CR LF, as that many
  // write_record calls would: one look-up and one append for a block of
  // a table's lines.
  void write_records(int unit, std::string_view records);
  // Every record written on `unit` from now on is shown to `observer`
  // as well (one observer a unit; nullptr ends it), so that a program can
  // act on what it writes in one place rather than at every write.
  using RecordObserver = void (*)(std::string_view record);
  void observe_records(int unit, RecordObserver observer);
  // The number fields without a value written on `unit` since the last
  // reset (closing the unit keeps them).
  NumberFaults number_faults(int unit) const;
  void reset_number_faults();
  // The bytes of the unit's file as the unit holds them, line ends and
  // all; empty when the unit is not connected.
  std::string_view content(int unit);
  // Reads the next record without its line end.
  ReadStatus read_record(int unit, std::string& record);
  // What a search over a unit's records needs without copying them: the
  // bytes the unit holds (connected and read in as a read would), where its
  // next record starts, and a number that changes whenever those bytes do
  // and is never the same for two contents of any unit of the process.
  struct Records {
    std::string_view content;
    std::size_t position;
    std::uint64_t edition;
  };
  Records records(int unit);
  // The next record read starts at `position`, the start of a record.
  void seek(int unit, std::size_t position);
  // Steps back over the record just read.
  void backspace(int unit);

 private:
  struct Unit {
    std::string name;
    std::string content;        // the whole file as it stands
    std::size_t position = 0;   // byte offset of the next record
    std::size_t previous = 0;   // offset of the record read or written last
    std::FILE* out = nullptr;   // open for appending once written to
    std::size_t flushed = 0;    // bytes of `content` that the file holds
    std::size_t written = 0;    // bytes put in the file since its start
    bool buffered = false;
    bool loaded = true;         // false: the file is not read in yet
    std::uint64_t edition = 0;  // renewed whenever `content` changes
  };
  Unit* find(int unit);
  Unit& connected(int unit);
  Unit& held(Unit& u);
  void prepare_write(Unit& u);
  void count_faults(int unit);
  // Appends whole records (the last of them starting `last` bytes in and
  // ending in `end`).
  void append(Unit& u, std::string_view records, std::size_t last, std::string_view end);
  // A buffered unit lets go of a megabyte written to its file.
  void release(Unit& u);
  void flush(Unit& u);
  bool cut(Unit& u);

  std::map<int, Unit> units_;
  // The unit found last (a node of units_ stays where it is until erased).
  Unit* last_ = nullptr;
  int last_number_ = 0;
  std::map<int, NumberFaults> faults_;
  std::map<int, RecordObserver> observers_;
  NumberFaults counted_;  // the fields edited up to the last record
};

// The record of `content` that starts at `position`, without its line end
// (LF or CR LF); `next` is where the record after it starts.
std::string_view record_at(std::string_view content, std::size_t position, std::size_t& next);

// The engine's one table of units.
UnitTable& units();

}  // namespace corvane::runtime
