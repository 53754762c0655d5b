VAR PlayerName = "Dad"

Rovivu:: Testing. Dad, this is a message. Press the arrow for the next one
You:: Dear Rovivu, I have pressed it. Regards, {PlayerName} (Dad)
Rovivu:: You don't have to sign them
Rovivu:: OK so. Pick a dad to see his profile, then message him to go round. You get a heart for each visit
Rovivu:: The third visit is the serious one. Don't do a third unless you mean it
Rovivu:: And once you've been seen out, people will start wanting favours. They turn up in these little circles. Red dot means unread
You:: What sort of favours?
Rovivu:: It's Pell's Landing. Someone will have lost a bat
* [Ask where Rovivu is.]
  You:: Where are you, anyway?
  Rovivu:: Behind you. I can see you typing with one finger
* [Try a little picture.]
  You:: I am sending a small picture of a spanner.
  Rovivu:: That's a sentence, Dad. But it's a good spanner
- Rovivu:: Go on. Proud of you
You:: Regards.
-> END
