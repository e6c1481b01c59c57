// Fluids whose properties the fluid-property server computes, in the engine
// as here: mixtures of the server's sub-libraries Blendaro and freeBlendaro,
// and pure fluids of RefProp and Zerla. Each writes TYPE='FLUIDPR' with the
// server's model and the fluid's name, so that the engine creates a server
// object of that model for the pipe. The fluid lists come from the server
// at every use, so a change of the server's lists shows at the next one.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/media/medium.h"

namespace corvane::media {

// "Undefined", then the names the server gives for the model in its order
// (none for a model it lacks); room for 1000 entries.
class TServerFluidLibrary {
 public:
  explicit TServerFluidLibrary(std::string_view model);
  int GetItemsInContainer() const { return static_cast<int>(Names.size()); }
  const std::string& operator[](int index) const { return Names.at(static_cast<std::size_t>(index)); }
  // The name's position; 0 for a name not in the list.
  int IndexOf(std::string_view name) const;

 private:
  std::vector<std::string> Names;
};
struct TBlendaroLibrary : TServerFluidLibrary {
  TBlendaroLibrary() : TServerFluidLibrary("Blendaro") {}
};
struct TfreeBlendaroLibrary : TServerFluidLibrary {
  TfreeBlendaroLibrary() : TServerFluidLibrary("freeBlendaro") {}
};
struct TRefPropLibrary : TServerFluidLibrary {
  TRefPropLibrary() : TServerFluidLibrary("RefProp") {}
};
struct TZerlaLibrary : TServerFluidLibrary {
  TZerlaLibrary() : TServerFluidLibrary("Zerla") {}
};

// A mixture's own components as the server gives them, the fractions as
// the server's (1 for the whole); at most 10. A name the server does not
// know, or a server error, gives what the server returns, often nothing.
struct TMixtureComponents {
  std::vector<std::string> Names;
  std::vector<double> Fractions;
};
TMixtureComponents MixtureComponents(std::string_view model, std::string_view mixture);

// What is wrong with mole percentages of a mixture: one that is given but
// not above 0 or above 100 (among all of `percents`), or, over the
// mixture's own components (`own`, a percentage not given standing for the
// component's own), a sum away from 100. Empty when they are sound.
std::string PercentageFault(std::string_view mixture, std::span<const double> percents,
                            const TMixtureComponents& own);

inline constexpr int kMixtureConcentrations = 10;

// What both kinds of the server's fluids share: the model and the fluid's
// position in the model's list.
class TServerFluid : public TMedium {
 public:
  std::string VaneName() const override { return "'FLUIDPR'"; }
  bool TooFewData() const override { return Fluid == 0; }
  // The server's model.
  virtual std::string_view Model() const = 0;
  // "Unknown" for a negative position, else the list's name at it (empty
  // beyond the list).
  virtual std::string FluidName() const;

  std::int32_t Fluid = 0;

 protected:
  // The frame with ", MODEL='m', SPECIE='name'" (and what follows it).
  std::string ServerRecord(int pipe, std::string_view more) const;
  // "Medium:\t\tPipe No = n, Library = m, Fluid = name".
  std::string SummaryHead(int pipe) const;
};

// A mixture: its fluid and the mole percentages of its components in the
// server's order, not given for a new medium.
class TServerMixture : public TServerFluid {
 public:
  TServerMixture() { Concentrations.fill(kNotGivenPercent); }

  // MOLFR follows only when the stored percentages differ from the
  // mixture's own composition.
  std::string Namelist(int pipe) const override;
  std::string InputSummary(int pipe) const override;

  static constexpr double kNotGivenPercent = -8888.8;
  std::array<double, kMixtureConcentrations> Concentrations{};

  // The fluid's name (its position moves with the server's list), then
  // the ten percentages.
  class Streamer : public pstream::Streamer<TServerMixture> {
   public:
    using pstream::Streamer<TServerMixture>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

  // The fluid of a name as FluidName gives it: its position in the list,
  // 0 when the server does not offer it.
  virtual void TakeFluidName(const std::string& name);

 protected:
  void CopyMixture(const TServerMixture& other);
};

// A pure fluid: its position in the list only.
class TServerPureFluid : public TServerFluid {
 public:
  std::string Namelist(int pipe) const override;
  std::string InputSummary(int pipe) const override;

  // The position, as it was saved.
  class Streamer : public pstream::Streamer<TServerPureFluid> {
   public:
    using pstream::Streamer<TServerPureFluid>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 protected:
  void CopyPureFluid(const TServerPureFluid& other);
};

class TBlendaro : public TServerMixture {
 public:
  TBlendaro() = default;
  explicit TBlendaro(pstream::StreamableInit) {}
  TBlendaro(const TBlendaro& other) : TServerMixture() { Copy(&other); }
  void Copy(const TMedium* other) override;
  std::string TypeName() const override { return "Blendaro"; }
  std::string_view Model() const override { return "Blendaro"; }
  std::string BlendaroFluidName() const { return FluidName(); }
};

class TfreeBlendaro : public TServerMixture {
 public:
  TfreeBlendaro() = default;
  explicit TfreeBlendaro(pstream::StreamableInit) {}
  TfreeBlendaro(const TfreeBlendaro& other) : TServerMixture() { Copy(&other); }
  void Copy(const TMedium* other) override;
  std::string TypeName() const override;
  std::string_view Model() const override { return "freeBlendaro"; }
  std::string freeBlendaroFluidName() const { return FluidName(); }
  // The pair of the list with the third fluid after a "/" when one is
  // given: the server takes such a name though it lists pairs only.
  std::string FluidName() const override;
  // A listed pair, or a listed pair, "/" and a fluid of the pairs.
  void TakeFluidName(const std::string& name) override;

  // A third fluid mixed with the pair; none when empty.
  std::string ThirdFluid;
};

// The fluids the pairs of the list are made of, each once, in the order
// they first appear.
std::vector<std::string> FluidsOfPairs(const TServerFluidLibrary& pairs);

class TRefProp : public TServerPureFluid {
 public:
  TRefProp() = default;
  explicit TRefProp(pstream::StreamableInit) {}
  TRefProp(const TRefProp& other) : TServerPureFluid() { Copy(&other); }
  void Copy(const TMedium* other) override;
  std::string TypeName() const override { return "RefProp"; }
  std::string_view Model() const override { return "RefProp"; }
  std::string RefPropFluidName() const { return FluidName(); }
};

class TZerla : public TServerPureFluid {
 public:
  TZerla() = default;
  explicit TZerla(pstream::StreamableInit) {}
  TZerla(const TZerla& other) : TServerPureFluid() { Copy(&other); }
  void Copy(const TMedium* other) override;
  std::string TypeName() const override;
  std::string_view Model() const override { return "Zerla"; }
  std::string ZerlaFluidName() const { return FluidName(); }
};

}  // namespace corvane::media
