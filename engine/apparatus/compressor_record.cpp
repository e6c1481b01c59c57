#include "engine/apparatus/compressor.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;

using corvane::runtime::write_fmt;

constexpr std::int32_t kEthai = item_slot(ty::kCompressor, "ETHAI");
constexpr std::int32_t kEthaic = item_slot(ty::kCompressor, "ETHAIC");
constexpr std::int32_t kEthaid = item_slot(ty::kCompressor, "ETHAID");

}  // namespace

void PLDCOMP(std::int32_t position, std::int32_t nprint, ApparatusTable apps, Pipes pipes) {
  const SidePipes s = side_pipes(position, kSide2, pipes);
  const std::int32_t no = apps.number(position);
  const std::int32_t a = s.in[0], b = s.out[0];
  const PipeEnd inlet = pipes.finish(a);
  std::int32_t pipe = a;
  const double desvol = pipes.flow(a) * VPHMED(inlet.p(), inlet.h(), pipes.mass_fraction(a), pipes.medium(a), pipe,
                                               pipes.composition());
  const double pratid = pipes.start(b).p() / inlet.p();
  // The design isentropic efficiency: one read back from an earlier design
  // record, else the one the results calculated, else the one given. (Item
  // 16 holds the drive efficiency the plant totals put there, which a
  // part-load run must not take for the compression.)
  double ethaid = 0.0;
  for (std::int32_t k : {kEthaid, kEthaic, kEthai})
    if (ISDEF(item(apps, position, k))) {
      ethaid = item(apps, position, k);
      break;
    }

  write_fmt(kUnitListing, "(I7,F16.2,F14.2,F14.2)", no, desvol, ethaid, pratid);
  if (nprint <= 0) return;
  // A number beyond three digits is written in full, so that the record
  // stays readable.
  write_fmt(kUnitOffDesign,
            no <= 999 ? "(' &PARTLD  NO=',I3,', DESVOL=',G10.5,', ETHAID=',G8.3,', PRATID=',G10.5,'  &END')"
                      : "(' &PARTLD  NO=',I0,', DESVOL=',G10.5,', ETHAID=',G8.3,', PRATID=',G10.5,'  &END')",
            no, desvol, ethaid, pratid);
}

}  // namespace vorcalc
