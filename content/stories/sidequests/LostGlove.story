== START
view clock_square_glove
music Raduvi
: The glove is on the third spike. It has a hat, two cards, and a night-light in a jar.
show Raduvi at Right
Raduvi (shy): It's, um. It's doing better than I am.
: He holds up the other one. There's no doubt about it. They have the same darn.
Raduvi (concerned): Read the card. The, um. The one with the robin.
: It says: "I am on my own too, since April. I wave to you on my way to the early shift. Keep going."
Raduvi (vulnerable): I can't take it off her. But my hand's so...
: I wait.
Raduvi (resigned): ...cold.
* "Put the other one up beside it." -> PAIR
* "Leave it. I've got a spare." -> SPARE

== PAIR
EmitDadStat "Wisdom"
: He thinks, and fits it on the fourth spike, and leans the two together.
Raduvi (intensesmile): Lost and found. To the lady on the early shift: somebody turned up. It took twenty nights. It can happen.
Raduvi (smile): That's, um. That's for later. I was just trying it on.
You: Now you've got two cold hands.
-> HOME

== SPARE
EmitDadStat "Support"
: I give him my left. It's a gardening glove, with a pattern of radishes.
Raduvi (intensesmile): Lost and found. The glove has been traced to its owner, who says that it may stay on, as it has found work.
Raduvi (smile): That's, um. For later. But now you've only got...
You: One cold hand.
-> HOME

== HOME
music Tender
Raduvi (thinking): I believe there's a, um. A known method. For that.
: We walk up to the studio with a hand each in his coat pocket. At the corner, we both turn round and wave.
move Raduvi to OSRight
TransitionSwipeIn ShittyLevelSelect loadAfter=true blockName=none setGameState=false
