// The exchange by which the cost of one command is measured: a sale, the commonest there is.
#pragma once

namespace vexo::bench::sale {

inline constexpr int command = 49;
inline constexpr auto request = "Lapte de consum 1L\t1\t7.49\t2.000\t\t\t0\tbuc\t";
inline constexpr auto answer = "0\t1482\t57\t12\t";

} // namespace vexo::bench::sale
