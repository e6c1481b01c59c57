// What put a stream in its error state: the first failure is kept.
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

}  // namespace corvane::pstream
