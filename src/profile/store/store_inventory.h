// The store's statistics since the last upload: goods acquired and used, and videos watched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lollimar::store {

struct Booster {
  std::string name;
  int totalCount = 0;
  int remainingCount = 0;  // what the player held when the row last changed
  int freeCount = 0;       // the part of totalCount that cost nothing
  int consumedCount = 0;
  bool operator==(const Booster&) const = default;
};

struct RewardAd {
  std::string name;  // of the ad network
  int totalCount = 0;
  int clickedCount = 0;
  bool operator==(const RewardAd&) const = default;
};

struct Inventory {
  std::vector<Booster> Boosters;
  std::vector<RewardAd> RewardAds;

  // The row of that name, appended when there is none.
  Booster& BoosterRow(const std::string& name);
  RewardAd& RewardAdRow(const std::string& name);

  std::string ToText() const;
  // A text that cannot be read gives the empty record.
  static Inventory FromText(std::string_view text);

  // Takes the text that an accepted upload carried off the stored record, leaving whatever was
  // counted while it was under way. The store rereads the record on OnStatsToServerOK.
  static void ForgetUploaded(std::string_view uploadedText);
};

}  // namespace lollimar::store
