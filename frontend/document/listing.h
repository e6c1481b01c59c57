// The engine's listing carries a carriage-control character in the first
// column of every line, as a line printer wanted it: "1" a new page, "0" a
// blank line before, "+" print over the line before, anything else a new
// line. The listing window shows plain lines instead.
#pragma once

#include <string>
#include <string_view>

namespace corvane::document {

// The listing converted to plain lines with CR LF ends: a new page becomes
// a line starting with a tab (the page mark the listing's printing breaks
// before), "0" a line of one blank before the line, and a "+" line adds to
// the line before whatever it holds beyond that line's length. Lines of
// any length are converted whole; a listing that ends with a line end
// gives a text that ends with one.
std::string ConvertListing(std::string_view listing);

}  // namespace corvane::document
