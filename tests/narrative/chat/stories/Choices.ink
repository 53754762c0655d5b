VAR coins = 2
-> shop
== shop
- (counter) Visit {counter}: {first|second|later} {&tick|tock} {!once}
* (saw) Saw[?], please.
  ** Big[] one.
  ** Small one.
  -- Wrapped.
* {saw} [Blades for the {saw} saw]
  Blades.
+ {coins > 0} [Nails]
  ~ coins--
* ->
  Sold out.
  -> home
- -> counter
== home
{shop} {shop.counter} {shop.saw} {home}
-> END
