/*
 * Forks a child in which the monkey plays the game until SIGKILL ends it, and returns what the
 * child wrote into a pipe. The child's storage is wrapped by Witnessed, whose hook also arms the
 * kills that are aimed at a write. The parent reads the pipe to its end before it collects the
 * child's status, and accepts no end but SIGKILL.
 */
#include "playtest/kills/victim.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <system_error>

#include "engine/core/log.h"
#include "playtest/kills/witness.h"
#include "playtest/monkey/monkey.h"

namespace lollimar::playtest {
namespace {

// How long each thing takes on the real clock, roughly. The kill comes at any time within it.
constexpr int kStartUpMicroseconds = 30'000;
constexpr int kFewStepsMicroseconds = 2'000;
constexpr int kSaveMicroseconds = 150;
constexpr int kFileWriteMicroseconds = 1'000;

constexpr float kLongestPlayMinutes = 2;
constexpr double kLongestAimingMinutes = 60;

void Require(bool done, const char* call) {
  if (!done) throw std::system_error(errno, std::generic_category(), call);
}

// The kernel's timer strikes more exactly than another process could on a busy machine.
void DieWithin(int microseconds, Dice& dice) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  timer_t timer{};
  Require(timer_create(CLOCK_MONOTONIC, &event, &timer) == 0, "timer_create");
  itimerspec delay{};
  // A delay of zero would leave the timer disarmed, so the draw starts at 1 ns. The upper bound
  // must stay within a second, the limit of tv_nsec: start-up, the longest window, gives 30'000 *
  // 1000 = 30'000'000.
  delay.it_value.tv_nsec = dice.Range(1, microseconds * 1000);
  Require(timer_settime(timer, 0, &delay, nullptr) == 0, "timer_settime");
}

bool IsTarget(Aim aim, WriteKind write) {
  return (aim == Aim::Save && write == WriteKind::Preferences) ||
         (aim == Aim::Purchase && write == WriteKind::Purchase) ||
         (aim == Aim::FileWrite && write == WriteKind::File);
}

void Play(GameSetup setup, const std::filesystem::path& folder, Aim aim, int witness) {
  Dice dice(~setup.seed);
  // Armed before the storage and the monkey exist, so that the kill can fall while they are being
  // set up.
  if (aim == Aim::StartUp) DieWithin(kStartUpMicroseconds, dice);
  bool aiming = false;
  setup.storage = Witnessed(Storage::InFolder(folder), witness, [&](WriteKind write) {
    // Runs just before a write is stored. Until the first stretch of play is over `aiming` is
    // false, and writes pass without arming a timer.
    if (!aiming || !IsTarget(aim, write)) return;
    DieWithin(write == WriteKind::File ? kFileWriteMicroseconds : kSaveMicroseconds, dice);
  });

  Monkey monkey(setup);
  monkey.PlayUntil(dice.Range(0.0F, kLongestPlayMinutes));
  aiming = true;
  if (aim == Aim::AnyMoment) DieWithin(kFewStepsMicroseconds, dice);
  monkey.PlayUntil(kLongestAimingMinutes);
  // If no timer has struck by now, the child still dies by SIGKILL, which is what the parent
  // insists on.
  raise(SIGKILL);
}

std::string ReadToEnd(int descriptor) {
  std::string text;
  std::array<char, 4096> buffer{};
  for (ssize_t count = 0; (count = read(descriptor, buffer.data(), buffer.size())) > 0;) {
    text.append(buffer.data(), count);
  }
  return text;
}

}  // namespace

std::string PlayUntilKilled(const GameSetup& setup, const std::filesystem::path& folder, Aim aim) {
  std::array<int, 2> ends{};
  Require(pipe(ends.data()) == 0, "pipe");
  const auto [listening, telling] = ends;
  const pid_t victim = fork();
  Require(victim >= 0, "fork");
  if (victim == 0) {
    close(listening);
    try {
      Play(setup, folder, aim, telling);
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
    // Reached when Play threw. _exit skips the exit handlers and stream buffers copied from the
    // parent, and the plain exit status makes the parent throw a Failure.
    _exit(EXIT_FAILURE);
  }

  // While the parent holds a writing end itself, ReadToEnd would never see the end of the pipe.
  close(telling);
  // Reading comes before waitpid, since a child blocked on a full pipe would never die.
  std::string told = ReadToEnd(listening);
  close(listening);
  int status = 0;
  waitpid(victim, &status, 0);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
    throw Failure("the game failed before it could be killed");
  }
  return told;
}

}  // namespace lollimar::playtest
