# The oven is lit, and the café opens at his own hour.
var RuzTotalPoints = 0
var Warmth = 0
var RomancedDad = ""
var DadEndingKey = ""

== START
AddDadMinMax Voz min=30 max=40
set Warmth = 0
view cafe_night
music Voz
: Monday, three in the morning. We've swept the cobweb off the kindling. Voz is holding the blowtorch like a christening.
show Voz at Right
Voz (concerned): It's so clean, though. Once it's lit it'll be black for ever. It'll never be a new oven again.
You: It's eight years old.
Voz (kindasadsmile): It's been new for a long time, yes.
sound sizzle
: The torch coughs and catches. He leans in.
: There's a crackle, and a small yellow light goes all round the inside of the dome.
Voz (tearysmile): Oh, it draws. Look at it draw. I never knew if it would.
Voz (neutral): Now, that's all it gets today. Handful of sticks. Bit more tomorrow.
Voz: It'll sweat, and it'll crack a little, and that's right.
Voz (smile): Hairline ones, you want. That's it finding room to be hot in. It's only if you rush it that it goes properly.
fade cafe_night
: Six mornings, six fires. On the seventh, I come in to find him standing very still.
Voz (surpreyes): There's a crack.
: It runs up from the door and over the top of the dome, as fine as a pencil line.
Voz (concerned): We open tonight. It's a sign, that is. I should put it off. I could have cards done: "Closed as usual."
* "I'll get the fire cement. We can hide it." -> CEMENT
* "Hairline. It's finding room to be hot in." -> HAIRLINE
* Measure it. "A third of a millimetre." -> GAUGE

== CEMENT
AddBad Voz
Voz (wince): If you fill it, it's got nowhere to go. It'll only do another, and a worse one.
Voz (kindasad): Hark at me. I knew that all along. I was hoping you'd be the one to say it.
-> SHIFT

== HAIRLINE
AddZidod Voz
set Warmth += 2
Voz (suspicious): Who told you that?
You: A baker. He seemed to know what he was doing.
Voz (shy2): He does, before nine. It's a nice crack, really, isn't it? It's got a bit of a wave in it.
-> SHIFT

== GAUGE
AddDad Voz
set Warmth += 1
Voz (inquisitive): Is that a lot?
You: It's about a poppy seed.
Voz (laughsmall): Oh, well. I've never been frightened of a poppy seed.
-> SHIFT

== SHIFT
GameSavePoint
: We spend the day chopping, and peeling eight years of newspaper off the windows.
: At six in the evening he takes off his apron.
Voz (neutral): Right. I'm going up for my sleep, same as ever. Alarm's set for three. Doors at four.
Voz (shy): I've set five alarms. And I've had you a key cut. In case.
: It's on a loop of baker's string. He hangs it round my neck, and pats it flat.
Voz (kindasad): I've not sent cards, this time. I just mentioned it to one nurse. So if nobody comes, it's not that they didn't.
You: What have you made?
Voz (wincesmile): Forty dinners. I only know the one amount.
move Voz to OSRight
fade street_queue
music Night
: Ten to four. I come round the corner with a bunch of sweet peas, and there's a queue.
: Nurses, bin men, the ferry crew. Zazeve, with a bat. Raduvi, who has left a very long record playing.
: At the front is a young woman in a going-out dress, who has Voz's eyebrows.
: The café is dark. Through the clean glass I can see him: dressed, aproned, everything ready. He's sitting on the flour.
: He has been too excited to sleep, and it has caught up with him. It's starting to rain.
show Raduvi at Left
Raduvi (concerned): We thought we'd, um. Leave him. He looks so...
* "Don't say it. Everybody: knock." -> HAMMER
* Let yourself in and wake him quietly. -> KEY
* Open up and start serving. Let him rest. -> WITHOUT

== HAMMER
AddZidod Voz
set Warmth += 2
sound knock
: I start. Rizi joins in, with a shoe.
: Then it's nineteen people hammering on the glass and bawling his name, and a ship's bell.
sound bell
move Raduvi to OSLeft
show Voz at Right
Voz (surpreyes): WHAT? WHO'S DEAD?
Voz (tearysmile): Oh, you <em>knocked</em>. You horrible lot. You'll have the putty out. Come in, come in, you're getting wet.
-> SERVICE

== KEY
AddDad Voz
set Warmth += 1
sound door
move Raduvi to OSLeft
show Voz at Right
Voz (surprised): I wasn't. Was I? Did they see?
You: They saw. They're still here. It's four o'clock exactly.
Voz (kindasadsmile): Then I've not missed it. Thank you, love. Get the door.
-> SERVICE

== WITHOUT
AddBaddy Voz
sound door
: We all creep in. I've taken six orders, in whispers, when somebody drops a spoon.
move Raduvi to OSLeft
show Voz at Right
Voz (sad): You've started. You've had the first bit.
Voz (kindasad): No, it's good of you. It's very kind. I'll just wash my face.
-> SERVICE

== SERVICE
GameSavePoint
Voz (neutral)
fade cafe_done
music Town
sound sizzle
: By half past four, every chair is down. The oven is roaring like a contented lion, and things in pots are coming out of it.
Voz (excited): Two lamb, one bean, and a flatbread for the bat! Who's not had olives? Rizi, table three's gone quiet, give them cheese!
show Vorov at Left
Vorov (bigsmile): ...and I say to you, madam, that this casserole has been <em>round the Horn</em>.
move Vorov to OSLeft
: The windows steam up. A nurse has taken her shoes off. A bin man is telling Raduvi about his divorce, and Raduvi is glowing.
: Everybody's on their elbows. And Voz hasn't seen any of it, because he's had his head in the oven since the doors opened.
Voz (bigsmile): Can't stop! Isn't it going well? I think it's going well. It sounds as if it is. What are they doing?
: He's making the thing everyone sits round. There's one chair empty, next to his daughter.
* Describe it all to him while he works. -> DESCRIBE
* "They're hungry. Four more flatbreads!" -> FASTER
* Take the peel. "Table five wants you." -> PEEL

== DESCRIBE
AddNad Voz
set Warmth += 1
You: The vicar's got the ukulele out. Rizi's laughing with her mouth full.
Voz (kindasadsmile): Is she? She always did. You do tell it nicely. It's nearly like a note.
: It's Rizi, in the end, who comes and tows him away by the apron.
-> RIZI

== FASTER
AddBad Voz
Voz (laugh): Coming up!
: He does four, and then twelve. By the time he turns round, half of them have gone home to bed. Rizi has saved him the chair.
-> RIZI

== PEEL
AddZidod Voz
set Warmth += 2
Voz (concerned): You'll burn them. You've got to turn them at just the...
You: I'll burn them. Go and sit down.
: I burn them. Through the smoke I watch him lower himself into the chair, and put one elbow on the table, and then the other.
-> RIZI

== RIZI
GameSavePoint
music Tender
: I can't hear what they say. At one point she stands up and turns round, so that he can see the back of the dress.
: At another, she gets out an old shoebox, and it's full of little notes with butter on them.
: He has one too. It's a flour bin.
: Towards six, Raduvi slips back to the studio and puts on a waltz. The two brides get up, in their work clothes.
Voz (surprised): They're going round. {$PlayerFirstName}, look. They <em>do</em> go round.
: Then the first train hoots, and people are winding scarves on, and saying "Same time tomorrow" as if it had always been there.
: The door shuts. There's a mountain of pots, and a black oven. He stands in the middle of it all with his hands hanging.
Voz (shy): I've a daft question. You've been to a lot of evenings. Was that one? A real one?
Voz (kindasad): Or was it just everybody being nice?
* "They'd do anything for you, Voz." -> NICE
* "Table two complained about the beans." -> COMPLAINT
* "Count the till. Nice doesn't have seconds." -> TILL

== NICE
AddBaddy Voz
Voz (kindasad): They would, wouldn't they?
Voz (wincesmile): Well. We'll see who's still being kind in February.
-> TORCH

== COMPLAINT
AddZidod Voz
set Warmth += 2
Voz (surprised): They never.
You: Too much cumin. And the bin men think you're dear.
Voz (excited): <em>Complaints!</em> Nobody's complained to me in eight years! Oh, it's a real café! Too much cumin, the cheek of it!
-> TORCH

== TILL
AddDad Voz
set Warmth += 1
: He peels the film off the buttons, and counts it. Then he counts the pots.
Voz (bigsmile): That little nurse had <em>three</em> lambs. You can't do that out of pity.
-> TORCH

== TORCH
: We wash up. He washes, I dry, and neither of us is quick about it.
Voz (smile): It'll stay in now, that oven. You just rake the embers over, and it's there in the morning. I shan't need lighting again.
: He wipes the blowtorch with his apron, and stands it on the table between us.
sound stamp
# The better the earlier dates went, the less this one has to make up.
if RuzTotalPoints > 74 and Warmth > 2
-> GOOD_END
elif RuzTotalPoints > 49 and Warmth > 4
-> GOOD_END
elif RuzTotalPoints > 24 and Warmth > 6
-> GOOD_END
end
-> BAD_END

== GOOD_END
Voz (shy2): I'm no catch, you know. I'd be gone by seven every night. You'd have to watch the ends of things by yourself.
You: I'll tell you how they come out. At three.
Voz (tearysmile): You'd get up?
You: I've got the jumper.
Voz (smileside): Come here, then. I've been leaving this alone for weeks, and it's about doubled in size.
: I come away with a floury handprint on each shoulder. He was awake for the whole thing.
set RomancedDad = "Voz"
set DadEndingKey = "Voz_Good"
load ScoreScreen

== BAD_END
Voz (neutral): You'll always have a table, love. The one by the window. I'll put a little card on it.
Voz (kindasadsmile): I did have a bit of something on the go for you. I'd had it under a cloth. But I looked this morning, and it's not risen.
You: Was it something I did?
Voz (kindasad): Bit of poking. Bit of a draught. Sometimes it's just the flour. You don't take it personally, you make croutons.
: I give him back the key. He gives me a cardamom bun. It's exactly right, as usual, and I wish it weren't.
set RomancedDad = "Voz"
set DadEndingKey = "Voz_Bad"
load ScoreScreen
