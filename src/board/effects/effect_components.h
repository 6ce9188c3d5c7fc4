// Small components that the templates of pieces and effects carry.
#pragma once

#include <string>

#include "engine/animation/clip.h"
#include "engine/core/component.h"

namespace lollimar {

class Animator;
class ParticleSystem;

// The object under which every cell, piece and loose effect of the field lives.
inline constexpr const char* kSlotsFolderName = "Slots";

// A named clip of a piece's template. Two are equal when their names are.
struct Clip {
  std::string name;
  ClipPtr clip;

  bool operator==(const Clip& other) const { return name == other.name; }
};

// Sorts its object's particles, puts a loose effect among the cells and removes it once spent.
class ParticleEffect : public Component {
 public:
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  bool killAfterLifetime = true;

 private:
  void OnStart() override;
  Routine Kill();

  Handle<ParticleSystem> ps;
};

// Sorts one of its object's renderers.
class SetSortingLayer : public Component {
 public:
  // The engine's meshes are its texts.
  enum class SortingLayerType { Mesh, Particle, Trail };

  SortingLayerType type = SortingLayerType::Mesh;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  void Refresh();

 private:
  void OnStart() override { Refresh(); }
};

// Goes back and forth between two clips, in real time so that it also moves during a pause.
class PingPongAnimator : public Component {
 public:
  std::string ping;
  std::string pong;

  // Turns round, unless a clip is still running.
  void Hit();

 private:
  enum class Direction { Ping, Pong };

  void OnCreate() override;
  void OnUpdate() override;
  void OnCall(std::string_view method, const std::string& argument) override;
  const std::string& CurrentClip() const { return to == Direction::Ping ? ping : pong; }
  bool Running() const;

  Direction to = Direction::Pong;
  Handle<Animator> anim;
  float time_ = 0;
};

}  // namespace lollimar
