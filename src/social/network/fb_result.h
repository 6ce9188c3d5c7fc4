// The outcome of a request to the social network.
#pragma once

#include <string>
#include <vector>

namespace lollimar {

struct FBResult {
  FBResult(const std::string& rawData, const std::string& error)
      : RawData(rawData), Error(error), IsSucceeded(error.empty() && !rawData.empty()) {}

  std::string RawData;
  std::string Error;
  bool IsSucceeded;

  bool IsFailed() const { return !IsSucceeded; }
};

// That of an invitation.
struct FB_AppRequestResultMod : FBResult {
  FB_AppRequestResultMod(const std::string& rawData, const std::string& error);

  std::string ReuqestId;
  std::vector<std::string> Recipients;
};

}  // namespace lollimar
