#include "frontend/apparatus/gas_water_contact.h"

#include <cmath>

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus::kinds {

namespace code = nerida::code;

namespace {

constexpr int kGasCode = 1;

}  // namespace

void AnalyseGasWaterContact(TApparatus& apparatus) {
  using namespace nerida::code;
  nerida::TCalculationResults& results = *apparatus.GetCalcResults();
  apparatus.AddProcessDescriptor(0);
  const int number = apparatus.GetNumber();
  nerida::TAResult *gasIn = nullptr, *gasOut = nullptr, *waterIn = nullptr, *waterOut = nullptr;
  for (nerida::TAResult* pipe : Pipes(results)) {
    if (Leaves(pipe, number)) {
      (Integer(pipe, kFromCode, 0) == kGasCode ? gasOut : waterOut) = pipe;
    } else if (Enters(pipe, number)) {
      (Integer(pipe, kToCode, 0) == kGasCode ? gasIn : waterIn) = pipe;
    }
  }
  nerida::TAResult* own = results.Get(nerida::lookup::kApparatus, number);
  // A value whose pipes the results lack stays as it was.
  if (gasIn && gasOut) {
    SetResult(own, code::kPressureDropGas, Value(gasIn, kPressure, 1) - Value(gasOut, kPressure, 0));
    SetResult(own, code::kTemperatureChangeGas, Value(gasOut, kTemperature, 0) - Value(gasIn, kTemperature, 1));
    SetResult(own, code::kHeat,
              (Value(gasIn, kEnthalpy, 1) - Value(gasOut, kEnthalpy, 0)) * Value(gasOut, kMassFlow, 0));
  }
  if (waterIn && waterOut) {
    SetResult(own, code::kPressureDropWater, Value(waterIn, kPressure, 1) - Value(waterOut, kPressure, 0));
    SetResult(own, code::kTemperatureChangeWater, Value(waterOut, kTemperature, 0) - Value(waterIn, kTemperature, 1));
  }
  if (gasIn && waterOut) {
    SetResult(own, code::kHighTerminalDifference,
              std::fabs(Value(gasIn, kTemperature, 1) - Value(waterOut, kTemperature, 0)));
  }
  if (gasOut && waterIn) {
    SetResult(own, code::kLowTerminalDifference,
              std::fabs(Value(gasOut, kTemperature, 0) - Value(waterIn, kTemperature, 1)));
  }
  const nerida::TAResult* composition =
      gasOut ? results.Get(nerida::lookup::kComposition, Integer(gasOut, kFluidNumber, 0)) : nullptr;
  if (!composition) return;
  const float water = WaterFraction(*composition);
  SetResult(own, code::kLeavingWaterContent, water);
  SetResult(own, code::kLeavingRelativeHumidity,
            water * Value(gasOut, kPressure, 0) / TApparatus::pSat(Value(gasOut, kTemperature, 0)));
}

}  // namespace corvane::apparatus::kinds
