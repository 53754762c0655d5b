VAR PlayerName = "Dad"

Vudiv:: Twelve! Postal fun run. Today
Vudiv:: One lap of the lake path. For the lifeboat
You:: Doesn't the lifeboat have enough?
Vudiv:: It's got a conservatory. Can't stop now, it's tradition
Vudiv:: Put your name down. Hope that's all right. Did it in March
You:: I didn't live here in March.
Vudiv:: Had a feeling
Vudiv:: Nobody ever runs next to me. Be nice, that's all. Even for the first bit
* [Talk yourself up.]
  You:: I once caught a bus that had already left.
  Vudiv:: Knew it. You've got the calves of a man with a past
* [Be honest about the knees.]
  You:: My knees make a noise like a gravel drive.
  Vudiv:: Good. I'll know where you are
- Vudiv:: Tip. Don't go flat out. Push, breathe, push
Vudiv:: Never tried it myself but I hear good things
-> END
