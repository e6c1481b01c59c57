// Damaged plant files: the bundled examples' ".cir" files changed as a
// user's damaged copies would be (bits flipped, bytes and words
// overwritten, values set to NaN or to huge numbers, records spliced, class
// names swapped, pipe ends and apparatus types changed, pipes numbered 0,
// with the other sign, twice or afresh, a server mixture's mole percentage
// set outside 0 to 100 or away from the whole, the file cut short or
// shifted), each read as the program reads a plant file. Every variant
// is refused with a reason, or opens with what the original holds, but for
// the values its mutation changed; an apparatus that opens marked with a
// compatibility problem (the user is asked to check it) may differ in its
// lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "frontend/apparatus/module.h"
#include "frontend/document/energy_system.h"
#include "frontend/document/release.h"
#include "frontend/media/server_media.h"
#include "platform/outside/misc/geometry.h"
#include "frontend/pipe/pipe.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"

namespace corvane::document::plant_file_fuzz_test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// ---- Reading a plant file as the program does --------------------------------

struct TOpened {
  std::unique_ptr<TEnergySystem> Plant;  // none when refused
  std::string Reason;
};

// The frame of a plant file: the release, the descendant count (files
// above release 3.201), the plant; files below release 3.199 end in an
// old trailer.
TOpened Open(const Bytes& bytes) {
  pstream::imemstream is(bytes);
  const float release = is.readFloat();
  if (release > CountedRelease) is.readWord32();
  if (is.good() && release - ProgramRelease > NewerTolerance) return {nullptr, "a file of a newer release"};
  TEnergySystem* plant = nullptr;
  pstream::readOwnedPtr(is, plant);
  std::unique_ptr<TEnergySystem> owned(plant);
  if (release < TrailerRelease) {
    TCanvasStatus status;
    pstream::readRef(is, status);
    is.readWord32();
    for (int i = 0; i < 5; ++i) is.readWord();
  }
  if (!is.good()) return {nullptr, is.reason()};
  if (!owned) return {nullptr, "the file holds no plant"};
  return {std::move(owned), ""};
}

// ---- What a plant holds, field by field ---------------------------------------

// How a field lies in the file: a 32-bit integer, a right angle stored as
// one, a double, or a text (its length word and its bytes).
enum class TForm { Int32, Angle, Double, Text };

struct TField {
  std::string Key;
  TForm Form;
  std::string Value;
  int Owner;  // the scheme child it belongs to
  bool InList;  // a value of an apparatus's lists
};

std::string Bits(double v) { return std::to_string(std::bit_cast<std::uint64_t>(v)); }

std::string ClassOf(const pstream::TStreamableBase& object) {
  const pstream::ClassEntry* entry = pstream::findClass(typeid(object));
  return entry ? entry->name : "?";
}

struct TContents {
  std::vector<TField> Fields;
  std::set<int> Marked;  // scheme children opened with a compatibility problem
};

TContents ContentsOf(const TEnergySystem& plant) {
  TContents c;
  int owner = 0;
  const auto add = [&](const std::string& key, TForm form, const std::string& value, bool inList = false) {
    c.Fields.push_back({std::to_string(owner) + " " + key, form, value, owner, inList});
  };
  for (ovista::TCirraDoc* child : plant.Scheme()->Children()) {
    if (auto* a = dynamic_cast<apparatus::TApparatus*>(child)) {
      add("class", TForm::Text, ClassOf(*a));
      add("number", TForm::Int32, std::to_string(a->GetNumber()));
      add("x", TForm::Int32, std::to_string(a->GetRefPoint().x));
      add("y", TForm::Int32, std::to_string(a->GetRefPoint().y));
      add("type", TForm::Int32, std::to_string(a->GetType()));
      add("name", TForm::Text, a->GetName());
      add("angle", TForm::Angle, std::to_string(static_cast<int>(a->GetAngle())));
      if (a->HasSubtypes()) add("subtype", TForm::Int32, std::to_string(a->GetSubtype()));
      int list = 0;
      for (const apparatus::TSlotList* entries : {&a->NormalSlots, &a->GeometrySlots, &a->OffDesignSlots}) {
        for (std::size_t i = 0; i < entries->size(); ++i) {
          const apparatus::TProperty& p = (*entries)[i];
          const std::string slot = "list " + std::to_string(list) + " slot " + std::to_string(i);
          add(slot + " keyword", TForm::Text, p.GetName(), true);
          add(slot + " value", TForm::Double, Bits(p.GetValue()), true);
          add(slot + " quantity", TForm::Int32, std::to_string(p.GetQuantity()), true);
        }
        ++list;
      }
      if (a->CompatibilityProblem || !a->StoredValueProblems.empty()) c.Marked.insert(owner);
    } else if (auto* p = dynamic_cast<pipe::TPipe*>(child)) {
      add("class", TForm::Text, ClassOf(*p));
      add("number", TForm::Int32, std::to_string(p->GetNumber()));
      add("type", TForm::Int32, std::to_string(p->GetType()));
      add("entrance code", TForm::Int32, std::to_string(p->GetEntranceCode()));
      add("exit code", TForm::Int32, std::to_string(p->GetExitCode()));
      add("entrance", TForm::Int32, std::to_string(p->GetAppAtEntranceNr()));
      add("exit", TForm::Int32, std::to_string(p->GetAppAtExitNr()));
      // The ends as linked: an end that names an apparatus finds it.
      add("entrance linked", TForm::Int32, std::to_string(p->GetAppAtEntrance() ? p->GetAppAtEntranceNr() : 0));
      add("exit linked", TForm::Int32, std::to_string(p->GetAppAtExit() ? p->GetAppAtExitNr() : 0));
      for (std::size_t i = 0; i < p->Points().size(); ++i) {
        add("point " + std::to_string(i) + " x", TForm::Int32, std::to_string(p->Points()[i].x));
        add("point " + std::to_string(i) + " y", TForm::Int32, std::to_string(p->Points()[i].y));
      }
      add("medium", TForm::Text, p->GetMedium() ? ClassOf(*p->GetMedium()) : "none");
      int list = 0;
      for (const apparatus::TSlotList* entries : {&p->ExtraConditions, &p->OffDesign}) {
        for (std::size_t i = 0; i < entries->size(); ++i) {
          const std::string slot = "list " + std::to_string(list) + " slot " + std::to_string(i);
          add(slot + " keyword", TForm::Text, (*entries)[i].GetName());
          add(slot + " value", TForm::Double, Bits((*entries)[i].GetValue()));
        }
        ++list;
      }
    } else {
      add("class", TForm::Text, ClassOf(*child));
    }
    ++owner;
  }
  return c;
}

// ---- Which differences a mutation explains ------------------------------------

// The field's value as the bytes at `at` hold it, if they can.
bool Decode(const Bytes& bytes, std::size_t at, TForm form, std::size_t& width, std::string& value) {
  const auto word = [&](std::size_t from) {
    std::uint32_t w = 0;
    std::memcpy(&w, bytes.data() + from, 4);
    return w;
  };
  switch (form) {
    case TForm::Int32:
    case TForm::Angle: {
      width = 4;
      if (at + 4 > bytes.size()) return false;
      const auto v = static_cast<std::int32_t>(word(at));
      value = std::to_string(form == TForm::Angle ? static_cast<int>(misc::TOrthoAngle(v)) : v);
      return true;
    }
    case TForm::Double: {
      width = 8;
      if (at + 8 > bytes.size()) return false;
      std::uint64_t bits = 0;
      std::memcpy(&bits, bytes.data() + at, 8);
      value = std::to_string(bits);
      return true;
    }
    case TForm::Text: {
      if (at + 4 > bytes.size()) return false;
      const std::uint32_t n = word(at);
      if (n > 64 || at + 4 + n > bytes.size()) return false;
      width = 4 + n;
      value.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                   bytes.begin() + static_cast<std::ptrdiff_t>(at + 4 + n));
      return true;
    }
  }
  return false;
}

// A field's change is the mutation's own when some place of the file that
// the mutation touched held the old value in the original and holds the
// new one in the variant (of the same length).
bool Explained(const Bytes& original, const Bytes& variant, const TField& was, const std::string& now) {
  if (original.size() != variant.size()) return false;
  std::vector<std::size_t> touched;
  for (std::size_t i = 0; i < original.size(); ++i)
    if (original[i] != variant[i]) touched.push_back(i);
  if (touched.empty()) return false;
  const std::size_t from = touched.front() > 80 ? touched.front() - 80 : 0;
  for (std::size_t at = from; at <= touched.back(); ++at) {
    std::size_t width = 0;
    std::string old, fresh;
    if (!Decode(original, at, was.Form, width, old) || old != was.Value) continue;
    if (!Decode(variant, at, was.Form, width, fresh) || fresh != now) continue;
    const auto first = std::lower_bound(touched.begin(), touched.end(), at);
    if (first != touched.end() && *first < at + width) return true;
  }
  return false;
}

// Empty when the variant's contents are the original's but for what its
// mutation explains; else the first difference that it does not.
std::string Unexplained(const Bytes& original, const TContents& before, const Bytes& variant,
                        const TContents& after) {
  if (before.Fields.size() != after.Fields.size()) return "the plant has other objects or lists";
  for (std::size_t i = 0; i < before.Fields.size(); ++i) {
    const TField& was = before.Fields[i];
    const TField& now = after.Fields[i];
    if (was.Key != now.Key) return "the plant has other objects: " + was.Key + " / " + now.Key;
    if (was.Value == now.Value) continue;
    if (was.InList && after.Marked.contains(was.Owner)) continue;
    if (!Explained(original, variant, was, now.Value)) return was.Key + ": " + was.Value + " became " + now.Value;
  }
  return {};
}

// ---- Where the original keeps what the targeted mutations change -----------

std::size_t FindBytes(const Bytes& bytes, const Bytes& pattern, std::size_t from = 0) {
  const auto at = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), pattern.begin(),
                              pattern.end());
  return at == bytes.end() ? std::string::npos : static_cast<std::size_t>(at - bytes.begin());
}

Bytes Words(std::initializer_list<std::int32_t> words) {
  Bytes b;
  for (const std::int32_t w : words) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(w) >> (8 * k)));
  }
  return b;
}

Bytes Text(const std::string& text) {
  Bytes b = Words({static_cast<std::int32_t>(text.size())});
  b.insert(b.end(), text.begin(), text.end());
  return b;
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct TPipeEnds {
  int Number;
  int Entrance, Exit;
  std::size_t At;  // the entrance word; the exit follows
  std::size_t NumberAt;
};

// The ten mole percentages of a server mixture a pipe carries.
struct TStoredPercents {
  int Pipe;
  std::size_t At;  // the first of ten doubles
};

struct TStoredType {
  int Number;
  int Type;
  std::size_t At;
};

struct TLayout {
  std::vector<std::size_t> Values;  // the value of every stored property
  std::vector<std::pair<std::size_t, std::string>> ClassNames;  // every class name's length word
  std::vector<TPipeEnds> Pipes;
  std::vector<TStoredPercents> Mixtures;
  std::vector<TStoredType> Types;
  std::vector<int> ApparatusNumbers;
};

TLayout LayoutOf(const Bytes& bytes, const TEnergySystem& plant) {
  TLayout layout;
  const Bytes property = Bytes{'['} + Text("TProperty");
  for (std::size_t at = FindBytes(bytes, property); at != std::string::npos; at = FindBytes(bytes, property, at + 1)) {
    const std::size_t name = at + property.size() + 4;
    std::uint32_t n = 0;
    std::memcpy(&n, bytes.data() + name, 4);
    layout.Values.push_back(name + 4 + n);
  }
  std::set<std::string> names;
  for (std::size_t at = 0; at + 5 < bytes.size(); ++at) {
    if (bytes[at] != '[') continue;
    std::uint32_t n = 0;
    std::memcpy(&n, bytes.data() + at + 1, 4);
    if (n < 2 || n > 40 || at + 5 + n > bytes.size() || bytes[at + 5] != 'T') continue;
    const std::string name(bytes.begin() + static_cast<std::ptrdiff_t>(at + 5),
                           bytes.begin() + static_cast<std::ptrdiff_t>(at + 5 + n));
    if (pstream::findClass(name)) layout.ClassNames.emplace_back(at + 1, name);
  }
  for (ovista::TCirraDoc* child : plant.Scheme()->Children()) {
    if (auto* p = dynamic_cast<pipe::TPipe*>(child)) {
      const Bytes fields = Words({p->GetType(), p->GetEntranceCode(), p->GetExitCode(), p->GetAppAtEntranceNr(),
                                  p->GetAppAtExitNr(), static_cast<std::int32_t>(p->Points().size())});
      const std::size_t at = FindBytes(bytes, fields);
      EXPECT_NE(at, std::string::npos) << "pipe " << p->GetNumber();
      EXPECT_EQ(FindBytes(bytes, fields, at + 1), std::string::npos) << "pipe " << p->GetNumber() << " is one of a kind";
      if (at != std::string::npos) {
        // The number lies in the diagram object's part before them: number,
        // tag, region, order and both colours.
        const std::size_t number = at - 36;
        EXPECT_EQ(FindBytes(bytes, Words({p->GetNumber()}), number), number) << "pipe " << p->GetNumber();
        layout.Pipes.push_back({p->GetNumber(), p->GetAppAtEntranceNr(), p->GetAppAtExitNr(), at + 12, number});
      }
      if (const auto* mixture = dynamic_cast<const media::TServerMixture*>(p->GetMedium())) {
        const Bytes record = Bytes{'['} + Text(ClassOf(*mixture));
        const std::size_t name = FindBytes(bytes, Text(mixture->FluidName()), FindBytes(bytes, record, at));
        EXPECT_NE(name, std::string::npos) << "pipe " << p->GetNumber();
        if (name != std::string::npos)
          layout.Mixtures.push_back({p->GetNumber(), name + 4 + mixture->FluidName().size()});
      }
    } else if (auto* a = dynamic_cast<apparatus::TApparatus*>(child)) {
      layout.ApparatusNumbers.push_back(a->GetNumber());
      Bytes fields = Words({a->GetType()});
      const Bytes name = Text(a->GetName());
      fields.insert(fields.end(), name.begin(), name.end());
      const Bytes angle = Words({static_cast<int>(a->GetAngle())});
      fields.insert(fields.end(), angle.begin(), angle.end());
      // Apparatus of one kind and name share these bytes; the first of each
      // is enough.
      const std::size_t at = FindBytes(bytes, fields);
      EXPECT_NE(at, std::string::npos) << "apparatus " << a->GetNumber();
      if (at != std::string::npos) layout.Types.push_back({a->GetNumber(), a->GetType(), at});
    }
  }
  return layout;
}

void PutWord(Bytes& bytes, std::size_t at, std::int32_t value) {
  const Bytes w = Words({value});
  std::copy(w.begin(), w.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

void PutDouble(Bytes& bytes, std::size_t at, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (int k = 0; k < 8; ++k) bytes[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(bits >> (8 * k));
}

// ---- The mutations ----------------------------------------------------------

// A variant and, where the mutation decides it, the reason the read must
// give (a part of it) or that it must open.
struct TVariant {
  std::string What;
  Bytes Data;
  bool MustRefuse = false;
  std::string Refusal;  // a part of the reason it must give
  bool MustOpen = false;
};

class TMutator {
 public:
  TMutator(const Bytes& original, const TLayout& layout) : Original(original), Layout(layout) {}

  TVariant Next(int round) {
    TVariant v;
    v.Data = Original;
    std::uniform_int_distribution<std::size_t> anywhere(0, Original.size() - 1);
    switch (round % 14) {
      case 0: {  // a bit flipped
        const std::size_t at = anywhere(Random);
        v.Data[at] ^= static_cast<std::uint8_t>(1u << (Random() % 8));
        v.What = "bit flipped at " + std::to_string(at);
        break;
      }
      case 1: {  // bytes overwritten in a few places
        const int n = 1 + static_cast<int>(Random() % 4);
        v.What = "bytes overwritten at";
        for (int i = 0; i < n; ++i) {
          const std::size_t at = anywhere(Random);
          v.Data[at] = static_cast<std::uint8_t>(Random());
          v.What += " " + std::to_string(at);
        }
        break;
      }
      case 2: {  // a word set to a telling value (counts, lengths, numbers)
        static constexpr std::int32_t kWords[] = {0, 1, -1, 2, 0x7FFFFFFF, std::numeric_limits<std::int32_t>::min(),
                                                  1 << 20, 0xFFFF, 255, 256};
        const std::size_t at = std::min(anywhere(Random), Original.size() - 4);
        PutWord(v.Data, at, kWords[Random() % std::size(kWords)]);
        v.What = "word set at " + std::to_string(at);
        break;
      }
      case 3: {  // a stored value set to NaN, an infinity, or a large or plain number
        const std::size_t at = Layout.Values[Random() % Layout.Values.size()];
        static constexpr double kInf = std::numeric_limits<double>::infinity();
        static constexpr double kFinite[] = {1e300, -1e300, std::numeric_limits<double>::max(), -8888.8, 0.0, 42.5};
        const int pick = static_cast<int>(Random() % 9);
        if (pick < 3) {
          const double bad[] = {std::numeric_limits<double>::quiet_NaN(), kInf, -kInf};
          PutDouble(v.Data, at, bad[pick]);
          v.MustRefuse = true;
          v.Refusal = pick == 0 ? "is not a number" : "is infinite";
        } else {
          PutDouble(v.Data, at, kFinite[pick - 3]);
          v.MustOpen = true;
        }
        v.What = "value set at " + std::to_string(at);
        break;
      }
      case 4: {  // a piece of the file copied over another place
        const std::size_t length = 1 + Random() % 64;
        const std::size_t from = Random() % (Original.size() - length);
        const std::size_t to = Random() % (Original.size() - length);
        std::copy_n(Original.begin() + static_cast<std::ptrdiff_t>(from), length,
                    v.Data.begin() + static_cast<std::ptrdiff_t>(to));
        v.What = "spliced " + std::to_string(length) + " bytes from " + std::to_string(from) + " to " +
                 std::to_string(to);
        break;
      }
      case 5: {  // a class name replaced by another one of the same length
        const auto& [at, name] = Layout.ClassNames[Random() % Layout.ClassNames.size()];
        std::vector<std::string> others;
        for (const auto& [where, other] : Layout.ClassNames)
          if (other.size() == name.size() && other != name) others.push_back(other);
        if (others.empty()) others.push_back(std::string(name.size() - 1, 'T') + "x");
        const std::string other = others[Random() % others.size()];
        std::copy(other.begin(), other.end(), v.Data.begin() + static_cast<std::ptrdiff_t>(at + 4));
        v.What = name + " at " + std::to_string(at) + " renamed " + other;
        break;
      }
      case 6: {  // the file cut short
        v.Data.resize(Random() % Original.size());
        v.What = "cut at " + std::to_string(v.Data.size());
        v.MustRefuse = true;
        break;
      }
      case 7: {  // bytes inserted or taken out
        const std::size_t at = anywhere(Random);
        const std::size_t n = 1 + Random() % 8;
        if (Random() % 2) {
          v.Data.insert(v.Data.begin() + static_cast<std::ptrdiff_t>(at), n, static_cast<std::uint8_t>(Random()));
          v.What = std::to_string(n) + " bytes inserted at " + std::to_string(at);
        } else {
          v.Data.erase(v.Data.begin() + static_cast<std::ptrdiff_t>(at),
                       v.Data.begin() + static_cast<std::ptrdiff_t>(std::min(at + n, v.Data.size())));
          v.What = std::to_string(n) + " bytes taken out at " + std::to_string(at);
        }
        break;
      }
      case 8: {  // a pipe's end set to no apparatus of the plant, to its other end, to none or to another
        const TPipeEnds& p = Layout.Pipes[Random() % Layout.Pipes.size()];
        const bool exit = Random() % 2;
        const int other = exit ? p.Entrance : p.Exit;
        const int pick = static_cast<int>(Random() % 4);
        const int number = pick == 0   ? 1 << 20
                           : pick == 1 ? other
                           : pick == 2 ? 0
                                       : Layout.ApparatusNumbers[Random() % Layout.ApparatusNumbers.size()];
        PutWord(v.Data, p.At + (exit ? 4 : 0), number);
        const std::string pipe = (p.Number < 0 ? "shaft " : "pipe ") + std::to_string(std::abs(p.Number));
        if (pick == 0) v.Refusal = pipe + " names apparatus 1048576, which the plant does not have";
        if (number != 0 && number == other) {
          v.Refusal = pipe + " runs from apparatus " + std::to_string(other) + " into itself";
        }
        v.MustRefuse = !v.Refusal.empty();
        v.MustOpen = !v.MustRefuse;
        v.What = pipe + (exit ? " exit" : " entrance") + " set to " + std::to_string(number);
        break;
      }
      case 12: {  // a pipe's number set to 0, to the other sign, to another's or to a free one
        const TPipeEnds& p = Layout.Pipes[Random() % Layout.Pipes.size()];
        const int sign = p.Number < 0 ? -1 : 1;
        const char* kind = sign < 0 ? "shaft" : "pipe";
        std::vector<int> others;
        for (const TPipeEnds& q : Layout.Pipes)
          if (q.Number != p.Number && (q.Number < 0) == (p.Number < 0)) others.push_back(q.Number);
        const int pick = static_cast<int>(Random() % 4);
        const int number = pick == 0                      ? 0
                           : pick == 1                    ? -p.Number
                           : pick == 2 && !others.empty() ? others[Random() % others.size()]
                                                          : sign * 77777;
        PutWord(v.Data, p.NumberAt, number);
        if (number == 0 || number == -p.Number) {
          v.Refusal =
              std::string("a ") + kind + " numbered " + std::to_string(number) + ", where " + kind + "s are numbered ";
        } else if (number != sign * 77777) {
          v.Refusal = std::string("two ") + kind + "s numbered " + std::to_string(number);
        }
        v.MustRefuse = !v.Refusal.empty();
        v.MustOpen = !v.MustRefuse;
        v.What = std::string(kind) + " " + std::to_string(p.Number) + " numbered " + std::to_string(number);
        break;
      }
      case 13: {  // a server mixture's mole percentage set out of 0 to 100, or to another in it
        if (Layout.Mixtures.empty()) return Next(round + 1);
        const TStoredPercents& m = Layout.Mixtures[Random() % Layout.Mixtures.size()];
        const std::size_t component = Random() % 10;
        static constexpr double kPercents[] = {-50, 0, 100.5, 1e6, 70};
        const double percent = kPercents[Random() % std::size(kPercents)];
        PutDouble(v.Data, m.At + 8 * component, percent);
        // Within range the sum over the mixture's components decides.
        v.Refusal = percent == 70 ? "add up to" : "outside 0 to 100";
        v.MustRefuse = percent != 70;
        v.What = "pipe " + std::to_string(m.Pipe) + ": mole percentage " + std::to_string(component) + " set to " +
                 std::to_string(percent);
        break;
      }
      case 10: {  // the slot index before a stored property set to another slot's (or past the list)
        const std::size_t at = Layout.Values[Random() % Layout.Values.size()];
        const std::size_t record = FindRecordBefore(at);
        PutWord(v.Data, record - 4, static_cast<std::int32_t>(Random() % 24));
        v.What = "index before " + std::to_string(record) + " set";
        break;
      }
      default: {  // an apparatus's type word set to another kind's
        const TStoredType& t = Layout.Types[Random() % Layout.Types.size()];
        static constexpr std::int32_t kTypes[] = {-2, 0, 1, 9, 18, 31, 12779526};
        std::int32_t type = kTypes[Random() % std::size(kTypes)];
        if (type == t.Type) type = t.Type + 1;
        PutWord(v.Data, t.At, type);
        v.MustRefuse = true;
        v.Refusal = "type " + std::to_string(type) + ", where its class has type " + std::to_string(t.Type);
        v.What = "apparatus " + std::to_string(t.Number) + " type set to " + std::to_string(type);
        break;
      }
    }
    return v;
  }

 private:
  // The start of the property record whose value lies at `value`.
  std::size_t FindRecordBefore(std::size_t value) const {
    std::size_t at = value;
    while (at > 4 && Original[at] != '[') --at;
    return at;
  }

  const Bytes& Original;
  const TLayout& Layout;
  std::mt19937 Random{20261214};
};

Bytes FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> BundledPlantFiles() {
  std::vector<fs::path> files;
  for (const fs::directory_entry& folder : fs::directory_iterator(EXAMPLES_DIR)) {
    if (!folder.is_directory()) continue;
    for (const fs::directory_entry& file : fs::directory_iterator(folder.path()))
      if (file.path().extension() == ".cir") files.push_back(file.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(DamagedPlantFiles, AreRefusedWithAReasonOrOpenWithOnlyTheMutatedValueChanged) {
  apparatus::GetApparatusModule();
  const std::vector<fs::path> files = BundledPlantFiles();
  ASSERT_NE(std::find(files.begin(), files.end(), fs::path(EXAMPLES_DIR) / "steam-plant" / "steam-plant.cir"),
            files.end());
  constexpr int kVariants = 2400;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const Bytes original = FileBytes(file);
    const TOpened sound = Open(original);
    ASSERT_NE(sound.Plant, nullptr) << sound.Reason;
    const TContents before = ContentsOf(*sound.Plant);
    EXPECT_TRUE(before.Marked.empty());
    const TLayout layout = LayoutOf(original, *sound.Plant);
    ASSERT_FALSE(layout.Values.empty());
    ASSERT_FALSE(layout.Pipes.empty());
    ASSERT_FALSE(layout.Types.empty());

    TMutator mutator(original, layout);
    int refused = 0;
    for (int round = 0; round < kVariants; ++round) {
      const TVariant v = mutator.Next(round);
      if (v.Data == original) continue;
      SCOPED_TRACE(v.What);
      const TOpened opened = Open(v.Data);
      if (!opened.Plant) {
        ++refused;
        EXPECT_FALSE(opened.Reason.empty());
        EXPECT_FALSE(v.MustOpen) << opened.Reason;
        EXPECT_NE(opened.Reason.find(v.Refusal), std::string::npos) << opened.Reason;
        continue;
      }
      EXPECT_FALSE(v.MustRefuse) << "opened";
      EXPECT_EQ(Unexplained(original, before, v.Data, ContentsOf(*opened.Plant)), "");
    }
    // Most damage is structural, and noticed.
    EXPECT_GT(refused, kVariants / 3);
  }
}

Bytes DoubleBytes(double value) {
  Bytes b(8);
  PutDouble(b, 0, value);
  return b;
}

// The shipped air compressor with one value of its pipe 1's air (N2 79 %,
// O2 21 %) changed, and the exergy example (Baehr's environment) with one
// of its environment's. What the engine would take or misread without
// naming the value (a percentage outside 0 to 100, a species it does not
// know, an impossible pressure or temperature) is refused on opening with
// the value named; a sum away from the whole, which the editors let a user
// keep, opens and is named among the plant's composition sums, for the
// warning that opening shows.
TEST(DamagedPlantFiles, CompositionsAndTheEnvironmentAreCheckedAsTheEngineWouldTakeThem) {
  apparatus::GetApparatusModule();
  const Bytes air = FileBytes(fs::path(EXAMPLES_DIR) / "air-compressor" / "air-compressor.cir");
  const Bytes exergy = FileBytes(fs::path(EXAMPLES_DIR) / "exergy" / "exergy.cir");
  const Bytes component = Text("TComponent") + Words({1});
  const std::size_t n2 = FindBytes(air, component + Text("N2"));
  ASSERT_NE(n2, std::string::npos);
  const std::size_t n2Percent = n2 + component.size() + Text("N2").size();

  // The environment's O2 and its pressure, temperature and heating-value
  // reference, which end its record.
  const TOpened sound = Open(exergy);
  ASSERT_NE(sound.Plant, nullptr) << sound.Reason;
  EXPECT_EQ(sound.Plant->CompositionSumFaults(), "");
  const generaldata::TEnvironment& environment = sound.Plant->Environment;
  const std::size_t env = FindBytes(exergy, Text("TEnvironment"));
  ASSERT_NE(env, std::string::npos);
  const std::size_t o2 = FindBytes(exergy, component + Text("O2"), env);
  ASSERT_NE(o2, std::string::npos);
  const std::size_t o2Name = o2 + component.size();
  const std::size_t o2Percent = o2Name + Text("O2").size();
  double o2Stored = 0;
  for (int i = 0; i < environment.Composition->GetCount(); ++i)
    if ((*environment.Composition)[i].GetName() == "O2") o2Stored = (*environment.Composition)[i].GetFraction();
  ASSERT_GT(o2Stored, 1);
  const std::size_t conditions =
      FindBytes(exergy,
                DoubleBytes(environment.Pressure) + DoubleBytes(environment.Temperature) +
                    Words({environment.HeatingValueReference}),
                o2);
  ASSERT_NE(conditions, std::string::npos);

  struct Case {
    const char* what;
    std::function<void(Bytes&)> change;
    const char* reason;  // empty: it opens
    const char* sums;    // what the opened plant names
    bool inEnvironment = true;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto n2At = [n2Percent](double v) { return [n2Percent, v](Bytes& b) { PutDouble(b, n2Percent, v); }; };
  const auto o2At = [o2Percent](double v) { return [o2Percent, v](Bytes& b) { PutDouble(b, o2Percent, v); }; };
  const auto pressure = [conditions](double v) { return [conditions, v](Bytes& b) { PutDouble(b, conditions, v); }; };
  const auto temperature = [conditions](double v) {
    return [conditions, v](Bytes& b) { PutDouble(b, conditions + 8, v); };
  };
  const Case cases[] = {
      {"N2 79", n2At(79), "", "", false},
      {"N2 79.005", n2At(79.005), "", "", false},
      {"N2 0", n2At(0), "", "pipe 1: Gas mixture: the mole percentages add up to 21, not 100", false},
      {"N2 78", n2At(78), "", "pipe 1: Gas mixture: the mole percentages add up to 99, not 100", false},
      {"N2 -79", n2At(-79), "pipe 1: Gas mixture: a mole percentage of -79, outside 0 to 100", "", false},
      {"environment O2 1 % short", o2At(o2Stored - 1), "",
       "Environment: the mole percentages add up to 99, not 100"},
      {"environment O2 -1", o2At(-1), "Environment: a mole percentage of -1, outside 0 to 100", ""},
      {"environment O2 1E300", o2At(1e300), "Environment: a mole percentage of 1e+300, outside 0 to 100", ""},
      {"environment O2 NaN", o2At(nan), "the fraction of O2 is not a number", ""},
      {"environment species XX", [o2Name](Bytes& b) {
         b[o2Name + 4] = 'X';
         b[o2Name + 5] = 'X';
       },
       "Environment: the species \"XX\" is not one the engine knows", ""},
      {"environment pressure NaN", pressure(nan), "the environment's pressure is not a number", ""},
      {"environment pressure 0", pressure(0), "Environment: a pressure of 0 bar, not above 0", ""},
      {"environment pressure -1", pressure(-1), "Environment: a pressure of -1 bar, not above 0", ""},
      {"environment pressure not given", pressure(generaldata::NotGiven), "", ""},
      {"environment pressure 10000", pressure(1e4), "", ""},
      {"environment pressure above 10000", pressure(10000.5),
       "Environment: a pressure of 10000.5 bar, above 10000 bar", ""},
      {"environment pressure 1E300", pressure(1e300), "Environment: a pressure of 1e+300 bar, above 10000 bar", ""},
      {"environment temperature -500", temperature(-500),
       "Environment: a temperature of -500 \u00b0C, not above absolute zero", ""},
      {"environment temperature a hair below absolute zero", temperature(-273.15000000000003),
       "Environment: a temperature of -273.15000000000003 \u00b0C, not above absolute zero", ""},
      {"environment temperature absolute zero", temperature(-273.15),
       "Environment: a temperature of -273.15 \u00b0C, not above absolute zero", ""},
      {"environment temperature a hair above absolute zero", temperature(std::nextafter(-273.15, 0.0)), "", ""},
      {"environment temperature 10000", temperature(1e4), "", ""},
      {"environment temperature 1E300", temperature(1e300),
       "Environment: a temperature of 1e+300 \u00b0C, above 10000 \u00b0C", ""},
      {"environment heating-value reference 3", [conditions](Bytes& b) { PutWord(b, conditions + 16, 3); },
       "Environment: a heating-value reference of 3, not 0, 1 or 2", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes changed = c.inEnvironment ? exergy : air;
    c.change(changed);
    const TOpened opened = Open(changed);
    EXPECT_EQ(opened.Plant != nullptr, *c.reason == 0);
    EXPECT_NE(opened.Reason.find(c.reason), std::string::npos) << opened.Reason;
    if (*c.reason == 0) {
      EXPECT_EQ(opened.Reason, "");
    }
    if (opened.Plant) {
      EXPECT_EQ(opened.Plant->CompositionSumFaults(), c.sums);
    }
  }
}

}  // namespace
}  // namespace corvane::document::plant_file_fuzz_test
