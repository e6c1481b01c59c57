// Pipe helpers of the apparatus models: the pipes of one side of an
// apparatus, the gathering of pipe values for them, and the setting of a
// pipe value together with how well it is known. Positions are 1-based;
// matrices are stored by columns (see lists.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace vorcalc {

// A list of pipe positions, zeros when made. The few pipes an apparatus
// usually has are held in the list itself, so that the many lists the
// passes make and drop take nothing from the heap; a longer list is held
// there.
class PipeList {
 public:
  static constexpr std::size_t kHeld = 8;

  PipeList() = default;
  explicit PipeList(std::size_t n) : size_(n) {
    if (n > kHeld) longer_.assign(n, 0);
  }
  PipeList(std::initializer_list<std::int32_t> pipes) {
    for (std::int32_t k : pipes) push_back(k);
  }

  std::size_t size() const { return size_; }
  std::int32_t* data() { return size_ > kHeld ? longer_.data() : held_.data(); }
  const std::int32_t* data() const { return size_ > kHeld ? longer_.data() : held_.data(); }
  std::int32_t* begin() { return data(); }
  std::int32_t* end() { return data() + size_; }
  const std::int32_t* begin() const { return data(); }
  const std::int32_t* end() const { return data() + size_; }
  std::int32_t& operator[](std::size_t i) { return data()[i]; }
  std::int32_t operator[](std::size_t i) const { return data()[i]; }
  std::int32_t front() const { return data()[0]; }

  void push_back(std::int32_t k) {
    if (size_ < kHeld) {
      held_[size_] = k;
    } else {
      if (size_ == kHeld) longer_.assign(held_.begin(), held_.end());
      longer_.push_back(k);
    }
    ++size_;
  }

 private:
  std::array<std::int32_t, kHeld> held_{};
  std::vector<std::int32_t> longer_;
  std::size_t size_ = 0;
};

// The inlet and outlet pipes of one side of an apparatus, in pipe order,
// and how many of each there are. The lists have room for every pipe at
// the apparatus (two at least) and hold zeros past the counts, for the
// routines that fill them in place and those that read a side's first two
// entries; inlets() and outlets() are the pipes themselves.
struct SidePipes {
  PipeList in, out;
  std::int32_t nin = 0, nout = 0;

  std::span<const std::int32_t> inlets() const { return std::span(in).first(static_cast<std::size_t>(nin)); }
  std::span<const std::int32_t> outlets() const { return std::span(out).first(static_cast<std::size_t>(nout)); }
};

// Lists the inlet and outlet pipes of side `side` (1 or 2) of the
// apparatus at position a. PIPCON is NLIN x 4 (start, end, codes), marks
// NAPP x 2 (side-1 outlet and inlet pipe positions). More pipes than inl
// or outl can hold is a counted error; the lists then stop at their size.
void APPIPES(std::int32_t a, std::int32_t nlin, std::int32_t napp, std::int32_t side,
             std::span<std::int32_t> inl, std::span<std::int32_t> outl, std::int32_t& nin,
             std::int32_t& nout, std::span<const std::int32_t> pipcon,
             std::span<const std::int32_t> marks);

// The pipes at every apparatus, as starts or ends, from the start and end
// columns of a complete pipe table (NLIN x 4): once they are indexed,
// APPIPES for that same table visits an apparatus's own pipes rather than
// every pipe of the plant. The pipe reader indexes the run's table when it
// has read it; new storage for the tables drops the index.
void index_apparatus_pipes(std::span<const std::int32_t> pipcon, std::int32_t nlin, std::int32_t napp);
void drop_apparatus_pipes();

// The pipes that start or end at the apparatus at position a (1..napp), in
// pipe order: from the index where the table is indexed, else by a search
// of every pipe.
std::vector<std::int32_t> pipes_of_apparatus(std::int32_t a, std::int32_t nlin, std::int32_t napp,
                                             std::span<const std::int32_t> pipcon);

// Room enough for the pipes at the apparatus at position a: their count
// where the table is indexed, else every pipe.
std::size_t pipes_at(std::int32_t a, std::int32_t nlin, std::int32_t napp, std::span<const std::int32_t> pipcon);

// The pipes of side `side` (1 or 2) of the apparatus at `pos`. From the
// indexed table an apparatus's sides are listed once and kept for as long
// as its side-1 marks stay what they were listed for.
SidePipes side_pipes(std::int32_t pos, std::int32_t side, std::int32_t NAPP, std::int32_t NLIN,
                     std::span<const std::int32_t> PIPCON, std::span<const std::int32_t> APSID1);

// vin(i) = values(inl(i)), vout(i) = values(outl(i)).
void PIPGATH(std::span<const std::int32_t> inl, std::int32_t nin, std::span<const std::int32_t> outl,
             std::int32_t nout, std::span<const double> values, std::span<double> vin,
             std::span<double> vout);

// values(k,col) = v and levels(k,col) = level when level >= levels(k,col).
void SETKNOWN(std::int32_t ld, std::int32_t k, std::int32_t col, double v, std::int32_t level,
              std::span<std::int32_t> levels, std::span<double> values);

}  // namespace vorcalc
