// The yardstick: a window that draws three blended full-screen layers, and nothing else.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <thread>
#include <vector>

#include "Figures.h"

namespace {

constexpr int width = 1280, height = 720, layers = 3, frames = 120;

// Makes the corners out of gl_VertexID, so no vertex buffer is needed: 0 to 3 become (0,0), (1,0),
// (0,1) and (1,1), which are then stretched to -1 to 1, the whole window.
constexpr const char* vertexSource = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

constexpr const char* fragmentSource = R"(#version 300 es
precision mediump float;
uniform sampler2D layer;
in vec2 uv;
out vec4 color;
void main() { color = texture(layer, uv); })";

void attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

void prepare() {
  const GLuint program = glCreateProgram();
  attach(program, GL_VERTEX_SHADER, vertexSource);
  attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);
  glUseProgram(program);
  // On a little-endian machine the bytes are 0x20, 0x40, 0x60 and 0x80: a colour already
  // multiplied by an alpha of about a half, as the GL_ONE blend below expects.
  const std::vector<Uint32> pixels(width * height, 0x80604020);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The default filter reads mipmaps, and without them the texture would be incomplete and sample
  // as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

double drawnMilliseconds() {
  const auto began = std::chrono::steady_clock::now();
  glClear(GL_COLOR_BUFFER_BIT);
  for (int i = 0; i < layers; ++i) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  // Waits for the drawing to be done; otherwise only the time to queue it would be measured.
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

// Draws and shows the layers 60 times a second for that long, and prints the processor time per second.
void printCores(SDL_Window* window, double seconds) {
  using Clock = std::chrono::steady_clock;
  constexpr auto period = std::chrono::nanoseconds(1'000'000'000 / 60);
  const double used = processorSeconds();
  const auto began = Clock::now();
  for (auto due = began; Clock::now() - began < std::chrono::duration<double>(seconds);) {
    drawnMilliseconds();
    SDL_GL_SwapWindow(window);
    // A frame that ran late moves the schedule to now, so lost frames are not made up in a burst.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
  }
  std::printf("cores=%.3f\n",
              (processorSeconds() - used) / std::chrono::duration<double>(Clock::now() - began).count());
}

}  // namespace

// bare-window LAUNCHED_NS, or bare-window cores SECONDS
int main(int argc, char** argv) {
  SDL_Init(SDL_INIT_VIDEO);
  // SDL reads these attributes when it creates the window and context, so they are set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
  const bool idling = argc == 3 && std::string_view(argv[1]) == "cores";
  // Creating the context also makes it current, which prepare() relies on.
  if ((argc != 2 && !idling) || !SDL_GL_CreateContext(window)) return 1;
  prepare();
  if (idling) return printCores(window, std::atof(argv[2])), 0;
  drawnMilliseconds();
  SDL_GL_SwapWindow(window);
  printTimeSince(argv[1]);

  std::vector<double> times(frames);
  // No buffers are swapped between these draws, so the screen's refresh does not hold them back.
  std::ranges::generate(times, drawnMilliseconds);
  std::ranges::sort(times);
  std::printf("draw_p50_ms=%.2f ", times[frames / 2]);
  printPeakMemory();
}
