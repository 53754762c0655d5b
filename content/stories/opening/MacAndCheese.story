var RovivuCourage = 0

== START
view flat_night
music Comic
: Friday night. We have to bring a dish tomorrow, and this family has one dish.
show Rovivu at Right
Rovivu (inquisitive): You're weighing the macaroni.
You: I'm checking the macaroni. I weighed it earlier.
sound sizzle
: We made this the night the divorce came through, and the night of the wisdom teeth. It isn't a recipe so much as a siren.
Rovivu (smirk): So that's six dads cornered and no tools.
You: I'm building up a picture.
Rovivu (thinking): You always are. You had that shed priced for eleven years. I used to tell people at school we had one.
Rovivu (neutral): Do you ever wish you'd just cut something? Even wrong?
* "Most days. Don't take after me." -> TRUE
* "I'm about to cut this cheese." -> CHEESE

== TRUE
set RovivuCourage += 1
Rovivu (surprised): Oh. I thought you'd do a joke.
Rovivu (smile): You did buy a single, though. That's a cut. It's a small one, but it goes right through.
-> GRILL

== CHEESE
EmitDadStat "DadJoke"
Rovivu (eyeroll): I walked into that. I held the door open for myself and walked into it.
-> GRILL

== GRILL
: The grill, it turns out, doesn't work. The top of the macaroni stays as pale as a surveyor.
Rovivu (thinkingsmirk): You know what would brown that? A blowtorch.
You: Don't.
Rovivu (laugh): If only there were some sort of <em>library</em>.
: It's the first laugh since the envelope. I would have broken the grill myself, if I'd known.
Rovivu (sidesmile): We're out of mustard. Shop shuts at ten. What's the time?
You: The town clock says ten past four. But it said that at lunch.
move Rovivu to OSRight
TransitionSwipeIn MeetZazeve loadAfter=true blockName=START setGameState=false
