VAR n = 7
VAR word = "saw"
VAR sharp = true
Measure   <>
   twice,
-> cut
== cut
<> cut once.
{n / 2} {n % 4} {-n} {n / 2.5} {n * 1.5} {MIN(n, 3)} {POW(2, 3)} {FLOOR(2.5)} {INT(-2.5)} {2 + 3 * 4}
{"hand" + word} {word + n} {word == "saw"} {word ? "aw"} {word !? "aw"} {sharp} {not sharp}
~ temp spare = n
~ spare++
~ n = n - spare
~ word = "{word}s: {spare}"
{word} {n}
{n < 0 && sharp: below|above} {n > 0: never}zero
{n > 0: never}
{
- n == 0: none
- n == -1:
  one short
- else: many
}
{spare:
- 7: seven
- 8: eight
}
-> END
