== START
view street
music Town
: One resident's card, still warm. Fourteen boxes. One borrowed luggage trolley that pulls to the left.
show Rovivu at Right
Rovivu (inquisitive): Baker, post office, clock that's wrong. Which one's ours?
You: The advert said we'd know it by the sign.
Rovivu (smirk): There's one down there with a wasps' nest in the second O.
You: That'll be home.
move Rovivu to OSRight
TransitionSwipeIn NewHouse loadAfter=true blockName=START setGameState=false
