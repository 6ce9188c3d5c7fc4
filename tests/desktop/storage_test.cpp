#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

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

TEST_F(DiskStorage, AnUnreadableValueCostsThatValueAlone) {
  const PreferenceValues saved{{"coin", 500}, {"spoon", 7},   {"country", "GB"s},
                               {"level", 4},  {"rate", 0.5F}, {"sound", true}};
  // Each row's bytes are the end of a row's header, which gives the kinds and lengths of its key,
  // type and value, followed by the key and the type themselves.
  const struct {
    std::string from, to;
    std::string key;
    std::optional<platform::PreferenceValue> reads;
  } cases[] = {
      {"countrystringGB", "countrystrinGGB", "country", std::nullopt},
      // The level 4, a one-byte number, becomes one byte of text, the control character 4.
      {"\x17\x13\x01levelint\x04", "\x17\x13\x0Flevelint\x04", "level", std::nullopt},
      // The rate, an eight-byte number, becomes eight bytes of text that read as a number.
      {"\x07rate"
       "float\x3F\xE0"s +
           std::string(6, '\0'),
       "\x1Drate"
       "float0.250000",
       "rate", 0.25F},
  };

  for (const auto& damage : cases) {
    std::filesystem::remove(file);
    SqlitePreferenceStore(file).Commit({saved.begin(), saved.end()});
    Change(damage.from, damage.to);

    PreferenceValues expected = saved;
    expected.erase(damage.key);
    if (damage.reads) expected.emplace(damage.key, *damage.reads);
    EXPECT_EQ(OnDisk(), expected) << damage.key;
    EXPECT_EQ(Logged("\"" + damage.key + "\""), !damage.reads) << damage.key;
  }
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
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
