== START
view flat_night
music Night
: Two in the morning. The new ceiling has all the wrong cracks. I give up and turn on the radio.
sound static
show Raduvi at OSRight
SetCutOut Raduvi active=true Position=[340,150,0] AnimateScale=true ScaleStart=[0.2,0.2,1] AnimateTime=0.5
Raduvi (intensesmile): I'm Raduvi, and this is the Night Shift. If you're up, you're in good company. If you're not, well done.
: It's a voice like a warm bath with the lights off.
Raduvi (winksmile): There's a lamp on over the tool library tonight. First in years. Whoever you are: the third stair creaks. You'll love it.
Raduvi (vulnerable): And as always, to anyone across the water. Wrap up warm.
SetCutOut Raduvi active=false
move Raduvi to OSRight
: I sleep like a dropped anchor.
fade street
music Town
: In the morning, a man in a blue jumper is standing outside the shop, trying to get past it without being seen.
show Raduvi at Right
You: Morning! I'm {$PlayerFirstName}. You wouldn't know who's got my soldering iron?
Raduvi (shy): Oh. Um. That's. Me.
: Four words, none of them above a murmur. But I'd know that bath anywhere.
* "You were right about the third stair." -> STAIR
* "It's you! Do the voice!" -> VOICE

== STAIR
Raduvi (surprised): You were... listening?
Raduvi (smile): Sorry. I forget it goes out. To people.
-> LEAVE

== VOICE
Raduvi (concerned): It doesn't, um. Work outdoors.
-> LEAVE

== LEAVE
Raduvi (resigned): The iron's safe. It's nearly... I have to go and be asleep.
move Raduvi to OSRight
: He crosses the road, apologises to a bollard and is gone. One down, in the sense of none.
TransitionSwipeIn MeetVorov loadAfter=true blockName=START setGameState=false
