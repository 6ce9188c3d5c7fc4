/*
 * Turns command-line arguments into Options and failures into one line of text. Each shared option
 * is declared with a function that stores its text and says whether it is acceptable; a refusal is
 * thrown as an exception that names the option and what it expects. ReadCommandLine declares the
 * options, parses, and then fetches the access key if a server was named. RunProgram is meant to
 * surround all of this, since it catches what the reading throws.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>

#include "app/installation.h"
#include "engine/data/strings.h"

namespace lollimar {
namespace {

constexpr const char* kAccessKeyVariable = "LOLLIMAR_ACCESS_KEY";

// An option whose text `read` takes in, or refuses by returning false.
CLI::Option* AddOption(CLI::App& app, const std::string& name, const std::string& help,
                       const std::string& expected, std::function<bool(const std::string&)> read) {
  // Runs during parsing, after AddOption has returned, so it holds copies of the name, the
  // expected form and `read`.
  const auto take = [name, expected, read = std::move(read)](const std::string& text) {
    if (read(text)) return;
    // This is no CLI::ParseError, so it passes ReadCommandLine's handlers unchanged. A size of
    // 50x50 gives: --size: expected WxH with sides from 100 to 8192, not "50x50".
    throw std::runtime_error(fmt::format("{}: expected {}, not \"{}\"", name, expected, text));
  };
  return app.add_option_function<std::string>(name, take, help);
}

// `names` are in the order of the enumeration's values.
template <class Enum>
void AddChoice(CLI::App& app, const std::string& name, const std::string& help,
               const std::vector<std::string>& names, Enum& choice) {
  const auto read = [names, &choice](const std::string& text) {
    const auto found = std::find(names.begin(), names.end(), text);
    // The position is the value: "ios" is at index 2, which is Platform::IOS. Reordering either
    // the names or the enumeration alone would silently change the meaning. An unknown name leaves
    // `choice` as it was.
    if (found != names.end()) choice = static_cast<Enum>(found - names.begin());
    return found != names.end();
  };
  AddOption(app, name, help, "one of " + JoinText(names, ", "), read)
      ->type_name(JoinText(names, "|"));
}

// The readers refer to `options`, which must outlive the parsing. Some store the text before
// judging it, so after a refusal the Options must not be used.
void AddSharedOptions(CLI::App& app, Options& options) {
  AddOption(app, "--data-dir", "Where the save is kept", "a folder", [&](const std::string& text) {
    options.dataDir = text;
    return !text.empty();
  })->type_name("DIR");

  const std::string sizes =
      fmt::format("WxH with sides from {} to {}", WindowSize::kMinSide, WindowSize::kMaxSide);
  AddOption(app, "--size", "The size of the window", sizes, [&](const std::string& text) {
    options.size = WindowSize::Parse(text);
    return options.size.has_value();
  })->type_name("WxH");

  AddChoice(app, "--platform", "The kind of device to behave as (default: linux)",
            {"linux", "android", "ios", "windows-store"}, options.platform);
  AddChoice(app, "--store", "The store an Android game came from (default: play)",
            {"play", "galaxy", "amazon", "huawei"}, options.store);

  const auto readLanguage = [&](const std::string& text) {
    options.language = ToLower(text);
    // Case does not matter: "DE" is stored as "de". The unsigned char matters, since isalpha is
    // undefined for negative values.
    return text.size() == 2 &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isalpha(c) != 0; });
  };
  AddOption(app, "--language", "The language of the texts (default: the system's)",
            "a two-letter code", readLanguage)
      ->type_name("CODE");

  // Only the scheme is checked, and in lower case; the rest of the address is taken as given.
  const auto readServer = [&](const std::string& text) {
    options.serverUrl = text;
    return text.starts_with("http://") || text.starts_with("https://");
  };
  AddOption(app, "--server",
            fmt::format("A game server to use in place of the built-in one; needs its key in {}",
                        kAccessKeyVariable),
            "an http:// or https:// address", readServer)
      ->type_name("URL");
}

std::string ReadAccessKey() {
  const char* key = std::getenv(kAccessKeyVariable);
  // A variable that is set but empty counts as missing.
  if (key != nullptr && key[0] != '\0') return key;
  throw std::runtime_error(
      fmt::format("--server needs the server's access key in {}", kAccessKeyVariable));
}

}  // namespace

int RunProgram(const char* name, const std::function<int()>& body,
               const std::function<void(const std::string&)>& alsoShow) {
  // A write beyond the user's file size limit then fails as one to a full disk does.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return body();
  } catch (const std::exception& error) {
    // Line breaks within the message become spaces, which keeps the report to one line.
    const std::string line = fmt::format("{}: {}", name, ReplaceAll(error.what(), "\n", " "));
    fmt::print(stderr, "{}\n", line);
    if (alsoShow) alsoShow(line);
    return EXIT_FAILURE;
  }
}

std::optional<Options> ReadCommandLine(int argc, char** argv, const std::string& name,
                                       const std::string& description,
                                       const std::function<void(CLI::App&)>& addOptions) {
  Options options;
  CLI::App app(description, name);
  app.fallthrough();  // the shared options may follow a subcommand
  app.set_version_flag("--version", name + " " + GameVersion());
  AddSharedOptions(app, options);
  if (addOptions) addOptions(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    app.exit(answered);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
  }
  // Looked up only after parsing, so --help and runs without --server need no key.
  if (!options.serverUrl.empty()) options.accessKey = ReadAccessKey();
  return options;
}

}  // namespace lollimar
