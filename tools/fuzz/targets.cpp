/*
 * Turns raw bytes into runs of the game's readers. MakeTarget picks a Target by name, and its Feed
 * passes the bytes to a reader and then to the code that uses the result. Refused input comes back
 * as a short text, while a lost save or a face that changes on the way is thrown. The level and
 * picture targets start their Game when they are made, whereas the database target needs only a
 * new folder for each input.
 */
#include "fuzz/targets.h"

#include <fstream>
#include <sstream>

#include "app/installation.h"
#include "board/grid/utils.h"
#include "board/levels/level.h"
#include "board/levels/level_file.h"
#include "engine/core/scene.h"
#include "engine/data/json.h"
#include "engine/graphics/frame.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "fuzz/scenario.h"
#include "play/session_assistant.h"
#include "playtest/bot.h"
#include "playtest/levels.h"
#include "playtest/pages.h"
#include "playtest/temporary_folder.h"
#include "social/friends/faces.h"
#include "social/friends/fb_user_info.h"

namespace lollimar::fuzz {
namespace {

using playtest::Game;

// Whatever has become of the preferences file, the game must be able to start and to save.
class DatabaseTarget : public Target {
 public:
  std::string Feed(std::string_view input) override {
    const playtest::TemporaryFolder folder;
    std::ofstream(folder.path() / "preferences.db", std::ios::binary) << input;
    const auto open = [&folder] { return Storage::InFolder(folder.path()); };

    // Each open() makes a new Storage on the folder, so a value committed through one has to be
    // found by another. An empty first load counts as set aside.
    const bool setAside = open().preferences->Load().empty();
    const platform::PreferenceValue value = 13;
    for (const char* key : {"Profile_current_level", "UserPlayedLevels", "New"}) {
      open().preferences->Commit({{key, value}});
      if (open().preferences->Load()[key] != value) throw std::runtime_error("A save was lost");
    }
    return setAside ? "set aside" : "";
  }
};

// Reads a level file, and plays the first moves of what it accepts.
class LevelTarget : public Target {
 public:
  LevelTarget() { playtest::Settle(game_); }

  std::string Feed(std::string_view input) override {
    try {
      LevelProfile level = ReadLevel(Json::Parse(input), vocabulary_);
      // The number is forced to 1 because the level takes the place of level 1, which StartLevel
      // then plays, whatever number the input gave.
      level.level = 1;
      Level::all->at(1) = level;
    } catch (const DataError& refusal) {
      return refusal.what();
    }
    // A playtest::Failure, such as a wait that ran out, becomes a reason; other exceptions leave
    // Feed and count as faults.
    try {
      playtest::StartLevel(game_, 1);
      for (int turn = 0; turn < kTurns; ++turn) TakeTurn();
    } catch (const playtest::Failure& failure) {
      return failure.what();
    }
    return {};
  }

 private:
  static constexpr int kTurns = 5;
  static constexpr double kTurnSeconds = 1.2;

  void TakeTurn() {
    game_.Wait(kTurnSeconds);
    DrawScene(frame_);
    SessionAssistant& session = *SessionAssistant::main;
    if (!session.attemptOpen() || !session.CanIWait()) return;
    const std::vector<Move> moves = session.FindMoves();
    if (moves.empty()) return;
    const int2 step = moves.front().to - moves.front().from;
    playtest::Swipe(game_, moves.front().from, Utils::SideAt(step.x, step.y));
  }

  Game game_{{}};
  LevelVocabulary vocabulary_ = ReadVocabulary(Json::Load(ShippedDataFolder() / "pieces.json"));
  platform::DrawList frame_;
};

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = ~0U;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    // Lowest bit first: crc % 2 is 1 or 0, so the polynomial is mixed in only when the bit shifted
    // out is set.
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc % 2 * 0xEDB88320U);
  }
  return ~crc;
}

// Without this, the decoder would turn nearly every changed PNG away at its first checksum.
std::string WithRightChecksums(std::string png) {
  if (!png.starts_with("\x89PNG")) return png;
  constexpr std::size_t kSignatureBytes = 8;
  constexpr std::size_t kWord = 4;  // a chunk is a length, a type, its data and a checksum
  for (std::size_t at = kSignatureBytes; at + 3 * kWord <= png.size();) {
    std::size_t length = 0;
    for (const unsigned char byte : png.substr(at, kWord)) length = length << 8 | byte;
    // The length counts the data alone, hence the 12 bytes for the other three words. A first
    // chunk with 13 bytes of data starts at 8 and ends at 33. A length that runs past the input
    // stops the loop, and the chunks already done keep their new checksums.
    const std::size_t end = at + 3 * kWord + length;
    if (end > png.size()) break;
    // The checksum covers the type and the data but not the length. It is stored highest byte
    // first, so the loop writes the lowest byte at end - 1 and works back to end - 4.
    std::uint32_t crc = Crc32(png.substr(at + kWord, kWord + length));
    for (std::size_t i = 1; i <= kWord; ++i, crc >>= 8) png[end - i] = static_cast<char>(crc);
    at = end;
  }
  return png;
}

// Takes a friend's face the whole way: decoded, saved, loaded and painted.
class PictureTarget : public Target {
 public:
  PictureTarget() {
    Object& canvas = game_.scene().NewObject("Face");
    canvas.Add<Rect>();
    canvas.Add<Canvas>();
    Object& frame = canvas.AddChild("Picture");
    frame.Add<Rect>().Stretch();
    image_ = &frame.Add<Image>();
    CaptureScreen();
  }

  std::string Feed(std::string_view input) override {
    FBUserInfo person;
    person.ID = "1";
    person.FBFace = DecodeFace(WithRightChecksums(std::string(input)));
    if (!person.FBFace) return "not a picture";
    // A copy, because `person` is both what is saved and what is loaded into.
    const std::vector<std::uint8_t> pixels = person.FBFace->rgba;
    SaveFace(person);
    LoadFace(person);
    if (!person.FBFace || person.FBFace->rgba != pixels) {
      throw std::runtime_error("The face did not come back as it was saved");
    }
    image_->sprite = person.FBFaceSprite();
    CaptureScreen();
    return {};
  }

 private:
  Game game_{{.options = {.size = WindowSize{WindowSize::kMinSide, WindowSize::kMinSide}}}};
  Image* image_ = nullptr;
};

}  // namespace

std::unique_ptr<Target> MakeTarget(const std::string& name) {
  if (name == "server" || name == "social") return MakeRepliesTarget(Platform::Android);
  if (name == "social-windows") return MakeRepliesTarget(Platform::WindowsStore);
  if (name == "stored") return MakeSaveTarget();
  if (name == "database") return std::make_unique<DatabaseTarget>();
  if (name == "level") return std::make_unique<LevelTarget>();
  if (name == "picture") return std::make_unique<PictureTarget>();
  throw std::invalid_argument("there is no target " + name);
}

std::string ReadFile(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  // An empty file sets the fail bit of `bytes`, but str() still gives an empty string.
  bytes << stream.rdbuf();
  return bytes.str();
}

}  // namespace lollimar::fuzz
