var RovivuCourage = 0

== START
view tool_library
music Town
: The next morning I'm relabelling the clamps when Vudiv comes through the door without touching the floor.
show Vudiv at Left
Vudiv (excited): Not allowed to feel them! Haven't felt it! Just saying I had to use <em>both hands</em>!
sound thud
move Vudiv to OSLeft
: It has a penguin on the stamp. It's as thick as a mattress.
show Rovivu at Right
Rovivu (suspicious): It could be a really detailed no.
You: Open it.
Rovivu (shy): My hands are oily. You do it. No, give it here. No. Hold the other end.
: We open it like a cracker.
Rovivu (thinking): "Further to a remarkable letter from your stationmaster... our first choice having been found to be afraid of birds..."
Rovivu (surprised): "...the post of Assistant Generator Mechanic, Cape Tolerance. Fourteen months. Sailing on the ninth of September."
sound fanfare
Rovivu (excited): Dad. Dad. There's a <em>sock list</em>.
: Fourteen months. I've turned it into days before I can stop myself, and it's sitting in my chest like a swallowed spanner.
: Rovivu has looked up from the sock list, and is reading my face.
* "That's four hundred and twenty-six days." -> DAYS
* Ring the shop bell until the neighbours come. -> SHOUT
* "Show me this sock list." -> SOCKS

== DAYS
Rovivu (bummed3): Yeah. It's a lot, when you say it in days.
Rovivu (neutral): You'll be all right, though? You'd say?
You: Of course I would.
: Neither of us believes it. The letter goes down on the counter a little more quietly than it came up.
-> AFTER

== SHOUT
set RovivuCourage += 2
sound bell
You: MY KID'S GOING TO THE SOUTH POLE!
Rovivu (laugh): It's eight hundred miles from the Pole! Dad! Get off the counter!
You: MY KID'S GOING FAIRLY NEAR THE SOUTH POLE!
-> AFTER

== SOCKS
set RovivuCourage += 1
Rovivu (smile): Twelve pairs liner, eight pairs heavy, two pairs "morale".
You: I'll price them tonight.
Rovivu (sidesmile): I know that's you cheering. It's all right. I speak it.
-> AFTER

== AFTER
: Roda is sent for, and is modest about the letter, which ran to six pages and had an appendix on the puddle.
: When it has all died down, Rovivu is sitting on the stairs, reading the first line over and over.
Rovivu (shy): I wouldn't have asked again, you know. If we'd been at the old house. I'd have just been somebody who nearly went.
Rovivu (smirk): Anyway. That's my news. You came home yesterday with a look on.
You: It was library business.
Rovivu (shiteater): Did you get the tool back?
You: It's a process.
Rovivu (wink): I bet it is. Ninth of September, Dad. I want you properly lent out by then.
move Rovivu to OSRight
TransitionSwipeIn ShittyLevelSelect loadAfter=true blockName=none setGameState=false
