/*
 * Plays sounds and music through the audio assistant in a bare scene and checks what reaches the
 * recording audio device. Time moves only through Pass(), which separates one mixing window from
 * the next and lets a change of music take effect.
 */
#include "engine/services/preferences.h"
#include "shell/audio/audio_assistant.h"
#include "shell/startup/project_parameters.h"
#include "support/bare_scene.h"

namespace lollimar {
namespace {

struct Audio : BareScene {
  void SetUp() override {
    scene->Load([this] {
      Make<ProjectParameters>();
      auto& assistant = Make<AudioAssistant>();
      assistant.tracks = {{"Map", "map"}, {"Field", "field"}};
      assistant.sounds = {{"Crush", {"crush"}}};
    });
  }
};

TEST_F(Audio, ANamePlaysOncePerMixingWindow) {
  for (const char* name : {"Crush", "Crush", "Unknown"}) AudioAssistant::Shot(name);
  EXPECT_EQ(audio.shots.size(), 1U);
  Pass(0.1);
  AudioAssistant::main->MuteSFXButton(0.4F);
  AudioAssistant::Shot("Crush");
  ASSERT_EQ(audio.shots.size(), 2U);
  EXPECT_FLOAT_EQ(audio.shots[0].volume, 0.8F);
  EXPECT_EQ(audio.shots[1].volume, 0);
}

TEST_F(Audio, MutedMusicStaysOffAcrossRunsAndComesBackWithTheLatestTrack) {
  AudioAssistant::main->PlayMusic("Map");
  Pass(1);
  EXPECT_EQ(audio.music, "map");
  AudioAssistant::main->MuteButton(true);
  Pass(1);
  EXPECT_EQ(audio.music, "");

  // Builds the scene anew as a second run would, so the mute can only come from what was saved.
  NewScene();
  SetUp();
  AudioAssistant::main->PlayMusic("Field");
  Pass(1);
  EXPECT_EQ(audio.music, "");
  AudioAssistant::main->MuteButton(0.6F);
  Pass(1);
  EXPECT_EQ(audio.music, "field");
  // A mute of 0.6 leaves 0.4 of the base volume of 0.8, which is 0.32.
  EXPECT_FLOAT_EQ(audio.musicVolume, 0.8F * 0.4F);
}

}  // namespace
}  // namespace lollimar
