#include "platform/outside/nerida/results.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/outside/nerida/numbers.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::nerida {

namespace {

template <class T>
std::string Formatted(const char* format, T value) {
  char buffer[128];
  const int n = std::snprintf(buffer, sizeof buffer, format, value);
  return n < 0 ? std::string() : std::string(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

std::string Cut(std::string text, int width) {
  if (width > 0 && text.size() > static_cast<std::size_t>(width)) text.resize(static_cast<std::size_t>(width));
  return text;
}

template <class T>
const T* Same(const TAResult& self, const TAResult& other) {
  if (other.Type() != self.Type() || other.Code() != self.Code() || other.Index() != self.Index()) return nullptr;
  return static_cast<const T*>(&other);
}

}  // namespace

TAResult::TAResult(int code, int index) : code_(code), index_(index) {
  if (const auto row = FindResultCode(code)) name_ = row->description;
}

std::string_view TAResult::Unit() const {
  const auto row = FindResultCode(code_);
  return row ? row->unit : std::string_view();
}

TAResult* TAResult::Get(int code, int index) { return code == code_ && index == index_ ? this : nullptr; }

bool TAResult::Equals(const TAResult& other) const {
  return Type() == other.Type() && code_ == other.code_ && index_ == other.index_;
}


bool TFloatResult::read(std::string_view text) {
  const auto v = ParseReal(text);
  if (!v || *v > 3.4028234663852886e38 || *v < -3.4028234663852886e38) return false;
  value_ = static_cast<float>(*v);
  return true;
}

std::string TFloatResult::String(const char* format, int width) const {
  if (!IsGiven(value_)) return kNotGivenText;
  return Cut(Formatted(format ? format : "%g", static_cast<double>(value_)), width);
}



bool TIntResult::read(std::string_view text) {
  const auto v = ParseInteger(text);
  if (!v) return false;
  value_ = *v;
  return true;
}

std::string TIntResult::String(const char* format, int width) const {
  if (!IsGiven(value_)) return kNotGivenText;
  return Cut(Formatted(format ? format : "%d", value_), width);
}



bool TCharResult::read(std::string_view text) {
  value_ = std::string(Trimmed(text));
  return true;
}

std::string TCharResult::String(const char* format, int width) const {
  return Cut(format ? Formatted(format, value_.c_str()) : value_, width);
}


TAResultCombination::TAResultCombination(int code, int index) : TAResult(code, index) {}

std::string TAResultCombination::String(const char*, int width) const { return Cut(Name(), width); }

TAResult* TAResultCombination::Get(int code, int index) {
  for (const auto& entry : entries_)
    if (entry->Code() == code && entry->Index() == index) return entry.get();
  return nullptr;
}

bool TAResultCombination::Equals(const TAResult& other) const {
  const auto* o = Same<TAResultCombination>(*this, other);
  if (!o || o->entries_.size() != entries_.size()) return false;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (!(*entries_[i] == *o->entries_[i])) return false;
  return true;
}

TAResult& TAResultCombination::Add(std::unique_ptr<TAResult> result) {
  entries_.push_back(std::move(result));
  return *entries_.back();
}

TFloatResult& TAResultCombination::AddFloat(int code, int index, float value) {
  return static_cast<TFloatResult&>(Add(std::make_unique<TFloatResult>(code, index, value)));
}

TIntResult& TAResultCombination::AddInt(int code, int index, std::int32_t value) {
  return static_cast<TIntResult&>(Add(std::make_unique<TIntResult>(code, index, value)));
}

TCharResult& TAResultCombination::AddText(int code, int index, std::string value) {
  return static_cast<TCharResult&>(Add(std::make_unique<TCharResult>(code, index, std::move(value))));
}

const float* TAResultCombination::FloatOf(int code, int index) const {
  const TAResult* r = Get(code, index);
  return r && r->Type() == kFloatResult ? static_cast<const float*>(r->Value()) : nullptr;
}

const std::int32_t* TAResultCombination::IntOf(int code, int index) const {
  const TAResult* r = Get(code, index);
  return r && r->Type() == kIntResult ? static_cast<const std::int32_t*>(r->Value()) : nullptr;
}

std::vector<int> TAResultCombination::IntsOf(int code) const {
  std::vector<int> numbers;
  for (int i = 0; const std::int32_t* number = IntOf(code, i); ++i) numbers.push_back(*number);
  return numbers;
}

const std::string* TAResultCombination::TextOf(int code, int index) const {
  const TAResult* r = Get(code, index);
  return r && r->Type() == kCharResult ? static_cast<const std::string*>(r->Value()) : nullptr;
}

TResultIterator::TResultIterator(const TAResultCombination& combination, int start)
    : combination_(combination), position_(start > 0 ? static_cast<std::size_t>(start) : 0) {}

TPipeResult::TPipeResult() : TAResultCombination(lookup::kPipe, 0) {
  for (int c = code::kFirstPipeValue; c <= code::kLastPipeValue; ++c)
    for (int end : {0, 1}) AddFloat(c, end, kNotGiven);
}

TPipeResult::TPipeResult(int number) : TAResultCombination(lookup::kPipe, number) {
  SetName("Pipe " + std::to_string(number));
}

TApparatusResult::TApparatusResult(int number, std::string name, int type)
    : TAResultCombination(lookup::kApparatus, number) {
  SetName(name);
  AddInt(code::kNumber, 0, number);
  AddText(code::kApparatusName, 0, std::move(name));
  AddInt(code::kApparatusType, 0, type);
}

int TApparatusResult::ApparatusType() const {
  const std::int32_t* type = IntOf(code::kApparatusType, 0);
  return type ? *type : 0;
}

TGeneratorResults::TGeneratorResults(int number) : TAResultCombination(lookup::kGenerator, number) {
  SetName("Generator " + std::to_string(number));
  AddInt(code::kNumber, 0, number);
}

TGasTurbineResult::TGasTurbineResult(std::string name, int type, int number)
    : TApparatusResult(number, std::move(name), type) {
  for (int c : {321, 322, 402, 403, 404, 405, 406, 408, 428, 469, 471, 484, 491}) AddFloat(c, 0, kNotGiven);
  for (int c : {492, 493, 494}) AddText(c, 0, "");
}

}  // namespace corvane::nerida
