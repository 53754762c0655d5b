#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace mt {

// Throws small pictures or models out along its object's y axis. Lengths are in the object's own units, so
// scaling it scales the effect. Each Vec2 is a range, least and most, that every particle draws from.
class ParticleSystem : public Renderer {
 public:
  struct Burst {
    static void describe(Type<Burst>& type);

    float time = 0;  // seconds into each cycle
    int count = 10;
  };

  static void describe(Type<ParticleSystem>& type);

  // Starts a cycle from its beginning. These three reach the systems on child objects too.
  void play();
  void stop();  // what is in the air flies on
  void clear();
  void emit(int count);
  // Emitting, or with particles still in the air.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return int(particles_.size()); }

  const Drawable* surface() const override;
  void drawSolid(DrawList& list) override;
  void draw(DrawList& list, const Camera* camera) override;

  bool playOnEnable = true;
  bool loop = false;
  bool prewarm = false;  // starts as if it had been running for a lifetime
  float duration = 1;    // seconds a cycle
  Vec2 rate;             // a second
  std::vector<Burst> bursts;
  int maxParticles = 500;

  float spread = 180;  // degrees from the y axis
  float radius = 0;    // how far out they start
  Vec3 area;           // the box that they start in
  bool flat = false;   // keeps them in the xy plane, as a canvas always does
  bool worldSpace = false;

  Vec2 lifetime{1, 1};  // seconds
  Vec2 speed{1, 1};
  Vec2 size{0.2f, 0.2f};  // a picture's longer side; a model's scale
  Vec2 angle;             // degrees
  Vec2 spin;              // degrees a second
  Vec3 gravity;
  float drag = 0;                    // a second
  std::vector<Color> colors;         // one for each particle
  std::vector<Color> colorOverLife;  // evenly spaced, multiplied in
  std::vector<float> sizeOverLife;

  std::vector<Asset<Sprite>> sprites;  // one for each particle; with none they are round dots
  Asset<Mesh> model;                   // in place of pictures
  float stretch = 0;                   // seconds of flight that a picture is drawn out by

 private:
  struct Particle {
    Vec3 position, velocity;
    float age = 0, lifetime = 1;
    float size = 1, angle = 0, spin = 0;
    Color color;
    int sprite = 0;
  };
  struct Look {
    Vec3 position, velocity;  // in the world
    float size;
    Color color;
  };

  void onEnable() override;
  void onDisable() override;
  void onLateUpdate() override;

  void begin();
  void advance(float seconds);
  void emitDue(float seconds);
  Vec3 randomDirection(bool inPlane) const;
  Look lookOf(const Particle& particle, float scale) const;
  float worldScale() const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float clock_ = 0;  // seconds into the cycle
  float owed_ = 0;   // a fraction of a particle
};

}  // namespace mt
