// Red, green and blue say how much of each colour a pixel takes; the rest of it is shadow.
uniform vec4 _Color0, _Color1, _AlphaColor, _Shadow;
uniform float _Backing;  // 1 where the blue layer lies over the main colour, 0 where it lies over nothing

vec4 shade(vec2 uv) {
  vec4 inks = picture(uv);
  float detail = inks.b * _AlphaColor.a;
  float bare = inks.b - detail;
  vec3 color = (inks.r + bare * _Backing) * _Color0.rgb + inks.g * _Color1.rgb + detail * _AlphaColor.rgb +
               max(1.0 - inks.r - inks.g - inks.b, 0.0) * _Shadow.rgb;
  float cover = 1.0 - bare * (1.0 - _Backing);
  return vec4(color / max(cover, 0.001), inks.a * cover);
}
