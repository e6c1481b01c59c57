#include "engine/results/fluid_export.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "shared/formats/export.h"
#include "engine/medium/medium_codes.h"
#include "engine/medium/server_client.h"
#include "engine/medium/texts.h"
#include "engine/results/export_record.h"
#include "platform/runtime/text.h"

namespace vorcalc {

namespace {
namespace xf = corvane::formats::exportfile;
constexpr std::size_t kTextLength = 256;  // model and component names of the server
constexpr std::size_t kMaxComponents = 500;
}  // namespace

void EXPFLD(int unit, std::int32_t NLIN, std::span<const double> MEDCOD) {
  const auto n = static_cast<std::size_t>(std::max(NLIN, 0));
  std::vector<std::int32_t> group(std::max<std::size_t>(n, 1), -1);
  FLDGRP(NLIN, MEDCOD, group);
  const std::int32_t groups = n == 0 ? 0 : std::max(0, *std::max_element(group.begin(), group.begin() + n));
  write_count_line(unit, groups);

  // Room for one name and fraction; a server fluid's list gets its full
  // room when the first one is read, as most plants have none. The names'
  // room is left uncleared: each read writes it as far as its fluid's
  // components reach, and only that far is read, so the pages beyond are
  // never touched.
  std::vector<char> model(kTextLength);
  std::unique_ptr<char[]> room;
  std::span<char> names;
  std::array<char, kTextLength> water_name;
  std::vector<double> conc(1);
  ExportRecord r;
  for (std::int32_t g = 1; g <= groups; ++g) {
    const auto first = static_cast<std::int32_t>(std::find(group.begin(), group.end(), g) - group.begin()) + 1;
    std::int32_t ncomp = 1;
    if (MEDCOD[static_cast<std::size_t>(first - 1)] == -1.0) {
      corvane::runtime::assign_text(model, xf::fluid::kWaterModel);
      names = water_name;
      corvane::runtime::assign_text(names, xf::fluid::kWaterComponent);
      conc[0] = 1.0;
    } else {
      if (!room) room = std::make_unique_for_overwrite<char[]>(kTextLength * kMaxComponents);
      names = {room.get(), kTextLength * kMaxComponents};
      conc.resize(kMaxComponents);
      MDLGET(first, model, ncomp, TextArray(names, kTextLength), conc);
      ncomp = std::clamp<std::int32_t>(ncomp, 0, static_cast<std::int32_t>(kMaxComponents));
    }
    const std::string_view model_text(model.data(), model.size());
    r.add(xf::fluid::kHead, g, xf::export_name(model_text.substr(0, 12)), ncomp);
    for (std::int32_t c = 0; c < ncomp; ++c) {
      const std::string_view name(names.data() + static_cast<std::size_t>(c) * kTextLength, 32);
      r.add(xf::fluid::kComponent, xf::export_name(name), conc[static_cast<std::size_t>(c)]);
    }
    r.write(unit);
  }
}

}  // namespace vorcalc
