// The stream operators by which documents write texts and points: a text as
// a counted string (null stays null), a point as x, then y.
#pragma once

#include <memory>

#include "platform/pstream/geometry.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/opstream.h"

namespace corvane::misc {

using POINT = pstream::TPoint;

inline pstream::opstream& operator<<(pstream::opstream& os, const char* text) {
  os.writeChars(text);
  return os;
}

// The reader owns what it reads: a null text reads as null.
inline pstream::ipstream& operator>>(pstream::ipstream& is, std::unique_ptr<char[]>& text) {
  text = is.readChars();
  return is;
}

inline pstream::opstream& operator<<(pstream::opstream& os, const POINT& p) {
  os.writePoint(p);
  return os;
}

inline pstream::ipstream& operator>>(pstream::ipstream& is, POINT& p) {
  p = is.readPoint();
  return is;
}

}  // namespace corvane::misc
