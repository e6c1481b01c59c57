// What put a stream in its error state: the first failure is kept, with
// its reason in words (StreamState::reason).
#pragma once

namespace corvane::pstream {

enum class StreamError {
  none,
  open_failed,         // the file could not be opened
  write_failed,        // the file refused bytes
  bad_mark,            // no stream mark, or one of a later format
  truncated,           // the bytes ran out
  too_long,            // a count or length that the remaining bytes cannot hold
  bad_marker,          // an unknown object tag, record end or virtual-base marker
  unknown_class,       // a class name nobody registered
  unregistered_class,  // writing an object whose class is not registered
  wrong_class,         // an object of a class the reader did not ask for
  dangling_reference,  // a reference to an object that was never read
  second_owner,        // an owned pointer that refers to an object read before
  too_deep,            // object records nested past the bound
  bad_value,           // a class's reader refused a value it read (a text past its limit, say)
};

// The reason a failure gives when the place that found it has nothing
// more particular to say.
constexpr const char* DefaultReason(StreamError error) {
  switch (error) {
    case StreamError::none: return "";
    case StreamError::open_failed: return "the file cannot be opened";
    case StreamError::write_failed: return "the file cannot be written";
    case StreamError::bad_mark: return "the file is no object stream of this program, or one of a later format";
    case StreamError::truncated: return "the file ends too early";
    case StreamError::too_long: return "a count or length that the rest of the file cannot hold";
    case StreamError::bad_marker: return "a damaged object record";
    case StreamError::unknown_class: return "unknown object class";
    case StreamError::unregistered_class: return "an object of a class that is not registered";
    case StreamError::wrong_class: return "an object of another class than the one that belongs there";
    case StreamError::dangling_reference: return "a reference to an object that was never read";
    case StreamError::second_owner: return "a reference to an object read before where a new object belongs";
    case StreamError::too_deep: return "objects nested deeper than 256 levels";
    case StreamError::bad_value: return "a value that its object refuses";
  }
  return "";
}

}  // namespace corvane::pstream
