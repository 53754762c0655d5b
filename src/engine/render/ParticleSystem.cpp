/*
 * Emits particles, moves them and draws them as sprites or as copies of a model. begin starts the
 * clock, and each late update calls advance, which ages and moves the living particles, drops the
 * expired ones and lets emitDue call emit for new ones. Both drawing methods take a particle's
 * present place, size and colour from lookOf. With worldSpace set, particles are stored in world
 * coordinates, otherwise in the object's own; emit, advance and lookOf must agree on this.
 */
#include "engine/render/ParticleSystem.h"

#include <array>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawFrame.h"

namespace mt {
namespace {

constexpr float prewarmStep = 0.1f;  // seconds
constexpr int dotPixels = 64;

const Sprite& dot() {
  static RunState<Asset<Sprite>> sprite;
  if (!*sprite) {
    constexpr float middle = dotPixels / 2.f;
    Bitmap bitmap(dotPixels, dotPixels);
    for (int y = 0; y < dotPixels; ++y) {
      for (int x = 0; x < dotPixels; ++x) {
        // Softens the rim of the disc: alpha is one half at 30 pixels from the middle and zero at
        // 31.
        const float inside = middle - 1 - glm::length(Vec2(x, y) + 0.5f - middle);
        bitmap.at(x, y) = Pixel::from(colors::white.withAlpha(inside / 2));
      }
    }
    *sprite = std::make_shared<Sprite>(std::move(bitmap));
  }
  return **sprite;
}

float within(Vec2 range) { return random::range(range.x, range.y); }

template <class T>
T sample(const std::vector<T>& stops, float t, T neutral) {
  if (stops.size() < 2) return stops.empty() ? neutral : stops.front();
  const float place = clamp01(t) * float(stops.size() - 1);
  // Held to the last but one stop, so that `before + 1` exists at t = 1. With three stops, t =
  // 0.75 gives place 1.5, halfway between the second and the third.
  const std::size_t before = std::min(std::size_t(place), stops.size() - 2);
  return lerp(stops[before], stops[before + 1], place - float(before));
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Burst::describe(Type<Burst>& type) {
  type.field("time", &Burst::time).field("count", &Burst::count);
}

void ParticleSystem::describe(Type<ParticleSystem>& type) {
  type.inherit<Renderer>()
      .field("playOnEnable", &ParticleSystem::playOnEnable)
      .field("loop", &ParticleSystem::loop)
      .field("prewarm", &ParticleSystem::prewarm)
      .field("duration", &ParticleSystem::duration)
      .field("rate", &ParticleSystem::rate)
      .field("bursts", &ParticleSystem::bursts)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .field("spread", &ParticleSystem::spread)
      .field("radius", &ParticleSystem::radius)
      .field("area", &ParticleSystem::area)
      .field("flat", &ParticleSystem::flat)
      .field("worldSpace", &ParticleSystem::worldSpace)
      .field("lifetime", &ParticleSystem::lifetime)
      .field("speed", &ParticleSystem::speed)
      .field("size", &ParticleSystem::size)
      .field("angle", &ParticleSystem::angle)
      .field("spin", &ParticleSystem::spin)
      .field("gravity", &ParticleSystem::gravity)
      .field("drag", &ParticleSystem::drag)
      .field("colors", &ParticleSystem::colors)
      .field("colorOverLife", &ParticleSystem::colorOverLife)
      .field("sizeOverLife", &ParticleSystem::sizeOverLife)
      .field("sprites", &ParticleSystem::sprites)
      .field("model", &ParticleSystem::model)
      .field("stretch", &ParticleSystem::stretch)
      .property("isPlaying", &ParticleSystem::isPlaying)
      .property("particleCount", &ParticleSystem::particleCount)
      .method("play", &ParticleSystem::play)
      .method("stop", &ParticleSystem::stop)
      .method("clear", &ParticleSystem::clear)
      .method("emit", &ParticleSystem::emit);
}

void ParticleSystem::play() {
  for (ParticleSystem* system : object().getAllInChildren<ParticleSystem>()) system->begin();
}

void ParticleSystem::stop() {
  // Only ends the emission; living particles finish their lives, unlike after `clear`.
  for (ParticleSystem* system : object().getAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::clear() {
  for (ParticleSystem* system : object().getAllInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::onEnable() {
  if (playOnEnable) begin();
}

void ParticleSystem::onDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::onLateUpdate() {
  if (isPlaying()) advance(time::delta());
}

void ParticleSystem::begin() {
  emitting_ = true;
  clock_ = owed_ = 0;
  // Runs through the longest lifetime in advance, so the system starts as full as if it had been
  // going for a while. A lifetime of up to 3 seconds takes about 30 steps.
  for (float left = prewarm ? lifetime.y : 0; left > 0; left -= prewarmStep) advance(prewarmStep);
}

void ParticleSystem::advance(float seconds) {
  // Gravity is given in world directions. Particles stored in the object's space need it turned
  // back by the object's rotation; those in world space need it scaled instead.
  const Vec3 pull = worldSpace ? gravity * worldScale() : inverted(transform().rotation()) * gravity;
  // An exponential makes drag independent of the frame rate: two half steps slow a particle by the
  // same factor as one whole step.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + pull * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // Comes last, so new particles are neither aged nor moved in the step that emits them.
  if (emitting_) emitDue(seconds);
}

void ParticleSystem::emitDue(float seconds) {
  const float from = std::exchange(clock_, clock_ + seconds);
  for (const Burst& burst : bursts) {
    // The start counts and the end does not, so a burst at time 0 fires in the first step and one
    // on the border of two steps fires once.
    if (burst.time >= from && burst.time < clock_) emit(burst.count);
  }
  if (rate.y > 0) owed_ += within(rate) * seconds;
  // Carries the fraction over: 25 a second in steps of 0.05 owes 1.25 each time, which emits 1, 1,
  // 1 and then 2.
  const int due = int(owed_);
  owed_ -= float(due);
  emit(due);
  if (clock_ < duration) return;
  clock_ = 0;
  // Without `loop` the emission ends here, while particles already out live on.
  emitting_ = loop;
}

Vec3 ParticleSystem::randomDirection(bool inPlane) const {
  if (inPlane) {
    // `spread` is in degrees to either side of straight up.
    const float turn = random::range(-spread, spread) * degToRad;
    return {std::sin(turn), std::cos(turn), 0};
  }
  // An even choice of height, not of angle, covers the cap of the sphere evenly; a spread of 90
  // gives the upper half and 180 the whole sphere.
  const float y = random::range(std::cos(spread * degToRad), 1.f);
  const float around = random::range(0.f, 2 * pi);
  // Rounding could push the difference just below zero, where the root would be NaN.
  const float out = std::sqrt(std::max(0.f, 1 - y * y));
  return {out * std::cos(around), y, out * std::sin(around)};
}

void ParticleSystem::emit(int count) {
  if (count <= 0) return;
  const bool inPlane = flat || surface();
  // Stops at maxParticles; when that is reached, the rest of the request is dropped, not kept for
  // later.
  for (int i = std::min(count, maxParticles - particleCount()); i > 0; --i) {
    const Vec3 direction = randomDirection(inPlane);
    const Vec3 offset = Vec3{random::value(), random::value(), random::value()} - 0.5f;
    Particle particle{.position = offset * area + direction * radius,
                      .velocity = direction * within(speed),
                      .lifetime = within(lifetime),
                      .size = within(size),
                      .angle = within(angle),
                      .spin = within(spin),
                      .color = colors.empty() ? Color() : random::pick(colors),
                      .sprite = random::range(0, int(sprites.size()))};
    if (worldSpace) {
      // Fixed at birth, so these particles stay behind when the object moves on.
      particle.position = transform().toWorld(particle.position);
      particle.velocity = transform().rotation() * particle.velocity * worldScale();
    }
    particles_.push_back(particle);
  }
}

// The length of the transformed y axis stands for the whole scale: a scale of {1, 2, 1} counts as
// 2.
float ParticleSystem::worldScale() const { return glm::length(Vec3(transform().worldMatrix()[1])); }

const Drawable* ParticleSystem::surface() const {
  // Starts at this object and climbs through its parents, so the nearest surface wins.
  for (const Object* above = &object(); above; above = above->parent()) {
    for (const Drawable* drawable : above->getAll<Drawable>()) {
      if (drawable->isSurface()) return drawable;
    }
  }
  return nullptr;
}

ParticleSystem::Look ParticleSystem::lookOf(const Particle& particle, float scale) const {
  const float life = particle.age / particle.lifetime;
  const Mat4 space = worldSpace ? Mat4(1) : transform().worldMatrix();
  // The fourth component, 1 or 0, lets the object's position shift places but not velocities.
  return {space * Vec4(particle.position, 1), space * Vec4(particle.velocity, 0),
          particle.size * sample(sizeOverLife, life, 1.f) * scale,
          color * particle.color * sample(colorOverLife, life, Color())};
}

void ParticleSystem::drawSolid(DrawList& list) {
  if (!model) return;
  for (const Particle& particle : particles_) {
    const Look look = lookOf(particle, worldScale());
    if (look.size <= 0) continue;
    // Unequal factors turn the model about all three axes at different rates, so one angle makes
    // it tumble.
    const Quat tumble = fromEuler(Vec3(1, 0.7f, 0.4f) * particle.angle);
    list.setTransform(composeMatrix(look.position, tumble, Vec3(look.size)));
    for (std::size_t section = 0; section < model->sections().size(); ++section) {
      list.addMesh({.mesh = model.get(), .section = section, .material = material.get(), .tint = look.color});
    }
  }
}

void ParticleSystem::draw(DrawList& list, const Camera* camera) {
  // drawSolid handles systems with a model, so a particle is not drawn twice.
  if (model || particles_.empty()) return;
  const Quat facing = camera ? camera->transform().rotation() : Quat();
  const float scale = worldScale();
  for (const Particle& particle : particles_) {
    const Look look = lookOf(particle, scale);
    // The index can lie outside the list, as when there are no sprites, and an entry can be empty;
    // the dot serves for both.
    const bool pictured = particle.sprite < std::ssize(sprites) && sprites[particle.sprite];
    const Sprite& sprite = pictured ? *sprites[particle.sprite] : dot();
    // The longer side becomes the particle's size: a 2 by 1 sprite at size 0.5 measures 0.5 by
    // 0.25.
    Vec2 extent = sprite.size / std::max(sprite.size.x, sprite.size.y) * look.size;
    float turn = particle.angle;
    if (stretch > 0) {
      // Seen along the camera's axes, flight to the right is {1, 0} and gives a turn of -90,
      // pointing the sprite's top that way. This replaces the particle's own angle. At speed 5 a
      // stretch of 0.1 adds 0.5 to the length.
      const Vec2 flight = inverted(facing) * look.velocity;
      turn = std::atan2(-flight.x, flight.y) * radToDeg;
      extent.y += glm::length(flight) * stretch;
    }
    list.setTransform(composeMatrix(look.position, facing * angleAxis(turn, axis::forward), Vec3(1)));
    list.addSprite(sprite, Rect::between(-extent / 2.f, extent / 2.f), look.color, material.get());
  }
}

}  // namespace mt
