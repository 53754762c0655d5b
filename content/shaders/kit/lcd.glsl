// The faint grid of a small screen.
vec4 shade(vec2 uv) {
  vec2 cell = step(1.0, mod(uv * _Screen, 4.0));
  return vec4(picture(uv).rgb * (0.9 + 0.1 * cell.x * cell.y), 1.0);
}
