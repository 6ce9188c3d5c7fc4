// The game and libcurl against the built-in server's handlers, on a socket of this machine.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "app/installation.h"
#include "board/levels/level.h"
#include "desktop/curl_http.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "events/events_mngr.h"
#include "platform/server_access.h"
#include "profile/profile_assistant.h"
#include "server/srv_manager.h"
#include "shell/time/internet_time.h"
#include "standins/memory_files.h"
#include "standins/server/built_in_server.h"
#include "support/server_fixture.h"

namespace lollimar {
namespace {

using namespace std::chrono_literals;
using platform::HttpRequest;
using platform::HttpResponse;
using testing::ElementsAre;
using testing::HasSubstr;
using Misbehaviour = std::function<void(httplib::Response&)>;

// Both sides start from this key: the built-in server takes it for good, while the fixture keeps a
// copy that a test can change to make the two disagree.
constexpr char kKey[] = "00000000000000000000000000007e57";

// Only the values are unescaped, with '+' read as a space, so "a=x+y%26z" becomes the field a with
// "x y&z". A pair that does not split into exactly two sides is left out. The url holds just the
// path, which is why the tests compare it with "/time.php" and not with a full address.
HttpRequest Decode(const httplib::Request& received) {
  HttpRequest request{.url = received.path};
  for (const std::string& pair : Split(received.body, '&')) {
    const std::vector<std::string> sides = Split(pair, '=');
    if (sides.size() != 2) continue;
    request.form.emplace_back(sides[0], httplib::detail::decode_url(sides[1], true));
  }
  return request;
}

class LoopbackServer {
 public:
  // The port is bound before the thread starts, so url() is right as soon as the constructor
  // returns. The wait at the end matters for teardown as well: stop() has no effect on a server
  // that is not running yet, and the join would then never end.
  LoopbackServer() {
    // Keeps libcurl from sending these requests through a proxy that the environment may name.
    setenv("no_proxy", "127.0.0.1", 1);
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
      Handle(request, response);
    };
    // Enough threads for every request that a silent server keeps waiting.
    socket_.new_task_queue = [] { return new httplib::ThreadPool(32); };
    // One request per connection, so that no pool thread stays tied to an idle client.
    socket_.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
    port_ = socket_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { socket_.listen_after_bind(); });
    while (!socket_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~LoopbackServer() {
    // Has to come first: handlers held by FallSilent() loop until behaving_ is true, and the
    // listening thread cannot end before its pool threads have.
    Misbehave({});
    socket_.stop();
    thread_.join();
  }

  std::string url() const { return fmt::format("http://127.0.0.1:{}/games", port_); }

  // Answers every request so from now on; with nothing, the server is itself again.
  void Misbehave(Misbehaviour how) {
    const std::scoped_lock lock(mutex_);
    misbehaviour_ = std::move(how);
    // Set from the stored function, so an empty one means true. It is atomic because a silent
    // handler reads it without holding the mutex.
    behaving_ = !misbehaviour_;
  }
  // Answers as itself, but only after a while.
  void Delay(std::chrono::milliseconds delay) { delay_ = delay; }
  // Holds each request until the server is itself again, and then drops it.
  void FallSilent() {
    // Handle() runs this with the mutex released, so a later Misbehave() can get in and end the
    // wait. The request never reaches game_ and is missing from handled().
    Misbehave([this](httplib::Response& response) {
      while (!behaving_) std::this_thread::sleep_for(1ms);
      response.status = 504;
    });
  }
  void Put(const std::string& name, const std::string& text) {
    const std::scoped_lock lock(mutex_);
    files_.Write("server/" + name, text);
  }
  // The requests that reached the handlers.
  std::vector<HttpRequest> handled() {
    const std::scoped_lock lock(mutex_);
    return handled_;
  }

 private:
  void Handle(const httplib::Request& received, httplib::Response& response) {
    // The sleep comes before the lock, so that delayed requests wait side by side and not one
    // after another.
    std::this_thread::sleep_for(delay_.load());
    std::unique_lock lock(mutex_);
    // Works on a copy, because Misbehave() may replace the member once the lock is released, while
    // this call is still running.
    if (const Misbehaviour misbehave = misbehaviour_) {
      lock.unlock();
      misbehave(response);
      return;
    }
    // The request is recorded only here, so handled() leaves out whatever a misbehaviour answered.
    // The lock is held throughout, so game_ deals with one request at a time although the pool has
    // many threads.
    const HttpResponse answer = game_.Answer(handled_.emplace_back(Decode(received)));
    response.status = answer.status;
    response.set_content(answer.body, "text/plain");
  }

  std::mutex mutex_;
  MemoryFiles files_;
  VirtualClock clock_;
  // Is given files_ and clock_, so both must be declared above it.
  BuiltInServer game_{kKey, files_, clock_, ShippedDataFolder() / "server"};
  Misbehaviour misbehaviour_;
  std::atomic<bool> behaving_ = true;
  std::atomic<std::chrono::milliseconds> delay_{};
  std::vector<HttpRequest> handled_;
  httplib::Server socket_;
  int port_ = 0;
  std::thread thread_;
};

Misbehaviour Answering(std::string body, int status = 200) {
  // The closure owns the text, because it answers from other threads long after Answering() has
  // returned.
  return [body = std::move(body), status](httplib::Response& response) {
    response.status = status;
    response.set_content(body, "text/plain");
  };
}

// libcurl under a game that runs on the virtual clock: a step waits for the replies that are due.
class PacedHttp : public platform::Http {
 public:
  // Keeps a reference to the caller's flag, so that a test which flips it in the middle of a run
  // changes how the next Poll() behaves.
  explicit PacedHttp(const bool& waits) : waits_(waits) {}

  void Send(const HttpRequest& request, Callback done) override {
    ++open_;
    curl_->Send(request, [this, done = std::move(done)](const HttpResponse& response) {
      // Counted down before the callback runs, so that a finished request is not waited for if the
      // callback polls. If the callback sends a follow-up, the count rises again and Poll() goes
      // on waiting for that one too.
      --open_;
      done(response);
    });
  }
  void Poll() override {
    // Polls at least once in either mode. With waits_ off that is all, and the game steps on while
    // its replies are under way; with it on, virtual time stands still until no request is open.
    for (curl_->Poll(); waits_ && open_ > 0; curl_->Poll()) std::this_thread::sleep_for(100us);
  }

 private:
  std::unique_ptr<platform::Http> curl_ = desktop::MakeHttp();
  const bool& waits_;
  int open_ = 0;
};

class Loopback : public ServerJourney {
 protected:
  Loopback() {
    // Reads url and key when it is called, not when the fixture is built, so a change to them
    // takes effect with the next set of services.
    setup.adjustServices = [this](Services& services) {
      services.Provide<platform::ServerAccess>(std::make_shared<platform::ServerAccess>(url, key));
      services.Provide<platform::Http>(std::make_shared<PacedHttp>(waitForReplies));
    };
  }

  std::vector<Sent> Handled(std::string_view endpoint) {
    // SentTo() takes no list, so the record of the real server has to be put in place first. The
    // tests pass whole paths as well as mere endings such as "time.php".
    requests = server.handled();
    return SentTo(endpoint);
  }
  // Adds the field up over all uploads, because one play may be reported in several parts and a
  // repeated report would show as a sum that is too high.
  int Uploaded(std::string_view field) {
    int sum = 0;
    for (const Sent& upload : Handled("PlayersStat.php")) sum += std::stoi(upload[field]);
    return sum;
  }

  // Must stay above url, whose initial value asks the running server for its port.
  LoopbackServer server;
  std::string url = server.url();
  std::string key = kKey;
  bool waitForReplies = true;
};

TEST_F(Loopback, AFirstStartRegistersOnceAndLearnsTheCountryAndTheTime) {
  // As --server does it, on the real clock.
  const auto paced = std::exchange(setup.adjustServices, nullptr);
  setup.options = {.language = "de", .serverUrl = url, .accessKey = key};
  // Each special character tests the escaping: a bare '&' would cut the field short, a bare '+'
  // would come back as a space, and a bare '%' could be taken for the start of an escape.
  setup.machine.name = "Zoë's desk & 100%+";
  Launch();
  game().WaitUntil("the registration", [] {
    return !SrvManager::UserID().empty() && InternetTime::InternetDateTime();
  });

  const Sent form = Handled("/games/lollimar/lollimarRegistration.php").at(0);
  EXPECT_EQ(form.Names(),
            "Store OS platform deviceModel deviceName deviceRes deviceMemory deviceType "
            "devicelanguage appversion appName DUI CRPT screenSize deviceOrientation appSDK");
  EXPECT_EQ(form["deviceName"], setup.machine.name);
  EXPECT_EQ(form["deviceRes"], "540x960-P");
  EXPECT_EQ(form["devicelanguage"], "GE");
  EXPECT_EQ(Handled("/games/getGeoIP.php").at(0).Names(), "CRPT DUI Store");
  // The time is asked for at the root of the host, although the configured address ends in /games.
  EXPECT_EQ(Handled("time.php").at(0).request.url, "/time.php");

  // The second run reaches the server through the fixture's services and no longer through the
  // options. The counts of 1 below show that neither the registration nor the country is asked for
  // again.
  setup.options = {};
  setup.adjustServices = paced;
  Restart();
  Wait(1);
  EXPECT_EQ(SrvManager::Country(), "ZZ");
  EXPECT_EQ(Handled("Registration.php").size(), 1);
  EXPECT_EQ(Handled("getGeoIP.php").size(), 1);
  EXPECT_EQ(Handled("GetUserData.php").at(0).Names(), "appName appversion UserID CRPT");
}

TEST_F(Loopback, AWinIsUploadedAndAWipedDataFolderGetsItBack) {
  StartAndSync();
  Do("give coin 120");
  WinFirstLevel();
  const int score = profile().GetLevelScore(1);

  const std::vector<Sent> uploads = Handled("PlayersStat.php");
  ASSERT_EQ(uploads.size(), 2);  // a new player's first level reports its start too
  EXPECT_EQ(uploads[1].Names(),
            "CRPT DUI OS Started Played TotalPlayedTime GameScore BestScoreTime GameStars "
            "RatingReward Progression appversion appVersionFull appName RemainingCoins UserID "
            "FirstScore FirstScoreTime");
  EXPECT_EQ(uploads[1]["GameScore"], std::to_string(score));
  EXPECT_THAT(uploads[1]["Progression"], HasSubstr(R"("levelUID":"first","level":1,"steps":"m1")"));
  // The two uploads together report one play, so they carry what is new and not running totals.
  EXPECT_EQ(Uploaded("Played"), 1);
  EXPECT_EQ(Counter("isFirstPlay"), 0);
  EXPECT_TRUE(client().rootPlayerProgression.PlayerProgression.empty());

  // Only the storage is new; the machine stays the same, and that is how the server can find the
  // player again.
  setup.storage = Storage::InMemory();
  StartAndSync();
  Restart();
  EXPECT_EQ(profile().current_level, 2);
  EXPECT_EQ(profile().GetLevelScore(1), score);
  EXPECT_EQ(profile().GetLevelStars(1), 2);
  EXPECT_EQ(ProfileAssistant::main->TotalCoinBalance(), 120);
}

TEST_F(Loopback, TheBlockOfThisStoreSetsTheSwitchesAndTheyOutlastTheServer) {
  // Two blocks match on different stores, and only the Galaxy one carries switches, so the values
  // below show that the right block was picked.
  server.Put("app_info.json", R"({"email": "help@example.com", "Destinations": [
      {"Platform": "Play"},
      {"Platform": "Galaxy", "AllowBannerAds": false, "AllowRatingFromLevel": 4, "DailyRAds": 2,
       "MinAppVersionToEnableCustomEventsAnayltics": 1}]})");
  setup.options = {.platform = Platform::Android, .store = platform::AndroidStore::Galaxy};
  Launch();
  Tracked listener;
  std::vector<bool> heard;
  // Subscribed before the steps in which the reply is awaited. ElementsAre also demands that the
  // event comes once: a second announcement would add an element.
  EventsMngr::OnServerSaidSetBannerAds.Subscribe(&listener, [&](bool on) { heard.push_back(on); });
  Wait(2);
  EXPECT_THAT(heard, ElementsAre(false));
  EXPECT_TRUE(*SrvManager::EnableCustomEventsAnayltics);

  // With no usable answer in this run, the values below can only come from what the game stored or
  // from its defaults.
  server.Misbehave(Answering("", 503));
  Restart();
  EXPECT_FALSE(*SrvManager::AllowBannerAds);
  // The block did not mention this switch or the next one, and both stay on.
  EXPECT_TRUE(*SrvManager::AllowInterstitialBannerAds);
  EXPECT_TRUE(*SrvManager::AllowRating);
  // On in the first run and off here: unlike the banner switch, this one needs an answer in each
  // run.
  EXPECT_FALSE(*SrvManager::EnableCustomEventsAnayltics);
  EXPECT_EQ(Counter("AllowRatingFromLevel"), 4);
  EXPECT_EQ(Prefs().GetInt("DailyRewardAdsLimit"), 2);
  EXPECT_EQ(Prefs().GetString("ContactEmail"), "help@example.com");
}

TEST_F(Loopback, LevelChangesReachOnlyLevelsAheadAndSurviveAnUnreadableSuccessor) {
  const auto announce = [this](int version) {
    server.Put(
        "app_info.json",
        fmt::format(R"({{"LevelsVersion": {}, "Destinations": [{{"Platform": "NotDefined"}}]}})",
                    version));
  };
  Start();
  // Both entries ask for 77 moves, so the difference between the two levels below comes from the
  // game's own rule. The data is put in place before its version is announced, so that the
  // announcement never points to the older file.
  server.Put("levels_data.json", R"({"Hello": "OK", "LevelsVersion": 900001,
      "LevelFromWhereCanRemotlyChangeData": 1, "LevelsData": [
        {"levelUID": "first", "steps": "m77"},
        {"steps": "m77", "FirstStar": 1000, "SecondStar": 900, "levelUID": ")" +
                                     Level::GetLevelUID(2) + R"("}]})");
  announce(900001);
  Restart();
  Wait(1);
  // Cut off in the middle of a key. The stored version must stay at 900001, and the changes
  // already taken over must stay in use.
  server.Put("levels_data.json",
             R"({"Hello": "OK", "LevelsVersion": 900002, "LevelsData": [{"lev)");
  announce(900002);
  Restart();
  Wait(1);
  Restart();
  EXPECT_EQ(Counter("LevelsVersion"), 900001);

  Do("level 1");
  Settle();
  EXPECT_EQ(LevelProfile::main->limit, 2);
  Tap("Close");
  Do("unlock 2");
  Enter(2);
  EXPECT_EQ(Do("state")["moves"].AsInt(), 77);
  // The data gives 900 for the second star, below the 1000 of the first. The game lifts it to one
  // above the first, 1001, so that the thresholds keep rising.
  EXPECT_EQ(LevelProfile::main->secondStarScore, 1001);
}

TEST_F(Loopback, AServerInTroubleCostsNothingAndGetsEverythingOnceItIsBack) {
  // Each entry changes nothing but url, key, waitForReplies or the server's behaviour, and the
  // second half of the loop resets all four. A new kind of trouble that touches anything else
  // needs its own reset there.
  const std::map<std::string, std::function<void()>> troubles{
      {"down", [&] { url = "http://127.0.0.1:1/"; }},
      {"wrong key", [&] { key = "0badc0de"; }},
      {"silent",
       [&] {
         server.FallSilent();
         // Otherwise Poll() would stand still until the silent requests time out.
         waitForReplies = false;
       }},
      {"errors", [&] { server.Misbehave(Answering(R"({"ServerResponse": "VORTALIN"})", 500)); }},
      {"truncated", [&] { server.Misbehave(Answering(R"({"RegState": "Updated", "Progr)")); }},
      {"wrongly typed",
       [&] {
         server.Misbehave(Answering(
             R"({"RegState": "Updated", "RemainingCoins": [], "GameLevel": {}, "Destinations": 3})"));
       }},
      {"invalid UTF-8", [&] { server.Misbehave(Answering("{\"UsrID\": \"\xff\xc0\"}")); }},
      {"huge",
       [&] {
         // Eight letters and then as many spaces as the limit allows, so the reply is eight bytes
         // too long.
         server.Misbehave(Answering("VORTALIN" + std::string(desktop::kLargestReplyBytes, ' ')));
       }},
  };
  for (const auto& [name, begin] : troubles) {
    SCOPED_TRACE(name);
    // Fresh storage and an id of its own make a new player for each trouble, so nothing the server
    // kept from the previous round counts here.
    setup.storage = Storage::InMemory();
    setup.machine.uniqueId = name;
    begin();
    StartAndSync();
    Do("give coinGift 7");
    WinFirstLevel();
    // Closed before the log is searched, so that whatever is written on the way out is covered
    // too.
    game().Close();
    EXPECT_FALSE(Logged(key));

    server.Misbehave({});
    url = server.url();
    key = kKey;
    waitForReplies = true;
    StartAndSync();
    EXPECT_EQ(profile().current_level, 2);
    EXPECT_EQ(ProfileAssistant::main->GiftBalance(), 7);
    // Entering level 2 brings about the upload that is checked: it adds this start to the one left
    // over from level 1, hence 2, while the progression holds just the one win.
    Enter(2);
    const Sent upload = Handled("PlayersStat.php").back();
    EXPECT_EQ(upload["Started"], "2");
    EXPECT_EQ(upload["Played"], "2");
    EXPECT_THAT(upload["Progression"], HasSubstr(R"("win":1,"played":1)"));
    EXPECT_EQ(Counter("PlayedNTimes"), 0);
  }
}

TEST_F(Loopback, ASlowServerHoldsUpNoPlayAndCountsEachPlayOnce) {
  // The replies take longer than the game, which is not held up, takes to start and win the level:
  // the upload of the level's start is still on its way when the win asks for another.
  server.Delay(1500ms);
  waitForReplies = false;
  StartAndSync();
  WinFirstLevel();
  // From here on each step waits for its replies, so the outstanding uploads can finish. Both
  // conditions are needed, because the counter and the progression are separate records of what is
  // still to be delivered.
  waitForReplies = true;
  game().WaitUntil("the uploads", [this] {
    return Counter("PlayedNTimes") == 0 && client().rootPlayerProgression.PlayerProgression.empty();
  });

  EXPECT_EQ(profile().current_level, 2);
  EXPECT_EQ(Uploaded("Played"), 1);
  int results = 0;
  for (const Sent& upload : Handled("PlayersStat.php")) {
    // An upload that reports just a start has no results to parse.
    if (IsBlank(upload["Progression"])) continue;
    for (const auto& entry :
         RootPlayerProgression::FromJson(Json::Parse(upload["Progression"])).PlayerProgression) {
      results += entry.played;
    }
  }
  EXPECT_EQ(results, 1);
}

struct Fetched {
  HttpResponse response;
  int polls = 0;
};

// Has no limit of its own: the loop ends when the client calls back, be it with a reply or with an
// error. The callback writes to a local variable, which is sound because the function does not
// return before it has run.
Fetched Fetch(const HttpRequest& request) {
  const auto http = desktop::MakeHttp();
  std::optional<HttpResponse> response;
  http->Send(request, [&](const HttpResponse& arrived) { response = arrived; });
  int polls = 0;
  for (; !response; ++polls) {
    http->Poll();
    std::this_thread::sleep_for(1ms);
  }
  return {*response, polls};
}

TEST(CurlHttp, ASlowServerHoldsUpNoFrameAndASilentOneTimesOut) {
  LoopbackServer server;
  server.Misbehave([](httplib::Response& response) {
    std::this_thread::sleep_for(300ms);
    response.set_content("late", "text/plain");
  });
  const Fetched slow = Fetch({.url = server.url()});
  EXPECT_EQ(slow.response.body, "late");
  // A Poll() that blocked would be counted once or twice. With 300 ms to wait and about 1 ms
  // between polls, there is ample room above 5 even on a busy machine.
  EXPECT_GT(slow.polls, 5);

  server.FallSilent();
  EXPECT_TRUE(Fetch({.url = server.url(), .timeoutSeconds = 1}).response.networkError);
}

TEST(CurlHttp, SpeaksNothingButHttpEvenWhenRedirected) {
  // Declared before the server, whose handler refers to it from another thread.
  const std::string file = "file://" + (ShippedDataFolder() / "settings.json").string();
  LoopbackServer server;
  server.Misbehave([&](httplib::Response& response) { response.set_redirect(file); });
  // The file address is tried directly and then as the target of a redirect, since a client may
  // check the two in different places.
  for (const std::string& url : {file, server.url()}) {
    const HttpResponse response = Fetch({.url = url}).response;
    EXPECT_TRUE(response.networkError) << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST(CurlHttp, TrustsNoCertificateThatNoAuthorityVouchesFor) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509* made = certificate.get();
  // Valid from now for an hour, and signed below with its own key under its own name, so that what
  // it lacks is an authority and not a valid date.
  X509_gmtime_adj(X509_getm_notBefore(made), 0);
  X509_gmtime_adj(X509_getm_notAfter(made), 3600);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(made, X509_get_subject_name(made));
  X509_set_pubkey(made, key.get());
  // Comes last because the signature covers the fields set above. The result is the signature's
  // length, or 0 on failure.
  ASSERT_GT(X509_sign(made, key.get(), EVP_sha256()), 0);

  setenv("no_proxy", "127.0.0.1", 1);
  httplib::SSLServer server(made, key.get());
  server.Get("/", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("for your eyes only", "text/plain");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread listening([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(1ms);

  const HttpResponse response = Fetch({.url = fmt::format("https://127.0.0.1:{}/", port)}).response;
  server.stop();
  // A thread that is still joinable when it is destroyed ends the whole program.
  listening.join();
  EXPECT_TRUE(response.networkError);
  // Shows that the certificate was the reason, and not a connection that failed for some other
  // cause.
  EXPECT_THAT(response.error, HasSubstr("certificate"));
  EXPECT_EQ(response.body, "");
}

}  // namespace
}  // namespace lollimar
