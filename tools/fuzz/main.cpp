// fuzz: searches for outside input that breaks the game. See README.md.
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <random>
#include <set>

#include "app/command_line.h"
#include "engine/core/log.h"
#include "engine/data/strings.h"
#include "fuzz/coverage.h"
#include "fuzz/mutator.h"
#include "fuzz/targets.h"

namespace lollimar::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr char kProgramName[] = "fuzz";
constexpr rlim_t kHangCpuSeconds = 20;

// Success means that no error was logged; a game that the input stops early is not a fault in
// itself.
int Feed(Target& target, const std::string& input) {
  const std::string stoppedBy = target.Feed(input);
  if (!stoppedBy.empty()) Log::Info("Not played to its end: {}", stoppedBy);
  return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// What the reports of one fault have in common.
std::string Signature(const std::string& report) {
  // Takes the text from SUMMARY to the end of its line, or the first line if there is none, and
  // drops digits and minus signs: "holds -3 of x" and "holds -12 of x" come out the same.
  const std::size_t summary = report.find("SUMMARY");
  std::string line = Split(report.substr(summary == std::string::npos ? 0 : summary), '\n').at(0);
  std::erase_if(line, [](unsigned char c) { return std::isdigit(c) != 0 || c == '-'; });
  return line;
}

class Search {
 public:
  explicit Search(const std::string& name)
      : target_(MakeTarget(name)), findsFolder_(fs::path("build/finds") / name) {
    fs::create_directories(findsFolder_);
    for (const fs::path& file : fs::directory_iterator(fs::path(kCorpusFolder) / name)) {
      corpus_.push_back(ReadFile(file));
    }
  }

  // Returns whether nothing was found.
  bool Run(std::chrono::seconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    // Must come before the first fork, so that the children inherit the shared count. The target
    // already exists by now, so blocks that only its construction ran are not counted.
    StartCountingBlocks();
    for (const std::string& seed : corpus_) Survives(seed);
    const int blocksOfSeeds = BlocksReached();

    RandomSequence random(std::random_device{}());
    while (std::chrono::steady_clock::now() < end) {
      const std::string input = Mutate(corpus_, random);
      const int before = BlocksReached();
      // An input that fails is not added, yet the blocks it reached stay counted, so a later input
      // earns no place by reaching them again.
      if (Survives(input) && BlocksReached() > before) corpus_.push_back(input);
    }
    fmt::print("{} executions, {} inputs kept, {} blocks reached ({} by the seeds), {} finds\n",
               executions_, corpus_.size(), BlocksReached(), blocksOfSeeds, finds_.size());
    return finds_.empty();
  }

 private:
  // Each input gets a copy of this process, and so a target that has not been fed yet.
  bool Survives(const std::string& input) {
    ++executions_;
    const fs::path reportFile = findsFolder_ / fmt::format(".report-{}", getpid());
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot fork");
    if (child == 0) {
      // Limits processor time, not waiting: the soft limit raises SIGXCPU at 20 s, and the hard
      // one kills at 21 s.
      const rlimit patience{kHangCpuSeconds, kHangCpuSeconds + 1};
      setrlimit(RLIMIT_CPU, &patience);
      if (std::freopen(reportFile.c_str(), "w", stderr) == nullptr) std::abort();
      const int result = RunProgram(kProgramName, [&] { return Feed(*target_, input); });
      std::fflush(stderr);
      // Skips the exit handlers and leaves unwritten the output buffers copied from the parent,
      // whose text could otherwise appear twice. This is why stderr is flushed by hand.
      _exit(result);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Zero only for a normal exit with code 0; a failure code or a signal makes it nonzero. The
    // signal's name goes after the report, so a crash that wrote nothing still gets a signature.
    if (status != 0) {
      Keep(input, ReadFile(reportFile) + (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : ""));
    }
    fs::remove(reportFile);
    return status == 0;
  }

  void Keep(const std::string& input, const std::string& report) {
    const std::string signature = Signature(report + "\n");
    if (!finds_.insert(signature).second) return;
    const fs::path file = findsFolder_ / fmt::format("{:x}", std::hash<std::string>()(signature));
    std::ofstream(file, std::ios::binary) << input;
    std::ofstream(file.string() + ".log") << report;
    fmt::print("{}: {}\n", file.string(), signature);
    std::fflush(stdout);
  }

  std::unique_ptr<Target> target_;
  fs::path findsFolder_;
  std::vector<std::string> corpus_;
  std::set<std::string> finds_;
  int executions_ = 0;
};

int Main(const std::vector<std::string>& words) {
  if (words.size() == 3 && words[0] == "replay") {
    // Runs in this process, without a fork or a time limit, so a crash shows directly.
    return Feed(*MakeTarget(words[1]), ReadFile(words[2]));
  }
  if (words.size() == 3 && words[0] == "search" && ParseInt(words[2])) {
    // The children inherit the level, which keeps Feed's Info line out of the reports.
    Log::SetPrintLevel(Log::Level::Error);
    const std::chrono::seconds duration(ParseInt(words[2]).value_or(0));
    return Search(words[1]).Run(duration) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  throw std::invalid_argument("usage: fuzz search TARGET SECONDS, or fuzz replay TARGET FILE");
}

}  // namespace
}  // namespace lollimar::fuzz

int main(int argc, char** argv) {
  using namespace lollimar;
  return RunProgram(fuzz::kProgramName, [&] { return fuzz::Main({argv + 1, argv + argc}); });
}
