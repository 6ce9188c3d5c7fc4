/*
 * Checks finding art by name, the round trip through PNG, the decoding of JPEG, and the refusal of
 * bytes that are no usable picture. RedJpeg provides a tiny whole file that the tests use as it
 * is, patched or cut short. Find and Decode report failure with an empty pointer.
 */
#include <gtest/gtest.h>

#include "desktop/sdl/sdl_backends.h"

namespace lollimar::desktop {
namespace {

// Three by two red pixels.
std::string RedJpeg() {
  const std::string hex =
      "ffd8ffe000104a46494600010100000100010000ffdb004300100b0c0e0c0a100e0d0e1211101318281a1816"
      "16183123251d283a333d3c3933383740485c4e404457453738506d51575f626768673e4d71797064785c6567"
      "63ffdb0043011112121815182f1a1a2f63423842636363636363636363636363636363636363636363636363"
      "6363636363636363636363636363636363636363636363636363ffc000110800020003030111000211010311"
      "01ffc40014000100000000000000000000000000000005ffc400141001000000000000000000000000000000"
      "00ffc4001501010100000000000000000000000000000506ffc4001411010000000000000000000000000000"
      "0000ffda000c03010002110311003f00145af1ffd9";
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

TEST(Pictures, KnowsTheArtByName) {
  const auto pictures = MakePictures();
  const platform::PicturePtr ribbon = pictures->Find("ui/ribbon");
  ASSERT_TRUE(ribbon);
  EXPECT_GT(ribbon->border.left, 0);
  EXPECT_EQ(ribbon->border.top, 0);
  // The decoded picture counts each pixel as one unit, while the named art's size is a third of
  // its pixels each way.
  EXPECT_EQ(pictures->Decode(pictures->EncodePng(*ribbon))->size, ribbon->size * 3.F);
  EXPECT_FALSE(pictures->Find("ui/no_such_picture"));
}

TEST(Pictures, DecodesPngAndJpeg) {
  const auto pictures = MakePictures();
  // The second pixel is nearly invisible, yet its colour must survive: storing 200 multiplied by
  // alpha 7 would keep 5 and give back 182.
  const platform::Picture original{.size = {2, 1}, .rgba = {1, 2, 3, 255, 200, 100, 50, 7}};
  EXPECT_EQ(pictures->Decode(pictures->EncodePng(original))->rgba, original.rgba);

  const platform::PicturePtr photo = pictures->Decode(RedJpeg());
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->size, Vec2(3, 2));
  EXPECT_GT(photo->rgba[0], 240);
  EXPECT_EQ(photo->rgba[3], 255);
}

TEST(Pictures, RefusesWhatIsNotASanePicture) {
  const auto pictures = MakePictures();
  const std::string widePng =
      pictures->EncodePng({.size = {5000, 1}, .rgba = std::vector<std::uint8_t>(20000)});
  std::string hugeJpeg = RedJpeg();
  // The height and the width, two bytes each, begin 5 bytes after the start of the FF C0 marker.
  // Both become 0x7070, or 28784, while the data stays tiny.
  hugeJpeg.replace(hugeJpeg.find("\xFF\xC0") + 5, 4, "\x70\x70\x70\x70");
  const std::string cutPng = pictures->EncodePng(*pictures->Find("ui/star")).substr(0, 200);

  for (const std::string& bytes : {std::string(), std::string("P6 1 1 255 abc"), widePng, hugeJpeg,
                                   cutPng, RedJpeg().substr(0, 30)}) {
    EXPECT_FALSE(pictures->Decode(bytes)) << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace lollimar::desktop
