#include "engine/render/Program.h"

#include <GLES3/gl3.h>

#include "engine/core/Error.h"

namespace mt {
namespace {

// Whatever can be worked out per vertex is: a software renderer pays for every pixel's instructions.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip;
uniform vec4 tint, uvPlace;
out vec2 vUv;
out vec4 vColor;
#if MODEL
layout(location = 3) in vec3 normal;
layout(location = 4) in vec2 rimAndGlow;
uniform mat4 localToWorld, normalToWorld;
uniform vec4 eye, toLight, fogRange, surface;  // surface: recoloured, glowing
out vec4 vLight;                               // facing, rim, glow, fog
#endif

void main() {
  vUv = uv * uvPlace.xy + uvPlace.zw;
#if MODEL
  vec4 world = localToWorld * vec4(position, 1.0);
  vec3 n = normalize(mat3(normalToWorld) * normal);
  vec3 toEye = eye.xyz - world.xyz * eye.w;
  float facing = dot(n, toLight.xyz);
  float rim = rimAndGlow.x * (1.0 - dot(n, normalize(toEye))) * clamp(facing + 0.9, 0.0, 1.0);
  float fog = ((worldToClip * world).w - fogRange.x) * fogRange.y;
  vLight = vec4(facing, rim, max(rimAndGlow.y, surface.y), fog);
  vColor = vec4(mix(color.rgb, vec3(1.0), surface.x), color.a) * tint;
#else
  vec4 world = vec4(position, 1.0);
  vColor = color * tint;
#endif
  vColor.rgb *= vColor.a;
  gl_Position = worldToClip * world;
}
)";

constexpr const char* fragmentPrelude = R"(
uniform sampler2D _MainTex;
uniform float _Seconds;
uniform vec2 _Screen;
vec4 straight(vec4 color) { return vec4(color.rgb / max(color.a, 0.001), color.a); }
// The bias picks the larger of two mipmaps, which keeps drawings crisp.
vec4 fetch(sampler2D image, vec2 uv) { return texture(image, uv, -0.5); }
vec4 picture(sampler2D image, vec2 uv) { return straight(fetch(image, uv)); }
vec4 picture(vec2 uv) { return picture(_MainTex, uv); }
#line 1
)";

// Colours leave premultiplied.
constexpr const char* fragmentSource = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 result;
#if MODEL
in vec4 vLight;
uniform vec4 lightColor, shadeColor, rimColor, fogColor;
float band(float value, float edge, float sharpness) { return clamp((value - edge) * sharpness, 0.0, 1.0); }
#endif

void main() {
  vec4 color = vColor;
#if SHADE
  vec4 shaded = shade(vUv);
  color *= vec4(shaded.rgb * shaded.a, shaded.a);
#elif TEXTURED
  color *= fetch(_MainTex, vUv);
#endif
#if MASK
  if (color.a < 0.5) discard;
#endif
#if MODEL
  float lit = 0.56 * band(vLight.x, 0.0, 25.0) + 0.26 * band(vLight.x, 0.64, 30.0) + 0.1 * vLight.x + 0.1;
  color.rgb *= mix(mix(shadeColor.rgb, lightColor.rgb, lit), vec3(1.0), vLight.z);
  color.rgb = mix(color.rgb, rimColor.rgb * color.a, rimColor.a * band(vLight.y, 0.6, 20.0));
#endif
#if FOGGY
  color.rgb = mix(color.rgb, fogColor.rgb * color.a, fogColor.a * clamp(vLight.w, 0.0, 1.0));
#endif
  result = color;
}
)";

// Blurs along an edge, whose direction the four diagonal neighbours give away.
constexpr const char* smoothingSource = R"(
uniform vec4 texel;
out vec4 result;
vec3 pixel(int x, int y) { return texelFetch(_MainTex, ivec2(x, y), 0).rgb; }

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  ivec2 low = max(at - 1, 0);
  ivec2 high = min(at + 1, ivec2(texel.zw));
  vec3 risingStep = pixel(high.x, high.y) - pixel(low.x, low.y);
  vec3 fallingStep = pixel(high.x, low.y) - pixel(low.x, high.y);
  // Whole colours are compared, not brightness: coral and teal are equally bright.
  float rising = length(risingStep);
  float falling = length(fallingStep) * (dot(risingStep, fallingStep) < 0.0 ? -1.0 : 1.0);
  if (rising + abs(falling) < 0.08) discard;
  vec2 along = vec2(falling - rising, rising + falling);
  along *= texel.xy * min(0.4 / (min(abs(along.x), abs(along.y)) + 0.001),
                          1.5 / max(abs(along.x), abs(along.y)));
  vec2 uv = gl_FragCoord.xy * texel.xy;
  result = 0.5 * (textureLod(_MainTex, uv + along, 0.0) + textureLod(_MainTex, uv - along, 0.0));
}
)";

constexpr int messageLength = 600;

}  // namespace

Program::Program(unsigned features, const std::string& shade) {
  const auto has = [&](Feature feature) { return int((features & feature) != 0); };
  const std::string header = fmt::format(
      "#version 300 es\n#define TEXTURED {}\n#define MASK {}\n#define MODEL {}\n#define FOGGY {}\n"
      "#define SHADE {}\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n",
      has(textured), has(mask), has(model), has(foggy), int(!shade.empty()));
  attach(GL_VERTEX_SHADER, header + vertexSource);
  attach(GL_FRAGMENT_SHADER,
         header + fragmentPrelude + shade + (has(smoothing) ? smoothingSource : fragmentSource));
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char message[messageLength] = {};
    glGetProgramInfoLog(name_, messageLength, nullptr, message);
    throw Error("{}", message);
  }
  listProperties();
}

void Program::attach(unsigned stage, const std::string& source) const {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(name_, shader);
  glDeleteShader(shader);  // it lives on while attached
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  char message[messageLength] = {};
  glGetShaderInfoLog(shader, messageLength, nullptr, message);
  throw Error("{}", message);
}

void Program::listProperties() {
  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[64] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(name_, i, sizeof name, nullptr, &size, &type, name);
    if (name[0] == '_') properties_.push_back({name, glGetUniformLocation(name_, name), type});
  }
}

int Program::locate(const char* name) const {
  for (const auto& [known, location] : locations_) {
    if (known == name) return location;
  }
  return locations_.emplace_back(name, glGetUniformLocation(name_, name)).second;
}

void Program::use() const { glUseProgram(name_); }

void Program::set(const char* name, const Vec4& value) const { glUniform4fv(locate(name), 1, &value.x); }

void Program::set(const char* name, const Mat4& value) const {
  glUniformMatrix4fv(locate(name), 1, GL_FALSE, &value[0].x);
}

}  // namespace mt
