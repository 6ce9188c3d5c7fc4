// The smallest game server that makes the game whole offline (docs/server-protocol.md).
//
// It keeps its players in the data folder's server/. The remote configuration and the level changes
// come from app_info.json and levels_data.json there, or else from those that ship with the game.
#pragma once

#include <filesystem>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http.h"

namespace lollimar {

class BuiltInServer : public platform::Service {
 public:
  // No such host can exist, so a request for it could not go astray.
  static constexpr char kAddress[] = "https://built-in.invalid/";

  BuiltInServer(std::string accessKey, platform::Files& files, const platform::Clock& clock,
                std::filesystem::path shippedFolder);

  // Goes by the end of the address alone, so it can be put behind any host and folder.
  platform::HttpResponse Answer(const platform::HttpRequest& request);

 private:
  using Form = platform::FormFields;

  std::string Register(const Form& form);
  std::string ChangeDeviceId(const Form& form);
  std::string SharedData(const Form& form);
  std::string TakeStatistics(const Form& form);
  std::string UserData(const Form& form);
  std::string TakeValue(const Form& form);

  std::string ServedFile(const std::string& name) const;

  std::string accessKey_;
  platform::Files& files_;
  const platform::Clock& clock_;
  std::filesystem::path shippedFolder_;
};

}  // namespace lollimar
