# The hidden ending. It follows Raduvi's third date or comes straight from the creator, so it assumes neither.
var RomancedDad = ""
var DadEndingKey = ""
var RovivuEndingKey = ""

== START
set RomancedDad = ""
set DadEndingKey = "Lodge"
set RovivuEndingKey = "Rovivu_Lodge"
view flat_night
music stop
: I wake at three in the morning, for no reason. The flat is perfectly quiet. It is neither warm nor cold.
sound static
: The radio is on. I didn't leave it on.
show Raduvi at OSRight
SetCutOut Raduvi active=true Position=[340,150,0] AnimateScale=true ScaleStart=[0.1,0.1,1] AnimateTime=2
Raduvi (intenseneutral): A message for one listener. The face has been seen. The spectacles are as foretold. Somebody has left the big light on.
SetCutOutAnim Raduvi Scale=true ScaleTo=[1.14,1.14,1] AnimateTime=3
Raduvi (intensesmile2): Go down to the shop. Stand on the third stair, and creak it three times. Bring a sweater.
SetCutOut Raduvi active=false
move Raduvi to OSRight
fade tool_library_night
music Lodge
sound door
: At the third creak, the pegboard swings out from the wall.
: Behind it, steps go down into the rock. They've been draught-proofed.
fade lodge
GameSavePoint
: A vaulted hall. Six figures stand in a ring, in hooded dressing gowns. One of them is jogging on the spot.
: On the far wall, lit by a single low-energy bulb, there is a dial.
show RaduviCult at Right
RaduviCult (dark): Who comes in from the cold? And was he born in a barn?
: I go back and shut the door.
RaduviCult (halfsmirk): He shuts it. Let it be recorded that he had to be told only once.
You: Raduvi?
RaduviCult (disapproving): Above, I am Raduvi. Here I am Grand Warden of the Lodge of the Untouched Thermostat, and I never say "um".
RaduviCult (morbid): In the winter of 1974 our Founder set that dial to sixty-eight. He stepped back. He said, "That's plenty."
RaduviCult (dark): No hand has touched it since. It governs the Lodge. It governs the town.
RaduviCult: We have reason to think that it governs the Gulf Stream.
show Vorov at Left
Vorov (concerned): I saw a man brush against it once, with a ladder. They had no plums that year in the whole of Portugal.
move Vorov to OSLeft
RaduviCult (oh): But it was written on the back of the boiler manual that one would come, with that hair, and that nose. And be tried.
RaduviCult (scarysmile): Three questions, {$PlayerFirstName}. The first. A child comes to you, and says that it is cold. What do you say?
* "Put on a sweater." -> SWEATER
* "Hello, Cold." -> HELLO
* "I'll turn the heating up." -> UP

== SWEATER
: "PUT ON A SWEATER," moan the brethren.
RaduviCult (evilgrin): He has the Old Speech.
-> SECOND

== HELLO
EmitDadStat "DadJoke"
RaduviCult (pain): That is the rite of another Lodge. They meet on Tuesdays. We do not care for them.
RaduviCult (bored): It will be allowed.
-> SECOND

== UP
sound thud
: One of the brethren has fainted. From the snoring, it's Voz, and may be unrelated.
RaduviCult (sneer): We shall suppose that you were clearing your throat.
-> SECOND

== SECOND
RaduviCult (dark): The second. You come home at dusk, and there is a light in every window. What is the house like?
* "It's like a lighthouse in here." -> LIGHTHOUSE
* "Welcoming?" -> WELCOMING

== LIGHTHOUSE
show Zazeve at Left
Zazeve (excited): "And are we made of money?" Oh, he gave it the proper bitterness.
move Zazeve to OSLeft
-> THIRD

== WELCOMING
RaduviCult (eyeroll): <em>Welcoming.</em>
show Zovu at Left
Zovu (neutral): That's a minor, Grand Warden. He did sigh first.
move Zovu to OSLeft
-> THIRD

== THIRD
GameSavePoint
RaduviCult (morbid): The third is not asked in words. Approach the Dial.
pan lodge/close
: They part. I walk up the hall. It's an ordinary thermostat, with a little ridged wheel, worn by nobody.
: I look at it closely, because I can't help it. Then I get out my tape, and look again.
: The face says sixty-eight. The pointer is on sixty-seven and a half.
RaduviCult (vulnerable): You have seen something. Nobody has stood so near in fifty years. Speak. Is it not perfect?
* "It's half a degree under." -> TRUTH
* "It's plenty." -> SPARE
* Reach out one finger. -> TOUCH

== TRUTH
music stop
RaduviCult (oh)
RaduviCult (pain): I have always felt it. In the knees. I thought it was a want of faith.
-> DOOM

== SPARE
: "IT'S PLENTY," sob the brethren. But the Grand Warden has seen the tape, and he draws me aside.
RaduviCult (vulnerable): How far out? No. Don't tell me. It's a half, isn't it? I have always felt it in the knees.
music stop
-> DOOM

== TOUCH
music stop
: Seven men inhale. It lowers the pressure in the room.
RaduviCult (pain): Stay your hand! Though it be wrong! I have long suspected, in the knees, that it is wrong!
-> DOOM

== DOOM
pan lodge
RaduviCult (dark): Then this is the hour. If it is not touched, it is not sixty-eight. If it is touched, it is not Untouched.
RaduviCult (morbid): Brothers, we must stand here until we die. Somebody ring round the families.
sound door
show Rovivu at Left
Rovivu (annoyed): Dad, there's a hole in the shop, and it's letting all the heat out. Oh, hello. Is this a thing?
Rovivu (inquisitive): Is that a Type 40? I've only seen those in books. Hang on.
RaduviCult (oh): Child, do not...
sound pop
: Rovivu has taken it off the wall. Behind it there is a small, clean, unbroken patch of plaster.
Rovivu (neutral): It's not connected to anything. It's on with a sticky pad.
: Nobody breathes. Fifty years. The plums. The Gulf Stream.
RaduviCult (vulnerable): Then what has been keeping us warm?
Rovivu (thinking): Seven blokes in a cellar? That's about seven hundred watts. It's just you lot. It's because you keep turning up.
music Tender
: The brethren look at one another. One by one, the hoods come down. Revovi's has a dove in it.
RaduviCult (pain): So it was never the Dial. It was the fellowship of...
RaduviCult (hidingannoyance): No. I don't care for that at all. Put it back.
sound click
music Lodge
: Rovivu presses it back on the wall. It's now very slightly crooked, so that the pointer stands at sixty-eight exactly.
RaduviCult (oh): The prophecy.
RaduviCult (evilgrin): And no hand touched the <em>wheel</em>. Let it be recorded! Bring the dressing gown! Bring the ceremonial draught excluder!
move Rovivu to OSLeft
sound fanfare
SetAchievement JOINED_THE_LODGE
: I kneel. I am tapped on each shoulder with a long knitted sausage dog.
RaduviCult (dark): Rise, Brother {$PlayerLastName}, Measurer of the Half Degree. You will tell no one.
RaduviCult: Subs are two pounds, and it's your turn for biscuits.
RaduviCult (wink): And now the closing words. All together.
: We file up the steps in silence. I am the last.
: At the top I turn, and look back at the hall, and know what I was born to do.
sound click
music stop
: I switch off the big light.
EndGameFlag
TransitionSwipeIn Credits loadAfter=true blockName=none setGameState=false
