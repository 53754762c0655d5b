# The last fifty-one minutes, and the first winding after them.
var ZazeveTotalPoints = 0
var Warmth = 0
var RomancedDad = ""
var DadEndingKey = ""

== START
AddDadMinMax Zazeve min=30 max=40
set Warmth = 0
view clock_square
music Night
: Sunday, three in the morning. The square is empty. The Alderman watches me arrive, and seems to draw in his feet.
show Zazeve at Right
Zazeve (neutral): I have given notice four times since supper. Fortunately I was not there to receive it.
: He's in his best frock coat. Over the top of it, buttoned wrongly, he is wearing a small brown cardigan.
Zazeve (thinking): There is a preliminary. The hands have stood so long that the ivy has got them. Somebody must go up the outside.
You: That's what you borrowed the ladder for.
Zazeve (shy): It was one tendril, then. I could have done it with nail scissors.
: We raise the ladder, with a wide berth for statuary. It reaches the dial with one rung to spare.
Zazeve (scared): I ought to mention that I am not good with heights. From within, it is architecture. From without, it is <em>air</em>.
Zazeve (resigned): But it is the keeper's job. She did it at eighty, in a skirt. I should never forgive myself if I let anyone else.
* "You've enough to face tonight. I'll go up." -> INSTEAD
* "Up you go. I've got the bottom." -> FOOT
* "It's rated for three of you. I checked." -> FIGURES

== INSTEAD
AddBaddy Zazeve
Zazeve (shy): That is kind. Yes. Very well.
: I cut the ivy. When I come down he is standing with his arms hanging, like a guest at someone else's party.
Zazeve (resigned): It was only the first thing I had to do, and I have already not done it.
-> START_IT

== FOOT
AddZidod Zazeve
set Warmth += 2
: I put my whole weight on the foot of the ladder. He climbs it with his eyes shut, reciting the names of the teeth.
: Ivy comes down in long ropes. Then, from a great height, a small voice.
Zazeve (excited): I can see the surgery from here! It looks so <em>harmless</em>!
-> START_IT

== FIGURES
AddDad Zazeve
set Warmth += 1
Zazeve (halfsmirk): Three of me. What a dismal evening they would have.
: But he goes, a rung at a time, and comes down shaking and triumphant, with leaves in his hat.
-> START_IT

== START_IT
GameSavePoint
Zazeve (neutral)
fade clock_room
music stop
: Upstairs he has set out two stools, a flask and a pocket watch. The bats have all come in and hung up along the beam.
Zazeve (thinking): I considered candles, and a cellist. Then I heard her say, "Who's paying for all this?" So it is cocoa.
: He goes round once with the oil can, touching each bearing in turn. None of them needs it.
Zazeve (neutral): When the watch agrees with the clock, I let go. That way it need never know it was away.
: Eight minutes past. Nine. He draws the pendulum to one side, and stands holding it.
Zazeve (shy): I had prepared some remarks. They were in Latin.
Zazeve (neutral): Off you go, Madam.
sound tick
wait 1
sound tick
: It's much louder than I expected, and much more cheerful. It sounds like somebody coming briskly down a corridor.
music Tender
Zazeve (surprised): Oh, I had forgotten. It has a little limp. She could never get it out.
: He sits down on the stool. Every wheel in the room has begun to creep. We have fifty minutes.
Zazeve (scared): What does one <em>do</em>? I have saved it for seven years and I never thought what it was for. I am wasting it. That was a minute!
Zazeve (shy): She could not abide being sat and gazed at. She always had me telling her the gossip while she worked.
* "Let's keep a solemn silence." -> SILENCE
* "Tell me about her." -> STORY
* "She's seven years behind. Catch her up." -> GOSSIP

== SILENCE
AddBad Zazeve
: We keep one. He stares at the cable, counting, with his nails in his palms. It's twenty minutes before he can't bear it.
Zazeve (resigned): She would have thrown something by now. The baker has a beard, Madam. I am sorry. I should have started sooner.
-> STRIKING

== STORY
AddDad Zazeve
set Warmth += 1
Zazeve (smile): She kept gin in the oil can marked GIN, reasoning that nobody would believe it.
: He tells me a dozen more. About halfway through he stops saying "she", and starts saying "you".
-> STRIKING

== GOSSIP
AddZidod Zazeve
set Warmth += 2
Zazeve (thinking): Where to begin? Duzo is mayor. Yes, <em>that</em> Duzo. The chip shop has changed hands and it is not the same.
Zazeve (laugh): Dezi passed his examinations. Mrs Ozder is learning to drive. No, I am perfectly serious!
Zazeve (shy): And this is {$PlayerFirstName}. He broke the Alderman. I thought you would like him.
-> STRIKING

== STRIKING
GameSavePoint
: The minutes go by, at the ordinary rate. At five to five something whirs, and a lever lifts.
Zazeve (neutral): That is the warning. It is called that. It is only the clock taking a breath.
Zazeve (shy): I was not there, you know. On the Monday. I had a scale and polish at ten, and I thought, I shall go after.
Zazeve (resigned): It was a very good scale and polish. I have hated that man's gums ever since.
You: You're here now.
Zazeve (neutral): Yes. I seem to have moved the appointment.
sound bell
: The first stroke comes up through the stool. The bats go off like a dropped tray.
sound bell
: Two. Three. All over town, windows are lighting. Out on the lake, the ferry answers.
sound bell
: Four. Five. The hum goes on for a long time. The clock ticks on through its one minute over.
music stop
sound thud
: Far below, quite softly, something touches the floor. The pendulum swings a little less, and a little less.
Zazeve (shy): There. That is all of it.
* Stay where you are until he moves. -> WAIT
* Pour him some cocoa. -> COCOA
* "You did it. You'll feel better now." -> CLOSURE

== WAIT
AddZidod Zazeve
set Warmth += 2
: I don't look at the watch. The flask goes cold. One by one, the bats come back.
Zazeve (neutral): Thank you. Everyone has always been so quick to tell me what comes next.
Zazeve (smile): She finished her sentence. It was "five". She was never one for ornament.
-> WIND

== COCOA
AddNad Zazeve
set Warmth += 1
Zazeve (shy): How sensible. One cannot howl and hold a cup.
: He holds the cup. I think he might have liked to howl.
-> WIND

== CLOSURE
AddBad Zazeve
Zazeve (resigned): No. I feel as if my friend had died.
Zazeve (neutral): I daresay better is on its way. It need not be met at the station.
-> WIND

== WIND
GameSavePoint
: The winding handle hangs on the wall. Its wooden grip is worn to the shape of a smaller hand than his.
Zazeve (thinking): If it stands much longer it will be wrong, and I shall have to go up that ladder again.
: He takes off the cardigan and hangs it on its hook. He takes off the frock coat too. He fits the handle, and heaves.
music Zazeve
Zazeve (surprised): Great God, it is heavy! She did this at <em>eighty</em>? She told me it was a knack!
: Thirty turns. Sixty. His hat has come off, and he's making a noise like a gate. At ninety he stops, hanging on the handle.
Zazeve (shy): Fifty more. It is a great deal for one person. I had always thought that was the point of it.
: He doesn't look at me. He hasn't asked.
* Take hold of the handle and help. -> GRAB
* "Ninety-one. Come on. Ninety-two." -> CHEER
* "I'm here, if anyone needs something held." -> OFFER

== GRAB
AddBaddy Zazeve
Zazeve (scared): Sir! I had not...
Zazeve (resigned): No, go on, since you have begun. I was about to ask you. I had been rather looking forward to it.
-> GOING

== CHEER
AddDad Zazeve
set Warmth += 1
Zazeve (halfsmirk): I am being <em>coached</em>. It is games all over again.
: But he does the lot, and lies on the floor afterwards, looking quietly astonished.
-> GOING

== OFFER
AddZidod Zazeve
set Warmth += 2
Zazeve (surprised)
Zazeve (smile): Since you're there. Hold this.
: We do the last fifty together, with my hands outside his. It's no lighter. It's just better.
-> GOING

== GOING
move Zazeve to FarRight
Zazeve (neutral)
fade clock_room_done
sound tick
: He sets the pendulum going and nudges the hands up to the watch. It has the same little limp.
Zazeve (surprised): I thought that was her. It is only how the clock goes.
You: Will you have it seen to?
Zazeve (shy): Certainly not.
Zazeve (smile): I prefer to think that I have inherited it.
move Zazeve to Right
fade clock_square_done
: Half the town is in the square in dressing gowns, looking up. Somebody is complaining about the noise. He's delighted.
Zazeve (neutral): Your ladder, sir. I have no further excuse for it.
sound stamp
# The better the earlier dates went, the less this one has to make up.
if ZazeveTotalPoints > 74 and Warmth > 2
-> GOOD_END
elif ZazeveTotalPoints > 49 and Warmth > 4
-> GOOD_END
elif ZazeveTotalPoints > 24 and Warmth > 6
-> GOOD_END
end
-> BAD_END

== GOOD_END
Zazeve (shy): It wants winding every Sunday, you know. For ever. It is a shocking thing to ask of anybody.
You: Are you asking?
Zazeve (smolder): I am asking. You may touch the clock.
You: And the keeper?
Zazeve (shy2): The keeper has been hoping you would get to that.
: It's the mintiest kiss of my life. Overhead the clock strikes six, and neither of us is counting.
set RomancedDad = "Zazeve"
set DadEndingKey = "Zazeve_Good"
load ScoreScreen

== BAD_END
Zazeve (neutral): I am in your debt, {$PlayerFirstName}, and I shall see that you are never charged for a missed appointment.
: The weathervane creaks. I catch myself working out which ladder, and what grease. He catches me too.
You: You were going to ask me to come on Sundays. I don't think you should. I'd keep wanting to mend things.
Zazeve (resigned): And I am always going to be a little bit stopped. Yes. I had a speech, with a raven in it.
Zazeve (halfsmirk): You have let me off it, and that is a kind of gallantry. Good morning, sir. Do go on flossing.
move Zazeve to OSRight
: I carry the ladder home by myself. It's five to six. It's nice to know, at least.
set RomancedDad = "Zazeve"
set DadEndingKey = "Zazeve_Bad"
load ScoreScreen
