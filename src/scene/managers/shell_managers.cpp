// The managers that everything else leans on: device facts, names, tuning and sound.
#include "scene/builders.h"
#include "scene/stage.h"
#include "shell/audio/audio_assistant.h"
#include "shell/device/xaqobject.h"
#include "shell/startup/project_parameters.h"
#include "shell/startup/qgame_manager.h"

namespace lollimar {
namespace {

// All three names are read as required strings, the short one and the store's one included, with
// no falling back on the full name.
void ReadNames(const Json& settings, QGameManager& game) {
  game._gameName = settings["gameName"].AsString();
  game._gameShortName = settings["gameShortName"].AsString();
  game._gameNameGooglePlay = settings["gameNameGooglePlay"].AsString();
}

// One template serves whole and fractional fields alike. The test looks at the field after the
// reading, so 0 is refused as well as negative numbers, and the report names the member in the
// file.
template <class T>
void ReadPositive(const Json& tuning, std::string_view member, T& field) {
  tuning.Read(member, field);
  if (field <= 0) tuning[member].Expected("a number above 0");
}

void ReadTuning(const Json& tuning, ProjectParameters& parameters) {
  ReadPositive(tuning, "chip_acceleration", parameters.chip_acceleration);
  ReadPositive(tuning, "chip_max_velocity", parameters.chip_max_velocity);
  ReadPositive(tuning, "swap_duration", parameters.swap_duration);
  ReadPositive(tuning, "refilling_time", parameters._refilling_time);
  ReadPositive(tuning, "lifes_limit", parameters._lifes_limit);
  ReadPositive(tuning, "slot_offset", parameters.slot_offset);
  // This and the volume go through plain Read, because 0 is a fair value for both: an hour of 0,
  // or music that is silent.
  tuning.Read("dailyreward_hour", parameters.dailyreward_hour);
  tuning.Read("music_volume_max", parameters.music_volume_max);
  for (const Json& row : tuning["spinWheelRewards"].Items()) {
    // The reference points into the vector and holds only until the next emplace_back, so it must
    // not be kept beyond this turn of the loop.
    ProjectParameters::SpinWheelReward& reward = parameters.spinWheelRewards.emplace_back();
    row.Read("icon", reward.icon);
    row.Read("items", reward.items);
    row.Read("probability", reward.probability);
  }
  for (const Json& row : tuning["feedbacks"].Items()) {
    // Praise rows are checked for unknown members, so a misspelt threshold is reported and not
    // ignored.
    row.AllowOnly({"text", "audioClipName", "minimumComboCount", "minimumComboScore"});
    ComboFeedback::Feedback& praise = parameters.feedbacks.emplace_back();
    praise.text = row["text"].AsString();
    row.Read("audioClipName", praise.audioClipName);
    row.Read("minimumComboCount", praise.minimumComboCount);
    row.Read("minimumComboScore", praise.minimumComboScore);
  }
}

// Sounds and voices have the same form in the file, so both are read here. Each entry is added
// with its name first, and its clips are then read straight into the stored entry.
std::vector<AudioAssistant::Sound> ReadSounds(const Json& table) {
  std::vector<AudioAssistant::Sound> sounds;
  for (const Json& row : table.Items()) {
    sounds.push_back({.name = row["name"].AsString()});
    row.Read("clips", sounds.back().clips);
  }
  return sounds;
}

// Tracks are appended to the list the manager already holds, whereas sounds and voices replace
// theirs as a whole.
void ReadAudio(const Json& tables, AudioAssistant& audio) {
  for (const Json& row : tables["tracks"].Items()) {
    audio.tracks.push_back({row["name"].AsString(), row["track"].AsString()});
  }
  audio.sounds = ReadSounds(tables["sounds"]);
  audio.voices = ReadSounds(tables["voices"]);
}

}  // namespace

// Each manager is added together with its data, so it is configured by the time the next one is
// created. The order of the statements matters and should be kept when a manager is added.
void AddShellManagers(Stage& stage) {
  stage.AddManager<XAQOBJECT>("Device");
  ReadNames(stage.Data("settings.json"), stage.AddManager<QGameManager>("Game"));
  // Before the audio, which reads the music's volume cap as it is created.
  ReadTuning(stage.Data("tuning.json"), stage.AddManager<ProjectParameters>("Tuning"));
  ReadAudio(stage.Data("audio.json"), stage.AddManager<AudioAssistant>("Audio"));
}

}  // namespace lollimar
