# The slot is cut, and the last act is played.
var IFuckedRevovi = 0
var RevoviTotalPoints = 0
var Warmth = 0
var RomancedDad = ""
var DadEndingKey = ""

== START
AddDadMinMax Revovi min=25 max=40
set Warmth = 0
view magic_shed
music Revovi
: The morning of the show.
: The posters are up, the Pavilion has been aired, and the slot in the cabinet is still two inches long.
show Revovi at Right
Revovi (smile): We've sold out. Six hundred. I believe a good many of them think you're really going to do it.
: We have rehearsed for three weeks with a broom in the box. The broom has come through it well.
Revovi (neutral): So there's only the slot. Nineteen coats of lacquer, no spare lid, and it must be dead straight or the blade will bind.
: I have marked the line. I've checked it, and it's right. It starts where his cut leaves off, at the end of the Danube.
Revovi (anxious): You might plane that bit away, I suppose. Or fill it. It's rather a signed confession.
Revovi (thinking): Though it took me the whole of one night. It's the last thing I ever did with them that I'd call work.
* "A bit of filler, and no one will ever know." -> FILL
* "It stays. You started it; I'm only finishing." -> KEEP
* "We could pick it out in gold." -> GILD

== FILL
AddBad Revovi
Revovi (neutral): No. No one will.
: It fills beautifully. He runs his thumb over the place several times, looking for it.
-> CUT

== KEEP
AddZidod Revovi
set Warmth += 2
Revovi (shy): Two inches of me and twenty of you.
You: Perfect things make people suspicious.
Revovi (laugh): So they do! It's the flaw! Good heavens, I've been a prop all along.
-> CUT

== GILD
AddDad Revovi
set Warmth += 1
Revovi (smilequisitive): Make a feature of it. How very modern.
Revovi (smile): A little much, perhaps. But then so am I.
-> CUT

== CUT
: I measure once. I measure twice. I notice myself reaching to measure a third time, and I pick up the saw instead.
sound saw
: It makes a tremendous noise. Red dust, then white. It can't be undone, and it goes on not being undoable for twenty inches.
Revovi (inquisitive): Well? How was it?
You: I'd like to do some more. Have you got any other furniture?
Revovi (laugh): Save it for tonight, you animal.
Revovi (neutral)
fade theatre
music Night
GameSavePoint
: Five to eight. Through the curtain comes the sound of six hundred people unwrapping sweets. I am wearing spangles.
: Revovi is at the peephole, in his best cloak and a pair of very stiff cuffs. He has been there for some time.
Revovi (anxious): Ruvi's in Row F. She's brought a notebook. Vezna's next to her, smelling of alpaca.
Revovi (concerned): The cuffs are weighted. A pound of lead shot in each. It damps it down to almost nothing, for ten minutes or so.
Revovi (neutral): I could get through the whole thing. They'd say, he's still got it. And I'd go home, and that would be what I'd left them.
Revovi (shy): I had thought of going on without. But it's so much easier to think of things in a shed.
: He holds his hands out to me, palms down, as if I might be going to inspect them or arrest them.
* Take the cuffs off him. It's what he wants. -> PULL
* "You'll be wonderful either way." -> EITHER
* Undo the buttons, and leave the rest to him. -> BUTTONS

== PULL
AddBaddy Revovi
Revovi (angry): I was <em>getting</em> there.
: He snatches them back and stands breathing. Then he drops them in the fire bucket.
: But it isn't the same, and we both know it.
-> SHOW

== EITHER
AddNad Revovi
set Warmth += 1
Revovi (smile): How kind. How perfectly useless.
: He dithers until the band starts, and then tears them off with his teeth on the way to the stage.
-> SHOW

== BUTTONS
AddZidod Revovi
set Warmth += 2
: They're tiny pearl ones, three to a wrist. He could never have managed them. I do all six, and step back.
Revovi (shy): That's all I was asking. I didn't know it till you'd stopped.
: He slides them off, one and then the other, and lays them on the prompt desk.
-> SHOW

== SHOW
GameSavePoint
music Revovi
sound applause
Revovi (smile)
fade theatre_show
: The curtain goes up. He walks into the light, right into the middle of it, and holds up both hands. They shake like leaves.
Revovi (smile): Ladies and gentlemen. Nothing in this one. Nothing in this one. As you can see, I couldn't hold it if there were.
Revovi (neutral): They've been doing this for five years. I'm told it's essential. I am not drunk, I'm sorry to say, and I am not scared.
Revovi (flirty): But I do now mix the finest cocktail in the county.
: There's a terrible half second.
: Then somebody in Row F lets out a great honk of a laugh, and the whole house comes down after her.
: He does twenty minutes. He drops the egg, on purpose. He drops it again, not on purpose, and gets a bigger laugh.
Revovi (excited): And now! For thirty-one years I asked somebody to lie in a box and trust me. I never once asked what it was like.
move Revovi to FarRight
: He climbs in. I close the lid and do up the catches. His head sticks out of the end, quite grey.
music stop
Revovi (anxious): {$PlayerFirstName}. Don't move your lips. I can't find the knee-board. I can't remember any of it. I'm just a man in a box.
: Behind me, the drummer has raised his sticks.
* "Say the word and I'll stop the show." -> STOP
* Cover for him with some jokes. -> PATTER
* "Left knee, four inches up. I've measured you." -> NUMBERS

== STOP
AddDad Revovi
set Warmth += 1
Revovi (concerned): You would, too. In those spangles.
Revovi (shy): No. Knowing that I can is nearly enough. Give me a moment. There it is. There's the board.
-> SAW

== PATTER
AddBad Revovi
: I tell the one about the quantity surveyor and the bishop. It takes a while. I'm facing the audience throughout.
Revovi (concerned): I found it by myself, in the end. It was rather lonely. Do come back.
-> SAW

== NUMBERS
AddZidod Revovi
set Warmth += 2
Revovi (anxious): Four inches.
You: Then two to the right. I know where every bit of you is. I'm not going to cut any of it.
sound click
Revovi (shy): Oh. There. How extraordinary. I'm exactly where you said I was.
-> SAW

== SAW
GameSavePoint
sound drumroll
pan theatre_show/close
: I set the saw in the slot. Six hundred people stop breathing. He's right: it's the best sound there is.
: I take out my tape, and measure. That gets a laugh. I measure again, and from all over the house they shout, "TWICE!"
sound saw
: I cut.
: Three-eighths of an inch from the blade, a man who has never kept still in his life keeps still.
sound fanfare
music Revovi
: I swing the two halves apart. His feet wave. His face, upside down, is running with tears into his hair.
Revovi (laugh): Oh, it's <em>marvellous</em>! Vezna, you never said! You can see all the ceiling!
sound applause
move Revovi to Right
pan theatre_show
: I put him together and let him out, and they stand up. He takes the bow.
: Then he turns, and holds out a hand to bring me forward.
: It's shaking so hard that it's a blur. The whole town is looking at it.
* Grip it tight, so that it doesn't show. -> STEADY
* Take it lightly, and let it shake you too. -> SHAKE
* Stay back. It's his bow. -> HIS

== STEADY
AddBad Revovi
: I clamp down, and it goes still. We bow.
Revovi (neutral): Thank you. Though I had just spent twenty minutes telling them.
-> AFTER

== SHAKE
AddZidod Revovi
set Warmth += 2
: It goes up my arm and sets off the spangles. We stand there, glittering like a pair of fish.
Revovi (excited): Look at that! It's an <em>effect</em>! Five years, and all it wanted was something to plug into!
-> AFTER

== HIS
AddDad Revovi
set Warmth += 1
Revovi (stern): Oh, no you don't.
: He comes and fetches me by the braces.
Revovi (smile): The one outside the box does a certain amount, too. I may have understated it.
-> AFTER

== AFTER
move Revovi to OSRight
fade theatre
music Tender
: Afterwards there's a queue at the dressing room. Ruvi goes in last.
: She's in there for half an hour, and comes out blowing her nose.
: She tells me that she's had a file open since the first Christmas, and that they're going for soup on Thursday. With straws.
: When everyone has gone I find him sitting on the edge of the stage, under the one bare bulb that theatres leave on.
show Revovi at Right
Revovi (neutral): Positively last appearance. And it was. I thought I'd want another, but it's like a good dinner.
: He hands me the saw. He doesn't produce it from anywhere. He just picks it up and gives it to me.
sound stamp
# The better the earlier dates went, the less this one has to make up.
if RevoviTotalPoints > 74 and Warmth > 2
-> GOOD_END
elif RevoviTotalPoints > 49 and Warmth > 4
-> GOOD_END
elif RevoviTotalPoints > 24 and Warmth > 6
-> GOOD_END
end
-> BAD_END

== GOOD_END
if IFuckedRevovi > 1
Revovi (shy): I've been thinking about that morning. I was only in the airing cupboard, you know. I listened to you drink the coffee.
Revovi (neutral): I should like another try. I'd like to be there when you wake up. I can't promise to be any good at it.
else
Revovi (shy): I offered you a poor view of the sunrise, once, and you very properly went home.
Revovi (neutral): It's still poor. But I'd be there for it, which I shouldn't have been then.
end
You: What's in the other hand?
Revovi (smile): Nothing. Look. It's the whole act.
: I take both of them, to be sure. The kiss has a slight vibrato. I wouldn't have it any other way.
set RomancedDad = "Revovi"
set DadEndingKey = "Revovi_Good"
load ScoreScreen

== BAD_END
Revovi (smile): You were a splendid assistant. I shall give you a reference that no one will believe.
Revovi (concerned): I did think of asking you to stay on. But I notice that when you come in, I still check where the doves are.
Revovi (neutral): And I've only the strength to be seen by so many people. It may be that six hundred is easier than one.
You: I'd have liked to be the one.
Revovi (shy): I know. It was very nearly your card.
: I look down to button my coat. When I look up he's still there, walking slowly to the exit, like anybody.
move Revovi to OSRight
set RomancedDad = "Revovi"
set DadEndingKey = "Revovi_Bad"
load ScoreScreen
