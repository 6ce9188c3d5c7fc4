// Taking measurements, and printing them beside their budgets.
#pragma once

#include <sys/types.h>

#include <string_view>
#include <vector>

namespace lollimar::bench {

double WallSeconds();
// Processor time, which other programs on the machine disturb far less.
double ThreadSeconds();
// The same for all the threads of a process; 0 is this one.
double ProcessSeconds(pid_t process = 0);

double ResidentMegabytes();
double PeakMegabytes(pid_t process);

// A share of 1 gives the largest.
double Percentile(std::vector<double> values, double share);

void Report(std::string_view what, double value, std::string_view unit);
void ReportAtMost(std::string_view what, double value, std::string_view unit, double budget);
void ReportAtLeast(std::string_view what, double value, std::string_view unit, double budget);
bool BudgetsKept();

}  // namespace lollimar::bench
