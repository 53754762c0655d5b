== START
view tool_library
music Town
sound door
: My resident's card is still warm when I put my shoulder to the door.
: The tool library smells of linseed oil and long afternoons. Every tool hangs inside its own painted outline.
show Rovivu at FarLeft
Rovivu (excited): They've got a valve spring compressor. Dad. It's got a <em>little shelf</em>.
Rovivu (neutral)
: Seven of the outlines are empty. It looks like the scene of a very handy crime.
: Somebody sighs. It's Mr Erozo, who signed my letter of appointment and added "sorry" in pencil.
show ZerezavodarErozo at Right
ZerezavodarErozo (depressed): You've noticed. People do.
ZerezavodarErozo (neutral): Zerezavodar Erozo. Librarian, retired. You'll be {$PlayerName}. And you had such a nice life.
sound thud
: A ledger lands on the counter. On the cover, in worn gold: MEASURE TWICE.
ZerezavodarErozo (grief): Forty years, thirty thousand loans, and all came home but seven. I see them when I close my eyes.
ZerezavodarErozo (depressedsweat): Spirit level. Post-hole digger. Long ladder. Torque wrench. Soldering iron. Blowtorch. Handsaw.
You: Who has them? Thieves?
ZerezavodarErozo (griefsweat): Worse. <em>Dads.</em> Each one said, "It's just a little job." And I believed them. Seven times.
* "What do the fines come to?" -> FINES
* "Did you try asking for them back?" -> ASK
* "So the level's the only one with any spirit." -> JOKE

== FINES
ZerezavodarErozo (neutralsweat): At twopence a day? I worked it out once and had to lie down in the ladder aisle.
Rovivu (smirk): He's already done it in his head. Look, he's gone all peaceful.
-> STAMP

== ASK
ZerezavodarErozo (depressed): I got as far as each front door. They all looked so ashamed that I said I was collecting for the lifeboat.
ZerezavodarErozo (smilesweat): We have an excellent lifeboat.
-> STAMP

== JOKE
EmitDadStat "DadJoke"
Rovivu (eyeroll): Four minutes. He's been in the building four minutes.
ZerezavodarErozo (depressed): Oh dear. You're one of them.
-> STAMP

== STAMP
GameSavePoint
Rovivu (neutral)
ZerezavodarErozo (neutral): Here are the keys, and here is the stamp. A word of advice: nobody keeps a tool that long because they're using it.
ZerezavodarErozo (smile): It would be nice to see the wall full. I don't expect it. But it would be nice.
move ZerezavodarErozo to OSRight
move Rovivu to Right
fade flat
: Upstairs there are two bedrooms, a kettle, and a window that is nothing but lake.
Rovivu (smile): Seven men your own age, and a professional reason to knock. It's like somebody built you a ramp.
You: I'm here to recover council property.
Rovivu (wink): Wear the good shirt while you do it.
move Rovivu to OSRight
TransitionSwipeIn MeetRaduvi loadAfter=true blockName=START setGameState=false
