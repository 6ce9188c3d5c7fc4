/*
 * Stores secrets through libsecret's blocking calls. An entry is found by two attributes, the
 * installation and the name, so installations do not see each other's secrets. GLib errors become
 * exceptions through ThrowIfSet, and one cancellable shared by the calls lets Abort stop them.
 */
#include "desktop/keyring.h"

#include <libsecret/secret.h>

#include <stdexcept>

namespace lollimar::desktop {
namespace {

// The attributes left unset are zero, which ends the list for libsecret.
constexpr SecretSchema kSchema{.name = "com.example.lollimar.Credential",
                               .flags = SECRET_SCHEMA_NONE,
                               .attributes = {{"installation", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                              {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Takes over the error. The message is copied before the error that owns it is freed.
void ThrowIfSet(GError* error) {
  if (error == nullptr) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

class SystemKeyring final : public Keyring {
 public:
  explicit SystemKeyring(std::string installation) : installation_(std::move(installation)) {}

  std::string Lookup(const std::string& name) override {
    GError* error = nullptr;
    // Owned before the error check, and released by libsecret's own function. The closing nullptr
    // ends the attribute list.
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&kSchema, abort_.get(), &error, "installation",
                                    installation_.c_str(), "name", name.c_str(), nullptr),
        secret_password_free);
    ThrowIfSet(error);
    return secret ? secret.get() : "";
  }

  void Store(const std::string& name, const std::string& secret) override {
    GError* error = nullptr;
    if (secret.empty()) {
      // Having nothing to remove is not an error.
      secret_password_clear_sync(&kSchema, abort_.get(), &error, "installation",
                                 installation_.c_str(), "name", name.c_str(), nullptr);
    } else {
      const std::string label = "Lollimar Story: " + name;
      secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                 abort_.get(), &error, "installation", installation_.c_str(),
                                 "name", name.c_str(), nullptr);
    }
    ThrowIfSet(error);
  }

  // The cancellable is never reset, which is why later calls fail too.
  void Abort() override { g_cancellable_cancel(abort_.get()); }

 private:
  std::string installation_;
  std::unique_ptr<GCancellable, decltype(&g_object_unref)> abort_{g_cancellable_new(),
                                                                  g_object_unref};
};

}  // namespace

std::unique_ptr<Keyring> MakeSystemKeyring(std::string installation) {
  return std::make_unique<SystemKeyring>(std::move(installation));
}

}  // namespace lollimar::desktop
