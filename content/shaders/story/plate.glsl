// Slanted stripes, or with _Dots a field of dots, measured on the screen so that a sliced plate does not warp them.
uniform vec4 _Color1;
uniform vec2 _Drift;
uniform float _Tiling, _Dots, _Slant;

vec4 shade(vec2 uv) {
  vec2 place = (gl_FragCoord.xy / _Screen.y + _Drift) * _Tiling;
  vec2 cell = abs(fract(vec2(place.x + _Slant * place.y, place.y)) - 0.5);
  float mark = smoothstep(0.28, 0.22, mix(cell.x, length(cell), _Dots));
  return picture(uv) * vec4(mix(_Color1.rgb, vec3(1.0), 0.13 * mark), 1.0);
}
