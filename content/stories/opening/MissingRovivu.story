var RovivuCourage = 0

== START
view street_night
music Night
: Not in the flat. Not on the pier. The phone rings in the pocket of a jacket on our banister.
: Rovivu is a grown adult, and I am perfectly calm. I'm running because it's downhill.
: Then I hear it, from the bottom of the town. Tick, tick, tick. No <em>tock</em>.
fade railway_halt_night
sound engine
show Roda at Left
Roda (What the Hell): Is this yours? It came out of the dark and got under my train.
Roda (Neutral)
show Rovivu at Right
Rovivu (excited): Dad! Third cylinder! It died at the platform with the whole bowls club on, and the depot said Tuesday.
Roda (Surprised): Did it with a hairgrip and a kebab skewer. Lying in a puddle. By the light of a vending machine.
Rovivu (shy): I heard it stall from the garden. Sorry. I should have said. It was the first time all week I knew what to do.
* "You scared the life out of me." -> SCARED
* "Dark, wet, no parts. That's field experience." -> FIELD

== SCARED
Rovivu (puppyeyes): I know. Two hundred yards, and you ran. Imagine if I'd got the job.
You: I have been.
-> REFERENCE

== FIELD
set RovivuCourage += 1
Rovivu (surprised): That's... Huh.
Rovivu (thinkingsmirk): It is, isn't it?
-> REFERENCE

== REFERENCE
Roda (Inquisitive): Would it help if somebody put it in writing? I've got headed paper. I never get to use it.
Rovivu (determined): They keep a reserve list. I wasn't going to ask. I thought no meant they'd measured me.
You: Then have them measure twice.
Rovivu (eyerollsmile): You've been waiting all week to say that.
move Roda to OSLeft
sound horn
: The last train pulls out, running sweetly. We walk home, and I carry the skewer.
move Rovivu to OSRight
TransitionSwipeIn RizodazQuiz loadAfter=true blockName=START setGameState=false
