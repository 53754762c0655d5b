== START
view ferry_deck
music Vorov
sound horn
: The accused is asleep on the life jackets, with one ear inside out.
show Vorov at Right
Vorov (concerned): Look at him. Not a flicker of remorse. I've seen pirates with more on their conscience.
You: Where does he go, at the other side?
Vorov (thinking): Nowhere! Down the ramp, looks at the bus shelter, up the ramp. I took it for business.
: I look at the tag on his collar. The address is the old pilot's cottage. It has been a holiday let for six years.
Vorov (surprised): Old Zeru's dog? But Zeru came home on the 10.15 every day of his...
Vorov (shy): Oh. He's meeting the boat. He's only taken to meeting it at both ends, to be sure.
: We both look at the lake for a bit. Then I open the county's Conditions of Carriage, all ninety pages.
* "Section 12. Crew travel free." -> CREW
* "Section 31. Ballast needs no ticket." -> BALLAST

== CREW
EmitDadStat "Support"
Vorov (bigsmile): Crew! Six years before the mast and never once late! What's his rank?
You: He looks out for people.
Vorov (smile): Lookout. Yes. That's what he's been doing.
-> LANDING

== BALLAST
EmitDadStat "DadJoke"
Vorov (inquisitive): "Any inert mass carried for the steadiness of the vessel."
Vorov (laugh): By heaven, it's him to the life! And I <em>am</em> steadier with him aboard.
-> LANDING

== LANDING
fade pier
music Tender
: At the pier the spaniel gets up, checks every passenger off the ramp, and finds the usual one missing.
Vorov (shy): He'd best sleep at mine. It's a long way to come in from a bus shelter, for a man with duties.
: The spaniel thinks it over, and sits on the captain's foot.
Vorov (smile): Tell the 11.15 I'm aground.
move Vorov to OSRight
TransitionSwipeIn ShittyLevelSelect loadAfter=true blockName=none setGameState=false
