# The round, a bet that he can keep still, and a lawn full of holes.

== START
AddDadMinMax Vudiv min=30 max=40
view post_office
music Vudiv
: I asked Vudiv when he'd be free to talk. He said any time, as long as I didn't mind it being on the way to somewhere.
show Vudiv at Right
Vudiv (bigsmile): Twelve! You came! Good shoes. Hold this. And this. Not that, that's bees.
: The sorting office has a stool in it. It's being used to keep a plant on.
Vudiv (smile): Four hundred and six doors, thirteen miles, nine dogs. Rule of the round: it's not paper. It's somebody's morning.
Vudiv (inquisitive): You can tell a lot from the outside. Never the inside. I don't guess, I don't peek, I don't tell. Ready? Gone.
Vudiv (neutral)
fade street
: He doesn't walk so much as fall forwards with great accuracy. I keep up by leaving out breathing.
Vudiv (inquisitive): What were you before, Twelve? You've got an indoor walk.
You: Quantity surveyor.
Vudiv (excited): Go on, then. How many bricks in the Methodist chapel?
You: Thirty-eight thousand, allowing for breakage.
Vudiv (laugh): Just like that! From a jog! I've been past it eight thousand times and all I've got is "stiff letterbox".
Vudiv (smile): Number Three, likes it folded. Five, likes a knock. Seven's got a new baby so we do the flap <em>slowly</em>.
Vudiv (excited): You do Nine. Go on. Everyone remembers their first.
: Nine's is a postcard, face up. It begins "My darling, nobody must ever know", in very legible handwriting.
* "I see what you mean about the outside. Listen to this." -> READ
* Post it quickly and say nothing. -> QUICK
* Turn it picture side up, then post it. -> FLIP

== READ
AddBaddy Vudiv
Vudiv (uncomfortable): No. Nope. Don't want it. La la la. That's hers.
Vudiv (sad): Twenty-eight years I've carried her postcards picture side up.
: He takes it out of my hand and does Nine himself.
-> BET

== QUICK
AddDad Vudiv
Vudiv (smile): Bit of a snap on the flap, but clean. You went pink, mind. We train that out in the second year.
-> BET

== FLIP
AddZidod Vudiv
Vudiv (surprised): You flipped it. Nobody told you to flip it.
You: It's somebody's morning.
Vudiv (bigsmile): Twelve, I could frank you.
-> BET

== BET
GameSavePoint
: Three hundred and ninety-seven doors later, I'm hanging over a railing like a wet coat. He's doing calf raises.
: He ate his lunch on Harbour Steps, going up. He had his tea from a flask while waiting for a gate to swing.
Vudiv (smile): That's the morning done. Afternoons I like to go round again and see how it all went down.
You: Do you ever stop?
Vudiv (laugh): Course I stop! I stop all the time. I stopped in March.
You: I bet you couldn't keep still for ten minutes.
Vudiv (smilequisitive): What's the stake?
You: If you can't, you show me what you've done with my post-hole digger.
Vudiv (excited): And if I can, you do Harbour Steps on catalogue day. Where? When? What counts as still?
You: I have two rods in the shop that nobody's borrowed since the old king. We're going fishing.
Vudiv (neutral)
fade lakeside
: The lake is like glass. There's a log by the water, worn smooth by generations of contented behinds.
Vudiv (uncomfortable): I'll stand. Standing's still still. Sitting wasn't in the bet, you didn't say sitting.
: He says it lightly, but he has put the tackle box between himself and the log.
* "Standing's fine. I'll stand too." -> STAND
* Sit, and pat the log invitingly. -> PAT
* "Suit yourself. My legs have resigned." -> SIT

== STAND
AddZidod Vudiv
Vudiv (surprised): You're dead on your feet, though.
You: They're used to it by now.
Vudiv (shy): People usually pat the seat. They do a little pat. Thanks for not doing the pat.
-> CAST

== PAT
AddBad Vudiv
Vudiv (uncomfortable): There's the pat.
Vudiv (neutral): It's a nice log. I'm sure it's great. I'm happy for you both.
-> CAST

== SIT
AddNad Vudiv
Vudiv (smile): Fair. Thirteen miles. First week I had to go upstairs backwards.
: He stays where he is, a good yard from the log, as if it might go off.
-> CAST

== CAST
Vudiv (inquisitive): So we put the string in, and then what do we do?
You: Nothing.
Vudiv (thinking): Right. And after that?
: I start my watch. He holds the rod in both hands, humming like a fridge. It's going to be up to me to catch something.
-> MINIGAME

== MINIGAME
TransitionSwipeIn Fishing loadAfter=true blockName=START setGameState=false

=== AFTER_MINIGAME
view lakeside
music Vudiv
show Vudiv at Right
GameSavePoint
: When I look round, the tackle has been sorted, the bank has been weeded, and Vudiv is on the other side of me.
Vudiv (bashful): How long was that? Felt like a good eight, nine minutes.
You: Fifty seconds.
Vudiv (surprised): <em>Fifty?</em> I had a thought and everything.
Vudiv (sad): It came right up to me. Like when a cow comes over. So I did the weeding.
* "What was the thought? You can tell me." -> THOUGHT
* "Fifty's the record, then. I'll write it down." -> RECORD
* "Cows mostly just want a look at you." -> COW

== THOUGHT
AddBad Vudiv
Vudiv (uncomfortable): That's the inside, Twelve. We don't do the inside.
: He skims a stone, hard. It goes seven bounces and hits a buoy.
-> GARDEN

== RECORD
AddZidod Vudiv
: I write it in the back of the ledger, with the date. He comes round to look.
Vudiv (excited): It's official? So if I did fifty-one, that'd be a thing? That'd be <em>training</em>?
Vudiv (smile): It's just a distance, then. Only you don't go anywhere. I can do distances.
-> GARDEN

== COW
AddDad Vudiv
Vudiv (thinking): Do they? I've never stayed to find out.
Vudiv (smile): I've been over a lot of gates for nothing, then.
-> GARDEN

== GARDEN
GameSavePoint
Vudiv (neutral): Bet's a bet. It's round the back of mine. Walk where I walk. I mean that.
move Vudiv to FarRight
fade garden
music Tender
: It's a beautiful garden: sweet peas, a pear tree, the lake between two hedges. It appears to have been shelled.
: The whole lawn is holes. They're perfect, two feet deep, and arranged in fours.
Vudiv (bashful): It's for a bench. Four legs, four holes. That's it there, all cut. I oil it every spring.
Vudiv (thinking): Only you dig the holes and you think, is that the best view? So you try a bit to the left.
You: There are a hundred and twenty-four holes here.
Vudiv (sad): Thirty-one benches. Yeah.
Vudiv (neutral): They're all good spots, is the thing. There's not been a bad one. I get the last hole dug and I think, lovely.
Vudiv (smile): I stand where the seat would be. Have a look at the lake. Bend the knees a bit, even.
Vudiv (sad): And then I think, next I put it in. And then it's in. And then there's only one thing left to do with it.
: His heel is going like a sewing machine. His phone buzzes. He looks at it, and puts it back in his pocket still buzzing.
* "These are the best holes I've ever seen." -> HOLES
* "Then let's put it in now. It's only sitting down." -> EASY
* "Walk me round all thirty-one." -> TOUR

== HOLES
AddDad Vudiv
Vudiv (smile): They are good, aren't they? Dead plumb. Man came from the council about moles and took his hat off.
-> GATE

== EASY
AddBaddy Vudiv
Vudiv (uncomfortable): Only sitting down. Yeah. Toddlers do it, I've seen them.
Vudiv (sad): I do know it's daft. I've got that bit. I've had that bit for six years.
-> GATE

== TOUR
AddZidod Vudiv
Vudiv (surprised): All of them? It's a fair way, with the zigzags.
: We do the lot. Nineteen gets the morning sun. Twenty-six smells of pears. He knows them like doors.
Vudiv (shy): That's the round. It's nearly as good as having a bench, having somebody see where it isn't.
-> GATE

== GATE
move Vudiv to Right
: The digger is standing in the newest hole, its handles polished dark. I find I've left the receipt book in my other trousers.
: Through the kitchen window I can see a table with no chairs round it. There's a worn track in the lino, going round.
You: Where do you eat?
Vudiv (smile): On the way to the sink, mostly. It's a good system. You finish and you're there.
You: I'll leave the digger with you for now. In case there's a spot thirty-two.
Vudiv (bashful): You could just take it. It'd stop me. I sort of thought that's what you'd come to do.
You: Would it stop you?
Vudiv (thinking): I've got a big spoon.
Vudiv (smile): That was my daughter, before. Zia. I'll ring her back. I'm always just about to.
Vudiv (bigsmile): Same time next week? You did well, Twelve. You only cried on the one hill.
move Vudiv to OSRight
fade street
: He walks me home, then walks himself home, then passes my window twice more before dark.
load ScoreScreen
