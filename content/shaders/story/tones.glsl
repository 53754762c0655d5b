// Redraws a picture in two colours: _Color1 where it is black, _Color2 where it is white.
uniform vec4 _Color1, _Color2;

vec4 shade(vec2 uv) {
  vec4 drawn = picture(uv);
  vec4 tone = mix(_Color1, _Color2, dot(drawn.rgb, vec3(0.3, 0.6, 0.1)));
  return vec4(tone.rgb, tone.a * drawn.a);
}
