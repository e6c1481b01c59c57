#include "frontend/generaldata/optimization.h"

#include <cctype>

#include "frontend/generaldata/texts.h"
#include "shared/formats/namelist.h"

namespace corvane::generaldata {

std::string TOptimization::Namelist(const TNumberMap& apparatus) const {
  if (Ignore) return {};
  return Items(" &OPTI\t", "\r\n\t\t", true, apparatus);
}

std::string TOptimization::InputSummary() const {
  std::string text = Items("Optimisation data:\t", "\r\n\t\t\t", false, {});
  if (Ignore) text += "\r\n\tOptimization input will be ignored!\r\n";
  return text;
}

std::string TOptimization::Items(const char* head, const char* continuation, bool upperCase,
                                 const TNumberMap& apparatus) const {
  int defined = 0;
  for (const TRow& row : Rows) defined += row.IsDefined() ? 1 : 0;
  if (defined == 0) return {};

  std::string text = head + Printf("NVAR = %d", defined);
  text += Bounds ? ", BNDTYP = 0" : ", BNDTYP = 1";
  text += UserFunction ? ", NFUNCT = 1" : ", NFUNCT = 0";
  text += Printf(", NROUND = %d,", Rounding);
  const auto each = [this, &text, continuation](const char* key, auto item) {
    text += continuation;
    text += key;
    for (const TRow& row : Rows)
      if (row.IsDefined()) text += item(row);
  };
  each("APNO =", [&apparatus](const TRow& row) {
    return Printf(" %d,", apparatus ? apparatus(row.Apparatus) : row.Apparatus);
  });
  each("DATVAR = ", [upperCase](const TRow& row) {
    std::string name = row.Parameter;
    if (upperCase)
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return formats::QuotedText(name) + ", ";
  });
  const auto value = [](float TRow::*field) {
    return [field](const TRow& row) { return Printf(" %g,", static_cast<double>(row.*field)); };
  };
  each("STVAL =", value(&TRow::Start));
  if (Bounds) {
    each("LOWBND =", value(&TRow::Lower));
    each("UPPBND =", value(&TRow::Upper));
  }
  text += Printf("\r\n\tMETHOD = %d  &END\r\n", Method);
  return text;
}

void TOptimization::Streamer::Write(pstream::opstream& os) const {
  const TOptimization& o = GetObject();
  os.writeBool(o.Bounds);
  os.writeBool(o.UserFunction);
  os.writeInt32(o.Rounding);
  for (const TRow& row : o.Rows) {
    os.writeInt32(row.Apparatus);
    os.writeString(row.Parameter);
    os.writeFloat(row.Start);
    os.writeFloat(row.Lower);
    os.writeFloat(row.Upper);
  }
  os.writeInt32(o.Method);
  os.writeBool(o.Ignore);
}

void TOptimization::Streamer::Read(pstream::ipstream& is, std::uint32_t version) {
  TOptimization& o = GetObject();
  o.Bounds = is.readBool();
  o.UserFunction = is.readBool();
  o.Rounding = is.readInt32();
  for (TRow& row : o.Rows) {
    row.Apparatus = is.readInt32();
    row.Parameter = is.readString();
    row.Start = is.readFloat();
    row.Lower = is.readFloat();
    row.Upper = is.readFloat();
  }
  o.Method = version >= 2 ? is.readInt32() : 0;
  o.Ignore = version >= 3 ? is.readBool() : false;
}

}  // namespace corvane::generaldata
