#pragma once

// All in seconds. Game time follows the time scale; real time does not.
namespace mt::time {

inline constexpr float fixedDelta = 0.02f;
inline constexpr float longestFrame = 1.0f / 3;

float delta();  // fixedDelta during a fixed step
float realDelta();
float now();
float realNow();
float sinceSceneLoad();
long frameCount();

float scale();
void setScale(float scale);  // back at 1 when the scene is left

// For the frame loop.
void beginFrame(float realSeconds);
bool beginFixedStep();  // false when no further step is due
void enterScene();

}  // namespace mt::time
