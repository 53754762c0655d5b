// Turns a picture into shades between two colours, as far as _Recolor and the first one's alpha say.
uniform vec4 _Color1, _Color2;
uniform float _Recolor;

vec4 shade(vec2 uv) {
  vec4 own = picture(uv);
  vec3 toned = mix(_Color1.rgb, _Color2.rgb, dot(own.rgb, vec3(0.3, 0.59, 0.11)));
  return vec4(mix(own.rgb, toned, _Recolor * _Color1.a), own.a);
}
