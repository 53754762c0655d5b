== START
view clock_square
music Zazeve
: I cut across the square with the mustard. Dusk is pouring out of the clock tower, and some of it has wings.
show ZazeveNoOne at Right
ZazeveNoOne (neutral): Forty-one. Forty-two. Pray do not move, sir. You are being used as a landmark.
: A tall figure in a frock coat is counting bats into a notebook. One of them goes round my head, twice.
ZazeveNoOne (halfsmirk): Forty-three. That is Bicuspid. She is forward with strangers.
You: Did you know your clock's stopped?
ZazeveNoOne (resigned): It is not stopped. It is <em>dwelling</em> on something.
* Bow, as well as one can with mustard. -> BOW
* "Is there a play on?" -> COSTUME

== BOW
ZazeveNoOne (excited): A bow! Fourteen years I have worn this coat, and you are the first to take the hint.
-> NAME

== COSTUME
ZazeveNoOne (smolder): There is always a play on, sir. Some of us have troubled to dress for it.
-> NAME

== NAME
ZazeveNoOne (thinking): But we have not been introduced. Stay there. I prefer to do it from the shadows.
move ZazeveNoOne to OSRight
: He goes behind a buttress, waits for a cloud to clear the moon, and emerges.
show Zazeve at Right
Zazeve (smile): Zazeve Derarozuve, Keeper of the Tower. And you are the man with the dreadful book. I have felt you drawing nearer.
You: One long ladder. Seven years.
Zazeve (shy): What is seven years, to a ladder?
Zazeve (thinking): Call on me at dusk and you shall see it. I ask only that you come with an open heart, and stop chewing on the left.
You: How did you...
Zazeve (fullsmirk): The night tells me many things. Good evening. Do floss.
move Zazeve to OSRight
TransitionSwipeIn Cookout loadAfter=true blockName=START setGameState=false
