/*
 * Runs a child program with its three standard streams tied to files in a temporary folder. Unlike
 * a pipe, a file cannot fill up and block the child, and it can be read while the child runs. Wait
 * collects the exit code once, and Stop and the destructor go through it.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace lollimar {

using namespace std::chrono_literals;

Process::Process(std::vector<std::string> command, const std::string& input) {
  const std::filesystem::path in = streams_.path() / "in";
  const std::filesystem::path out = streams_.path() / "out";
  const std::filesystem::path err = streams_.path() / "err";
  std::ofstream(in) << input;
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  // execvp needs the closing null. The pointers lead into `command`, which lives until the call.
  arguments.push_back(nullptr);

  id_ = fork();
  if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (id_ > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that crashes leaves nothing behind
  dup2(open(in.c_str(), O_RDONLY), STDIN_FILENO);
  dup2(creat(out.c_str(), 0600), STDOUT_FILENO);
  dup2(creat(err.c_str(), 0600), STDERR_FILENO);
  execvp(arguments[0], arguments.data());
  // Reached only when execvp fails; 127 is what a shell gives for an unknown command. _exit skips
  // the exit handlers and buffers copied from the test.
  _exit(127);
}

Process::~Process() { Stop(SIGKILL); }

int Process::Wait() {
  // Once the child is collected, the system may give its id to another process, so the kept code
  // also stops Stop from signalling it.
  if (!exitCode_) {
    int status = 0;
    waitpid(id_, &status, 0);
    // A child ended by SIGTERM, 15, gives 143.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return *exitCode_;
}

int Process::Stop(int signal) {
  if (!exitCode_) kill(id_, signal);
  return Wait();
}

std::string Process::output() const { return ReadFile(streams_.path() / "out"); }

std::string Process::errors() const { return ReadFile(streams_.path() / "err"); }

bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ostringstream bytes;
  // A missing file reads as empty text, so output() can be asked before the child has created its
  // file.
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace lollimar
