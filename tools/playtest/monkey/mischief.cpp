#include "playtest/monkey/mischief.h"

#include "engine/core/services.h"
#include "engine/data/json.h"
#include "standins/ads/admob.h"
#include "standins/ads/tappx.h"
#include "standins/ads/vungle.h"
#include "standins/ads/windows_store_ads.h"
#include "standins/reachability.h"
#include "standins/server/built_in_server.h"
#include "standins/server/local_http.h"
#include "standins/social/other_apps.h"
#include "standins/social/sample_network.h"

namespace lollimar::playtest {
namespace {

using platform::HttpRequest;
using platform::HttpResponse;

constexpr float kTroubleChance = 0.2F;  // for each thing that can go wrong
constexpr float kNewsChance = 0.15F;    // that a reply brings an update or a gift
constexpr int kFutureVersion = 990;
constexpr int kGiftCoins = 20;

// Replies that are empty, not JSON at all, or JSON without the fields a caller looks for.
std::string Nonsense(Dice& dice) {
  return dice.Pick({"", "null", "[]", "{}", "-1", "<html>Please log in to this network</html>"});
}

HttpResponse Spoiled(HttpResponse response, Dice& dice) {
  switch (dice.Range(0, 4)) {
    case 0: return {.networkError = true, .error = "The connection was lost"};
    case 1: return {.status = 503, .error = "Service Unavailable"};
    case 2: return {.status = 200, .body = Nonsense(dice)};
    // Cuts the body in half but keeps the status, so a reply of 100 bytes arrives as 50 that still
    // claim success. An empty body stays empty.
    default: response.body.resize(response.body.size() / 2); return response;
  }
}

// What only a server with an operator behind it would say.
std::string WithNews(const HttpRequest& request, const std::string& reply, Dice& dice) {
  // Fields can be set on a JSON object only, so any other reply passes unchanged.
  if (!reply.starts_with('{')) return reply;
  Json json = Json::Parse(reply);
  if (request.url.ends_with("GetUserData.php")) json.Set("CoinsToRedeem", kGiftCoins);
  if (!json.Has("Destinations")) return json.Dump();
  Json blocks = Json::NewArray();
  for (Json block : json["Destinations"].Items()) {
    block.Set("Version", kFutureVersion).Set("UpdateAlert", true);
    // Drawn for each block, so one reply can mix updates that are required with others that are
    // optional.
    blocks.Push(block.Set("MustUpdate", dice.Chance(0.5F)));
  }
  return json.Set("Destinations", blocks).Dump();
}

void UpsetServer(BuiltInServer& server, LocalHttp& http, Dice& dice) {
  http.holding = dice.Chance(kTroubleChance);
  // Fixed until the next call. As 0 stands twice, half of the calls leave requests alone, a
  // quarter fail about 3 in 10 and a quarter fail them all.
  const float failureRate = dice.Pick({0.0F, 0.0F, 0.3F, 1.0F});
  // `server` and `dice` are captured by reference and must outlive the handler. The rate is a
  // local variable and has to be copied.
  http.Serve(BuiltInServer::kAddress, [&server, &dice, failureRate](const HttpRequest& request) {
    // When only the answer is lost, the server has already acted on the request, so the game's
    // next try meets a changed state. When the request itself is lost, Answer never runs.
    const bool fails = dice.Chance(failureRate);
    // A request may be lost on its way there, or only its answer on the way back.
    HttpResponse response = fails && dice.Chance(0.5F) ? HttpResponse() : server.Answer(request);
    if (fails) return Spoiled(response, dice);
    if (dice.Chance(kNewsChance)) response.body = WithNews(request, response.body, dice);
    return response;
  });
}

// Fits any enum with Fail, Cancel and Silent. The usual outcome keeps a chance of 0.8, and the
// other three share the remaining 0.2.
template <class Outcome>
Outcome Perhaps(Outcome usual, Dice& dice) {
  if (!dice.Chance(kTroubleChance)) return usual;
  return dice.Pick({Outcome::Fail, Outcome::Cancel, Outcome::Silent});
}

void UpsetAds(AdNetworkStandIn& network, Dice& dice) {
  // Goes through pointers so that the loop changes the network's own fields and not copies.
  for (auto* outcome : {&network.starting, &network.loading, &network.showing}) {
    *outcome = Perhaps(AdNetworkStandIn::Outcome::Succeed, dice);
  }
  network.reportsEndings = !dice.Chance(kTroubleChance);
}

void UpsetSocialNetwork(SampleNetwork& network, Dice& dice) {
  using enum SampleNetwork::Outcome;
  // Changes just the outcome of a dialog, and its usual one leaves the answer to the player.
  for (auto* dialog : {&network.login, &network.invite}) dialog->outcome = Perhaps(AskPlayer, dice);
  network.init.outcome = Perhaps(Succeed, dice);
  // Each query is replaced as a whole, which clears a nonsense reply left by an earlier call
  // before a new one may be set.
  for (auto* query : {&network.ownRecord, &network.friendsRecord}) {
    *query = {Perhaps(Succeed, dice)};
    if (dice.Chance(kTroubleChance)) query->reply = Nonsense(dice);
  }
  if (dice.Chance(kTroubleChance)) network.ExpireToken();
}

}  // namespace

void MakeMischief(Services& services, Dice& dice) {
  using enum platform::Reachability::Status;
  services.Get<AssumedReachability>().SetStatus(
      dice.Chance(kTroubleChance) ? dice.Pick({Offline, PendingVerification, Error, Mismatch})
                                  : NetVerified);
  // A setup may have no built-in server, and then there are no replies to spoil.
  if (auto* server = services.Find<BuiltInServer>()) {
    UpsetServer(*server, services.Get<LocalHttp>(), dice);
  }

  UpsetAds(services.Get<AdMobStandIn>(), dice);
  UpsetAds(services.Get<VungleStandIn>(), dice);
  UpsetAds(services.Get<TappxStandIn>(), dice);
  UpsetAds(services.Get<WindowsStoreAdsStandIn>(), dice);

  UpsetSocialNetwork(services.Get<SampleNetwork>(), dice);
  services.Get<SavedSharing>().outcome = Perhaps(LaterAnswers::Outcome::Succeed, dice);
  services.Get<LoggedAndroidBridge>().failing = dice.Chance(kTroubleChance);
}

}  // namespace lollimar::playtest
