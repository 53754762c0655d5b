== START
view driving_lot_hedge
music Zovu
sound engine
: At the driving school, a small car is going backwards through a line of cones, collecting all of them.
sound crash
: It comes to rest in a hedge. The passenger door opens, and Mr Zuro, proprietor, steps out holding a full cup of tea.
show MrZuro at Right
MrZuro (neutral): Thank you, Mrs Ozder. That was a hedge. We'll talk about how we might have known.
: The tea has not so much as a ripple on it.
MrZuro (smile): Good morning. You're standing in the reversing area, but then so is everybody, when Mrs Ozder is driving.
You: {$PlayerFirstName}, from the tool library. I'm not a learner.
move MrZuro to OSRight
: He walks away round the car, applies the handbrake through the window, and comes back off duty. It looks exactly the same.
show Zovu at Right
Zovu (closedmouthsmile): Then it's Zovu. Though I'd gently question the second part.
* "How are you so calm?" -> CALM
* "Is the hedge all right?" -> HEDGE

== CALM
Zovu (thinking): I have a second brake pedal. I find it helps to know that, even when I'm not in the car.
-> WRENCH

== HEDGE
EmitDadStat "Wisdom"
Zovu (smile): Nobody asks that. It's the fourth hedge. I've started choosing a springier variety.
-> WRENCH

== WRENCH
You: It's about a torque wrench.
Zovu (neutral): Yes. Five years in June. It's in my garage, and I use it every Sunday.
You: So the job's not finished?
Zovu (uncomfortable): The job is completely finished.
: A single ring spreads across the surface of the tea.
Zovu (smile): Excuse me. Mrs Ozder has found first gear, and I ought to be with her.
move Zovu to OSRight
TransitionSwipeIn MacAndCheese loadAfter=true blockName=START setGameState=false
