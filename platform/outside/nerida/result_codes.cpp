#include "platform/outside/nerida/result_codes.h"

#include <algorithm>
#include <array>

namespace corvane::nerida {

namespace {

// Degrees Celsius in the system's own byte for the degree sign.
#define DEG "\xB0" "C"

constexpr std::array kCodes{
    ResultCode{16, "Number", "No", ""},
    ResultCode{100, "Name", "Name", ""},
    ResultCode{101, "Fraction", "y", "-"},
    ResultCode{200, "Number of species", "n_sp|", ""},
    ResultCode{201, "Species", "Species", ""},
    ResultCode{202, "Molar mass", "M", "kg/kmol"},
    ResultCode{203, "Lower heating value", "H_u|", "kJ/kg"},
    ResultCode{204, "Higher heating value", "H_o|", "kJ/kg"},
    ResultCode{205, "Lower heating value, dry gas", "H_u,dry|", "kJ/kg"},
    ResultCode{206, "Higher heating value, dry gas", "H_o,dry|", "kJ/kg"},
    ResultCode{250, "Number of components", "n_c|", ""},
    ResultCode{251, "Fluid model", "Model", ""},
    ResultCode{252, "Component", "Component", ""},
    ResultCode{300, "Mass flow", "m", "kg/s"},
    ResultCode{301, "Molar flow", "n", "kmol/s"},
    ResultCode{302, "Volume flow", "V", "m^3|/s"},
    ResultCode{303, "Pressure", "p", "bar"},
    ResultCode{304, "Temperature", "t", DEG},
    ResultCode{305, "Specific enthalpy", "h", "kJ/kg"},
    ResultCode{306, "Specific entropy", "s", "kJ/kg K"},
    ResultCode{307, "Specific exergy", "e_x|", "kJ/kg"},
    ResultCode{308, "Exergy flow", "E_x|", "kW"},
    ResultCode{309, "Vapour quality", "x", "%"},
    ResultCode{310, "Energy flow", "E", "kW"},
    ResultCode{311, "Height difference", "@Dz", "m"},
    ResultCode{312, "Pressure difference by height", "@Dp_z|", "bar"},
    ResultCode{313, "Pressure loss by flow resistance", "@Dp_f|", "bar"},
    ResultCode{321, "Exergy loss", "E_x,loss|", "kW"},
    ResultCode{322, "Energy balance (in - out)", "@DE", "kW"},
    ResultCode{325, "Medium", "Medium", ""},
    ResultCode{326, "Fluid or composition number", "Fluid", ""},
    ResultCode{327, "Apparatus at the entrance", "From", ""},
    ResultCode{328, "Apparatus at the exit", "To", ""},
    ResultCode{329, "Connection code at the entrance", "Code_in|", ""},
    ResultCode{330, "Connection code at the exit", "Code_out|", ""},
    ResultCode{331, "Concentration", "w", "kg/kg"},
    ResultCode{333, "Chemical exergy flow", "E_x,ch|", "kW"},
    ResultCode{334, "Heating value flow (HHV)", "H_o|", "kW"},
    ResultCode{400, "Name", "Name", ""},
    ResultCode{401, "Type", "Type", ""},
    ResultCode{402, "Energy balance on the higher heating value", "@DE_HHV|", "kW"},
    ResultCode{403, "Energy balance on the lower heating value", "@DE_LHV|", "kW"},
    ResultCode{404, "Efficiency 1", "@h_1|", "%"},
    ResultCode{405, "Efficiency 2", "@h_2|", "%"},
    ResultCode{406, "Lower heating value", "H_u|", "kJ/kg"},
    ResultCode{407, "Power", "P", "kW"},
    ResultCode{408, "Heat input", "Q_in|", "kW"},
    ResultCode{413, "Isentropic efficiency", "@h_is|", "%"},
    ResultCode{414, "Mechanical efficiency", "@h_m|", "%"},
    ResultCode{415, "Primary inlet and outlet pipe", "Pipes", ""},
    ResultCode{416, "Heat transmitted", "Q", "kW"},
    ResultCode{417, "High terminal temperature difference", "@Dt_hi|", "K"},
    ResultCode{418, "Low terminal temperature difference", "@Dt_lo|", "K"},
    ResultCode{419, "Number of profile points", "n_QT|", ""},
    ResultCode{420, "Profile points, side 1", "QT_1|", ""},
    ResultCode{421, "Profile points, side 2", "QT_2|", ""},
    ResultCode{423, "Reaction pressure", "p_R|", "bar"},
    ResultCode{424, "Reaction temperature", "t_R|", DEG},
    ResultCode{425, "Boiler efficiency", "@h_B|", "%"},
    ResultCode{426, "Specific fuel exergy", "e_x,F|", "kJ/kg"},
    ResultCode{427, "Fuel exergy flow", "E_x,F|", "kW"},
    ResultCode{428, "Electrical efficiency", "@h_el|", "%"},
    ResultCode{429, "Air ratio", "@l", ""},
    ResultCode{430, "Flow ratio of the outlets", "m_1|/m_2|", ""},
    ResultCode{431, "Steam-fuel ratio", "S/F", ""},
    ResultCode{432, "Cell pressure", "p_cell|", "bar"},
    ResultCode{433, "Cell temperature", "t_cell|", DEG},
    ResultCode{434, "DC/AC conversion efficiency", "@h_DC/AC|", "%"},
    ResultCode{435, "Fuel utilisation", "U_F|", "%"},
    ResultCode{436, "Oxidant utilisation", "U_Ox|", "%"},
    ResultCode{437, "Oxidant-fuel ratio", "O/F", ""},
    ResultCode{438, "Reference enthalpy flow out - in", "H_0|", "kW"},
    ResultCode{439, "Carbon utilisation", "U_C|", "%"},
    ResultCode{440, "Cell resistance", "R_cell|", "@W cm^2|"},
    ResultCode{441, "Cell voltage", "V_cell|", "mV"},
    ResultCode{442, "Current density", "i", "mA/cm^2|"},
    ResultCode{443, "Cell area", "A_cell|", "m^2|"},
    ResultCode{444, "Power density", "P_A|", "mW/cm^2|"},
    ResultCode{445, "Pressure drop, anode side", "@Dp_an|", "bar"},
    ResultCode{446, "Pressure drop, cathode side", "@Dp_cat|", "bar"},
    ResultCode{447, "Temperature rise, anode side", "@Dt_an|", "K"},
    ResultCode{448, "Temperature rise, cathode side", "@Dt_cat|", "K"},
    ResultCode{449, "Cell current", "I", "A"},
    ResultCode{450, "Electric power", "P_el|", "kW"},
    ResultCode{451, "Methane reforming temperature", "t_CH4|", DEG},
    ResultCode{452, "Shift temperature", "t_WGS|", DEG},
    ResultCode{453, "User reaction temperature", "t_user|", DEG},
    ResultCode{454, "Pressure drop to outlet 5", "@Dp_5|", "bar"},
    ResultCode{455, "Temperature change to outlet 5", "@Dt_5|", "K"},
    ResultCode{456, "Pressure drop to outlet 6", "@Dp_6|", "bar"},
    ResultCode{457, "Temperature change to outlet 6", "@Dt_6|", "K"},
    ResultCode{458, "Temperature difference of the outlets", "t_5|-t_6|", "K"},
    ResultCode{459, "Pressure drop, water side", "@Dp_W|", "bar"},
    ResultCode{460, "Pressure drop, gas side", "@Dp_G|", "bar"},
    ResultCode{461, "Temperature change, water side", "@Dt_W|", "K"},
    ResultCode{462, "Temperature change, gas side", "@Dt_G|", "K"},
    ResultCode{463, "Relative humidity of the leaving gas", "@j", "-"},
    ResultCode{464, "Water content of the leaving gas", "y_H2O|", "-"},
    ResultCode{465, "Total efficiency", "@h_tot|", "%"},
    ResultCode{466, "Pressure difference", "@Dp", "bar"},
    ResultCode{467, "Temperature difference", "@Dt", "K"},
    ResultCode{468, "Polytropic efficiency", "@h_pol|", "%"},
    ResultCode{469, "Pressure ratio", "@p", ""},
    ResultCode{470, "Exhaust loss", "h_EL|", "kJ/kg"},
    ResultCode{471, "Power", "P", "kW"},
    ResultCode{472, "Pressure drop, side 1", "@Dp_1|", "bar"},
    ResultCode{473, "Pressure drop, side 2", "@Dp_2|", "bar"},
    ResultCode{474, "Temperature change, side 1", "@Dt_1|", "K"},
    ResultCode{475, "Temperature change, side 2", "@Dt_2|", "K"},
    ResultCode{476, "Pressure drop, primary side", "@Dp_1|", "bar"},
    ResultCode{477, "Temperature change, primary side", "@Dt_1|", "K"},
    ResultCode{484, "Generator power", "P_el|", "kW"},
    ResultCode{486, "Efficiency with the rating-dependent loss", "@h_G,r|", "%"},
    ResultCode{487, "Efficiency with the load-dependent loss", "@h_G,l|", "%"},
    ResultCode{488, "Heat delivered", "Q", "kW"},
    ResultCode{489, "Counter-current flow", "CC", ""},
    ResultCode{490, "Enthalpy rise", "@Dh", "kJ/kg"},
    ResultCode{491, "Heat rate", "HR", "kJ/kWh"},
    ResultCode{492, "Air medium", "Air", ""},
    ResultCode{493, "Fuel medium", "Fuel", ""},
    ResultCode{494, "Flue-gas medium", "Flue gas", ""},
};

#undef DEG

static_assert(std::ranges::is_sorted(kCodes, {}, &ResultCode::code));

}  // namespace

std::optional<ResultCode> FindResultCode(int code) {
  const auto it = std::ranges::lower_bound(kCodes, code, {}, &ResultCode::code);
  if (it == kCodes.end() || it->code != code) return std::nullopt;
  return *it;
}

std::span<const ResultCode> ResultCodes() { return kCodes; }

}  // namespace corvane::nerida
