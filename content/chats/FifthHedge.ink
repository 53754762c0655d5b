VAR PlayerName = "Dad"

Zovu:: Good afternoon, {PlayerName}. I'm parked, with the engine off.
Zovu:: Nobody is hurt. I like to get that in early.
You:: Was it the hedge?
Zovu:: It was a good hedge, and it had a full life. Eleven weeks.
Zovu:: The fifth one has come from the nursery, and I could use a second spade. I thought you might know where there was one.
Zovu:: Mrs Ozder has sent a card. She delivered it herself, so there is also a small job on the gatepost.
* [Suggest a wall.]
  You:: Have you thought of a wall?
  Zovu:: I have. Then I thought of Mrs Ozder, and went back to hedges.
* [Send condolences.]
  You:: I'm sorry for your loss. It had a lovely shape.
  Zovu:: Thank you. It had several.
- Zovu:: In your own time, then. When it's safe to do so.
-> END
