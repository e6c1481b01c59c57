// Reading the namelist groups of the data set INFILE1.
#pragma once

#include <functional>

#include "platform/runtime/namelist.h"

namespace vorcalc {

// Reads the next group of its name from INFILE1: false at the end of the
// file. Every group of the data set is read here, so that one rule holds
// for all: a group that cannot be read (a key the group does not have, a
// value of the wrong form: "NaN", "Inf", a number beyond its type's range,
// a text where a number belongs) stops the run with a counted error that
// names the group, the key and what was given. A reader that went on
// without it would calculate a plant other than the one given.
// A reader with a numbered message of its own for a record it cannot read
// hands it as `own_message`, which writes and counts it in place of the
// general one; the run stops all the same.
bool read_next_group(corvane::runtime::NamelistGroup& group, const std::function<void()>& own_message = {});

// The one exception: records of design data that each stand for
// themselves and whose message for one that cannot be read says it is
// ignored (&ODPIPE's 1.130). `own_message` writes and counts it, the
// status line names the key and what was given, and the reading goes on
// with the next record, so that each such record is told; the counted
// error still keeps the plant from being calculated.
enum class RecordRead { Found, EndOfFile, Unreadable };
RecordRead read_next_record(corvane::runtime::NamelistGroup& group, const std::function<void()>& own_message);

}  // namespace vorcalc
