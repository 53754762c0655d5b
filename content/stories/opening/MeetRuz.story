== START
view bakery
music Voz
sound bell
: Third entry: Voz, at the bakery. It's mid afternoon, and there's nobody behind the counter but a large heap of aprons.
show Voz at Right
Voz (surprised): I'm up. I'm up. What are we, Tuesday?
Voz (eyesclosedsmile): Sorry, love. I start at three in the morning, so this is about midnight for me. Voz. You're the tools.
You: I'm the tools.
Voz (thinking): You've had a long journey and a bad night and somebody's just sailed away from you. That's a cardamom bun.
: It is. I hadn't known, but it's exactly a cardamom bun.
* Eat it in reverent silence. -> PRAISE
* "What do I owe you?" -> PRICE

== PRAISE
Voz (bigsmile): There he goes. Shoulders down two inches. That's all the review I ever want.
-> TORCH

== PRICE
Voz (laughsmall): First one's free. It's the next nine thousand where I make my money.
-> TORCH

== TORCH
You: I have you down for a blowtorch.
Voz (wince): Ah. Yes. That's for, you know. Custards.
: There isn't a custard in the shop. There is a side door, though, with its glass papered over, and he's not looking at it.
Voz (smileside): Come by some morning, when I'm all here, and I'll tell you the whole...
Voz (eyesclosedsmile)
: I wait. After a while I put an apron back over him and turn the sign to CLOSED.
move Voz to OSRight
TransitionSwipeIn RunIntoVudiv loadAfter=true blockName=START setGameState=false
