# The player still has no name or face.

== START
view street
music Town
: Fourteen boxes, and one borrowed luggage trolley that pulls to the left.
show Rovivu at FarRight
Rovivu (inquisitive): Bread and Buns. Tool Library. Which one's ours?
You: The advert said we'd know it by the sign.
Rovivu (smirk): There's one there with a wasps' nest in the second O.
You: That'll be home.
Rovivu (suspicious): Card first. And hold on. You slept against the window for five hours. You've got IN AN EMERGENCY printed on your cheek.
: The photograph booth stands outside the post office, with its curtain open and its little stool wound right down.
Rovivu (smile): New town, Dad. Nobody here knows what you look like. Go and decide.
move Rovivu to OSRight
TransitionSwipeIn BuildADad loadAfter=true blockName=none setGameState=false
