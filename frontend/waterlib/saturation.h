// The saturation line of the library: pressure at a temperature and
// temperature at a pressure (bar, °C).
#pragma once

namespace corvane::vapo {

// psat(T); above 374.15 °C a report and −1.
double VAPOQPT(double t);

// T at psat = p; outside 0.006112444 to 221.2 bar a report and 0.01 °C.
double VAPOQIT(double p);

}  // namespace corvane::vapo
