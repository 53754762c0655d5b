// Two layers of ripples that their texture offsets slide past each other.
uniform vec4 _Color1, _Color2, _DetailAlbedoMap_Place;

float ripple(vec2 at) { return sin(at.x * 31.4 + 2.0 * sin(at.y * 18.85)); }

vec4 shade(vec2 uv) {
  float crest = ripple(uv) + ripple(uv.yx + _DetailAlbedoMap_Place.zw);
  return mix(_Color1, _Color2, smoothstep(1.2, 1.3, crest));
}
