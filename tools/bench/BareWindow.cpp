// The yardstick: a window that draws three blended full-screen layers, and nothing else.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "Figures.h"

namespace {

constexpr int width = 1280, height = 720, layers = 3, frames = 120;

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
  const std::vector<Uint32> pixels(width * height, 0x80604020);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

double drawnMilliseconds() {
  const auto began = std::chrono::steady_clock::now();
  glClear(GL_COLOR_BUFFER_BIT);
  for (int i = 0; i < layers; ++i) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

}  // namespace

int main(int argc, char** argv) {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
  if (argc != 2 || !SDL_GL_CreateContext(window)) return 1;
  prepare();
  drawnMilliseconds();
  SDL_GL_SwapWindow(window);
  printTimeSince(argv[1]);

  std::vector<double> times(frames);
  std::ranges::generate(times, drawnMilliseconds);
  std::ranges::sort(times);
  std::printf("draw_p50_ms=%.2f ", times[frames / 2]);
  printPeakMemory();
}
