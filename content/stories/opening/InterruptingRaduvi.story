== START
view street_night
music Night
: That night I take a leaflet round to the radio station. GRAND REOPENING. NO QUESTIONS ASKED. SOME QUESTIONS ASKED.
: Round the corner, there's a red lamp over its door. I think: how welcoming.
sound door
fade radio_studio
show Raduvi at Right
Raduvi (intensesmile): ...and the lake tonight is flat, black and minding its own business. We could all learn something from...
You: Hello? It's only me, about the soldering iron! Is this the toilet?
ExpressionChange Raduvi surprised
: The lamp says ON AIR. It's quite large, from this side.
Raduvi (intensesmirk): Listeners, we have a guest. He has come out of the night with a question, as we all do. Say something to the town.
* "Tool library. Open nine to five. We have clamps." -> PLUG
* "I am so sorry." -> SORRY

== PLUG
Raduvi (winksmile): <em>We have clamps.</em> If you're coming apart tonight, Pell's Landing, you heard it here.
-> MAYOR

== SORRY
Raduvi (intensesmile2): He's sorry. And isn't it lovely to hear somebody say so? That one goes out to Mrs Ozder, from the bus shelter.
-> MAYOR

== MAYOR
sound click
: He starts a record and the lamp goes out. So does he.
Raduvi (shy): It's, um. Second on the left. The toilet.
sound door
Raduvi (resigned): Oh. And that's Duzo. My sister. She's, um. The mayor.
show Duzo at Left
Duzo (annoyed): Raduvi, I've brought your soup. Who's this? Has he got a permit?
Raduvi (concernedsmirk): He's, um. From the tools.
Duzo (smirk): So this is him. That's the longest talk my brother's had since Easter, so I'll overlook the trespass.
Duzo (sideeye): The dads are having a cookout on Saturday. You're coming. It's not an invitation, it's a by-law.
: On my way out I brush against the thermostat. Raduvi, without turning round, says very clearly: "Sixty-eight."
move Duzo to OSLeft
move Raduvi to OSRight
TransitionSwipeIn RovivuRejection loadAfter=true blockName=START setGameState=false
