// Result objects of a calculation: single values (a 4-byte float, a 32-bit
// integer or a text) under a result code and an index, and combinations of
// them (a pipe, an apparatus, a generator, a composition, a fluid record,
// the whole calculation). A combination answers `Get` (code, index) with
// its first entry of that code and index; a single result answers with
// itself when the code and index are its own. Every result carries the
// description of its code as its name, and the unit of its code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::nerida {

// The number `Type` answers, by kind.
enum ResultType : int {
  kFloatResult = 1,
  kIntResult = 2,
  kCharResult = 3,
  kCombinationResult = 10,
  kPipeResultType = 11,
  kApparatusResultType = 12,
  kHeatExResultType = 13,
  kGeneratorResultType = 14,
  kCalculationResultsType = 20,
};

class TAResult {
 public:
  TAResult(int code, int index);
  virtual ~TAResult() = default;
  TAResult(const TAResult&) = delete;
  TAResult& operator=(const TAResult&) = delete;

  // Reads the value from its text; false, and the value unchanged, when
  // the text is no value of the kind (asterisks, "NaN", garbage).
  virtual bool read(std::string_view text) = 0;
  // The value as text: by the printf format when one is given (for the
  // value's own type), else in the kind's plain form; a number that is not
  // given (the marker) shows as "-". `width` > 0 cuts the text to at most
  // that many characters.
  virtual std::string String(const char* format = nullptr, int width = 0) const = 0;
  // The value itself: float*, std::int32_t* or std::string* by kind; none
  // for a combination. Kinds write computed values through it.
  virtual void* Value() = 0;
  const void* Value() const { return const_cast<TAResult*>(this)->Value(); }
  virtual TAResult* Get(int code, int index);
  const TAResult* Get(int code, int index) const { return const_cast<TAResult*>(this)->Get(code, index); }
  virtual int Type() const = 0;
  // Same kind, code, index and value.
  bool operator==(const TAResult& other) const { return Equals(other); }
  virtual bool Equals(const TAResult& other) const;
  virtual const char* ClassName() const = 0;

  int Code() const { return code_; }
  int Index() const { return index_; }
  // A result read under the engine's number takes the plant's.
  void SetIndex(int index) { index_ = index; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string_view Unit() const;
  // The number of the compound apparatus whose part the result's pipe or
  // apparatus is, 0 for one directly on the scheme; the document sets it.
  int OwnerCompound() const { return owner_compound_; }
  void SetOwnerCompound(int number) { owner_compound_ = number; }
  // What the user sees of a plant: a compound apparatus is one machine to
  // him, so the results of its parts and internal pipes (the engine's
  // means of calculating it) appear in no table, diagram or choice; the
  // compound's own result stands for them. Every display that walks the
  // results asks this one question.
  bool ShownToUser() const { return owner_compound_ == 0; }

 private:
  int code_, index_;
  int owner_compound_ = 0;
  std::string name_;
};

// A single value of type T under a code and an index; the kinds below say
// how it reads and prints.
template <class T, ResultType Kind>
class TValueResult : public TAResult {
 public:
  TValueResult(int code, int index, T value) : TAResult(code, index), value_(std::move(value)) {}
  void* Value() override { return &value_; }
  int Type() const override { return Kind; }
  bool Equals(const TAResult& other) const override {
    return TAResult::Equals(other) && static_cast<const TValueResult&>(other).value_ == value_;
  }
  const T& value() const { return value_; }
  void Set(T value) { value_ = std::move(value); }

 protected:
  T value_;
};

class TFloatResult : public TValueResult<float, kFloatResult> {
 public:
  using TValueResult::TValueResult;
  bool read(std::string_view text) override;
  std::string String(const char* format = nullptr, int width = 0) const override;
  const char* ClassName() const override { return "TFloatResult"; }
};

class TIntResult : public TValueResult<std::int32_t, kIntResult> {
 public:
  using TValueResult::TValueResult;
  bool read(std::string_view text) override;
  std::string String(const char* format = nullptr, int width = 0) const override;
  const char* ClassName() const override { return "TIntResult"; }
};

class TCharResult : public TValueResult<std::string, kCharResult> {
 public:
  using TValueResult::TValueResult;
  bool read(std::string_view text) override;
  std::string String(const char* format = nullptr, int width = 0) const override;
  const char* ClassName() const override { return "TCharResult"; }
};

// An ordered set of results that owns them.
class TAResultCombination : public TAResult {
 public:
  TAResultCombination(int code, int index);
  bool read(std::string_view) override { return false; }
  std::string String(const char* format = nullptr, int width = 0) const override;
  void* Value() override { return nullptr; }
  TAResult* Get(int code, int index) override;
  using TAResult::Get;
  int Type() const override { return kCombinationResult; }
  bool Equals(const TAResult& other) const override;
  const char* ClassName() const override { return "TAResultCombination"; }

  TAResult& Add(std::unique_ptr<TAResult> result);
  TFloatResult& AddFloat(int code, int index, float value);
  TIntResult& AddInt(int code, int index, std::int32_t value);
  TCharResult& AddText(int code, int index, std::string value);
  std::size_t Count() const { return entries_.size(); }
  TAResult& At(std::size_t i) const { return *entries_[i]; }

  // The float value of an entry; none when absent or of another kind.
  const float* FloatOf(int code, int index) const;
  const std::int32_t* IntOf(int code, int index) const;
  // Every integer of the code from index 0 on, as a listing of the export
  // gives them (the heat consumers, the product sinks).
  std::vector<int> IntsOf(int code) const;
  const std::string* TextOf(int code, int index) const;

 protected:
  void Clear() { entries_.clear(); }

 private:
  std::vector<std::unique_ptr<TAResult>> entries_;
};

// Walks the entries of a combination in order.
class TResultIterator {
 public:
  TResultIterator(const TAResultCombination& combination, int start = 0);
  explicit operator bool() const { return position_ < combination_.Count(); }
  TResultIterator& operator++() {
    ++position_;
    return *this;
  }
  int CurrentId() const { return Current().Code(); }
  TAResult& Current() const { return combination_.At(position_); }

 private:
  const TAResultCombination& combination_;
  std::size_t position_;
};

// A pipe (lookup code 1, index its number). Built empty it answers every
// pipe value 300 to 313 at both ends with the not-given value, so that
// dialogs and unit tables find each code's name and unit.
class TPipeResult : public TAResultCombination {
 public:
  TPipeResult();
  explicit TPipeResult(int number);
  int Type() const override { return kPipeResultType; }
  const char* ClassName() const override { return "TPipeResult"; }
};

// An apparatus (lookup code 2, index its number).
class TApparatusResult : public TAResultCombination {
 public:
  TApparatusResult(int number, std::string name, int type);
  int Type() const override { return kApparatusResultType; }
  const char* ClassName() const override { return "TApparatusResult"; }
  // The type its entry 401 holds: a kind that relabels a result (the gas
  // turbine's row of the whole machine) changes what every table sorts by.
  int ApparatusType() const;
};

// A heat-exchanging apparatus: its heat is kept in MW, the rest as for any
// apparatus; its profile points are entries 420 and 421.
class THeatExResult : public TApparatusResult {
 public:
  using TApparatusResult::TApparatusResult;
  int Type() const override { return kHeatExResultType; }
  const char* ClassName() const override { return "THeatExResult"; }
};

// The results of a generator (lookup code 4, index its number made
// positive), from the drive train it closes.
class TGeneratorResults : public TAResultCombination {
 public:
  explicit TGeneratorResults(int number);
  int Type() const override { return kGeneratorResultType; }
  const char* ClassName() const override { return "TGeneratorResults"; }
};

// The combined result of a gas turbine, built by the document, not read:
// its codes are writable entries, not given until the turbine fills them.
class TGasTurbineResult : public TApparatusResult {
 public:
  TGasTurbineResult(std::string name, int type, int number);
  const char* ClassName() const override { return "TGasTurbineResult"; }
};

}  // namespace corvane::nerida
