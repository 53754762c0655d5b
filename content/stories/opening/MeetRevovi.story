var IFuckedRevovi = 0

== START
view pub
music Revovi
: In the Loose Plank I order a half, reach for my wallet, and find the seven of clubs.
: "Revovi," says the landlord, without looking up. "Give it back."
show Revovi at Right
Revovi (smile): Was that your card?
You: No. Mine's a debit.
Revovi (laugh): Oh, <em>good</em>. They usually just shout. Revovi Devor, late of the stage. Your wallet is under the pickled eggs.
You: Revovi. Handsaw, five years.
Revovi (surprised): What a thing to say to a person. Look, a dove.
: There is a dove. By the time I've dealt with it we are at a corner table and the subject has been changed.
Revovi (inquisitive): You've the face of a man whose child is unhappy and who has been told to go away. I've a daughter. I know the pub.
: So I tell him. He listens beautifully, walking a coin over his knuckles. Once it slips, and he turns the slip into a trick.
Revovi (thinking): One can't pull it out of their ear for them. That's the scandal of the thing. All that practice.
sound bell
: Last orders. Somehow it's been three hours.
fade street_night
music Night
Revovi (flirty): Mine's the red door down the alley. It has a bottle behind it, and a very poor view of the sunrise. You'd be welcome to both.
Revovi (smile): Or I bow, you go home, and nobody thinks any less of anybody. It's a free choice. I so rarely offer one.
* "Goodnight, Revovi. I'll be back for the saw." -> HOME
* Stay till morning. -> STAY

== HOME
set IFuckedRevovi = 1
Revovi (smilequisitive): A man who leaves before the finale. How maddening. I shall think about you for days.
move Revovi to OSRight
: Halfway home I check the time, and find that he has wound my watch.
-> END

== STAY
set IFuckedRevovi = 2
You: I've always liked a poor view.
Revovi (shy): Have you? Oh. I hadn't prepared anything for yes.
: He kisses me under the lamp, and finds the door key behind my ear.
move Revovi to OSRight
music stop
fade street duration=2
: Morning. I walk home alone, with a playing card in my pocket. On it he has written: "Vanished. Force of habit. R."
-> END

== END
TransitionSwipeIn VudivText loadAfter=true blockName=START setGameState=false
