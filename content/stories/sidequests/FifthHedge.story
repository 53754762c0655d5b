== START
view driving_lot
music Zovu
show Zovu at Right
Zovu (smile): Thank you for coming. This is hornbeam. The man at the nursery says it can take a knock. He cried a little.
: We dig. He checks over his shoulder before every spadeful.
: I can't help noticing the tyre marks. There are four sets, of different ages, and they all go through exactly the same spot.
You: She's very consistent.
Zovu (thinking): Within an inch or two. It's her great strength. If the test were the hedge, she'd be an examiner.
* "What's on the other side?" -> BEYOND
* "We could plant it with a gap." -> GAP

== BEYOND
EmitDadStat "Wisdom"
Zovu (inquisitive): Just the allotments. Her husband had the end one, until he...
Zovu (surprised): I tell them all, the car goes where you look. I've said it to her four hundred times.
-> ARCH

== GAP
EmitDadStat "Cool"
Zovu (eyebrowraise): It would come out at the allotments. The end one, with the sweet peas. That was Mr Ozder's.
Zovu (surprised): The car goes where you look. I've said that to her four hundred times, and never asked what at.
-> ARCH

== ARCH
music Tender
: He stands quite still. Then he picks up the two middle hornbeams, and moves them a car's width apart, and a bit more.
Zovu (closedmouthsmile): We'll start the lessons there, I think. Five minutes with the engine off. Then she can attend to the road.
sound engine
: At four o'clock a small car crosses the lot backwards, passes through the gap without touching a leaf, and stops.
Zovu (blushysmile): That was a reverse bay park. That was <em>textbook</em>.
: He has spilled some of his tea. Neither of us mentions it.
move Zovu to OSRight
TransitionSwipeIn ShittyLevelSelect loadAfter=true blockName=none setGameState=false
