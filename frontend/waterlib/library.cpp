/*
 * Keeps the library's shared status word and report count, and a message stream whose buffer
 * accepts every character and keeps none. Each message goes through message(), which sets the
 * status word to 2 before handing back the stream. vapoerr counts every report, writes one line
 * per report up to the limit, and from then on writes only the inhibition lines and returns -1.
 * The labels after the routine's name come from the digits of the report's code.
 */
#include "frontend/waterlib/library.h"

#include <streambuf>

namespace corvane::vapo {

int status_word = kStatusClear;
int error_count = 0;

namespace {

constexpr int kMessageLimit = 32000;
constexpr int kInhibitLimit = 32000;

// Takes every character and keeps none.
class DiscardBuffer : public std::streambuf {
 protected:
  // Returning not_eof for every character, EOF included, reports success, so the stream never goes
  // into a failed state.
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// VAPOErrorStream: the stream every message goes to, made when the library
// is loaded and attached to no file.
class VAPOErrorStream : public std::ostream {
 public:
  VAPOErrorStream() : std::ostream(&discard_) {}
  ~VAPOErrorStream() override = default;

 private:
  DiscardBuffer discard_;
};

VAPOErrorStream the_stream;

std::string_view label(int digit) {
  constexpr std::string_view kLabels[] = {",P= ", ",T= ", ",H= ", ",V= ", ",S= "};
  return digit >= 1 && digit <= 5 ? kLabels[digit - 1] : std::string_view();
}

}  // namespace

std::ostream& message_stream() { return the_stream; }

std::ostream& message() {
  status_word = kStatusMessage;
  return the_stream;
}

void iteration_warning(std::string_view code) {
  message() << "*** VAPOFTN-WARNING: Maximum number of iterations exceeded (code: " << code
            << ") ***\n";
}

int vapoerr(std::string_view name, int code, double value1, double value2) {
  ++error_count;
  if (error_count <= kMessageLimit) {
    // The sign only picks the wording; for -35 m is 35, so the values are labelled H (3) and S
    // (5).
    const int m = code < 0 ? -code : code;
    std::ostream& out = message();
    out << "** VAPO-ERROR: " << error_count << ' '
        << (code >= 0 ? " OUT OF RANGE IN " : " NON CONVERGENT IN ") << name;
    if (m >= 10) {
      out << label(m / 10) << value1 << label(m % 10) << value2;
    } else {
      out << label(m) << value1;
    }
    out << '\n';
  }
  // Past the limit the lines go straight to the stream rather than through message(), so such a
  // call leaves the status word as it was.
  if (error_count > kInhibitLimit) {
    the_stream << "\n EXECUTION INHIBITED DUE TO VAPO-ERROR COUNT\n NUMBER OF DIAGNOSED ERRORS = "
               << error_count << " ******************************************\n";
    return -1;
  }
  return 0;
}

}  // namespace corvane::vapo
