uniform vec4 _StartAndScale;

vec4 shade(vec2 uv) {
  vec2 from = (uv + _StartAndScale.xy) * _StartAndScale.zw;
  return from == clamp(from, 0.0, 1.0) ? picture(from) : vec4(0.0, 0.0, 0.0, 1.0);
}
