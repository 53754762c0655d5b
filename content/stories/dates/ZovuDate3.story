# The van leaves the garage, and his father drives it.
var ZovuTotalPoints = 0
var Warmth = 0
var RomancedDad = ""
var DadEndingKey = ""

== START
AddDadMinMax Zovu min=30 max=40
set Warmth = 0
view garage_done
music Zovu
: Sunday. The sheet is off, and folded. Rovivu has been over the engine and pronounced it "smug".
show Zovu at Right
Zovu (neutral): I've looked properly. And on Wednesday I said what I was going to do. I said, "Dad, I'm bringing the van round."
You: What did he say?
Zovu (thinking): He said seven across was "gazebo". But he'd gone a funny colour, and it wasn't "gazebo".
Zovu (neutral): Then the warden rang on Friday, to ask if I knew why he was polishing his shoes at five in the morning.
Zovu (smile): I've told my daughter, too. She asked how I felt, and I said, "Sick." She was thrilled. She's put it on the fridge.
: He has packed a flask, a first-aid kit, a second flask, and a warning triangle. We are going a mile and a quarter.
sound click
: He's going round the wheels with the wrench. Eighteen. Nineteen. Twenty. He stands up, and wipes his hands.
Zovu (smile): There. That's all of them at a hundred and thirty.
Zovu (uncomfortable): Although I did the first one some time ago now.
: He's drifting back towards the front wheel. I know that walk. I've done it round a shed that didn't exist.
* "Once more can't hurt. Measure twice." -> AGAIN
* "It clicked, Zovu. That means enough." -> CLICKED
* Hold out your hand for the wrench. -> HOLD

== AGAIN
AddBad Zovu
Zovu (closedmouthsmile): That's what I thought.
: It's four more times. On the last, a stud that has been tightened every week for five years gives a small, tired squeak.
Zovu (concerned): It can hurt, as it happens. We'll go on nineteen.
-> STALL

== CLICKED
AddZidod Zovu
set Warmth += 2
Zovu (thinking): It does mean that. It's the whole idea of the tool.
Zovu (shy): I've been asking it every week, and it's been telling me every week. It must think I'm not listening.
: He winds the handle back to zero, and lays it in its case.
-> STALL

== HOLD
AddDad Zovu
set Warmth += 1
Zovu (eyebrowraise): Is this a repossession?
You: It's a second brake.
Zovu (smile): Ah. So that's what it's like.
-> STALL

== STALL
GameSavePoint
: We get in. The seats creak like new shoes. He adjusts a mirror that was already right, and turns the key.
sound engine
: It starts first time, with a sound like a big dog being pleased. Daylight slides up the bonnet.
Zovu (neutral): Moving off. Clutch to the biting point, and gently...
sound thud
music stop
: The van hops once, like a rabbit, and dies with its nose over the pavement.
Zovu (mouthopen)
Zovu (embarrassed): I've stalled. I haven't stalled since I was seventeen. He was sitting where you are.
: His knuckles are white. He has ducked his head, very slightly, away from my side of the cab.
* Make him laugh. Do his father's voice. -> JOKE
* "It's probably the clutch. It's been standing." -> CLUTCH
* "That was a stall. In your own time." -> OWNTIME

== JOKE
AddBaddy Zovu
You: WHAT DO YOU CALL THAT, THEN?
: It's a good likeness. He flinches from head to foot.
Zovu (uncomfortable): Ha. Yes. Very good.
-> FATHER

== CLUTCH
AddNad Zovu
set Warmth += 1
Zovu (neutral): It's a perfect clutch. It was me.
Zovu (closedmouthsmile): But it's nice of you to try to blame my father's workmanship. I'll tell him.
-> FATHER

== OWNTIME
AddZidod Zovu
set Warmth += 2
: I say it as levelly as I can, looking straight ahead. I wish I had a cup of tea to hold.
Zovu (shy): Is that what it sounds like? From that side?
Zovu (blushysmile): No wonder they send me Christmas cards.
-> FATHER

== FATHER
GameSavePoint
sound engine
Zovu (neutral)
fade street
music Town
: The second time, it goes. We go through the town at a stately twenty, with the cups chiming on their hooks.
: People come to their doors.
: They have been hearing about this van for so long that some had thought it was a figure of speech.
Zovu (surprised): It pulls very slightly to the left. Five years, and I never knew that about it.
You: Is that bad?
Zovu (excited): No. It's a <em>characteristic</em>.
Zovu (neutral)
fade driving_lot_van
: Old Mr Zuro is waiting at the driving school, on a kitchen chair that he has brought himself. He's wearing a tie.
: He goes round the van with his hand flat on the paint, seeing it that way. "WHO'S BEEN AT THESE NUTS?" he says.
Zovu (neutral): I have, Dad.
: "THEY'RE OVER-LOVED."
: He finds me next, and goes over my face and lapels in much the same way. "IS THIS THE ONE FROM THE TOOLS?"
You: Good morning, Mr Zuro.
: "HE'S MENTIONED YOU TWICE. FROM HIM THAT'S RAVING."
Zovu (embarrassed): Moving on. Dad, this is two acres of private land. The gate's locked, and there's nothing on it but cones.
Zovu (concerned): I can't give you the coast. I'd sign that form again. But I can be your eyes as far as the hedge, if you'd like to drive.
: The old man says nothing for so long that I check on him. Then he holds out his hand for the keys.
Zovu (uncomfortable): There's no second brake in that van, {$PlayerFirstName}. I've never sat in that seat without one. I'd only have my voice.
* "That voice has got two thousand people home." -> VOICE
* "I'll run alongside with a brick." -> CHOCK
* "Then play safe. You do the pedals and he can steer." -> SWAP

== VOICE
AddZidod Zovu
set Warmth += 2
Zovu (eyebrowsmile): It has, hasn't it? I've only used the pedal eleven times. I just like to know it's there.
Zovu (smile): Get in the back, would you? I'd like someone there who knows what it's costing.
-> COAST

== CHOCK
AddDad Zovu
set Warmth += 1
Zovu (closedmouthsmile): That's the most romantic offer I've had in some years.
Zovu (neutral): But no. Get in the back. If I can see the brick, I'll use it.
-> COAST

== SWAP
AddBad Zovu
Zovu (concerned): That's what one does with a toddler.
: "I'M BLIND, NOT DEAF," says his father. I get into the back and try to be a curtain.
-> COAST

== COAST
GameSavePoint
sound engine
music Tender
: The old man lets in the clutch like pouring cream. We roll out across the tarmac at six miles an hour.
Zovu (neutral): Straight on. Nothing ahead. Left hand down a little. That's lovely, Dad.
: "WHERE ARE WE?"
Zovu (thinking): By the bins.
: There's a pause. The atlas is open on the little table in front of me, with the route in red biro. I pass it forward.
Zovu (surprised): Oh.
Zovu (smile): I beg your pardon. We're just coming down into Saltby. The harbour's on your right. The tide's in.
: "ANY BOATS?"
Zovu (closedmouthsmile): Several. One of them's blue. Ease off for the fish market, there's a man with a crate.
: They do the whole coast. It takes fifty-five laps.
: They have trouble parking at the lighthouse, and agree that it's overrated.
: Somewhere in the far north, at a perfectly ordinary volume, the old man says, "Was she all right? The girl?"
Zovu (concerned): She's at university, Dad.
: "Good," he says. "Good lad." And then, "IS THIS A CONE?"
Zovu (blushysmile): It was.
: We stop where we started. Zovu turns round in his seat. His face is wet, and he doesn't know who to report it to.
* "Mr Zuro, is there something you'd like to say to him?" -> SORRY
* Pass him a corner of gingham. -> TISSUE
* Light the stove, and put on two eggs. -> EGGS

== SORRY
AddBaddy Zovu
: The cab goes cold. The old man's jaw comes out like a drawer.
Zovu (concerned): He's just said it, {$PlayerFirstName}. That was it. That was the whole thing, and it took him five years.
-> SUNSET

== TISSUE
AddDad Zovu
set Warmth += 1
Zovu (embarrassed): Those are the curtains.
: "USE THEM," says his father. "THEY'RE LINED."
-> SUNSET

== EGGS
AddZidod Zovu
set Warmth += 2
Zovu (surprised): You brought eggs.
You: I brought two. I'm going for a walk round the hedge.
: When I look back, the windows have steamed up, and there's a steady bellowing about how long to give them.
: He's bellowing back.
-> SUNSET

== SUNSET
Zovu (neutral)
fade overlook_van
: It's dusk when we drop his father home. Then, since nobody says not to, we keep going up the hill. The dial says seventeen miles.
Zovu (smile): He wants to do it again next Sunday. Anticlockwise. He says I'm to take it on the real one and tell him what we got wrong.
: He reaches under the seat and brings out the long red case.
Zovu (neutral): One torque wrench. It's been very patient with me.
sound stamp
# The better the earlier dates went, the less this one has to make up.
if ZovuTotalPoints > 74 and Warmth > 2
-> GOOD_END
elif ZovuTotalPoints > 49 and Warmth > 4
-> GOOD_END
elif ZovuTotalPoints > 24 and Warmth > 6
-> GOOD_END
end
-> BAD_END

== GOOD_END
Zovu (thinking): I've been looking for some weeks now, and it seems to be clear. So I'm going to say what I'm going to do.
Zovu (shy): I'm going to kiss you. That's the signal. There's a short interval, in case of other road users.
You: Nothing coming.
: He does it. Somebody's elbow finds the horn, and it goes on for quite a long time.
sound horn
Zovu (excited): That was the horn!
You: Carry on.
set RomancedDad = "Zovu"
set DadEndingKey = "Zovu_Good"
load ScoreScreen

== BAD_END
Zovu (neutral): I'd like to give you some feedback, if that's all right. I'll start with the positives. You gave me my father back.
Zovu (concerned): But I find I'm still covering the brake with you. I've only just learned what it's like not to.
You: So it's a fail.
Zovu (closedmouthsmile): We say "not this time". It's a very common result. Some of my favourite people have had it.
move Zovu to OSRight
fade street_night
: He drives me home, and waits until I've got the door open. He'd do that for anyone. That's rather the trouble.
set RomancedDad = "Zovu"
set DadEndingKey = "Zovu_Bad"
load ScoreScreen
