// A motif in staggered rows, measured on the screen. _Tiling is rows to its height.
uniform vec4 _Color1;
uniform vec2 _Drift;
uniform float _Tiling;
uniform sampler2D _Motif;

vec4 shade(vec2 uv) {
  vec2 place = (gl_FragCoord.xy / _Screen.y + _Drift) * _Tiling;
  place.x += 0.5 * floor(place.y);
  return vec4(mix(_Color1.rgb, vec3(1.0), 0.16 * picture(_Motif, place).a), picture(uv).a);
}
