# The Night Shift from the inside, four minutes of panic, and a signal that stops halfway.

== START
AddDadMinMax Raduvi min=30 max=40
view street_night
music Night
: Raduvi's profile picture is of a door. I send him a message anyway, and he turns out to be much better in writing.
InvokeChat You SLIDE_IN
InvokeChat Raduvi "Do come and see the show. Midnight, side entrance."
wait 2
InvokeChat Raduvi "I should warn you that I'm a disappointment in person."
wait 2
InvokeChat Raduvi "If I go quiet it isn't you. The words are there."
wait 2
InvokeChat Raduvi "They just come by the slow road, and people tend to go and meet them."
wait 2.5
InvokeChat You "I'll wait at this end."
InvokeChat Raduvi "The red lamp is not a welcome."
wait 2.5
InvokeChat You SLIDE_OUT
fade radio_studio
music Raduvi
show Raduvi at Right
: The studio is egg boxes, records and one green-shaded lamp. The thermostat has a little velvet rope round it.
Raduvi (shy): Hello. You, um. Found it.
You: I've been before. I asked you for the toilet in front of the whole town.
Raduvi (smile): We had letters. People were glad you, um. Glad it worked out.
: He gives me the guest's chair and the guest's mug, and then stands looking at a point just beside my head.
Raduvi (thinking): I wanted to say. About your coming. That it's really very...
: The clock on the wall does five seconds. Then ten. His mouth is still slightly open.
* "...inconvenient? I can come another night." -> FINISH
* Drink your tea, and wait at this end. -> WAIT
* Nod encouragingly. -> NOD

== FINISH
AddBad Raduvi
Raduvi (concerned): No! No, it was going to be, um.
Raduvi (resigned): It's gone now. It was a nicer one than that.
-> ON_AIR

== WAIT
AddZidod Raduvi
: Fifteen seconds. Twenty. It's decent tea.
Raduvi (smile): ...companionable.
Raduvi (surprised): Oh. It arrived. With all its syllables.
-> ON_AIR

== NOD
AddDad Raduvi
Raduvi (shy): ...nice.
Raduvi (concernedsmirk): It was going to be longer. But you were nodding, so I, um. Sent what I had.
-> ON_AIR

== ON_AIR
GameSavePoint
sound click
: Midnight. He puts on the headphones, the red lamp lights, and a different man leans in to the microphone.
Raduvi (intensesmile): Good morning, Pell's Landing, just. This is the Night Shift. The wind is westerly and has nothing much to say.
Raduvi (intensesmile2): Lost and found. A glove has been put on the railings by the clock tower, and is waving to everyone. Do wave back.
Raduvi (winksmile): To the gentleman on Mill Lane who's up with the baby: you're doing it right. That's just how it looks.
: He never glances at a note. All over town, I can feel people unclenching.
Raduvi (intensesmirk): I have our toolkeeper with me tonight. Tell us, {$PlayerFirstName}. What keeps a man like you awake?
: He slides the second microphone across. With the lamp lit, he can look me straight in the eye. It's quite something.
* "Whether I've left it too late to start things." -> HONEST
* "Other people's gutters." -> GUTTERS
* "A missing soldering iron. Any ideas, Raduvi?" -> IRON

== HONEST
AddZidod Raduvi
Raduvi (vulnerable): Ah. That one. We get a lot of that one, about this time.
Raduvi (intensesmile): I can only tell you that it's ten past twelve. It's the earliest it's been all day.
: Three lights come up on the switchboard. None of them wants to talk. They only wanted to say, same here.
-> BANG

== GUTTERS
AddDad Raduvi
Raduvi (laugh): There's a man who lies in the dark and hears your downpipe, listeners, and cares. Sleep well.
-> BANG

== IRON
AddBaddy Raduvi
Raduvi (hidingannoyance): A lovely question. Here's some Brazilian guitar.
: The lamp goes out.
Raduvi (concerned): Not, um. Not on air. Other people's things shouldn't go on air. I'm quite... I learned that.
-> BANG

== BANG
GameSavePoint
music stop
sound static
: A record has just started when there's a pop from behind the desk, and a smell of burnt toffee. The needles lie down.
Raduvi (surprised): That's the, um. That's the desk. That's all of the desk.
You: Are we off?
Raduvi (intenseconcerned): Not yet. The record goes straight through. It's got four minutes left. And then it's...
Raduvi (concerned): Twenty-two years. I've never had dead air. There's people who leave it on all night just to know that someone's...
Raduvi (vulnerable): Mr Oduz has it on the pillow where his wife was.
: He has the back off the old set already. Inside it's like a bird's nest that has been to university.
Raduvi (shy): My hands go, when it matters. Could you? It's only putting things where they, um. Where they look happiest.
You: I measure things. I don't really do things.
Raduvi (intenseneutral): Three minutes forty.
-> MINIGAME

== MINIGAME
TransitionSwipeIn Radio loadAfter=true blockName=START setGameState=false

=== AFTER_MINIGAME
view radio_studio
music Raduvi
show Raduvi at Right
GameSavePoint
: The record runs into its last groove. Raduvi shuts his eyes and thumps the cabinet, once, low down. The needles rise.
Raduvi (intensesmile): That was Brazilian guitar. If you smelled anything just then, it was the passion. Here's some more.
sound click
Raduvi (laugh): Oh, my. Oh, my legs. You've got soot on your, um. All of it.
: We sit on the floor with our backs against the record shelves. He finds half a packet of biscuits filed under B.
Raduvi (smile): Duzo says I should get a new desk. But you know where you are with this one. It's always about to break.
: From down here I can see under the workbench. There's something the size of a fridge, with a tablecloth over it.
: On top of the tablecloth, in a stand, there's a soldering iron with a library number on the handle.
Raduvi (shy): Ah. You're at the wrong, um. Height.
: He pulls off the cloth. It's a transmitter, built by hand, and as neat as embroidery.
Raduvi (neutral): The one we've got does the town, and the lake as far as the ninth buoy. Then it's just hiss.
Raduvi (thinking): This one would do the other side. Overwater. There's only about sixty houses. It's not really, um. A market.
: On the wall is a map with the station's range drawn on it. Just outside the circle, there's a single drawing pin.
* "Who's the pin? You can tell me." -> PRY
* "It's beautiful work." -> CRAFT
* "'To anyone across the water. Wrap up warm.'" -> WARM

== PRY
AddBaddy Raduvi
Raduvi (hidingannoyance): It's holding the map up.
: It is in the middle of the map. He puts the tablecloth back, and straightens it for some time.
-> PIN

== CRAFT
AddDad Raduvi
Raduvi (smile): Four hundred and twelve joints. I did one a night, during the long tracks.
Raduvi (shy): It's easier to be neat when you're in no hurry to, um. Finish.
-> PIN

== WARM
AddZidod Raduvi
Raduvi (surprised): You noticed that.
You: You say it every night. And it stops at the ninth buoy.
Raduvi (vulnerable): Yes. It's, um. That's how I'm able to say it.
-> PIN

== PIN
GameSavePoint
music Tender
: The second record ends, and he reaches up and starts a third without looking. It's a long one. I think he chose it for that.
Raduvi (neutral): Davo. My son. He's a night nurse at the cottage hospital over there. So he's up. We're both up.
Raduvi (thinking): Every night, the same hours. I can see the ward lights from the roof.
Raduvi (shy): We don't, um. It's four years. There's a card at Christmas. He puts his surname.
You: And how much is left to do on the transmitter?
Raduvi (resigned): Oh, a fair bit. It's hard to say. It's very technical.
: He has another sentence coming. I can see it, a long way off, with its lights on. But the record is running down.
* Get up and put on another record. -> FLIP
* "It's eleven minutes on the ferry. Just go." -> ADVICE
* "You needn't tell me any more tonight." -> LEAVE

== FLIP
AddZidod Raduvi
: I pick one with a whale on the sleeve. Half an hour a side. I sit down again.
Raduvi (vulnerable): ...I miss him so much I can't hear the music.
Raduvi (shy): There. And the lamp wasn't even on.
-> DAWN

== ADVICE
AddBad Raduvi
Raduvi (resigned): Yes. People do tell me about the ferry.
Raduvi (concerned): It's not the eleven minutes. It's the getting off, and there he'd be, and me going "um".
-> DAWN

== LEAVE
AddNad Raduvi
Raduvi (concernedsmirk): No. Thank you. That's considerate.
: The sentence slows, indicates, and turns off somewhere.
-> DAWN

== DAWN
: I stay till the end. At five to five he gives the shipping forecast for the ferry, which is "fine".
Raduvi (intensesmile): That's all from the Night Shift. My thanks to a man with soot on his face, who kept you company without your knowing.
Raduvi (vulnerable): And to anyone across the water. Wrap up warm.
sound click
Raduvi (neutral)
fade street
: Outside, the day has started without us. He blinks at it like something found under a pot.
Raduvi (shy): You didn't take the, um.
You: It was still warm. I'm not insured to carry it warm.
Raduvi (smile): It hasn't been plugged in for years.
You: I'll come back when it's cooled, then.
load ScoreScreen
