// A file is a random nonce followed by the XChaCha20-Poly1305 cipher text, which is bound to the
// file's name.
#include "desktop/sodium_files.h"

#include <sodium.h>

namespace lollimar::desktop {
namespace {

constexpr std::size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
// What a file holds beyond its plain text, and so the size of one whose text is empty.
constexpr std::size_t kOverheadBytes = kNonceBytes + crypto_aead_xchacha20poly1305_ietf_ABYTES;

const unsigned char* In(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Out(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

bool CanHandle(const std::string& name) {
  // sodium_init may be called repeatedly: it returns 1 once the library is ready, and only a
  // negative result is a failure.
  return name.find('/') == std::string::npos && sodium_init() >= 0;
}

}  // namespace

bool SodiumFiles::ReadKey() {
  // The key is read from disk once and then kept. A missing one, or one of the wrong length, makes
  // this fail, and the next call reads again.
  if (key_.size() != kKeyBytes) key_ = disk_.Read(folder_ + ".key").value_or("");
  return key_.size() == kKeyBytes;
}

bool SodiumFiles::MakeKey() {
  std::string key(kKeyBytes, '\0');
  crypto_aead_xchacha20poly1305_ietf_keygen(Out(key));
  // Reading the key back through ReadKey means that the key put to use is the one the disk
  // returned.
  return disk_.Write(folder_ + ".key", key) && ReadKey();
}

std::optional<std::string> SodiumFiles::Read(const std::string& name) {
  if (!CanHandle(name) || !ReadKey()) return std::nullopt;
  const std::optional<std::string> file = disk_.Read(folder_ + "/" + name);
  // Without the size check the subtraction below would wrap around for a short file.
  if (!file || file->size() < kOverheadBytes) return std::nullopt;

  std::string plain(file->size() - kOverheadBytes, '\0');
  // The name goes in as additional data, so a file moved to another name fails here just as one
  // with altered bytes does.
  const int status = crypto_aead_xchacha20poly1305_ietf_decrypt(
      Out(plain), nullptr, nullptr, In(*file) + kNonceBytes, file->size() - kNonceBytes, In(name),
      name.size(), In(*file), In(key_));
  if (status != 0) return std::nullopt;
  return plain;
}

bool SodiumFiles::Write(const std::string& name, std::string_view bytes) {
  if (!CanHandle(name) || !(ReadKey() || MakeKey())) return false;
  std::string file(bytes.size() + kOverheadBytes, '\0');
  // Each write draws a fresh nonce, since one must not serve twice under the same key. At 24
  // bytes, random choice makes a repeat negligible.
  randombytes_buf(file.data(), kNonceBytes);
  crypto_aead_xchacha20poly1305_ietf_encrypt(Out(file) + kNonceBytes, nullptr, In(bytes),
                                             bytes.size(), In(name), name.size(), nullptr, In(file),
                                             In(key_));
  return disk_.Write(folder_ + "/" + name, file);
}

}  // namespace lollimar::desktop
