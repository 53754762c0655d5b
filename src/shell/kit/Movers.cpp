// Small components that move things. Only scenes use them, so they have no header.

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"

namespace mt {
namespace {

// Hangs a rectangle straight below its parent, however that turns.
struct IgnoreParentRotation : Component {
  static void describe(Type<IgnoreParentRotation>& type) {
    type.field("rect", &IgnoreParentRotation::rect, required);
  }

  void onUpdate() override {
    // A turning parent swings its child round, so the world position is set anew each frame: for a
    // parent at (3, 50) it is (3, 40). Only the position is corrected, and rect needs a parent.
    rect->transform().setPosition(rect->transform().parent()->position() - axis::up * 10.0f);
  }

  Ref<UiRect> rect;
};
REGISTER_COMPONENT(IgnoreParentRotation);

// Bobs and rocks, in real time. Without floatY it sits `radius` above its place.
struct SinFloatingEffect : Component {
  static void describe(Type<SinFloatingEffect>& type) {
    using Self = SinFloatingEffect;
    type.field("floatX", &Self::floatX).field("floatY", &Self::floatY).field("rotZ", &Self::rotZ);
    type.field("radius", &Self::radius).field("speed", &Self::speed).field("rotAmt", &Self::rotAmt);
    type.field("timeOffset", &Self::timeOffset);
  }

  // By the offset, so that an anchored element still follows its anchor.
  void onStart() override {
    // Both starting values are kept because onUpdate builds each pose from them; adding to the
    // current pose would make it drift.
    startingPos = transform().offset();
    startingRot = transform().localEulerAngles();
  }

  void onUpdate() override {
    // Real time keeps the motion going while the game's time is paused. timeOffset shifts the
    // phase, so that neighbours need not move in step.
    const float t = (time::realNow() + timeOffset) * speed;
    // With floatX and floatY both on, the sine and cosine trace a circle of `radius`. With floatY
    // alone at radius 5, y swings between 5 above and 5 below the start.
    transform().setOffset(startingPos + Vec3(floatX ? std::sin(t) : 0, floatY ? std::cos(t) : 1, 0) * radius);
    // Without rotZ the factor is 1, which leaves a constant tilt of rotAmt.
    transform().setLocalEulerAngles(startingRot + Vec3(0, 0, (rotZ ? std::cos(t) : 1) * rotAmt));
  }

  bool floatX = false, floatY = false, rotZ = false;
  float radius = 5;
  float speed = 2;
  float rotAmt = 0.05f;  // degrees
  float timeOffset = 0;
  Vec3 startingPos, startingRot;
};
REGISTER_COMPONENT(SinFloatingEffect);

struct SpinCube : Component {
  static void describe(Type<SpinCube>& type) { type.field("speed", &SpinCube::speed); }

  void onUpdate() override { transform().rotate(axis::up * speed * time::delta()); }

  float speed = 10;  // degrees a second
};
REGISTER_COMPONENT(SpinCube);

struct Rotate : Component {
  static void describe(Type<Rotate>& type) {
    type.field("thingToRotate", &Rotate::thingToRotate, required);
    type.field("rotateAxis", &Rotate::rotateAxis).field("speed", &Rotate::speed);
  }

  // The axis is not normalised, so its length scales the speed: (0, 0, 2) at speed 45 turns 90
  // degrees a second.
  void onUpdate() override { thingToRotate->rotate(rotateAxis * speed * time::delta()); }

  Ref<Transform> thingToRotate;
  Vec3 rotateAxis;
  float speed = 0;  // degrees a second
};
REGISTER_COMPONENT(Rotate);

struct MovePosition : Component {
  static void describe(Type<MovePosition>& type) {
    type.field("directions", &MovePosition::directions).field("speed", &MovePosition::speed);
  }

  // The length of directions counts too: (1, 1, 0) at speed 3 covers about 4.24 units a second.
  void onUpdate() override { transform().translate(directions * float(speed) * time::delta()); }

  Vec3 directions;
  int speed = 0;
};
REGISTER_COMPONENT(MovePosition);

// Each time it is enabled, travels from where the scene put it to the target, and switches its object off.
struct MoveToObject : Component {
  static void describe(Type<MoveToObject>& type) {
    type.field("targetObject", &MoveToObject::targetObject, required);
    type.field("animationTime", &MoveToObject::animationTime).field("easeType", &MoveToObject::easeType);
  }

  // Recorded once at creation, not on enabling, when the object may still stand where the last
  // trip left it.
  void onCreate() override { startingPos = transform().position(); }
  // Without this, a tween cut short could go on moving the object while it is off.
  void onDisable() override { move.cancel(); }
  void FinishTween() { object().setActive(false); }

  void onEnable() override {
    transform().setPosition(startingPos);
    // The target's position is read here once, so a target that moves during the trip is not
    // followed.
    move = tween::move(transform(), targetObject->position(), animationTime, easeType);
    move.onComplete(*this, [this] { FinishTween(); });
  }

  Ref<Transform> targetObject;
  float animationTime = 2;
  Ease easeType = Ease::Linear;
  Vec3 startingPos;
  Tween move;
};
REGISTER_COMPONENT(MoveToObject);

// Leans towards the pointer while the camera is near.
struct Parallaxer : Component {
  static void describe(Type<Parallaxer>& type) {
    type.field("TargetCamera", &Parallaxer::TargetCamera, required)
        .field("CameraRange", &Parallaxer::CameraRange);
    type.field("depth", &Parallaxer::depth).field("speed", &Parallaxer::speed);
  }

  void onUpdate() override {
    const Vec3 here = transform().position();
    const Vec3 camera = TargetCamera->position();
    const float CameraDistance = glm::distance(here, camera);
    log::info("{}", CameraDistance);
    if (CameraDistance > CameraRange) return;
    const Vec3 cursor = Camera::main()->screenToWorld(Vec3(input::mousePosition(), 0));
    // depth is the share of the pointer's sideways distance from the camera: with the camera at x
    // 10, the pointer at 14 and a depth of 0.5, the goal is x 12. Height comes from the camera,
    // and z stays its own.
    const Vec3 goal(camera.x + (cursor.x - camera.x) * depth, camera.y, here.z);
    // The step is capped at speed times the frame time, 20 units for 1000 and 0.02 s, and does not
    // pass the goal.
    transform().setPosition(moveTowards(here, goal, speed * time::delta()));
  }

  Ref<Transform> TargetCamera;
  float CameraRange = 15;
  float depth = 1;
  float speed = 1000;
};
REGISTER_COMPONENT(Parallaxer);

// Makes one rectangle follow another that is not its parent.
struct FalseParent : Component {
  static void describe(Type<FalseParent>& type) {
    type.field("parent", &FalseParent::parent, required).field("child", &FalseParent::child, required);
    type.field("matchRotation", &FalseParent::matchRotation).field("matchSize", &FalseParent::matchSize);
    type.field("matchPosition", &FalseParent::matchPosition);
  }

  void onUpdate() override {
    if (matchRotation) child->transform().setRotation(parent->transform().rotation());
    // Adding the difference in size works whatever the child's anchors contribute. A child with a
    // delta of 20 and a size of 120, under a parent of 150, gets a delta of 50 and so a size of
    // 150.
    if (matchSize) child->setSizeDelta(child->sizeDelta() + parent->size() - child->size());
    if (matchPosition) child->transform().setPosition(parent->transform().position());
  }

  Ref<UiRect> parent, child;
  bool matchRotation = false, matchSize = false, matchPosition = false;
};
REGISTER_COMPONENT(FalseParent);

// Keeps the distance to one side of the view that it has on a 16:9 screen.
struct AlignToCameraEdge : Component {
  // The values are signs: edgePosition multiplies by them to go left or right from the camera's
  // centre.
  enum class Edge { LEFT = -1, RIGHT = 1 };
  friend EnumNames namesOf(Edge) { return {{"LEFT", Edge::LEFT}, {"RIGHT", Edge::RIGHT}}; }

  static void describe(Type<AlignToCameraEdge>& type) {
    type.field("edge", &AlignToCameraEdge::edge).field("standardAspect", &AlignToCameraEdge::standardAspect);
  }

  float edgePosition(float aspect) const {
    const Camera& camera = *Camera::main();
    return camera.transform().position().x + camera.orthographicSize * aspect * float(edge);
  }

  // For a RIGHT edge with the camera at x 0 and an orthographicSize of 5, the standard edge is at
  // about 8.89, so an object at 8 stores 0.89. At an aspect of 1.33333 the edge is at about 6.67
  // and the object goes to 5.78.
  void onStart() override { deltaFromCamera = edgePosition(standardAspect) - transform().position().x; }

  void onUpdate() override {
    // The camera's position is read again each frame, so the object also follows it sideways; y
    // and z are left alone.
    const Vec3 here = transform().position();
    transform().setPosition({edgePosition(Camera::main()->aspect()) - deltaFromCamera, here.y, here.z});
  }

  Edge edge = Edge::LEFT;
  float standardAspect = 1.77778f;
  float deltaFromCamera = 0;
};
REGISTER_COMPONENT(AlignToCameraEdge);

// Scrolls a strip that repeats, and jumps back after one length of it.
struct ContinuousMove : Component {
  static constexpr float stripLength = 3353;

  static void describe(Type<ContinuousMove>& type) { type.field("speed", &ContinuousMove::speed); }

  void onCreate() override {
    rect = object().get<UiRect>();
    startPos = rect->anchoredPosition();
  }

  void onUpdate() override {
    const Vec2 moved = rect->anchoredPosition() + speed * time::delta();
    // Only the distance along x, in either direction, triggers the jump, which puts back both
    // coordinates. At 100 units a second that is about every 33.5 seconds.
    rect->setAnchoredPosition(std::abs(moved.x - startPos.x) >= stripLength ? startPos : moved);
  }

  Vec2 speed;  // units a second
  Vec2 startPos;
  Ref<UiRect> rect;
};
REGISTER_COMPONENT(ContinuousMove);

}  // namespace
}  // namespace mt
