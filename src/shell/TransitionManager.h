#pragma once

#include <string>

#include "state/Singleton.h"

namespace mt {

class Animator;
class Canvas;

// How code enters a scene. The defaults suit a menu or the hub: no story to resume there, the stage kept.
struct SceneEntry {
  std::string block;         // the story block to run there; empty for a scene that runs none
  int command = 0;           // where in `block` to start
  bool restoreStage = true;  // the date's stage as the run holds it; false starts it afresh
};

// Changes scene under a swiping cover, and hands the next story its resume point.
class TransitionManager : public SingletonPrefab<TransitionManager> {
 public:
  static constexpr float SwipeInDelay = 1.5f;         // seconds from the request until the old scene is left
  static constexpr const char* blankScene = "Blank";  // passed through between two scenes, never a target
  using SceneLoaded = Event<>;
  static inline SceneLoaded SceneLoadedEvent;

  static void describe(Type<TransitionManager>& type);
  // The screen is covered, or a scene change is under way.
  static bool IsSceneLoading();

  // Changes scene under the cover; ignored while it is up.
  static void to(const std::string& scene, const SceneEntry& entry = {});
  // Covers the screen until a LoadScene has finished; ignored while it is up.
  static void coverUntilLoaded();

  // What the story command asks. Ignored while the cover is up. Without `loadAfterSwipe` the cover stays
  // until a LoadScene has finished. `blockName` is empty for a scene that runs no story; `setGameState`
  // restores the date's stage there.
  void SwipeIn(const std::string& sceneToLoad, bool loadAfterSwipe, const std::string& blockName,
               int comIndex, bool setGameState);
  // The same change without raising the cover. It takes the place of one that is under way.
  void LoadScene(const std::string& sceneToLoad, const std::string& blockName, int comIndex,
                 bool setGameState);

  // The scene that the last change left.
  const std::string& previousScene() const { return _previousScene; }
  bool transitioning() const { return transitioning_; }
  // Also while the cover is still on its way out.
  bool hidesScene() const;
  bool changingScene() const { return !load_.done(); }
  bool busy() const { return transitioning_ || changingScene(); }

 private:
  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override {}

  void cover(bool covered);
  void ClearStageMemory();
  Sequence LoadAsynchronously();
  Sequence LoadTarget();
  void LoadingComplete();

  Ref<Animator> stripeAnim;
  Ref<Canvas> canvas_;
  Ref<Object> loadingLogo;
  float timeOfLastLogoRotate = 0;  // real seconds
  std::size_t logoRotateIndex = 0;
  bool transitioning_ = false;
  Task load_;
  std::string _sceneToLoad;
  std::string _previousScene;
};

}  // namespace mt
