// The engine's names for the run-time library's store of kept answers.
#pragma once

#include "platform/runtime/kept_answers.h"

namespace vorcalc {

using corvane::runtime::Bits;
using corvane::runtime::hash_bits;
using corvane::runtime::hash_word;
using corvane::runtime::KeptAnswers;

}  // namespace vorcalc
