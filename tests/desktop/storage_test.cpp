#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>

#include "desktop/data_folder.h"
#include "desktop/sqlite_preference_store.h"
#include "support/log_check.h"
#include "support/process.h"

namespace lollimar::desktop {
namespace {

using namespace std::string_literals;
using platform::PreferenceValues;

// While this lasts, no file can grow beyond a few pages.
class FullDisk {
 public:
  static constexpr int kRoomBytes = 64 * 1024;

  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{kRoomBytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

class DiskStorage : public testing::Test {
 protected:
  PreferenceValues OnDisk() const { return SqlitePreferenceStore(file).Load(); }
  // As a stray write might leave the file: bytes that stand once in it become others as long.
  void Change(const std::string& from, const std::string& to) const {
    std::string bytes = ReadFile(file);
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    ASSERT_EQ(bytes.find(from, at + 1), std::string::npos) << from;
    ASSERT_EQ(from.size(), to.size());
    std::ofstream(file, std::ios::binary) << bytes.replace(at, from.size(), to);
  }

  LogCheck log;
  playtest::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "preferences.db";
  const std::string tooLarge = std::string(2 * FullDisk::kRoomBytes, 'x');
};

TEST_F(DiskStorage, PreferencesComeBackWithTheirTypes) {
  const PreferenceValues values{{"int", -7},    {"float", 0.1F},
                                {"bool", true}, {"digits", "007"s},
                                {"empty", ""s}, {"'; DROP TABLE preferences", "a\0\xFF"s}};
  {
    SqlitePreferenceStore store(file);
    store.Commit({{"gone", 1}, {"int", "was text"s}});
    store.Commit({values.begin(), values.end()});
    store.Commit({{"gone", std::nullopt}});
  }
  EXPECT_EQ(OnDisk(), values);
}

TEST_F(DiskStorage, DamagedPreferencesAreSetAsideAndNeverOverwritten) {
  SqlitePreferenceStore(file).Commit({{"text", tooLarge}});
  const std::string good = ReadFile(file);
  const std::vector<std::string> damaged{
      "not a database at all",
      good.substr(0, good.size() / 2),
      good.substr(0, 4096) + std::string(good.size() - 4096, '\x55'),
  };

  for (const std::string& bytes : damaged) {
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_EQ(OnDisk(), PreferenceValues());
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    const std::string aside = file.string() + ".damaged-" + std::to_string(i + 1);
    EXPECT_TRUE(ReadFile(aside) == damaged[i]) << aside;
    EXPECT_TRUE(Logged(aside));
  }
}

// A value as a row's record holds it: its kind, which also gives its length, and its bytes.
struct Stored {
  int kind;
  std::string bytes;
};

Stored AsText(const std::string& text) { return {static_cast<int>(13 + 2 * text.size()), text}; }
Stored AsBlob(const std::string& bytes) { return {static_cast<int>(12 + 2 * bytes.size()), bytes}; }
const Stored kNull{0, ""};

// Big-endian in 1, 2, 3, 4, 6 or 8 bytes, which are the kinds 1 to 6.
Stored AsInteger(std::int64_t number, int bytes = 8) {
  std::string big(bytes, '\0');
  for (int at = bytes - 1; at >= 0; --at, number >>= 8) big[at] = static_cast<char>(number & 0xFF);
  return {bytes <= 4 ? bytes : bytes / 2 + 2, big};
}

Stored AsReal(double number) { return {7, AsInteger(std::bit_cast<std::int64_t>(number)).bytes}; }

// The end of a row's header, which gives the kinds and lengths of its key, type and value, followed
// by the key, the type and the value themselves.
std::string Row(const std::string& key, const std::string& type, const Stored& value) {
  return std::string{static_cast<char>(13 + 2 * key.size()),
                     static_cast<char>(13 + 2 * type.size()), static_cast<char>(value.kind)} +
         key + type + value.bytes;
}

TEST_F(DiskStorage, AnUnreadableValueCostsThatValueAlone) {
  const std::string goods = "coin:120;live:3";
  const PreferenceValues saved{{"coin", 500},       {"spoon", 7},     {"country", "GB"s},
                               {"level", 4},        {"rate", 0.5F},   {"sound", true},
                               {"prize", 100000},   {"goods", goods}, {"note", "12345"s},
                               {"motto", "sweets"s}};
  // As the game writes them. A row that becomes another keeps the length of its type and value.
  const std::string spoon = Row("spoon", "int", AsInteger(7, 1));
  const std::string country = Row("country", "string", AsText("GB"));
  const std::string level = Row("level", "int", AsInteger(4, 1));
  const std::string rate = Row("rate", "float", AsReal(0.5));
  const std::string prize = Row("prize", "int", AsInteger(100000, 3));
  const std::string note = Row("note", "string", AsText("12345"));
  const std::string motto = Row("motto", "string", AsText("sweets"));
  const struct {
    std::string from, to;
    std::string key;
    std::optional<platform::PreferenceValue> reads;
    bool logged;
  } cases[] = {
      // A type that is none known reads by what the value is, with a warning.
      {Row("goods", "string", AsText(goods)), Row("goods", "String", AsText(goods)), "goods", goods,
       true},
      {spoon, Row("spoon", "Int", AsInteger(7, 1)), "spoon", 7, true},
      {rate, Row("rate", "flOat", AsReal(0.5)), "rate", 0.5F, true},
      {note, Row("note", "Int", AsInteger(1LL << 31)), "note", std::nullopt, true},
      {country, Row("country", "strinG", AsBlob("GB")), "country", std::nullopt, true},
      {country, Row("country", "stringGB", kNull), "country", std::nullopt, true},
      // A number written out as text reads as all of it says, if it is a number at all.
      {level, Row("level", "int", AsText("\x04")), "level", std::nullopt, true},
      {prize, Row("prize", "int", AsText("1e3")), "prize", 1000, false},
      {note, Row("note", "int", AsText("2.5e+003")), "note", 2500, false},
      {rate, Row("rate", "float", AsText("0.250000")), "rate", 0.25F, false},
      // A real loses its fraction in an int, and one that does not fit its type is not wrapped.
      {note, Row("note", "int", AsReal(-2.75)), "note", -2, false},
      {note, Row("note", "int", AsReal(1e20)), "note", std::nullopt, true},
      {note, Row("note", "int", AsInteger(1LL << 31)), "note", std::nullopt, true},
      {note, Row("note", "int", AsInteger(4294967304)), "note", std::nullopt, true},
      {note, Row("note", "int", AsInteger(std::numeric_limits<std::int64_t>::max())), "note",
       std::nullopt, true},
      {rate, Row("rate", "float", AsReal(1e39)), "rate", std::nullopt, true},
      // A bool row holds 0 or 1; another number that fits an int is kept for a getter of numbers.
      {prize, Row("prize", "bool", AsInteger(8, 2)), "prize", 8, false},
      {motto, Row("motto", "bool", AsInteger(1LL << 32)), "motto", true, false},
      {motto, Row("motto", "bool", AsReal(0.5)), "motto", false, false},
      {motto, Row("motto", "bool", AsReal(-HUGE_VAL)), "motto", std::nullopt, true},
  };

  for (const auto& damage : cases) {
    const LogCheck caseLog;
    std::filesystem::remove(file);
    SqlitePreferenceStore(file).Commit({saved.begin(), saved.end()});
    Change(damage.from, damage.to);

    PreferenceValues expected = saved;
    expected.erase(damage.key);
    if (damage.reads) expected.emplace(damage.key, *damage.reads);
    const std::string row = testing::PrintToString(damage.to);
    EXPECT_EQ(OnDisk(), expected) << row;
    EXPECT_EQ(Logged("\"" + damage.key + "\""), damage.logged) << row;
  }
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
}

// Runs the statements on the file as another program does: SQLite's own shell.
void RunSql(const std::filesystem::path& file, const std::string& statements) {
  Process shell({"sqlite3", "-bail", file.string()}, statements);
  EXPECT_EQ(shell.Wait(), 0) << shell.errors();
}

TEST_F(DiskStorage, ASaveThatIsNotWholeGivesBackWhatItHolds) {
  const PreferenceValues saved{{"Profile_current_level", 8},
                               {"Profile_inventory", "coin:300;spoon:9"s},
                               {"Profile_name", "Ann"s},
                               {"MutedSFX", true},
                               {"SFX Volume", 0.5F}};
  const auto header = [this](int offset) {
    return [this, offset] {
      std::string bytes = ReadFile(file);
      bytes[offset] = 3;
      std::ofstream(file, std::ios::binary) << bytes;
    };
  };
  PreferenceValues renamed = saved;
  renamed.emplace("profile_name", renamed.extract("Profile_name").mapped());
  PreferenceValues later = saved;
  later["Profile_inventory"] = "coin:448;spoon:9"s;
  const struct {
    std::string damage;
    std::function<void()> make;
    PreferenceValues reads;
  } cases[] = {
      // Each fails the integrity check, but every row still reads.
      {"largest root page", header(52), saved},
      {"bytes reserved on a page", header(20), saved},
      {"first free page", header(32), saved},
      {"free pages", header(36), saved},
      {"incremental vacuum", header(64), saved},
      {"a key whose first letter changed case", [this] { Change("Profile_name", "profile_name"); },
       renamed},
      // Its header forbids writing.
      {"write version", header(18), saved},
      // Every write would add a row of its own, of which the first would be read.
      {"a table without its key",
       [this] {
         RunSql(file, R"(
           CREATE TABLE copy (key TEXT, type TEXT NOT NULL, value);
           INSERT INTO copy SELECT * FROM preferences;
           DROP TABLE preferences;
           ALTER TABLE copy RENAME TO preferences;
           INSERT INTO preferences VALUES ('Profile_inventory', 'string', 'coin:448;spoon:9');)");
       },
       later},
  };

  for (const auto& damaged : cases) {
    const LogCheck caseLog;
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directory(folder.path());
    SqlitePreferenceStore(file).Commit({saved.begin(), saved.end()});
    damaged.make();
    const std::string bytes = ReadFile(file);
    {
      SqlitePreferenceStore store(file);
      EXPECT_EQ(store.Load(), damaged.reads) << damaged.damage;
      store.Commit({{"Profile_current_level", 9}});
    }
    const std::string aside = file.string() + ".damaged-1";
    EXPECT_TRUE(ReadFile(aside) == bytes) << damaged.damage;
    EXPECT_TRUE(Logged(aside)) << damaged.damage;

    // The new file is whole, and keeps what is written to it.
    PreferenceValues expected = damaged.reads;
    expected["Profile_current_level"] = 9;
    EXPECT_EQ(OnDisk(), expected) << damaged.damage;
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-2")) << damaged.damage;
  }
}

// As a start leaves them when it is cut off after it moved a file that is not whole aside, and
// before the new one, made from what the old one held, took its place: with or without the old
// one's log still where it was, a copy of it beside the file set aside.
TEST_F(DiskStorage, ASettingAsideCutOffHalfWayIsFinishedByTheNextStart) {
  const PreferenceValues kept{{"Profile_current_level", 8}, {"Profile_inventory", "coin:300"s}};
  const std::filesystem::path fresh = file.string() + ".new";
  const std::filesystem::path aside = file.string() + ".damaged-1";
  const std::filesystem::path log = file.string() + "-wal";
  for (const bool logLeft : {false, true}) {
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directory(folder.path());
    SqlitePreferenceStore(fresh).Commit({kept.begin(), kept.end()});
    std::ofstream(aside, std::ios::binary) << "the old file";
    if (logLeft) {
      // A live log holds what was written last, here of a file of its own.
      const std::filesystem::path other = folder.path() / "other.db";
      SqlitePreferenceStore store(other);
      store.Commit({{"Profile_current_level", 9}});
      std::filesystem::copy_file(other.string() + "-wal", log);
      std::filesystem::copy_file(log, aside.string() + "-wal");
    }
    const std::string logBytes = logLeft ? ReadFile(log) : "";

    EXPECT_EQ(OnDisk(), kept) << logLeft;
    EXPECT_FALSE(std::filesystem::exists(fresh)) << logLeft;
    EXPECT_EQ(ReadFile(aside), "the old file") << logLeft;
    EXPECT_TRUE(Logged("moved into its place")) << logLeft;
    if (logLeft) {
      EXPECT_TRUE(ReadFile(aside.string() + "-wal") == logBytes);
      EXPECT_TRUE(ReadFile(file.string() + ".damaged-2-wal") == logBytes);
    }
  }
}

TEST_F(DiskStorage, AFullDiskLeavesTheLastGoodSaveAndTheNextOneWorks) {
  DataFolder files(folder.path());
  SqlitePreferenceStore store(file);
  ASSERT_TRUE(files.Write("notes", "good"));
  store.Commit({{"coins", 1}});
  {
    const FullDisk full;
    EXPECT_FALSE(files.Write("notes", tooLarge));
    EXPECT_THROW(store.Commit({{"coins", 2}, {"text", tooLarge}}), std::runtime_error);
  }
  EXPECT_EQ(files.Read("notes"), "good");
  EXPECT_EQ(store.Load(), (PreferenceValues{{"coins", 1}}));
  store.Commit({{"coins", 3}});
  EXPECT_EQ(store.Load(), (PreferenceValues{{"coins", 3}}));
}

TEST_F(DiskStorage, AKillKeepsEveryFinishedCommitAndNoHalfOfOne) {
  for (int round = 1; round <= 10; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    if (child == 0) {
      SqlitePreferenceStore store(file);
      for (int count = 1;; ++count) {
        store.Commit({{"bought", count}, {"paid", count}});
        if (write(reports[1], &count, sizeof count) < 0) _exit(1);
      }
    }
    close(reports[1]);
    int finished = 0;
    while (finished < round * 7 && read(reports[0], &finished, sizeof finished) > 0) continue;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(reports[0]);

    const PreferenceValues values = OnDisk();
    EXPECT_GE(std::get<int>(values.at("paid")), finished);
    EXPECT_EQ(values.at("bought"), values.at("paid"));
  }
}

TEST_F(DiskStorage, FilesStayInsideTheDataFolder) {
  DataFolder files(folder.path() / "save");
  EXPECT_TRUE(files.Write("shares/1.png", "a\0b"s));
  EXPECT_EQ(files.Read("shares/1.png"), "a\0b"s);
  EXPECT_EQ(files.Read("shares"), std::nullopt);

  const std::filesystem::path outside = folder.path() / "outside";
  std::ofstream(outside) << "private";
  for (const std::string& name : {"../outside"s, "shares/../../outside"s, outside.string(), ""s}) {
    EXPECT_EQ(files.Read(name), std::nullopt) << name;
    EXPECT_FALSE(files.Write(name, "spoilt")) << name;
  }
}

}  // namespace
}  // namespace lollimar::desktop
