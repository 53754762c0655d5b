# The bench goes in, the concrete sets, and he takes the call.
var VudivTotalPoints = 0
var Warmth = 0
var RomancedDad = ""
var DadEndingKey = ""

== START
AddDadMinMax Vudiv min=30 max=40
set Warmth = 0
view garden
music Vudiv
: Sunday. The bench is laid out on the lawn in pieces, oiled to the colour of toffee. Vudiv is orbiting it.
show Vudiv at Right
Vudiv (excited): Twelve! Ankle's mended. Concrete's here. Zia's ringing at six. I've been sick twice. Lovely day for it!
Vudiv (thinking): Only thing is the spot. I was thinking there's a bit by the compost I've never tried. Could just do four quick holes.
: He has the digger in his hands already. There's hardly room between the holes to stand.
Vudiv (bashful): Or you pick. They're all good. I've never had a favourite. I mean, the first one was where I actually <em>wanted</em> it.
Vudiv (neutral): But that's got history, so. Anyway. Any of them.
* "Number one. Where you wanted it." -> FIRST
* "Twenty-six. It smells of pears." -> PEARS
* "Go on, then. Four more won't hurt." -> COMPOST

== FIRST
AddZidod Vudiv
set Warmth += 2
Vudiv (uncomfortable): That was for me and Dorin, though.
You: Did Dorin pick it?
Vudiv (thinking): No. He never came out here. I picked it. It's because you can see the post van come over the hill.
Vudiv (bigsmile): It's <em>my</em> spot. I've been giving it to him for six years and he doesn't even know he's got it!
-> CONCRETE

== PEARS
AddDad Vudiv
set Warmth += 1
Vudiv (smile): It does. Bit waspy in September, but it does.
: He agrees readily, and glances just once at four old holes by the hedge.
-> CONCRETE

== COMPOST
AddBad Vudiv
Vudiv (excited): Won't take a minute!
: He digs four by the compost, and four next to those. I have to take the digger away, and we use the nearest.
-> CONCRETE

== CONCRETE
GameSavePoint
sound hammer
: It goes together like a dream. He's had every joint dry-fitted since before Rovivu left school.
move Vudiv to FarRight
Vudiv (neutral)
fade garden_done
: We drop the legs in, pour the concrete, and check it for plumb. It's a bench. It looks as if it grew there.
: On the back rail there's a pale oblong with four screw holes, where a brass plate was meant to go.
Vudiv (bashful): Had it engraved and everything. Two names and a date. It's been levelling the fridge.
You: Do you want another?
Vudiv (thinking): They're mostly for dead people, aren't they? "He loved this view." I'd like to get some use out of it first.
move Vudiv to Right
Vudiv (inquisitive): Right. Good. Now, before I think. Now?
You: It says on the bag to leave it four hours.
Vudiv (surprised): Four <em>hours</em>? I'm ready <em>now</em>! I'll have gone off by then!
Vudiv (uncomfortable): I can't be here with it looking at me. Get the rods. Somewhere with easy fish. I haven't got a hard fish in me.
Vudiv (neutral)
fade lakeside
: We go to the shallows behind the boathouse, where the fish are known to be gullible.
Vudiv (smile): I've been practising, you know. Did ninety seconds at the bus stop on Tuesday. Bus stopped. Had to get on it.
Vudiv (bashful): Stood all the way to the junction.
Vudiv (neutral): Thursday I watched a whole kettle. It does boil. That's just a thing people say.
You: I'm proud of you.
Vudiv (uncomfortable): Don't, it makes my legs go.
Vudiv (neutral): You do the catching. I'm in training. Don't tell me the time till it's over.
-> MINIGAME

== MINIGAME
TransitionSwipeIn Fishing loadAfter=true blockName=EASY setGameState=false

=== AFTER_MINIGAME
view lakeside
music Tender
show Vudiv at Right
GameSavePoint
: I reel in and look round for him. He's exactly where I left him. There's a dragonfly on his cap.
Vudiv (neutral): Don't make a fuss. It'll go.
Vudiv (thinking): Cow came over. Had a look at me. Breathed a bit. Then it just sort of stood there, and we both looked at the lake.
Vudiv (shy): It was mostly that I miss having somebody to tell about the dogs.
Vudiv (inquisitive): Go on, then. How long?
: The watch says six minutes forty. The bet was ten. He has no way of knowing.
* "Ten minutes! You did it!" -> TEN
* "Six minutes forty. Eight times your record." -> EXACT
* "Six forty. How were the dogs today?" -> DOGS

== TEN
AddBaddy Vudiv
Vudiv (excited): Did I? Let's see!
: He's got my wrist before I can stop him. The dragonfly leaves.
Vudiv (sad): Ah. You've steamed it open and put a nicer one in. I'd rather have had mine.
-> SIX

== EXACT
AddDad Vudiv
set Warmth += 1
Vudiv (excited): Six forty! And that's real? That's going in the book?
: It goes in the book. He initials it.
Vudiv (bigsmile): Knew you wouldn't round up. That's what I like about you, Twelve. You weigh what it says on the label.
-> SIX

== DOGS
AddZidod Vudiv
set Warmth += 2
Vudiv (surprised): The dogs?
Vudiv (smile): Well, Fourteen's has had a haircut and thinks nobody knows him.
: He does all nine. I leave the watch running, and he goes past ten minutes in the middle of a beagle, and never notices.
-> SIX

== SIX
GameSavePoint
Vudiv (neutral)
fade garden_done
: Five to six. The concrete has set. Vudiv stands with his back to the bench and his toes curled over the edge of the lawn.
Vudiv (uncomfortable): How's it go? Is it knees first? I've lost the knack. I'm going to miss.
sound phone
: The phone goes off in his hand, and he nearly throws it in a hole.
Vudiv (surprised): She's early. She gets that from me.
Vudiv (sad): I can't, Twelve. If somebody says it I'll bolt, and if nobody says it I'll stand here till I'm ninety.
: It has perhaps five rings left.
* Say it for him, gently. "You'd better sit down." -> SAYIT
* "On three. One, two..." -> COUNT
* Sit down yourself, and leave room. -> ROOM

== SAYIT
AddBaddy Vudiv
Vudiv (surprised)
: Of all the sentences. His face empties, and his knees simply fold.
: He's on the bench, but it's like watching a man be dropped.
-> NEWS

== COUNT
AddNad Vudiv
set Warmth += 1
Vudiv (uncomfortable): Is it on three or after three? Twelve? Is it on...
: He's so busy asking that he trips on hole ninety, and lands on it by accident.
-> NEWS

== ROOM
AddZidod Vudiv
set Warmth += 2
: I don't pat it. I don't even look at him. I look at the view, which is very fine.
: One ring. Two. Then the slats dip, and there's a shoulder against mine, shaking like a washing machine.
Vudiv (shy): Budge up.
-> NEWS

== NEWS
GameSavePoint
sound click
music stop
Vudiv (neutral): Hello, love. Yes. I am, actually. No, really. Listen, that's it creaking.
Vudiv (neutral): Go on, then.
: I can't hear the words, only the tune. It goes up at the end.
Vudiv (surprised): When?
music Tender
Vudiv (shy): February. No, I'm not. It's hay fever. Is it... are you both... Oh, Zia. Oh, well <em>done</em>.
: It's twenty minutes before he hangs up. He stays where he is, holding the phone in both hands.
Vudiv (bigsmile): It's not chutney.
You: I gathered.
Vudiv (sad): She's known since June. She's not told anyone else. Not Dorin, not her work. She wanted me to have it first.
Vudiv (neutral): She's been walking round with that in her bag for a month, because I wouldn't come to the door.
You: You came to the door.
Vudiv (shy): I did, didn't I? In my slippers and all.
Vudiv (excited): I'm going to be a grandad! I've got to tell everybody! I could do all four hundred and six by dark!
: His feet have started. But he's got hold of the arm of the bench, and he isn't letting go.
Vudiv (bashful): Only it's nice here. I've just had a good one sitting down. I'd sort of like to see how long it lasts.
* "Go on, run. It'll be here when you're back." -> RUN
* "It'll keep till the morning post." -> KEEP
* "We'll have to fill these holes, with a baby coming." -> MOVE

== RUN
AddDad Vudiv
set Warmth += 1
Vudiv (laugh): It will, won't it? It's concreted!
: He does the near side of the street, and comes back, and sits down again all by himself.
-> DIGGER

== KEEP
AddZidod Vudiv
set Warmth += 2
Vudiv (smile): It will. First class.
Vudiv (thinking): You have to sit, with babies. They go to sleep on you and that's you for two hours.
Vudiv (shy): Better get some miles in.
-> DIGGER

== MOVE
AddBad Vudiv
Vudiv (uncomfortable): Oh. Yeah. No, you're right, it's a death trap.
: He's up and shovelling before I've finished regretting it. It's dusk before I can get him back.
-> DIGGER

== DIGGER
: The sun goes down between the hedges. He reaches behind the bench and passes me the post-hole digger, handles first.
Vudiv (thinking): I'm going to put bulbs in the other holes. It'll come up in fours. People'll think it's a message.
You: What'll it say?
Vudiv (smile): "Man had a bit of a time, but he's all right now."
Vudiv (neutral): Sign here.
sound stamp
# The better the earlier dates went, the less this one has to make up.
if VudivTotalPoints > 74 and Warmth > 2
-> GOOD_END
elif VudivTotalPoints > 49 and Warmth > 4
-> GOOD_END
elif VudivTotalPoints > 24 and Warmth > 6
-> GOOD_END
end
-> BAD_END

== GOOD_END
Vudiv (bashful): Got one more for you. Been carrying it round for weeks. Kept going past your door with it.
Vudiv (shy): Are you sitting down?
You: You know I am.
Vudiv (smile): I'm daft about you, {$PlayerFirstName}.
: He has never used my name before. I didn't know he had it.
: It's a slow kiss. I wouldn't have thought he had one of those, either. I don't time it.
set RomancedDad = "Vudiv"
set DadEndingKey = "Vudiv_Good"
load ScoreScreen

== BAD_END
Vudiv (neutral): You got me here, Twelve. I won't forget it. You'll never have a bent envelope as long as you live.
: He gets out one of the red cards, the ones for when you're out, and fills it in on his knee.
: "We tried to deliver: SOMETHING. It could not be left because:" and he has ticked "Did not quite fit".
Vudiv (sad): I keep bracing, with you. Never know which way the flap's going to snap. And I've only just sat down.
You: Can it be redelivered?
Vudiv (smile): Not this one. But it was the right street, Twelve. It was ever so nearly the door.
move Vudiv to OSRight
: I shoulder the digger. When I look back from the gate, he's still there. That's something. That's a great deal.
set RomancedDad = "Vudiv"
set DadEndingKey = "Vudiv_Bad"
load ScoreScreen
