// Stripes of two tones.
uniform vec4 _Color1, _Color2, _UV;
uniform float _Rotation, _Tiling;

vec4 shade(vec2 uv) {
  float across = dot(uv + _UV.xy, vec2(cos(_Rotation), sin(_Rotation))) * _Tiling;
  return picture(uv) * mix(_Color1, _Color2, smoothstep(0.24, 0.26, abs(fract(across) - 0.5)));
}
