/*
 * Fills a Services with a back end for each interface the game needs, for a run with a window or
 * for one without. Both entry points first provide what differs between them, such as clock,
 * device, display, input, sound and credentials, and then go through one shared sequence for
 * storage, content, network, social features, analytics, notifications and ads. Later steps fetch
 * what earlier ones provided, so the order of the calls is part of the contract. The game server
 * is either built into this process or the one named in the options.
 */
#include "app/back_ends.h"

#include "app/device_profiles.h"
#include "app/installation.h"
#include "desktop/curl_http.h"
#include "desktop/keyring_credentials.h"
#include "desktop/sdl/sdl_backends.h"
#include "desktop/sodium_files.h"
#include "desktop/system_clock.h"
#include "desktop/system_device.h"
#include "engine/core/services.h"
#include "engine/data/json.h"
#include "engine/data/unique_text.h"
#include "engine/services/localization.h"
#include "engine/services/preferences.h"
#include "platform/server_access.h"
#include "standins/ads/admob.h"
#include "standins/ads/tappx.h"
#include "standins/ads/vungle.h"
#include "standins/ads/windows_store_ads.h"
#include "standins/analytics.h"
#include "standins/headless.h"
#include "standins/headless_device.h"
#include "standins/memory_credentials.h"
#include "standins/notification_file.h"
#include "standins/reachability.h"
#include "standins/server/built_in_server.h"
#include "standins/server/local_http.h"
#include "standins/server/split_http.h"
#include "standins/social/other_apps.h"
#include "standins/social/sample_network.h"

namespace lollimar {
namespace {

using std::make_shared;
using std::shared_ptr;

template <class Interface, class StandIn, class... Args>
StandIn& ProvideStandIn(Services& services, Args&&... args) {
  return services.Provide<Interface, StandIn>(make_shared<StandIn>(std::forward<Args>(args)...));
}

// Preferences is built over the same store object that is provided beside it.
void ProvideStorage(Services& services, const Storage& storage) {
  services.Provide<platform::Files>(storage.files);
  services.Provide<platform::PreferenceStore>(storage.preferences);
  services.Provide<Preferences>(make_shared<Preferences>(*storage.preferences));
}

// Needs the Device first: its language is the one DeviceProfile settled on, so --language decides
// which texts are loaded.
void ProvideContent(Services& services) {
  const std::string& language = services.Get<platform::Device>().facts().language;
  services.Provide<Localization>(
      make_shared<Localization>(ShippedDataFolder() / "locale", language));
  services.Provide<platform::Pictures>(shared_ptr(desktop::MakePictures()));
  services.Provide<platform::Typesetter>(shared_ptr(desktop::MakeTypesetter()));
}

void ProvideBuiltInServer(Services& services) {
  // Both ends are in this process, so the key need not outlast it.
  const auto& access = services.Provide<platform::ServerAccess>(
      make_shared<platform::ServerAccess>(BuiltInServer::kAddress, UniqueText()));
  // The server takes its key from the ServerAccess just provided, so both ends hold the same one.
  // Files and Clock must be there already.
  auto& server = services.Provide<BuiltInServer>(
      make_shared<BuiltInServer>(access.accessKey, services.Get<platform::Files>(),
                                 services.Get<platform::Clock>(), ShippedDataFolder() / "server"));
  // The handler keeps only a reference to the server, which must therefore live for as long as
  // requests are answered.
  ProvideStandIn<platform::Http, LocalHttp>(services).Serve(
      access.address, [&server](const auto& request) { return server.Answer(request); });
}

// Either branch leaves a ServerAccess and an Http behind. Only the built-in server also brings a
// LocalHttp, and ServeSamplePictures tells the two cases apart by that.
void ProvideNetwork(Services& services, const Options& options) {
  if (options.serverUrl.empty()) {
    ProvideBuiltInServer(services);
  } else {
    services.Provide<platform::ServerAccess>(
        make_shared<platform::ServerAccess>(options.serverUrl, options.accessKey));
    services.Provide<platform::Http>(shared_ptr(desktop::MakeHttp()));
  }
  ProvideStandIn<platform::Reachability, AssumedReachability>(services);
}

// The sample people's pictures come from this process, even when the game server does not.
void ServeSamplePictures(Services& services) {
  const std::string address =
      Json::Load(ShippedDataFolder() / "settings.json")["social"]["graphAddress"].AsString();
  // With the built-in server, the pictures become a second address on its LocalHttp. With an
  // outside server there is none yet, so one is made, and a SplitHttp built from the address, the
  // new LocalHttp and the present Http is provided as the Http from here on. The network must
  // therefore be provided before this runs.
  if (services.Find<LocalHttp>() == nullptr) {
    auto& local = services.Provide<LocalHttp>(make_shared<LocalHttp>());
    services.Provide<platform::Http>(
        make_shared<SplitHttp>(address, local, services.Get<platform::Http>()));
  }
  auto& pictures = services.Get<platform::Pictures>();
  // The handler refers to the Pictures service without owning it, so that service must outlast the
  // requests.
  services.Get<LocalHttp>().Serve(
      address, [&pictures](const auto& request) { return SamplePicture(request.url, pictures); });
}

void ProvideSocial(Services& services) {
  auto& files = services.Get<platform::Files>();
  services.Provide<platform::EncipheredFiles>(make_shared<desktop::SodiumFiles>(files, "faces"));
  // One network object goes to both the SDK and the Windows bridge, so the two work on the same
  // sample people.
  auto& network = services.Provide<SampleNetwork>(make_shared<SampleNetwork>());
  ProvideStandIn<platform::SocialSdk, SampleSocialSdk>(services, network, files);
  ProvideStandIn<platform::WindowsSocialBridge, SampleWindowsBridge>(services, network);
  ServeSamplePictures(services);
  ProvideStandIn<platform::NativeSharing, SavedSharing>(services, files,
                                                        services.Get<platform::Pictures>());
  ProvideStandIn<platform::StoreReview, LoggedStoreReview>(services);
  ProvideStandIn<platform::AndroidBridge, LoggedAndroidBridge>(services);
}

void ProvideAnalytics(Services& services) {
  ProvideStandIn<platform::Analytics, LoggedAnalytics>(services);
  ProvideStandIn<platform::StandardAnalytics, LoggedStandardAnalytics>(services);
}

// Windowed and headless runs get the same four; no option chooses among them.
void ProvideAdNetworks(Services& services) {
  ProvideStandIn<platform::AdMob, AdMobStandIn>(services);
  ProvideStandIn<platform::Vungle, VungleStandIn>(services);
  ProvideStandIn<platform::Tappx, TappxStandIn>(services);
  ProvideStandIn<platform::WindowsStoreAds, WindowsStoreAdsStandIn>(services);
}

// What is the same with a window and without. The clock, device, display, input and sound are
// already there, and each of these may use those before it.
void ProvideSharedServices(Services& services, const Options& options, const Storage& storage) {
  // Storage comes first because the built-in server and the social features take Files from the
  // Services. Content comes before social, which needs Pictures, and network before social, which
  // may wrap the Http.
  ProvideStorage(services, storage);
  ProvideContent(services);
  ProvideNetwork(services, options);
  ProvideSocial(services);
  ProvideAnalytics(services);
  ProvideStandIn<platform::NotificationScheduler, NotificationFile>(
      services, *storage.files, services.Get<platform::Clock>());
  ProvideAdNetworks(services);
}

}  // namespace

void ProvideWindowedServices(Services& services, const Options& options, const Storage& storage) {
  services.Provide<platform::Clock>(make_shared<desktop::SystemClock>());
  // The facts are read from the real machine and then adjusted to the chosen profile. The device
  // precedes the window, whose title is its product name.
  const auto& device = services.Provide<platform::Device>(
      make_shared<desktop::SystemDevice>(DeviceProfile(options, desktop::ReadMachineFacts())));

  // Without --size the window starts from 540 by 960 and is fitted to the screen; a size that was
  // asked for is passed on with fitting turned off.
  const WindowSize size = options.size.value_or(WindowSize());
  const shared_ptr window = desktop::OpenWindow({.title = device.facts().productName,
                                                 .width = size.width,
                                                 .height = size.height,
                                                 .fitToScreen = !options.size});
  // Display and input are parts of the window. These pointers lead to the part but share ownership
  // of the whole window, so it stays open while either service is held.
  services.Provide<platform::Display>(shared_ptr<platform::Display>(window, &window->display()));
  services.Provide<platform::InputSource>(
      shared_ptr<platform::InputSource>(window, &window->input()));
  services.Provide<platform::AudioOutput>(shared_ptr(desktop::MakeAudioOutput()));
  // Takes the files from `storage` directly, as the Files service is provided only by the shared
  // sequence below.
  services.Provide<platform::CredentialStore>(make_shared<desktop::KeyringCredentials>(
      desktop::MakeSystemKeyring(storage.files->Location(""))));

  ProvideSharedServices(services, options, storage);
}

// The caller supplies the machine's facts and the clock, so neither is read from the computer
// here. A caller that keeps its own pointer to the clock shares it with the services.
void ProvideHeadlessServices(Services& services, const Options& options, const Storage& storage,
                             platform::DeviceFacts machine, shared_ptr<VirtualClock> clock) {
  // Offered under both types, as ProvideStandIn does, but the object already exists and is handed
  // over.
  services.Provide<platform::Clock, VirtualClock>(std::move(clock));
  ProvideStandIn<platform::Device, HeadlessDevice>(services,
                                                   DeviceProfile(options, std::move(machine)));

  const WindowSize size = options.size.value_or(WindowSize());
  services.Provide<platform::Display, desktop::OffscreenDisplay>(
      shared_ptr(desktop::MakeOffscreenDisplay(size.width, size.height)));
  ProvideStandIn<platform::CredentialStore, MemoryCredentials>(services);
  ProvideStandIn<platform::InputSource, ScriptedInput>(services);
  ProvideStandIn<platform::AudioOutput, SilentAudio>(services);

  ProvideSharedServices(services, options, storage);
}

}  // namespace lollimar
