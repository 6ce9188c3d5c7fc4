/*
 * Checks encrypted files on an in-memory disk, and credentials kept in a fake keyring that can
 * hang or fail. The file test changes the stored bytes behind SodiumFiles and expects reads to
 * come back empty. In the other tests a Vault holds the secrets and the switches, which
 * FakeKeyring consults on each access, so a test can open or end a prompt while KeyringCredentials
 * is at work.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "desktop/keyring_credentials.h"
#include "desktop/sodium_files.h"
#include "standins/memory_files.h"
#include "support/log_check.h"

namespace lollimar::desktop {
namespace {

using namespace std::chrono_literals;

TEST(SodiumFiles, AreReadOnlyWholeUnderTheirOwnNameAndKey) {
  MemoryFiles disk;
  ASSERT_TRUE(SodiumFiles(disk, "faces").Write("1.png", "a smiling face"));
  const std::string stored = disk.files.at("faces/1.png");
  EXPECT_EQ(stored.find("smiling"), std::string::npos);

  SodiumFiles files(disk, "faces");
  EXPECT_EQ(files.Read("1.png"), "a smiling face");
  disk.files["faces/2.png"] = stored;
  EXPECT_FALSE(files.Read("2.png"));
  for (const std::size_t length : {std::size_t{3}, stored.size() - 1}) {
    disk.files["faces/1.png"] = stored.substr(0, length);
    EXPECT_FALSE(files.Read("1.png"));
  }
  EXPECT_FALSE(files.Write("../3.png", "out of bounds"));

  disk.files["faces/1.png"] = stored;
  // A damaged key must not stop new writes. What was sealed under the old key is lost, even though
  // 1.png itself has been put back whole.
  disk.files["faces.key"] = "damaged";
  SodiumFiles renewed(disk, "faces");
  EXPECT_TRUE(renewed.Write("4.png", "a new face"));
  EXPECT_EQ(renewed.Read("4.png"), "a new face");
  EXPECT_FALSE(renewed.Read("1.png"));
}

// Declared before the credentials in each test, because the keyring inside them keeps a reference
// to it.
struct Vault {
  std::map<std::string, std::string> secrets;
  std::atomic<bool> prompting = false;
  std::atomic<bool> missing = false;
};

class FakeKeyring : public Keyring {
 public:
  explicit FakeKeyring(Vault& vault) : vault_(vault) {}

  std::string Lookup(const std::string& name) override { return Open()[name]; }
  void Store(const std::string& name, const std::string& secret) override { Open()[name] = secret; }
  void Abort() override { aborted_ = true; }

 private:
  // Waits as long as a prompt is open, and Abort is the only other way out. An aborted wait
  // throws, since prompting is still set.
  std::map<std::string, std::string>& Open() {
    while (vault_.prompting && !aborted_) std::this_thread::sleep_for(1ms);
    if (vault_.missing || vault_.prompting) throw std::runtime_error("no answer");
    return vault_.secrets;
  }

  Vault& vault_;
  std::atomic<bool> aborted_ = false;
};

template <class F>
bool Eventually(F condition) {
  // The condition runs once more after it has held, so it must stay true when repeated.
  for (int tries = 0; tries < 5000 && !condition(); ++tries) std::this_thread::sleep_for(1ms);
  return condition();
}

TEST(KeyringCredentials, DoNotWaitForAPasswordPromptAndCatchUpAfterIt) {
  Vault vault{.secrets = {{"kept", "1"}, {"replaced", "old"}}, .prompting = true};
  KeyringCredentials credentials(std::make_unique<FakeKeyring>(vault));
  EXPECT_EQ(credentials.Get("replaced"), "");
  credentials.Set("replaced", "new");
  EXPECT_EQ(credentials.Get("kept"), "");

  vault.prompting = false;
  ASSERT_TRUE(Eventually([&] { return credentials.Get("kept") == "1"; }));
  EXPECT_EQ(credentials.Get("replaced"), "new");
  EXPECT_EQ(vault.secrets["replaced"], "new");

  // The game can close with a prompt still open.
  vault.prompting = true;
  credentials.Remove("kept");
}

TEST(KeyringCredentials, LastForTheRunWithoutAKeyring) {
  const LogCheck log;
  Vault vault{.missing = true};
  KeyringCredentials credentials(std::make_unique<FakeKeyring>(vault));
  credentials.Set("token", "s3cret");
  EXPECT_TRUE(Eventually([&] {
    credentials.Poll();
    return Logged("No keyring");
  }));
  // The keyring throws on each access, so the value can only come from memory.
  EXPECT_EQ(credentials.Get("token"), "s3cret");
  EXPECT_EQ(credentials.Get("other"), "");
}

}  // namespace
}  // namespace lollimar::desktop
