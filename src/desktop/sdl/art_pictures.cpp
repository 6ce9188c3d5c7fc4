// The game's art, known by the index that the build writes beside it.
#include <fstream>
#include <map>
#include <stdexcept>

#include "desktop/sdl/picture_codec.h"
#include "desktop/sdl/sdl_backends.h"

namespace lollimar::desktop {
namespace {

using platform::Picture;
using platform::PicturePtr;

// Serves pictures from an index of names, sizes and borders. The bitmap of a named picture is
// loaded from the folder when EncodePng needs it.
class ArtPictures final : public platform::Pictures {
 public:
  explicit ArtPictures(std::filesystem::path folder) : folder_(std::move(folder)) {}

  PicturePtr Find(std::string_view name) override {
    // Read at the first search, so a bad index throws from here.
    if (art_.empty()) ReadIndex();
    const auto found = art_.find(name);
    return found == art_.end() ? nullptr : found->second;
  }

  PicturePtr Decode(std::string_view bytes) override { return DecodePicture(bytes); }

  std::string EncodePng(const Picture& picture) override {
    // A picture without a name is encoded as it is. A named one that cannot be loaded gives an
    // empty string.
    if (picture.name.empty()) return EncodePicture(picture);
    const std::optional<Bitmap> art = LoadBitmap(picture, folder_);
    return art ? EncodePicture(*ToPicture(*art)) : std::string();
  }

 private:
  void ReadIndex() {
    const std::filesystem::path path = folder_ / "index.txt";
    std::ifstream index(path);
    Picture next;
    while (index >> next.name >> next.size.x >> next.size.y >> next.border.left >>
           next.border.top >> next.border.right >> next.border.bottom) {
      // The first entry wins when a name appears twice.
      art_.emplace(next.name, std::make_shared<Picture>(next));
    }
    // A missing file or a malformed number stops the loop before the end is reached.
    if (!index.eof()) throw std::runtime_error("cannot read the list of art, " + path.string());
  }

  std::filesystem::path folder_;
  // std::less<> lets Find search by string_view without building a string.
  std::map<std::string, PicturePtr, std::less<>> art_;
};

}  // namespace

std::unique_ptr<platform::Pictures> MakePictures(const AssetFolders& assets) {
  return std::make_unique<ArtPictures>(assets.art);
}

}  // namespace lollimar::desktop
