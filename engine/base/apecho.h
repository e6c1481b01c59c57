// The echo of one apparatus's data in the listing: a header with number,
// name, type and media, then every given data item labelled by the
// data-item dictionary, five to a line.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vorcalc {

// The apparatus at position n (of napp) with its number, type and
// 12-character name; APMEDN is NAPP x 2, APDAT NAPP x 50. Returns in
// `lines` the listing lines used. Items in slots the type leaves vacant
// are echoed and reported by warning 1.23.
void TYPVAR(std::int32_t no, std::int32_t type, std::string_view name, std::int32_t napp,
            std::int32_t n, std::span<const std::int32_t> apmedn, std::span<const double> apdat,
            std::int32_t& lines);

}  // namespace vorcalc
