// Stands in for the social network: one sample account with sample friends, behind two doors, the
// SDK and the Windows store's bridge. It asks for no credentials, and its tokens open nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/social_sdk.h"
#include "standins/social/later_answers.h"
#include "standins/social/sample_people.h"

namespace lollimar {

class SampleNetwork : public platform::Service {
 public:
  using Outcome = LaterAnswers::Outcome;
  using Result = platform::SocialSdk::Result;
  using Handler = platform::SocialSdk::Handler;

  struct Behaviour {
    Outcome outcome = Outcome::Succeed;
    std::optional<std::string> reply;  // sent in place of the true one
  };
  Behaviour init, ownRecord, friendsRecord;
  Behaviour login{Outcome::AskPlayer}, invite{Outcome::AskPlayer};
  std::vector<SamplePerson> friends = SampleFriends();
  platform::SocialSdk::AppLink appLink;

  std::string lastQuery;
  platform::AppRequest lastRequest;

  // Empty while nobody is logged in.
  const std::string& token() const { return token_; }
  bool tokenExpired() const { return expired_; }
  void OpenSession();
  void CloseSession() { token_.clear(); }
  // The next query finds out, fails, and ends the session.
  void ExpireToken() { expired_ = true; }

  void Init(Handler done) { Reply(init, {}, "", std::move(done)); }
  void LogIn(Handler done);
  void Query(const std::string& query, Handler done);
  void Invite(const platform::AppRequest& request, Handler done);
  void Later(std::function<void()> answer) { answers_.Add(std::move(answer)); }

  void Poll() override { answers_.Deliver(); }

 private:
  void Reply(const Behaviour& behaviour, const StandInDialog& question, const std::string& reply,
             Handler done);

  LaterAnswers answers_;
  std::string token_;
  bool expired_ = false;
};

// Like a real SDK, it remembers a login from run to run: the fact, that is, not the token.
class SampleSocialSdk : public platform::SocialSdk {
 public:
  SampleSocialSdk(SampleNetwork& network, platform::Files& files)
      : network_(network), files_(files) {}

  bool initialized() const override { return initialized_; }
  bool loggedIn() const override { return !network_.token().empty(); }
  std::optional<AccessToken> currentAccessToken() const override;

  void Init(const Options& options, HideHandler onHide, std::function<void()> done) override;
  void ActivateApp() override;
  void LogInWithReadPermissions(const platform::Permissions& permissions, Handler done) override;
  void LogOut() override;
  void GraphGet(const std::string& query, const platform::FormFields& form, Handler done) override;
  void ShowAppRequest(const platform::AppRequest& request, Handler done) override;
  void GetAppLink(std::function<void(const AppLink&)> done) override;

 private:
  // Hides the game for as long as a dialog is open.
  Handler Covering(const SampleNetwork::Behaviour& behaviour, Handler done) const;

  SampleNetwork& network_;
  platform::Files& files_;
  HideHandler onHide_;
  bool initialized_ = false;
};

class SampleWindowsBridge : public platform::WindowsSocialBridge {
 public:
  explicit SampleWindowsBridge(SampleNetwork& network) : network_(network) {}

  bool loggedIn() const override { return !network_.token().empty(); }

  void Initialise(const std::string& appId, const std::string& packageSid) override;
  void LogIn(const platform::Permissions& permissions, LoginCallback done) override;
  void LogOut() override { network_.CloseSession(); }
  void GraphRead(const std::string& edge, GraphCallback done) override;
  void ShowRequestDialog(const std::string& title, const std::string& message,
                         const platform::SocialIds& excluded, RequestCallback done) override;

 private:
  SampleNetwork& network_;
};

}  // namespace lollimar
