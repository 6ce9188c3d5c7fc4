#include <span>

#include "engine/core/scene.h"
#include "engine/graphics/frame.h"
#include "engine/ui/graphics.h"
#include "social/sharing/screenshot_sharing.h"
#include "social/social_journey.h"
#include "standins/headless_device.h"
#include "standins/social/other_apps.h"

namespace lollimar {
namespace {

using testing::ElementsAre;

class Sharing : public SocialJourney {
 protected:
  // The options must be set before this call, as it starts the game. A failed assertion in here
  // ends only Win(), not the test that called it.
  void Win() {
    Start();
    WinFirstLevel();
    Wait(6);
    ASSERT_EQ(Page(), "YouWin");
  }
  std::optional<std::string> File(const std::string& name) {
    return setup.storage.files->Read(name);
  }
  // Puts the referrer into the app link as JSON text, then takes the focus away and gives it back,
  // which is when the game looks at the link again.
  void OpenedBy(const std::string& app, const std::string& package) {
    const Json referrer = Json::NewObject().Set("app_name", app).Set("package", package);
    network().appLink["extras"] = Json::NewObject().Set("Referer_App_Link", referrer).Dump();
    Do("focus off");
    Do("focus on");
    Settle();
  }
};

TEST_F(Sharing, AWinGoesOutOnceWithItsLevelAndATitledScreenshot) {
  setup.options.platform = Platform::Android;
  setup.options.size = WindowSize{360, 640};
  Win();
  Tap("Share");
  Tap("Close");
  // Closing the page must let go of the picture, so that the next Share begins without one.
  EXPECT_FALSE(game().scene().FindFirst<TolviSocialSharing>()->screenShot());
  Tap("Share");
  for (const Outcome outcome : {Outcome::Fail, Outcome::Cancel, Outcome::Silent}) {
    Use<SavedSharing>().outcome = outcome;
    Tap("Twitter");
  }
  Use<SavedSharing>().outcome = Outcome::Succeed;
  Tap("Facebook");
  EXPECT_TRUE(Shows("shares/1.png"));
  Tap("OK");
  Tap("Close");

  EXPECT_EQ(File("shares/1.txt"),
            "I just completed Level 1 of #Lollimar Story, can you beat me? "
            "https://example.com/lollimar\n");
  // Together with the text above this proves that the three unsuccessful attempts were not counted
  // as shares.
  EXPECT_FALSE(File("shares/2.txt"));
  const platform::PicturePtr shared =
      Use<platform::Pictures>().Decode(File("shares/1.png").value());

  // The title's pixels are those that showing it again changes on the screen as it stands.
  const platform::PicturePtr screen = CaptureScreen();
  Image& title = *game().scene().FindFirst<ShareButtonListener>()->LollimarTitleImg;
  title.object().SetActive(true);
  const platform::PicturePtr titled = CaptureScreen();
  title.object().SetActive(false);
  ASSERT_EQ(shared->size, screen->size);
  const auto pixel = [](const platform::PicturePtr& picture, std::size_t at) {
    return std::span(picture->rgba).subspan(at, 4);
  };
  std::size_t titlePixels = 0;
  std::size_t onThePicture = 0;
  for (std::size_t at = 0; at < screen->rgba.size(); at += 4) {
    // Only pixels that the title changes say anything about it, so the rest are passed over.
    if (std::ranges::equal(pixel(titled, at), pixel(screen, at))) continue;
    ++titlePixels;
    onThePicture += std::ranges::equal(pixel(titled, at), pixel(shared, at)) ? 1 : 0;
  }
  // Without this minimum a title that changed nothing would pass the next check as 0 >= 0.
  ASSERT_GT(titlePixels, 2000U) << "the title is gone from the screen";
  // At least nine tenths must match, in whole numbers: of 2500 title pixels 2250 are enough, since
  // 22500 >= 22500.
  EXPECT_GE(onThePicture * 10, titlePixels * 9) << "the title is on the picture";
  EXPECT_TRUE(HasButton("Next"));
}

TEST_F(Sharing, IsNotOfferedOnTheDesktop) {
  Win();
  EXPECT_FALSE(HasButton("Share"));
}

TEST_F(Sharing, TheWayBackLeadsToTheAppThatOpenedTheGameOrToItsStorePage) {
  setup.options.platform = Platform::Android;
  Start();
  network().appLink["extras"] = "<html>";
  LogIn();
  OpenedBy("Messages", "org.example.messages");
  // Neither another app nor Facebook without a package may bring up the button or be remembered.
  OpenedBy("Facebook", "");
  EXPECT_FALSE(HasButton("BackToFacebook"));
  EXPECT_FALSE(Prefs().HasKey("StartReferrer"));

  OpenedBy("Facebook", "a&id=b");
  Tap("BackToFacebook");
  // The & and = of the package are escaped, so they cannot add a parameter to the address.
  EXPECT_THAT(Use<HeadlessDevice>().opened, ElementsAre(testing::EndsWith("?id=a%26id%3Db")));
  EXPECT_EQ(Prefs().GetString("StartReferrer"), "Facebook");

  auto& android = Use<LoggedAndroidBridge>();
  android.installed = {"org.example.social"};
  // The name is matched whatever its case, and the link from Messages that follows does not
  // replace this referrer.
  OpenedBy("FACEBOOK", "org.example.social");
  OpenedBy("Messages", "org.example.messages");
  Tap("BackToFacebook");
  android.failing = true;
  Tap("BackToFacebook");
  EXPECT_THAT(android.started, ElementsAre("org.example.social"));
  // One page comes from the app that was not installed, the other from the installed app that
  // failed to start.
  EXPECT_EQ(Use<HeadlessDevice>().opened.size(), 2U);
}

}  // namespace
}  // namespace lollimar
