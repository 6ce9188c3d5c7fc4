/*
 * Plays a social network with one account, which the SDK and the Windows bridge both reach through
 * a shared SampleNetwork. Its token is the session, so a login or logout through one shows in the
 * other. Requests turn into a planned outcome and a prepared reply, which wait in LaterAnswers
 * until Poll delivers them. The SDK and the bridge then put the result into the form that their
 * callers expect, and the SDK also keeps the login in a file.
 */
#include "standins/social/sample_network.h"

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "engine/data/unique_text.h"
#include "engine/services/localization.h"

namespace lollimar {
namespace {

constexpr const char* kSessionFile = "sample_network_login";
constexpr const char* kLoggedIn = "logged in";

bool Succeeded(const SampleNetwork::Result& result) {
  return result.error.empty() && !result.cancelled;
}

Json FriendsRecord(const std::vector<SamplePerson>& friends) {
  Json people = Json::NewArray();
  for (const SamplePerson& person : friends) people.Push(person.Record());
  return Json::NewObject().Set("friends", Json::NewObject().Set("data", people));
}

}  // namespace

void SampleNetwork::OpenSession() {
  // Each session gets a new token, and clearing the expiry lets queries succeed again.
  token_ = "sample-token-" + UniqueText();
  expired_ = false;
}

void SampleNetwork::Reply(const Behaviour& behaviour, const StandInDialog& question,
                          const std::string& reply, Handler done) {
  // The reply is copied now, so a change to the behaviour or the friends does not touch an answer
  // that is already waiting.
  const auto answer = [raw = behaviour.reply.value_or(reply), done](Outcome outcome) {
    if (!done) return;
    if (outcome == Outcome::Fail) return done({.error = "The stand-in was told to fail"});
    done(outcome == Outcome::Succeed ? Result{.raw = raw} : Result{.cancelled = true});
  };
  answers_.Add(behaviour.outcome, question, answer);
}

void SampleNetwork::LogIn(Handler done) {
  const StandInDialog question{Translate("StandIn/LoginTitle"), Translate("StandIn/LoginText"),
                               SamplePlayer().face, Translate("Social/Login")};
  Reply(login, question, "", [this, done](const Result& result) {
    // The session opens before the caller hears of it, so a callback can already read the token.
    // It opens even if there is no callback.
    if (Succeeded(result)) OpenSession();
    if (done) done(result);
  });
}

void SampleNetwork::Query(const std::string& query, Handler done) {
  lastQuery = query;
  if (expired_) {
    Later([this, done] {
      // This ends the session but leaves the expiry set until the next OpenSession. GraphRead
      // relies on that, since it asks tokenExpired() from within the callback below.
      CloseSession();
      if (done) done({.error = "The access token has expired"});
    });
  } else if (Contains(query, "friends")) {
    Reply(friendsRecord, {}, FriendsRecord(friends).Dump(), std::move(done));
  } else {
    Reply(ownRecord, {}, SamplePlayer().Record().Dump(), std::move(done));
  }
}

void SampleNetwork::Invite(const platform::AppRequest& request, Handler done) {
  lastRequest = request;
  const SamplePerson& invitee = SampleInvitee();
  const StandInDialog question{ReplaceAll(Translate("StandIn/InviteTitle"), "{0}", invitee.name),
                               request.message, invitee.face, Translate("Social/Invite")};
  const Json sent = Json::NewObject().Set("request", "1").Set("to", std::vector{invitee.id});
  Reply(invite, question, sent.Dump(), std::move(done));
}

std::optional<SampleSocialSdk::AccessToken> SampleSocialSdk::currentAccessToken() const {
  if (!loggedIn()) return std::nullopt;
  return AccessToken{network_.token(), SamplePlayer().id};
}

void SampleSocialSdk::Init(const Options& /*options*/, HideHandler onHide,
                           std::function<void()> done) {
  onHide_ = std::move(onHide);
  network_.Init([this, done](const Result& result) {
    initialized_ = Succeeded(result);
    // A missing file compares unequal, so it counts as not logged in. A resumed session opens
    // before the callback runs, and the callback runs even if the start failed, so the caller has
    // to look at initialized().
    if (initialized_ && files_.Read(kSessionFile) == kLoggedIn) network_.OpenSession();
    done();
  });
}

void SampleSocialSdk::ActivateApp() { Log::Info("Social stand-in: the app was activated"); }

SampleSocialSdk::Handler SampleSocialSdk::Covering(const SampleNetwork::Behaviour& behaviour,
                                                   Handler done) const {
  // Only an outcome that asks the player opens a dialog, so the others leave the game in view.
  if (behaviour.outcome != SampleNetwork::Outcome::AskPlayer || !onHide_) return done;
  onHide_(false);
  // Keeps its own copy of the handler, so that the one told of the hiding is also told of the
  // return, even if Init has replaced it since. The game is back before it gets the result.
  return [onHide = onHide_, done](const Result& result) {
    onHide(true);
    done(result);
  };
}

void SampleSocialSdk::LogInWithReadPermissions(const platform::Permissions& /*permissions*/,
                                               Handler done) {
  // Covering runs while the arguments are made, so the game is hidden before LogIn shows its
  // dialog.
  network_.LogIn(Covering(network_.login, [this, done](const Result& result) {
    // A failed or cancelled login does not touch the file, so an earlier login stays remembered.
    if (Succeeded(result)) files_.Write(kSessionFile, kLoggedIn);
    done(result);
  }));
}

void SampleSocialSdk::LogOut() {
  network_.CloseSession();
  files_.Write(kSessionFile, "");
}

void SampleSocialSdk::GraphGet(const std::string& query, const platform::FormFields& /*form*/,
                               Handler done) {
  network_.Query(query, std::move(done));
}

void SampleSocialSdk::ShowAppRequest(const platform::AppRequest& request, Handler done) {
  network_.Invite(request, Covering(network_.invite, std::move(done)));
}

void SampleSocialSdk::GetAppLink(std::function<void(const AppLink&)> done) {
  // The link is read at delivery, so one that is set before the next step still counts.
  network_.Later([this, done] { done(network_.appLink); });
}

void SampleWindowsBridge::Initialise(const std::string& appId, const std::string& /*packageSid*/) {
  Log::Info("Social stand-in: the Windows-store bridge serves the app {}", appId);
}

void SampleWindowsBridge::LogIn(const platform::Permissions& /*permissions*/, LoginCallback done) {
  network_.LogIn([this, done](const SampleNetwork::Result& result) {
    // LogIn opens the session before it calls this, so the token is the new one.
    done({.success = Succeeded(result),
          .accessToken = network_.token(),
          .errorMessage = result.error});
  });
}

void SampleWindowsBridge::GraphRead(const std::string& edge, GraphCallback done) {
  network_.Query(edge, [this, done](const SampleNetwork::Result& result) {
    GraphResponse response{.success = Succeeded(result), .data = result.raw};
    // A cancelled query has no error text, so it shows as a failure without an error.
    if (!result.error.empty()) response.error = {result.error, network_.tokenExpired()};
    if (done) done(response);
  });
}

void SampleWindowsBridge::ShowRequestDialog(const std::string& title, const std::string& message,
                                            const platform::SocialIds& excluded,
                                            RequestCallback done) {
  const auto report = [done](const SampleNetwork::Result& result) {
    // The list holds the invitee once on success and is empty otherwise, so the caller cannot tell
    // a cancelled request from a failed one.
    if (done) done(platform::SocialIds(Succeeded(result) ? 1 : 0, SampleInvitee().id));
  };
  network_.Invite({.title = title, .message = message, .excludeIds = excluded}, report);
}

}  // namespace lollimar
