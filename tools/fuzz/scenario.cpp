/*
 * Turns a text input into a played game. SplitScenario parts it into given lines and commands; the
 * lines set stored data, the sample network or server replies, and Play runs the commands in
 * order, drawing and checking the player's goods after each. The replies target has its game
 * running before the input comes, while the save target first stores the input's data and then
 * starts a game on it.
 */
#include "fuzz/scenario.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "engine/data/strings.h"
#include "engine/graphics/frame.h"
#include "platform/http.h"
#include "playtest/script.h"
#include "profile/profile_assistant.h"
#include "profile/profile_keys.h"
#include "server/server_keys.h"
#include "standins/social/sample_network.h"

namespace lollimar::fuzz {
namespace {

using platform::HttpRequest;

constexpr std::string_view kDivider = "\n---\n";
constexpr std::string_view kKeyPrefix = "QUENVAR.LollimarStory.";

struct Line {
  std::string kind;
  std::string name;
  std::string value;
};

std::vector<Line> LinesOf(std::string_view input) {
  std::vector<Line> lines;
  for (const std::string& line : Split(SplitScenario(input).given, '\n')) {
    const std::vector<std::string> words = Split(line, ' ');
    if (words.size() < 3) continue;
    // Keeps the rest of the line whole, spaces included: "text a+b c d" is cut at 4 + 3 + 2 = 9,
    // leaving "c d".
    lines.push_back({words[0], words[1], line.substr(words[0].size() + words[1].size() + 2)});
  }
  return lines;
}

// Holds requests back until it has its lines. What they do not answer goes to the built-in server.
class GivenReplies : public platform::Http {
 public:
  explicit GivenReplies(Http& server) : server_(server) {}

  // Unset until Play fills it, and Poll answers nothing before then, so a game can start before
  // its input is known.
  std::optional<std::vector<Line>> lines;

  void Send(const HttpRequest& request, Callback done) override {
    waiting_.emplace_back(request, std::move(done));
  }

  void Poll() override {
    if (!lines) return;
    // Empties the list before the callbacks run, so a request that one of them sends waits for the
    // next Poll instead of changing the list being walked.
    for (const auto& [request, done] : std::exchange(waiting_, {})) {
      const std::string subject = SubjectOf(request);
      // The first line whose name occurs anywhere in the subject wins. Lines are not used up, so
      // one can answer many requests.
      const auto reply = std::ranges::find_if(*lines, [&subject](const Line& line) {
        return line.kind == "reply" && Contains(subject, line.name);
      });
      if (reply == lines->end()) {
        server_.Send(request, done);
      } else {
        done({.status = 200, .body = reply->value});
      }
    }
  }

 private:
  static std::string SubjectOf(const HttpRequest& request) {
    for (const auto& [field, value] : request.form) {
      if (field == "WhatsNeeded") return value;
    }
    return request.url;
  }

  Http& server_;
  std::vector<std::pair<HttpRequest, Callback>> waiting_;
};

void SteerNetwork(SampleNetwork& network, const Line& line) {
  if (line.name == "own") network.ownRecord.reply = line.value;
  if (line.name == "friends") network.friendsRecord.reply = line.value;
  if (line.name == "invite") network.invite.reply = line.value;
  if (line.name == "link") network.appLink["extras"] = line.value;
}

void Store(const Storage& storage, const Line& line) {
  const auto put = [&](const platform::PreferenceValue& value) {
    // A name cannot hold a space, since spaces part the words, so a plus stands for one: "a+b" is
    // stored as "a b". An asterisk stands for the prefix.
    storage.preferences->Commit(
        {{ReplaceAll(ReplaceAll(line.name, "+", " "), "*", kKeyPrefix), value}});
  };
  if (line.kind == "text") put(line.value);
  if (line.kind == "int") put(ParseInt(line.value).value_or(0));
  if (line.kind == "float") put(std::strtof(line.value.c_str(), nullptr));
  if (line.kind == "bool") put(line.value == "1");
  if (line.kind == "file") storage.files->Write(line.name, line.value);
}

playtest::GameSetup SetupFor(Platform platform) {
  playtest::GameSetup setup;
  setup.options.platform = platform;
  setup.firstLevel = LOLLIMAR_FUZZ_DIR "/one_move_level.json";
  setup.adjustServices = [](Services& services) {
    // The argument is evaluated first, so Get still finds the server that the new service then
    // stands in front of.
    services.Provide<platform::Http, GivenReplies>(
        std::make_shared<GivenReplies>(services.Get<platform::Http>()));
    auto& network = services.Get<SampleNetwork>();
    network.login.outcome = network.invite.outcome = SampleNetwork::Outcome::Succeed;
  };
  return setup;
}

void CheckGoods() {
  for (const auto& [item, count] : ProfileAssistant::main->local_profile->inventory) {
    // Raises Log::ErrorCount, by which the whole run counts as failed.
    if (count < 0) Log::Error("The player holds {} of {}", count, item);
  }
}

// Odd input may well lead elsewhere than the commands expect, so one that fails is passed over.
std::string Play(playtest::Game& game, std::string_view input) {
  // Setting the lines also lets the next Poll answer the requests held back since the start.
  for (const Line& line : Use<GivenReplies>().lines.emplace(LinesOf(input))) {
    if (line.kind == "social") SteerNetwork(Use<SampleNetwork>(), line);
  }
  std::string firstFailure;
  platform::DrawList frame;
  for (const std::string& command : Split(SplitScenario(input).commands, '\n')) {
    // The commands begin with the divider, because SplitScenario leaves it on them.
    if (command.empty() || command == Trim(kDivider) || game.scene().finished()) continue;
    try {
      playtest::RunCommand(game, command);
    } catch (const playtest::Failure& failure) {
      if (firstFailure.empty()) firstFailure = command + ": " + failure.what();
    }
    DrawScene(frame);
    CheckGoods();
  }
  game.Close();
  return firstFailure;
}

class RepliesTarget : public Target {
 public:
  // Starts the game before any input, so processes forked later share the finished start.
  explicit RepliesTarget(const playtest::GameSetup& setup) : game_(setup) {}
  std::string Feed(std::string_view input) override { return Play(game_, input); }

 private:
  playtest::Game game_;
};

class SaveTarget : public Target {
 public:
  std::string Feed(std::string_view input) override {
    const playtest::GameSetup setup = SetupFor(Platform::Android);
    for (const Line& line : LinesOf(input)) Store(setup.storage, line);
    // Must follow the storing, since the game starts from this storage.
    playtest::Game game(setup);
    return Play(game, input);
  }
};

}  // namespace

ScenarioParts SplitScenario(std::string_view input) {
  // Splits at the last divider; without one, everything is given and the commands are empty.
  // Joined, the two views make up the input again, and they are valid only as long as its text.
  const std::size_t at = std::min(input.rfind(kDivider), input.size());
  return {input.substr(0, at), input.substr(at)};
}

std::unique_ptr<Target> MakeRepliesTarget(Platform platform) {
  const playtest::GameSetup setup = SetupFor(platform);
  // A player of an older version asks for the saved data and registers again too.
  setup.storage.preferences->Commit(
      {{ServerKey::kUserId, std::string("7")}, {ProfileKey::kRegisteredVersion, 990}});
  return std::make_unique<RepliesTarget>(setup);
}

std::unique_ptr<Target> MakeSaveTarget() { return std::make_unique<SaveTarget>(); }

}  // namespace lollimar::fuzz
