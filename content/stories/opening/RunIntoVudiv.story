== START
view street
music Vudiv
: I step out of the bakery, looking both ways, and am hit from a third.
sound crash
music stop
call YouDied.deathPlay
wait 0.4
sound awful
wait 4.4
call YouDied.cheatDeath
music Vudiv
: No, I'm only winded. At my age it takes a moment to tell.
: There's a name badge lying on my chest. It says VUDIV. A hand comes down and collects it.
show Vudiv at Right
Vudiv (surprised): Sorry! Sorry. My fault. Blind corner, heavy bag, bit of a tailwind. Anything broken? Anything <em>bent</em>?
: It's snowing envelopes. He catches most of them before they land.
Vudiv (bigsmile): You're Number Twelve! Tool library! I've been carrying a seed catalogue for you since the winter before last.
You: I'm {$PlayerFirstName}.
Vudiv (smile): Vudiv. Post. Don't mind the jogging, it's just so I don't set.
: He is running on the spot. He has been since before he got up.
* Jog on the spot too, to be polite. -> JOG
* "Do you want to sit down a minute?" -> SEAT

== JOG
EmitDadStat "Support"
Vudiv (excited): Oh, that's better! You've stopped going up and down!
-> LETTER

== SEAT
Vudiv (uncomfortable): No! No. Ha. No, thank you. Tried it.
-> LETTER

== LETTER
You: You've got our post-hole digger.
Vudiv (bashful): Have I? I have. Lovely action. Nearly done with it. Just got to find the right spot. Six years, it's flown.
Vudiv (inquisitive): There's a Rovivu at yours? Something coming from a long way south. Penguin on the stamp. Should be in tomorrow.
You: Thick envelope or thin?
Vudiv (uncomfortable): We're not allowed to feel them, Twelve.
move Vudiv to OSLeft
: He's at the end of the street before I notice that he didn't say thick.
TransitionSwipeIn InterruptingRaduvi loadAfter=true blockName=START setGameState=false
