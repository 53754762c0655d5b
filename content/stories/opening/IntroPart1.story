# The player has no name or face yet, so nothing here may use them.

== START
view railway_halt
music Town
sound horn
: The train stops at Pell's Landing because the alternative is the lake.
: For twenty-six years I was a quantity surveyor. I measured things so that braver people could cut them.
: Then I answered an advert. "Wanted: keeper for tool library. Flat above. Must be able to ask for things back."
show Rovivu at FarRight
Rovivu (thinking): That railcar's got a sticky injector. Third cylinder. Hear it? Tick, tick, <em>tock</em>.
: This is Rovivu: twenty-four, diesel mechanic, and the only thing I ever made without an estimate.
Rovivu (smile): One summer, Dad. I get you unpacked, the polar station says yes, and I'm off to the bottom of the world.
You: You sound very sure.
Rovivu (determined): They've got four generators and nobody who loves them.
Rovivu (smile)
: The halt has a staff of one, with a badge: RODA. TICKETS, SIGNALS, GERANIUMS.
show Roda at Left
Roda (Neutral): End of the line. All change. Most people don't, but I'm obliged to suggest it.
Roda (Inquisitive): Singles or returns?
* "Single." -> SINGLE
* "Single. But I did price up the return." -> RETURN

== SINGLE
Rovivu (sidesmile): He bought it himself. It only took three goes at the machine.
-> PASS

== RETURN
Rovivu (eyerollsmile): There's a spreadsheet. It has a tab called "Retreat".
-> PASS

== PASS
Roda (Surprised): You're never the new tool man? Three years that place has been shut. I've been stirring paint with a signal flag.
Roda (Neutral): You'll need a resident's card. Name and photograph. Booth's in the high street. Take the trolley; it needs the exercise.
move Roda to OSLeft
move Rovivu to OSRight
TransitionSwipeIn IntroPart2 loadAfter=true blockName=START setGameState=false
