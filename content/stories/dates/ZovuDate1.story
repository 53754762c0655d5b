# A lesson, an escape at the bird park, and a camper van with no miles on it.

== START
AddDadMinMax Zovu min=30 max=40
view driving_lot
music Zovu
: Zovu could only fit me in as a cancellation, so after thirty years of driving I am having a lesson.
show Zovu at Right
Zovu (smile): Good afternoon. Make yourself comfortable. Seat, mirrors, belt. Then tell me how you're feeling, and then the real answer.
You: Fine. Bit sweaty.
Zovu (closedmouthsmile): Thank you. Move off when you're ready. There's no hurry. There has never been any hurry.
sound engine
: He balances a cup of tea on the dashboard. I do a lap of the cones at the speed of a hearse.
Zovu (neutral): You've checked that mirror five times.
You: I like to be sure.
Zovu (thinking): Most people do. I tell my learners there are only three things. Look properly. Say what you're going to do. Do it.
Zovu (smile): You're very strong on the first one.
Zovu (neutral): And if it goes wrong, we don't say sorry. Sorry takes your eyes off the road. We say what happened, and carry on.
sound thud
: There is a soft crumpling noise from under the back wheel.
* "Sorry! Sorry. Oh no. I'm so sorry." -> SORRY
* "That was a cone." Carry on. -> CONE
* "That cone moved." -> BLAME

== SORRY
AddBad Zovu
Zovu (neutral): That's three. And while you were saying them, we've had another cone.
sound thud
Zovu (closedmouthsmile): There it goes.
-> CALL

== CONE
AddZidod Zovu
Zovu (eyebrowsmile): It was a cone. And now it's behind us, in both senses.
Zovu (smile): That usually takes people twelve lessons. I'm going to have a sip of tea, to mark it.
-> CALL

== BLAME
AddNad Zovu
Zovu (eyebrowraise): They do get about.
Zovu (neutral): I'll put it down as a difference of opinion.
-> CALL

== CALL
GameSavePoint
sound phone
Zovu (neutral): Pull in on the left, please. That's my emergency line. Good afternoon, Mrs Ozder.
Zovu (thinking): I see. On your own. And whose car was it? I see. And when you say "through".
Zovu (neutral): No, I wouldn't chase them. Stay where you are, and put the handbrake on. The other way. Thank you.
Zovu (smile): Mrs Ozder has been practising her reversing at the bird park. At the end of the road, turn right. Briskly, if you like.
fade bird_park
music Comic
: The gate of the penguin enclosure is lying flat, with a hatchback on it.
: A tiny woman of eighty-one is hitting it with a bag.
: She informs us that she has had two hundred lessons, that this is the result, and that she wants her fee back.
Zovu (neutral): That's a reasonable thing to raise, Mrs Ozder.
: Behind her, every penguin in the park has gathered at the gap. They have the look of a coach party that's seen the toilets.
Zovu (thinking): She lost her husband the winter before last. He did all the driving. There's a sister in the hills she wants to get to.
Zovu (neutral): I mention it because you've taken a breath, and I think you're going to say something to her.
* "There's no shame in the bus, Mrs Ozder." -> GIVEUP
* "It's hardly Mr Zuro's fault." -> DEFEND
* "That's a dead straight reverse, Mrs Ozder." -> STRAIGHT

== GIVEUP
AddBaddy Zovu
: Mrs Ozder goes quiet, and smaller. She says no, she supposes there isn't.
Zovu (concerned): There isn't a bus to her sister's.
Zovu (neutral): That was the one thing nobody had said to her yet. I'd been keeping it off her for some time.
-> GATE

== DEFEND
AddDad Zovu
Zovu (closedmouthsmile): That's loyal. But I did tell her to commit to the manoeuvre.
: Mrs Ozder transfers the bag to me. It has a tin of something in it.
-> GATE

== STRAIGHT
AddZidod Zovu
: I run the tape along the tyre marks. Twenty-two metres, without a wobble. Mrs Ozder stops hitting the car and comes to see.
Zovu (surprised): So it is. She's never done that before.
Zovu (smile): We only have to work on when it ends.
-> GATE

== GATE
Zovu (neutral): Now. The keeper's gone for some rope. Until he's back, that gap is a junction, and you have priority.
Zovu (smile): They'll come at you in groups. Be clear, be firm, and send them back the way they came. In your own time.
: The first penguin lowers its head. It isn't going to be in my own time.
-> MINIGAME

== MINIGAME
TransitionSwipeIn Penguins loadAfter=true blockName=START setGameState=false

=== AFTER_MINIGAME
view bird_park
music Zovu
show Zovu at Right
GameSavePoint
: The keeper arrives with the rope. Zovu walks any stragglers in from the car park, using hand signals. They obey him.
Zovu (neutral): Thirty. And one in Mrs Ozder's bag, which she's agreed to declare.
: He has refunded her last lesson, and she has used the money to book the next one. I smell powerfully of herring.
Zovu (smile): You kept your head. I don't often get to watch somebody else be the calm one. It looks tiring.
Zovu (thinking): I've a sink at home, and some strong soap. It's in the garage. So is your wrench. I'm indicating, you'll notice.
Zovu (neutral)
move Zovu to FarRight
fade garage
music Tender
: He pulls a cord. Something large and round-shouldered has been asleep under a sheet, and kicked most of it off.
: It's a camper van, green and cream, and it's the most beautiful object I have ever seen.
Zovu (neutral): My father's. He bought it as a wreck, and did it up over sixteen years.
Zovu (neutral): I held the torch, and was told I was holding it wrong.
Zovu (smile): Gingham curtains. A rack for two eggs. There's a route marked in the atlas, all the way round the coast.
: There's a name on the side, in cream script. It's called Someday.
Zovu (neutral): That's what he used to say when my mother asked.
: I look through the window at the dial. The mileage, since the rebuild, is zero.
Zovu (neutral): Every Sunday I check the wheel nuts. A hundred and thirty newton metres. Twenty nuts. Then it's ready to go.
You: And then?
Zovu (uncomfortable): Well, by the next Sunday they might have shifted.
* "Come on, let's take her round the block!" -> SPIN
* "It's Saturday. But could I hear one click?" -> CLICK
* "I'd like to see the rack for two eggs." -> EGGS

== SPIN
AddBad Zovu
Zovu (uncomfortable): Not today. There's a bit of a crosswind.
: We are indoors. He has started putting the sheet back on.
-> TEA

== CLICK
AddZidod Zovu
Zovu (surprised): A day early.
sound click
: He sets the wrench on a nut and leans. It's a small, exact, satisfied sound. We both breathe out.
Zovu (blushysmile): I don't usually have an audience. It's the only thing I know that tells you when you've done enough.
-> TEA

== EGGS
AddDad Zovu
Zovu (smile): Most people ask about the engine.
: It's lined with felt. Somebody who shouted a great deal has taken enormous care that two eggs shouldn't be frightened.
-> TEA

== TEA
GameSavePoint
move Zovu to Right
: I wash. He makes tea on the van's little stove, and we drink it standing outside the van.
Zovu (neutral): He was a loud man, my father. Is. He taught me to drive, and I can still hear it on certain roundabouts.
Zovu (thinking): I decided that nobody would ever feel like that in a car with me. And nobody has. Two thousand learners.
Zovu (concerned): Only I did it by turning something off, and I'm not sure now where the switch was.
Zovu (embarrassed): My daughter says it was like being raised by a very kind satnav. She cycles.
: He's looking into his cup. He has said what happened, and seems to be waiting to see whether we carry on.
* "I saw your tea ripple once. It's still wired." -> RIPPLE
* "I envy you. It must be restful, not feeling things." -> ENVY
* "Very kind is not a bad thing to be raised by." -> KIND

== RIPPLE
AddZidod Zovu
Zovu (eyebrowraise): When?
You: When I asked if the job was finished.
Zovu (shy): I hoped you'd been looking at the hedge. You really are very strong on observation.
-> DEBRIEF

== ENVY
AddBaddy Zovu
Zovu (closedmouthsmile): People do say that.
Zovu (concerned): I didn't say I felt nothing. I said it doesn't come out. It's the difference between a car park and a traffic jam.
-> DEBRIEF

== KIND
AddDad Zovu
Zovu (smile): No. She did say "very". I've gone back to that a number of times.
-> DEBRIEF

== DEBRIEF
Zovu (neutral)
fade street_night
: He drives me home, and fills in a form on his knee outside the shop.
Zovu (neutral): Two minors. Undue hesitation, and smelling of fish. I'd like to see you again, to work on the first.
You: And the wrench?
Zovu (uncomfortable): It's Sunday tomorrow.
You: Then I'd better not.
Zovu (smile): Thank you. Mind the kerb as you get out. That's not an instruction. I'd just prefer you not to be hurt.
load ScoreScreen
