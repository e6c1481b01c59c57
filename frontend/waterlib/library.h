// The library's own state: the status word, the message stream and the
// error reporter. Every message sets the status word to 2 before it is
// written; the stream is attached to no file, so the status word is all a
// caller ever sees of it.
#pragma once

#include <ostream>
#include <string_view>

namespace corvane::vapo {

inline constexpr int kStatusClear = 0;
inline constexpr int kStatusArithmetic = 1;
inline constexpr int kStatusMessage = 2;

// The status word that VAPOHasError reads.
extern int status_word;

// The library's message stream. Tests may point it at a buffer of their own.
std::ostream& message_stream();

// Sets the status word to 2 and hands back the stream for one message.
std::ostream& message();

// "Maximum number of iterations exceeded" with the iteration's code.
void iteration_warning(std::string_view code);

// vapoerr: one report of a value out of range (code >= 0) or of an
// iteration that did not converge (code < 0) in routine `name`; the digits
// of the code label the values (1 P, 2 T, 3 H, 4 V, 5 S). Past 32000
// reports it writes the inhibition lines instead and returns -1.
int vapoerr(std::string_view name, int code, double value1, double value2 = 0.0);

// The number of reports so far (kept for the life of the process).
extern int error_count;

}  // namespace corvane::vapo
