# A crossing, a duel at the arcade, and why the treehouse could never be good enough.
var VorovKeptBoard = 0

== START
AddDadMinMax Vorov min=30 max=40
set VorovKeptBoard = 0
view ferry_deck
music Vorov
sound horn
: The message said: "Sailing at 1640. Bring courage and a cardigan." I have the cardigan.
show Vorov at Right
Vorov (bigsmile): Welcome aboard the <em>Reasonable Endeavour</em>! Forty tons, two engines, one of them for show.
Vorov (smile): Passengers aren't allowed forward of the chain. But you're here on library business, so I'm listing you as cargo.
: The lake is so still that the mountains appear to have been delivered twice.
Vorov (neutral): Take the wheel a moment. Gently. She's like me: she'll go anywhere you like, so long as she thinks it's heroic.
: I take the wheel. It's warm from his hands. Ahead of us, a single duck is sitting exactly on our course.
Vorov (inquisitive): Well, helmsman? Report.
* "There's a duck. It'll probably move." -> DUCK
* "Sea beast, dead ahead! Green-headed!" -> MONSTER
* "Duck, sixty metres, closing at four knots." -> BEARING

== DUCK
AddBad Vorov
Vorov (neutral): It probably will. Yes.
: It does. Nothing else happens for some time, and I feel responsible.
-> CHART

== MONSTER
AddZidod Vorov
Vorov (surprised): Old Mallard! So he's come for me at last! Hard a-port, man, and think of your loved ones!
: I turn the wheel two degrees. The duck slides by, eating something.
Vorov (laugh): Did you see his <em>eye</em>? Nine passengers, and they'll never know how close it was.
-> CHART

== BEARING
AddDad Vorov
Vorov (smile): Exact, and no panic in it. A little short on dread, but we can work on that.
: He leans over and nudges the wheel with one finger. The duck is spared.
-> CHART

== CHART
GameSavePoint
: Pinned up in the wheelhouse is a chart of the open ocean, soft as cloth from folding. It has no pencil marks on it at all.
You: Where did you sail, before the lake?
Vorov (shy): Oh, here and there. Look, Overwater! And now we turn round. Wasn't that something?
: Overwater is a jetty and a bus stop. He takes up the microphone and welcomes everyone to it as if it were made of jade.
Vorov (bigsmile): Those of you going ashore, trade fairly with the inhabitants. Those of you staying, the urn is now hot.
: A woman with a tartan trolley pats his arm on her way down the ramp, and asks whether the serpent's been any better.
Vorov (smile): Quiet this week, Mrs Dov. I think it's moulting.
You: Does everybody get a serpent?
Vorov (neutral): She's visiting her husband in the hospital. Every day since the spring. It's a long way to go with nothing to look for.
: Next to the chart is a crayon drawing of a tree. It has a drawbridge, three masts and what seems to be a whale in a bath.
Vorov (smile): The twins' work. They took it down from dictation. They never gave me a minute's peace, and they never gave me a point.
Vorov (bigsmile): Which reminds me. I have a standing appointment on the pier, and I need a second.
Vorov (neutral)
fade arcade
music Comic
: The pier arcade belongs to Viz, who has the only key to the claw machine and sleeps perfectly well.
show Viz at Left
Viz (eyesnarrow): Captain. Lane two's warmed up. Who's the civilian?
Vorov (smile): My challenger. Skeeball, Viz. To the death, or until the tokens run out.
Viz (neutral): House rules. No overarm. No climbing up the lane and putting it in by hand. No speeches longer than the game.
Vorov (surprised): That last one's new.
Viz (smile): It's got your picture next to it.
: Over the lane hangs a board of best scores. Top of it, in bulbs that have faded to brown: PORT + STRBD.
Viz (smirk): Nine years, that's stood. Funny thing. Whenever anyone gets close, the Captain trips over the plug.
Vorov (shy): It's a very badly placed plug.
You: And if I get close?
Vorov (bigsmile): Then I shall face it like a man, from over here, by the socket. Choose your ball, sir!
move Viz to OSLeft
-> MINIGAME

== MINIGAME
TransitionSwipeIn Skeeball loadAfter=true blockName=START setGameState=false

=== AFTER_MINIGAME
view arcade
music Vorov
show Vorov at Right
GameSavePoint
Vorov (laugh): Enough! Quarter! My bowling arm's gone, and I need it for pointing at things.
: The machine coughs up a ribbon of tickets. He drapes it over my shoulder and declares me a Knight of Lane Two.
: I notice that he stopped well short of the old record. He has the arm for it. He's been missing it carefully for years.
show Viz at Left
Viz (neutral): While I've got you. New scoreboard's coming Monday. All digital. Old one goes in the skip, scores and all.
Vorov (surprised): Monday.
Vorov (neutral): Well. Quite right. Progress. It's only some bulbs.
: He has come to attention. It's how they stand in the paintings, with the water round their knees.
* "Viz, what do you want for the old board?" -> BOARD
* Take his picture underneath it. -> PHOTO
* "That's the spirit. A clean slate." -> BULBS

== BOARD
AddZidod Vorov
set VorovKeptBoard = 1
Viz (eyesnarrow): Lend of a hedge trimmer. Long weekend. No questions.
You: Done.
Vorov (shy): It's five feet wide, {$PlayerFirstName}. I've no wall for it.
You: Not yet.
-> NIGHT

== PHOTO
AddDad Vorov
: He does the pose, one boot on the ball return. In the second picture he's forgotten to, and is just looking up.
Vorov (smile): Send me the first one. No. Send me both.
-> NIGHT

== BULBS
AddBaddy Vorov
Vorov (concerned): Clean. Yes. Not a mark on it.
Viz (eyesnarrow): He also says there's a kraken in the boating pond. You're not meant to <em>agree</em> with him.
-> NIGHT

== NIGHT
GameSavePoint
move Viz to OSLeft
fade pier_night
music Tender
: We spend our prize tickets on one rubber shark and take it to the end of the pier.
You: That drawing in the wheelhouse. That's the treehouse, isn't it?
Vorov (neutral): That's the treehouse as of the first October. It got bigger.
Vorov (thinking): I put up the plank on a Saturday, and that night they asked what it would be like. So I told them.
Vorov (smile): And the next night I told them some more. A crow's nest. A lift worked by otters. A room just for thunderstorms.
Vorov (concerned): You should have seen their faces. And every weekend I'd go out with my saw, and look at my pile of larch.
Vorov (neutral): The best I could do was a box. Six feet by six. I'd have been knocking down a palace to put up a box.
You: Did you ever tell them that?
Vorov (shy): Their mother said I should. She said they'd rather have a box with me in it. She's very sound; it's why she left.
: The shark squeaks. He's holding it rather hard.
* "We could build the palace. I'll price otters." -> OTTERS
* "Six by six is a perfectly standard size." -> BOX
* "They had the palace. You built it every night." -> PALACE

== OTTERS
AddBad Vorov
Vorov (shy): That's what I told myself. Next weekend, when I've worked out the otters.
Vorov (concerned): Don't help me do it again. I'm so good at it already.
-> SEA

== BOX
AddNad Vorov
Vorov (neutral): I'm sure it is.
Vorov (smile): You do know how to set a man's blood racing.
-> SEA

== PALACE
AddZidod Vorov
Vorov (surprised)
: He opens his mouth, and for once there is nothing queued up behind it.
Vorov (shy): They did use to argue about who had which turret. They'd go to sleep in it.
Vorov (thinking): I've only ever counted it as lying. It never struck me that it might be carpentry.
-> SEA

== SEA
GameSavePoint
Vorov (concerned): There's a worse one. Since we're at the end of the pier. You asked where I sailed before.
Vorov (neutral): I was born over the chip shop. I've made ninety thousand crossings, and I have never seen the sea.
You: Never?
Vorov (shy): It's five hours on the train. I've had the ticket out of the machine twice. But I've told it so well, you see.
Vorov (concerned): What if it's just some water?
* "Your secret's safe with me." -> SECRET
* "So is this, and look what you've done with it." -> WATER
* "Never seen the sea! And in that cap!" -> FRAUD

== SECRET
AddDad Vorov
Vorov (smile): The whole town knows. They were at school with me. They just like the stories.
Vorov (shy): But you're the first I've <em>told</em>, and I find that's different.
-> HOME

== WATER
AddZidod Vorov
: He looks at the lake: eleven minutes wide, with a shopping trolley in the shallows. The moon has laid a road across it.
Vorov (shy): She has been good material.
Vorov (bigsmile): Great heavens. Think what I could do with <em>tides</em>.
-> HOME

== FRAUD
AddBaddy Vorov
Vorov (concerned): It's council issue.
: I'd thought we might laugh about it together. He takes it off, and carries it the rest of the way.
-> HOME

== HOME
Vorov (neutral)
fade street_night
: He walks me to the shop. It takes four minutes, and he lets it be four minutes.
Vorov (neutral): They're home at the end of the month. One night, between trains.
Vorov (concerned): They've summer jobs, and friends I've never met. I doubt they'll so much as look up the garden.
You: And if they did?
Vorov (thinking): Six feet by six. How much larch would that be? Roughly?
You: I don't do roughly. Forty-two boards.
Vorov (smile): I have forty-four.
move Vorov to OSRight
: He gives me the shark, salutes it, and goes off up the hill.
load ScoreScreen
