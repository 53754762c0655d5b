# The treehouse is built, and the twins come home between trains.
var VorovTotalPoints = 0
var Warmth = 0
var VorovKeptBoard = 0
var RomancedDad = ""
var DadEndingKey = ""

== START
AddDadMinMax Vorov min=30 max=40
set Warmth = 0
view tool_library
music Vorov
sound knock
: Six in the morning. There's a man at the shop door with a pencil behind each ear.
show Vorov at Right
Vorov (neutral): It's next weekend.
: He says it like a man reporting land.
You: So it is.
Vorov (concerned): Their train's at ten past six tonight. I've been up since three, and I've had an idea about a drawbridge.
Vorov (thinking): Only a small one. And if there's a drawbridge it wants a moat, and that means pumps, so we might be wiser to wait...
Vorov (shy): I'm doing it, aren't I? I can hear it, but I can't find the brake.
* "It's their one night. Let's give them the drawbridge." -> BRIDGE
* "Six by six, Captain. Those are your orders." -> ORDERS
* Write "drawbridge" on a list headed "Later". -> LIST

== BRIDGE
AddBaddy Vorov
Vorov (bigsmile): They deserve it! With chains!
: We lose two hours to the drawbridge. Then he looks at the clock, swallows, and folds the drawing very small.
-> TREE

== ORDERS
AddZidod Vorov
set Warmth += 2
Vorov (surprised): Orders! Nobody's given me orders since the council went over to email.
Vorov (smile): Six by six, aye. Oh, that's restful. Say it again if I start looking at the sky.
-> TREE

== LIST
AddDad Vorov
set Warmth += 1
Vorov (thinking): So it isn't cancelled. It's merely in another ocean.
Vorov (smile): I can sail with that. Put the otters down too.
-> TREE

== TREE
GameSavePoint
: Rovivu has left the barrow by the door with its wheel greased, and a note on it that says NO SPEECHES ON LADDERS.
: We load it with saws, screws and sandwiches, and push it up the hill. He doesn't narrate. It's eerie.
Vorov (neutral)
fade treehouse
: The larch is where it has always been. We turn the top board over, and under the silver it's still the colour of salmon.
Vorov (thinking): I bought this the week they learned to swim. I remember, because I drove it home with two wet towels on top.
Vorov (neutral): The man at the yard said it'd last thirty years outdoors. I thought, what a waste, they'll only want it for five.
You: Then there's twenty-one left on it.
Vorov (smile): You're a great comfort, in your horrible way.
pan treehouse/close
: He climbs to the plank, lifts the spirit level out of its nine-year groove, and sets it down again to check.
Vorov (concerned): The bubble's gone to port.
Vorov (surprised): It was dead true! I spent a whole day on it! It's the one thing I did!
: I go up after him. The oak has grown. It has lifted one end by an inch, and closed over the nails like a fist.
Vorov (concerned): The tree didn't wait either.
* "Then we build on where it's got to." -> SHIM
* "We could start fresh on the next branch." -> FRESH
* "One inch. I can lever that back for you." -> LEVER

== SHIM
AddZidod Vorov
set Warmth += 2
Vorov (thinking): Leave the keel as she lies, and pack the low side...
: I measure, twice. He cuts a wedge and taps it home. The bubble wanders in and sits down between its lines.
Vorov (shy): It's stronger than when I nailed it. It's been holding on all this time, and I thought it was only me.
-> BUILD

== FRESH
AddNad Vorov
set Warmth += 1
Vorov (neutral): We could. It'd be quicker.
: We do, and it's sound. But all day he keeps stepping down on to the old plank, for no reason, and standing there.
-> BUILD

== LEVER
AddBad Vorov
sound crash
: The bark tears. The plank comes level, and splits from end to end.
Vorov (concerned): No matter. It was only the first one. There are forty-three more.
-> BUILD

== BUILD
GameSavePoint
sound saw
: After that it's just work. I call the numbers and he cuts. He turns out to be good at it, which makes him furious.
Vorov (surprised): That's the <em>floor</em>? That was an hour and ten minutes! I've been dreading that floor since I had a brown beard!
sound hammer
: Walls by noon. A roof by three. Two windows, one on the left and one on the right, the same size to the millimetre.
: People keep happening to pass. Voz leaves a pie on the gatepost. Vudiv delivers the same leaflet three times.
Vorov (inquisitive): Is it usual to have an audience?
You: You've been trailing it for nine years. They want to know how it comes out.
: At four he hits his thumb. I brace for the lament, the lost limb, the shark that took it.
Vorov (neutral): Ow.
You: That's all?
Vorov (surprised): I haven't time for more. Is this how you all live? Things just happen, and then it's the next thing?
You: Mostly.
Vorov (thinking): It's very bracing. I shouldn't care for it every day.
: He drives the last screw, and we climb down and walk backwards until we can see all of it.
fade treehouse_done
: It's a box. It smells wonderful.
Vorov (neutral): There's no room for thunderstorms.
You: It's got a tin roof. It's all room for thunderstorms.
if VorovKeptBoard > 0
: One thing is left in the barrow. It's five feet wide and says PORT + STRBD, and it goes on the back wall with an inch to spare.
Vorov (shy): "Not yet," you said. You'd <em>measured</em>, you devil.
end
sound phone
Vorov (concerned): That's them. They're at the junction; they'll be an hour. They're asking what's new.
Vorov (thinking): I have a draft. It opens with the forging of the nails. What do I send?
* "Send the saga. They grew up on it." -> DRAFT
* "Keep it a surprise. In case they don't like it." -> NOTHING
* "You had one short story. Send the end of it." -> SHORT

== DRAFT
AddDad Vorov
set Warmth += 1
: It goes in fifteen parts. The reply is a picture of a whale, and "ok dad", and a heart.
Vorov (smile): They think it's a story. Well, why wouldn't they? They'll get a shock.
-> TWINS

== NOTHING
AddBad Vorov
Vorov (concerned): In case they... Yes. Prudent.
: He hadn't got as far as them not liking it. He spends the next hour there.
-> TWINS

== SHORT
AddZidod Vorov
set Warmth += 2
: He looks at me for a while. Then he types with one finger, and turns the phone round. It says: "It's ready."
sound received
Vorov (shy): Ivi says, "What is?" And Ozo says, "IVI. THE TREE."
-> TWINS

== TWINS
GameSavePoint
music Tender
: They come up the garden at a run, two tall adults with rucksacks, and stop dead at the nettles.
: Ivi has his eyebrows. Ozo has his way of standing, as if the lawn might pitch. They've come up on the correct sides.
Vorov (shy): It's not what I described. The masts are, well. There's been a change in the regulations.
: Nobody speaks. Then they both go for the ladder at once, and there's a short, vicious, ten-year-old scuffle.
: Four large boots stick out of the door. From inside, a voice says, "Bagsy the east turret."
Vorov (surprised): There isn't a...
: "Mind the otters," says the other.
Vorov (shy): Oh.
Vorov (concerned): They brought it with them. They've had it the whole time.
: His face is running like a gutter. A hand comes out of each window and beckons. He doesn't move.
* Hand him a dust sheet to blow his nose on. -> HANKY
* "Go aboard. I'll hold the ladder." -> ABOARD
* "Job done, Captain! Fetch the level and I'll sign it off." -> LEDGER

== HANKY
AddNad Vorov
set Warmth += 1
sound horn
: It's heard in Overwater. Somebody on the pier starts queuing.
Vorov (smile): Spray. It gets everywhere, at this altitude.
: In the end the twins come down and fetch him.
-> DUSK

== ABOARD
AddZidod Vorov
set Warmth += 2
Vorov (shy): You built half of it. You should have the first...
You: I've seen it. I'd like to see it with you in it.
: He goes up. The box creaks, and takes the weight. It's the first thing I ever counted the boards for and stayed to see.
-> DUSK

== LEDGER
AddBaddy Vorov
Vorov (surprised): Now? Yes. Of course. That's what you came for.
: He goes to look for it. By the time he's back the twins have climbed down to see where he went.
-> DUSK

== DUSK
: Later, when the twins have gone in to eat everything he owns, we sit in the doorway with our legs over the dark.
Vorov (smile): They want to sleep up here. They'll have to do it folded.
Vorov (thinking): Ozo asked what took so long. I said I was frightened it wouldn't be good enough. I had a whole kraken ready, too.
You: What did Ozo say?
Vorov (shy): "Oh, same, about everything." We'd never have found that out, with the kraken.
: He lays the spirit level across my knees. The brass is warm.
Vorov (neutral): Returned. With apologies for the delay, which was due to weather.
sound stamp
# The better the earlier dates went, the less this one has to make up.
if VorovTotalPoints > 74 and Warmth > 2
-> GOOD_END
elif VorovTotalPoints > 49 and Warmth > 4
-> GOOD_END
elif VorovTotalPoints > 24 and Warmth > 6
-> GOOD_END
end
-> BAD_END

== GOOD_END
Vorov (shy): I've been composing something for you. It has a typhoon in it, and you're compared to a lighthouse for about a page.
You: I've got all night.
Vorov (neutral): I know. That's why I don't need it.
Vorov (smile): I like you. I'd like you to stay.
You: That's two short stories.
Vorov (laugh): It's becoming a collection.
: He tastes of sawdust and pineapple. The level slides off my knees, and we both catch it without stopping.
set RomancedDad = "Vorov"
set DadEndingKey = "Vorov_Good"
load ScoreScreen

== BAD_END
Vorov (thinking): I know one about two ships that met in a fog. One was aground, and the other towed her off. Beautiful seamanship.
You: And then they sailed on together?
Vorov (concerned): I tried it that way. It wouldn't tell. One of them liked the long way round, and the other kept looking at his watch.
Vorov (shy): So they dipped their flags. It's quite a good ending. It's only sad if you know them.
You: Does the tug get a mention?
Vorov (smile): In every port. He'll be taller.
: We shake hands. He holds the ladder for me all the way down.
set RomancedDad = "Vorov"
set DadEndingKey = "Vorov_Bad"
load ScoreScreen
