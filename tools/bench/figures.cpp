/*
 * Reads clocks and memory from the system and prints each figure on a line of its own. Figures
 * with a budget also get a verdict, and a missed one is remembered for BudgetsKept, which can thus
 * be asked once at the end.
 */
#include "bench/figures.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace lollimar::bench {
namespace {

// Once false it stays false, however many later budgets are kept.
bool budgetsKept = true;

double Seconds(clockid_t clock) {
  timespec time{};
  if (clock_gettime(clock, &time) != 0) throw std::runtime_error("cannot read a clock");
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double StatusMegabytes(pid_t process, std::string_view field) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string word; status >> word;) {
    // The field is matched as a whole word, so it must include its colon. The number after it is
    // in units of 1024 bytes: 2000 gives 2.048 megabytes. If the file or the field is missing, the
    // loop runs out and the function throws.
    if (double kibibytes = 0; word == field && status >> kibibytes) return kibibytes * 1024 / 1e6;
  }
  throw std::runtime_error("the process has ended");
}

void Print(std::string_view what, double value, std::string_view unit, std::string_view verdict) {
  // The inner braces take the number of decimals: 9.5 prints as 9.50 and 12.34 as 12.3. endl
  // flushes, so a figure shows while the next is still being measured.
  std::cout << fmt::format("  {:<58}{:>8.{}f} {:<13}{}", what, value, value < 10 ? 2 : 1, unit,
                           verdict)
            << std::endl;
}

std::string Verdict(bool kept, std::string_view bound, double budget) {
  budgetsKept = budgetsKept && kept;
  return fmt::format("{} ({} {})", kept ? "ok" : "MISSED", bound, budget);
}

}  // namespace

double WallSeconds() { return Seconds(CLOCK_MONOTONIC); }

double ThreadSeconds() { return Seconds(CLOCK_THREAD_CPUTIME_ID); }

double ProcessSeconds(pid_t process) {
  clockid_t clock{};
  if (clock_getcpuclockid(process, &clock) != 0) throw std::runtime_error("the process has ended");
  return Seconds(clock);
}

double ResidentMegabytes() { return StatusMegabytes(getpid(), "VmRSS:"); }

double PeakMegabytes(pid_t process) { return StatusMegabytes(process, "VmHWM:"); }

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // The position is rounded down, without interpolation: for 200 values, a share of 0.99 gives
  // 197.01 and so index 197, and for four values the median is the second. The list must not be
  // empty.
  return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

void Report(std::string_view what, double value, std::string_view unit) {
  Print(what, value, unit, "");
}

void ReportAtMost(std::string_view what, double value, std::string_view unit, double budget) {
  // A value equal to its budget keeps it, here and in ReportAtLeast.
  Print(what, value, unit, Verdict(value <= budget, "at most", budget));
}

void ReportAtLeast(std::string_view what, double value, std::string_view unit, double budget) {
  Print(what, value, unit, Verdict(value >= budget, "at least", budget));
}

bool BudgetsKept() { return budgetsKept; }

}  // namespace lollimar::bench
