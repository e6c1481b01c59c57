// The pipe marks (PIPMRK): what a pass routine leaves at a pipe for the
// routines after it, 0 for nothing (a flow it computed, 1 or 2). In the first
// main iteration every mark must read 0 when a pass routine starts, so they
// are cleared before each. A pass routine marks a few pipes of the plant;
// clearing every pipe for every routine made that clearing grow as the
// plant's size squared. The pipes marked since the last clearing are kept in
// a list beside the marks, and a clearing sets just those back to 0: every
// routine still finds every mark 0.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vorcalc {

// The pipes marked since the last clearing of `marks`. While `marks` is
// not the array a view clears (another run's storage, or none yet), or the
// list has grown to the array's size, any mark may be set and the next
// clearing clears them all.
struct PipeMarkLog {
  std::vector<std::int32_t> marked;  // pipe numbers, a pipe maybe more than once
  const std::int32_t* marks = nullptr;
  std::size_t size = 0;
};

// A view of the marks of pipes 1 to NLIN. Every view of one array shares
// its list, so a mark set through any of them is cleared by any; a view
// without a list clears every mark.
class PipeMarks {
 public:
  PipeMarks() = default;
  explicit PipeMarks(std::span<std::int32_t> marks, PipeMarkLog* log = nullptr) : marks_(marks), log_(log) {}

  std::int32_t operator[](std::int32_t k) const { return marks_[index(k)]; }

  void set(std::int32_t k, std::int32_t mark) const {
    std::int32_t& m = marks_[index(k)];
    if (m == 0 && mark != 0 && listing()) {
      if (log_->marked.size() < marks_.size())
        log_->marked.push_back(k);
      else
        log_->marks = nullptr;
    }
    m = mark;
  }

  // Every mark 0.
  void clear() const {
    if (listing()) {
      for (const std::int32_t k : log_->marked) marks_[index(k)] = 0;
    } else {
      std::ranges::fill(marks_, 0);
    }
    if (log_ != nullptr) {
      log_->marked.clear();
      log_->marks = marks_.data();
      log_->size = marks_.size();
    }
  }

  // The marks at or below `level` set to 0, the others kept (a clearing
  // sets no mark, so the list stays whole).
  void clear_up_to(std::int32_t level) const {
    for (std::int32_t& m : marks_)
      if (m <= level) m = 0;
  }

  std::span<const std::int32_t> all() const { return marks_; }

 private:
  static std::size_t index(std::int32_t k) { return static_cast<std::size_t>(k - 1); }
  bool listing() const { return log_ != nullptr && log_->marks == marks_.data() && log_->size == marks_.size(); }

  std::span<std::int32_t> marks_;
  PipeMarkLog* log_ = nullptr;
};

}  // namespace vorcalc
