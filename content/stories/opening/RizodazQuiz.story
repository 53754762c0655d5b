== START
view flat
music Hub
show Rovivu at Right
Rovivu (smile): Letter's sent. I've been brave, so it's your turn. Give me your phone.
Rovivu (smirk): It's called Rizodaz. The whole town's on it. It's mostly lost cats and bin day, but all seven of them have profiles.
Rovivu (inquisitive): There's a quiz to join. Question one. "It's Sunday morning. Where are you?"
* "Out and about." -> OUT
* "In bed, with the radio on and crumbs." -> BED
* "Sorting the drawer of mystery keys." -> DRAWER

== OUT
Rovivu (suspicious): You went to the recycling centre once. Fine. That's one for the captain and the postman.
-> SECOND

== BED
Rovivu (sidesmile): I can think of two men who could arrange that between them.
-> SECOND

== DRAWER
Rovivu (eyerollsmile): I'm putting "drawn to the unknown". The one with the bats will love it.
-> SECOND

== SECOND
Rovivu (neutralquisitive): Two. "A shelf you put up is slightly crooked. What do you do?"
* "Take it down and start again." -> REDO
* "Keep only square things on it." -> ROUND
* "I would not have put up the shelf." -> NEVER

== REDO
Rovivu (smirk): "Not afraid of commitment, provided it can be reversed."
-> THIRD

== ROUND
Rovivu (thinking): "Adaptable." That does explain why we never had oranges.
-> THIRD

== NEVER
Rovivu (laugh): The quiz has gone quiet. I think you've upset it.
-> THIRD

== THIRD
Rovivu (smilequisitive): Last one. "What are you looking for?"
* "Seven tools." -> TOOLS
* "Someone to hold the other end of the tape." -> COMPANY
* "I'll know it when I've measured it." -> UNSURE

== TOOLS
Rovivu (annoyed): Dad.
You: And whoever's on the other end of them.
Rovivu (smile): Better.
-> JOINED

== COMPANY
Rovivu (surprised): That's actually lovely. I'm typing it before you add a tolerance.
-> JOINED

== UNSURE
Rovivu (wink): "Open-minded. Owns equipment."
-> JOINED

== JOINED
sound chime
SetAchievement JOINED_RIZODAZ
Rovivu (excited): You're in! Welcome to Rizodaz, {$PlayerFirstNameCaps}. It's done your name in capitals and I can't make it stop.
Rovivu (neutral): Pick a dad, send a message, go and see the job. I reckon three visits each: what it is, why it's stuck, and then do it.
Rovivu (sidesmile): And <em>listen</em> to them. People tell you what they need about ten minutes before they need it. Same as engines.
You: When did you get wise?
Rovivu (tongueout): Under a train. Go on. They're not getting any less overdue.
move Rovivu to OSRight
TransitionSwipeIn ShittyLevelSelect loadAfter=true blockName=none setGameState=false
