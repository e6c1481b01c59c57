// The short name of a connection type, which the connection palette's
// button shows: it stands beside the type's name (TPipe::TypeString) in
// one table, so that a button's picture and its hint name one medium.
#pragma once

#include <string>

namespace corvane::pipe {

std::string TypeLetters(int type);

}  // namespace corvane::pipe
