== START
view backyard
music Town
sound sizzle
: Saturday. The cookout turns out to be in my own back yard. It always has been, and nobody has liked to mention it.
: One barbecue, and seven men standing round it with their hands behind their backs.
: Rovivu makes for the burgers. I follow with the macaroni. It goes quiet. Somebody slides the tongs out of sight, just in case.
show Duzo at Left
Duzo (smirk): He hasn't brought the ledger. I had him searched. Carry on.
move Duzo to OSLeft
show Vorov at Right
Vorov (bigsmile): Then he's a guest! I was just telling them how I went for the charcoal.
show Zovu at Left
Zovu (neutral): We've reached the car park. It's been forty minutes. He's making good progress.
move Zovu to OSLeft
move Vorov to OSRight
show Vudiv at Left
Vudiv (excited): Twelve! Plate? Fork? Other fork? I'm doing laps, shout if you want anything from the far end.
Vudiv (smile)
show Voz at Right
Voz (concerned): Who's let this macaroni go out with no top on it? Poor lamb. It only wants a minute with a...
Voz (wince): ...with a warm look.
move Vudiv to OSLeft
move Voz to OSRight
show Zazeve at Left
show Revovi at Right
Zazeve (resigned): Revovi, there is a sausage in my hat.
Revovi (smile): And is it the sausage you were thinking of?
Zazeve (surprised): ...Damn you, it is.
move Zazeve to OSLeft
move Revovi to OSRight
show Duzo at Left
Duzo (smile): Quiet, all of you. The new keeper will now say a few words. That's also a by-law.
* "No fines. I'd just like to see the jobs." -> AMNESTY
* "I know where you all live." -> WARNING
* "To little jobs." -> TOAST

== AMNESTY
EmitDadStat "Support"
: Seven men look at their shoes. I think they'd have preferred the fines.
Duzo (shocked): Oh, that's cruel. That's very good.
-> DUSK

== WARNING
EmitDadStat "Sarcasm"
: A nervous laugh goes round. From the far end, Vudiv calls out that it's not as much fun as it sounds.
-> DUSK

== TOAST
EmitDadStat "Wisdom"
: "Little jobs," they say, and drink, like men remembering a war.
-> DUSK

== DUSK
GameSavePoint
move Duzo to OSLeft
music Tender
: The light goes gold. Somebody has given me the good chair. I notice that I haven't measured anything since lunch.
show Raduvi at Right
Raduvi (shy): They like you. They don't, um. They don't usually let people see them not doing things.
Raduvi (inquisitive): Wasn't your... Didn't you come with somebody?
: On the gatepost is a burger with one bite gone. Rovivu has not left a burger in twenty-four years.
move Raduvi to OSRight
TransitionSwipeIn MissingRovivu loadAfter=true blockName=START setGameState=false
