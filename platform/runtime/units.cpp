#include "platform/runtime/units.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace corvane::runtime {

namespace {

// A buffered unit writes its records in pieces of about this size.
constexpr std::size_t kBufferedChunk = std::size_t{1} << 20;

// A unit holds its file's text and hands it to the system in one call a
// read or a write: a buffer of the stream's own would only be one more
// copy, in memory taken for each file.
std::FILE* unbuffered(std::FILE* f) {
  if (f != nullptr) std::setvbuf(f, nullptr, _IONBF, 0);
  return f;
}

// At once into room of the file's size: grown block by block, a species
// file's text would be copied as often as its room doubles, each copy in
// memory the process had not touched before. A file that has grown since,
// or whose size is not told (a pipe), is read on in blocks.
bool read_whole_file(const std::string& name, std::string& content) {
  std::FILE* in = unbuffered(std::fopen(name.c_str(), "rb"));
  if (in == nullptr) return false;
  struct stat file {};
  const bool sized = fstat(fileno(in), &file) == 0 && file.st_size > 0;
  content.resize(sized ? static_cast<std::size_t>(file.st_size) : 0);
  content.resize(std::fread(content.data(), 1, content.size(), in));
  char block[1 << 14];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, in)) > 0;) content.append(block, n);
  std::fclose(in);
  return true;
}

// For writing from the file's start over what it holds: an earlier run's
// listing of a hundred megabytes cut to nothing at the first write and
// grown again costs the file system the freeing of all its blocks and the
// taking of as many; written over, its blocks are kept, and the file is
// cut to what the unit wrote when the unit is closed.
std::FILE* open_over(const std::string& name) {
  if (std::FILE* f = std::fopen(name.c_str(), "r+b")) return unbuffered(f);
  return unbuffered(std::fopen(name.c_str(), "wb"));
}

// A number no content of any unit had before: a search that keeps what it
// found in a unit's records knows them to be the same by it.
std::uint64_t new_edition() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

UnitTable::~UnitTable() { close_all(); }

UnitTable::Unit* UnitTable::find(int unit) {
  // Records come in runs on one unit: the unit found last is asked first.
  if (last_ != nullptr && last_number_ == unit) return last_;
  auto it = units_.find(unit);
  if (it == units_.end()) return nullptr;
  last_number_ = unit;
  last_ = &it->second;
  return last_;
}

bool UnitTable::is_open(int unit) const {
  return unit == kStandardOutput || units_.count(unit) != 0;
}

int UnitTable::open(int unit, std::string_view name, OpenStatus status) {
  close(unit);
  Unit u;
  u.name = std::string(name);
  u.edition = new_edition();
  // The file may be one that another unit has written to: it is to hold
  // just what that unit wrote.
  flush_all();
  for (auto& [number, writing] : units_)
    if (writing.name == u.name) cut(writing);
  if (std::FILE* f = std::fopen(u.name.c_str(), "rb")) {
    // An existing file is read when the unit first reads it: an output
    // file of an earlier run is written over from its start, and holding
    // it (a listing may be a hundred megabytes) would only cost; an input
    // file a run never reads (the species file of a plant without gas
    // mixtures) is not read at all.
    std::fclose(f);
    u.loaded = false;
  } else if (status == OpenStatus::Old) {
    return errno != 0 ? errno : ENOENT;
  } else {
    std::FILE* f = std::fopen(u.name.c_str(), "wb");
    if (f == nullptr) return errno != 0 ? errno : EACCES;
    std::fclose(f);
  }
  units_.emplace(unit, std::move(u));
  return 0;
}

UnitTable::Unit& UnitTable::held(Unit& u) {
  if (!u.loaded) {
    u.loaded = true;
    if (!read_whole_file(u.name, u.content)) u.content.clear();
    u.edition = new_edition();
  }
  return u;
}

void UnitTable::close(int unit) {
  Unit* u = find(unit);
  if (u == nullptr) return;
  flush(*u);
  cut(*u);
  if (u->out != nullptr) std::fclose(u->out);
  units_.erase(unit);
  if (last_number_ == unit) last_ = nullptr;
}

// The records written since the last flush, in one write: the unit's
// content holds them already.
void UnitTable::flush(Unit& u) {
  if (u.out == nullptr || u.flushed == u.content.size()) return;
  u.written += std::fwrite(u.content.data() + u.flushed, 1, u.content.size() - u.flushed, u.out);
  std::fflush(u.out);
  u.flushed = u.content.size();
}

// Cuts off what the file of a writing unit holds after the unit's records:
// an earlier run's text. False where the file cannot be cut.
bool UnitTable::cut(Unit& u) {
  if (u.out == nullptr) return true;
  std::fflush(u.out);
  const int fd = fileno(u.out);
  struct stat file {};
  if (fstat(fd, &file) != 0) return false;
  return static_cast<std::size_t>(file.st_size) <= u.written || ftruncate(fd, static_cast<off_t>(u.written)) == 0;
}

void UnitTable::flush_all() {
  for (auto& [number, u] : units_) flush(u);
}

void UnitTable::close_all() {
  while (!units_.empty()) close(units_.begin()->first);
  std::fflush(stdout);
}

void UnitTable::rewind(int unit) {
  if (Unit* u = find(unit)) u->position = u->previous = 0;
}

UnitTable::Unit& UnitTable::connected(int unit) {
  if (Unit* u = find(unit)) return *u;
  open(unit, "fort." + std::to_string(unit), OpenStatus::Unknown);
  return units_[unit];
}

// A sequential write ends the file after the new record: writing in the
// middle (after a rewind) drops what followed.
void UnitTable::prepare_write(Unit& u) {
  if (u.out != nullptr && u.position == u.content.size()) return;
  // Nothing read yet: the file is written over from its start.
  u.loaded = true;
  if (u.out != nullptr) std::fclose(u.out);
  u.content.resize(u.position);
  u.out = open_over(u.name);
  u.flushed = u.written = 0;
}

void UnitTable::count_faults(int unit) {
  const NumberFaults edited = number_faults_edited();
  if (const NumberFaults f = edited - counted_; f != NumberFaults{}) faults_[unit] += f;
  counted_ = edited;
}

void UnitTable::append(Unit& u, std::string_view records, std::size_t last, std::string_view end) {
  prepare_write(u);
  u.previous = u.position + last;
  u.content.append(records).append(end);
  u.edition = new_edition();
  u.position = u.content.size();
  if (!u.buffered) flush(u);
}

void UnitTable::release(Unit& u) {
  if (u.buffered && u.content.size() >= kBufferedChunk) {
    // What the file holds need not stay in memory: a large listing would
    // otherwise be held whole, and grown by copying, until it is closed.
    flush(u);
    u.content.clear();
    u.edition = new_edition();
    u.position = u.previous = u.flushed = 0;
  }
}

void UnitTable::write_record(int unit, std::string_view record) {
  count_faults(unit);
  // The observer comes last, when the record stands where it belongs: the
  // record handed in may live in the buffer of a WRITE statement, which
  // the observer is free to use for writes of its own.
  const auto observer = observers_.find(unit);
  if (unit == kStandardOutput && find(unit) == nullptr) {
    std::fwrite(record.data(), 1, record.size(), stdout);
    std::fputc('\n', stdout);
    if (observer != observers_.end()) observer->second(record);
    return;
  }
  Unit& u = connected(unit);
  append(u, record, 0, "\r\n");
  if (observer != observers_.end())
    observer->second(std::string_view(u.content).substr(u.previous, u.position - u.previous - 2));
  release(u);
}

void UnitTable::write_records(int unit, std::string_view records) {
  if (records.empty()) return;
  if (observers_.count(unit) != 0 || (unit == kStandardOutput && find(unit) == nullptr)) {
    for (std::size_t at = 0; at < records.size();) {
      const std::size_t end = std::min(records.find("\r\n", at), records.size());
      write_record(unit, records.substr(at, end - at));
      at = end + 2;
    }
    return;
  }
  count_faults(unit);
  const std::size_t before = records.size() >= 3 ? records.rfind("\r\n", records.size() - 3) : std::string_view::npos;
  Unit& u = connected(unit);
  append(u, records, before == std::string_view::npos ? 0 : before + 2, {});
  release(u);
}

void UnitTable::observe_records(int unit, RecordObserver observer) {
  if (observer == nullptr) {
    observers_.erase(unit);
  } else {
    observers_[unit] = observer;
  }
}

void UnitTable::set_buffered(int unit) {
  Unit* u = find(unit);
  if (u == nullptr) return;
  u->buffered = true;
  // Room for all a buffered unit holds before it lets go of it, taken at
  // once: grown by doubling, its records would be copied into new memory
  // at every step. Room this large is mapped apart from the heap, and a
  // page of it is given to the process only when written.
  u->content.reserve(kBufferedChunk);
}

std::string_view record_at(std::string_view content, std::size_t position, std::size_t& next) {
  std::size_t end = content.find('\n', position);
  next = end == std::string_view::npos ? content.size() : end + 1;
  if (end == std::string_view::npos) end = content.size();
  if (end > position && content[end - 1] == '\r') --end;
  return content.substr(position, end - position);
}

ReadStatus UnitTable::read_record(int unit, std::string& record) {
  Unit& u = held(connected(unit));
  if (u.position >= u.content.size()) return ReadStatus::EndOfFile;
  std::size_t next = 0;
  record.assign(record_at(u.content, u.position, next));
  u.previous = u.position;
  u.position = next;
  return ReadStatus::Ok;
}

UnitTable::Records UnitTable::records(int unit) {
  const Unit& u = held(connected(unit));
  return {u.content, u.position, u.edition};
}

void UnitTable::seek(int unit, std::size_t position) { connected(unit).position = position; }

std::string_view UnitTable::content(int unit) {
  Unit* u = find(unit);
  return u == nullptr ? std::string_view() : std::string_view(held(*u).content);
}

void UnitTable::backspace(int unit) {
  if (Unit* u = find(unit)) u->position = u->previous;
}

NumberFaults UnitTable::number_faults(int unit) const {
  const auto it = faults_.find(unit);
  return it == faults_.end() ? NumberFaults{} : it->second;
}

void UnitTable::reset_number_faults() {
  faults_.clear();
  counted_ = number_faults_edited();
}

UnitTable& units() {
  static UnitTable table;
  return table;
}

}  // namespace corvane::runtime
