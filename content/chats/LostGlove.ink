VAR PlayerName = "Dad"

Raduvi:: I hope this isn't a bad time. I've been drafting it since Sunday, so it was bound to be one sooner or later.
Raduvi:: There's a glove on the church railings. I have read it out on Lost and Found for nineteen nights. It has a following.
Raduvi:: People write in to ask how it's bearing up. Somebody has knitted it a hat.
You:: And nobody's claimed it?
Raduvi:: That's the difficulty. I went to get my winter coat out, and I have one glove.
Raduvi:: I have been appealing to myself, {PlayerName}. Quite movingly. On the twelfth night I called me heartless.
* [Propose a heist.]
  You:: We go at midnight. I'll bring a reacher.
  Raduvi:: I've never been in a gang. Do I bring anything? I could do a flask.
* [Tell him to own up.]
  You:: You could just tell people.
  Raduvi:: I could. I wonder if you'd come and stand near me while I don't.
- Raduvi:: I'll be the one looking at something else.
-> END
