# A climb to the mast, what he once said on air, and the one joint that is left.

== START
AddDadMinMax Raduvi min=40 max=50
view street
music Town
: It's Raduvi's night off. He has suggested a walk, in writing, and added that he has never tried one with a person.
show Raduvi at Right
Raduvi (shy): I've brought cards. In case I, um. They've got things on.
: He has a stack of index cards in a rubber band. The top one says: NICE WEATHER (IF IT IS).
Raduvi (concernedsmirk): Duzo did them. I've to get through at least six. She's going to count.
Raduvi (neutral): "Do you have any hobbies, question mark." Sorry. You don't read that bit.
You: I like looking at a wall and knowing how many bricks.
Raduvi (smile): Oh, that's good. That's much better than the example. "That is interesting. I myself enjoy," and then she's left it blank.
Raduvi (thinking): I'm fine if it's going <em>out</em>, you see. To everybody. It's when it's only going to one person. It all has to fit in them.
Raduvi (shy): It helps if they're not, um. In front of me. I was married for years, mostly in the car.
: The lane up Mast Hill is just wide enough for two.
* Walk beside him, and look at the road. -> BESIDE
* Stop, and give him your full attention. -> GAZE
* "Deal me one. We'll take turns." -> CARD

== BESIDE
AddZidod Raduvi
: We go up like two people in a small car. After a hundred yards he puts the cards in his pocket.
Raduvi (smile): That's a chaffinch. That's the bench where I get my breath. I like your shoes. This is going very well.
-> MAST

== GAZE
AddBaddy Raduvi
: I stand squarely in front of him, and look him in the eye.
You: Raduvi. You can say anything to me.
Raduvi (intenseconcerned)
Raduvi (shy): "Have you, um. Have you been on any holidays."
-> MAST

== CARD
AddDad Raduvi
: Mine says: DO NOT TALK ABOUT THE THERMOSTAT. I read it out.
Raduvi (laugh): That one's not for saying. That's more of a, um. That's a private one.
-> MAST

== MAST
GameSavePoint
Raduvi (neutral)
fade mast_hill
music Raduvi
: The mast stands on the bald top of the hill, humming on one note, with a red lamp at the tip. The sun has just gone.
Raduvi (smile): I come up to check the guy wires. They're always fine. But I think it likes to be asked.
: A new cable runs up one leg, very neatly clipped, to a new aerial. It's pointing across the lake.
You: That looks finished.
Raduvi (neutral): That bit is.
: He unpacks a rug, a flask, and two sandwiches with the crusts cut off. We sit facing the same way.
Raduvi (thinking): My father was a bell-ringer and my mother was in the choir, so it was a noisy house. And then Duzo. I never got a gap.
Raduvi (smile): Then when I was twelve I got a tape recorder. And it <em>waited</em>. It just went round and round until I was ready.
Raduvi (neutral): When Davo was small I used to do his bedtime over the baby monitor. From the kitchen. With a theme tune.
Raduvi (shy): He thought all dads were a programme.
Raduvi (inquisitive): Was yours easy? Rovivu? To talk to?
* "Oh, we tell each other everything." -> BOAST
* "Only with an engine between us." -> ENGINES
* "Easier than I deserved." -> LUCK

== BOAST
AddBad Raduvi
Raduvi (resigned): That must be lovely.
: It isn't even true. I found out about the tattoo from a swimming certificate. He picks at his sandwich.
-> STORY

== ENGINES
AddZidod Raduvi
Raduvi (surprised): You as well?
You: I've had all the big conversations with a pair of boots sticking out from under a car.
Raduvi (laugh): Oh, that's such a relief. I thought everyone else was doing it with their <em>faces</em>.
-> STORY

== LUCK
AddDad Raduvi
Raduvi (smile): They do a lot of the work, don't they? You don't notice till they stop.
-> STORY

== STORY
GameSavePoint
music stop
: Across the water, the lights of Overwater come on. One row of them, higher than the rest, is a paler colour.
Raduvi (neutral): That's the ward. Third from the left is the sluice room.
Raduvi (thinking): I'm going to tell you what I did. It might take till about nine.
music Tender
pan mast_hill/close
Raduvi (neutral): He went away to be a doctor. And in the second year it all got on top of him, and he came home.
Raduvi: In the night. With a bin bag.
Raduvi (concerned): He sat on the stairs and told me. He was so ashamed. He said, don't tell anyone, Dad, I'll say it's reading week.
Raduvi (vulnerable): And I stood there. And I had so much to say, and it was all on the slow road. I said, "Um." I said, "I've got work."
Raduvi (resigned): And I went to work. And at about two o'clock it all arrived. With the lamp on.
You: Oh, no.
Raduvi (vulnerable): It was the best thing I've ever done. Twelve minutes. How proud I was. How it's no shame to come home. I used his name.
Raduvi (concerned): People pulled over. It won a regional award.
Raduvi (neutral): He went for a paper in the morning, and the whole street <em>hugged</em> him.
: The mast hums. He has turned his sandwich into a small, hard cube.
* "But it came from love. He should see that." -> LOVELY
* "It was his, and you gave it to everybody." -> HIS
* "What did you do with the award?" -> AWARD

== LOVELY
AddBaddy Raduvi
Raduvi (hidingannoyance): That's what the judges said.
Raduvi (concerned): Please don't take my side. Everybody took my side. That's why he had to move.
-> JOINT

== HIS
AddZidod Raduvi
Raduvi (vulnerable): Yes.
Raduvi (neutral): Yes. Thank you. Four years, people have been telling me it was beautiful.
Raduvi (shy): It's like having somebody finally agree that it's cold in here.
-> JOINT

== AWARD
AddDad Raduvi
Raduvi (resigned): It's in the lake. Vorov took me out specially. He didn't even make a story of it.
Raduvi (concernedsmirk): It floated. We had to go back with a brick.
-> JOINT

== JOINT
GameSavePoint
Raduvi (neutral): He said, "You only ever talk to me when everyone's listening." And he got out the map, and found where the signal stops.
Raduvi (thinking): So of course I started building a bigger transmitter.
You: Of course.
Raduvi (concernedsmirk): I did see it. About two hundred joints in. But I'd bought the valves.
: He reaches up his sleeve and takes out a matchbox. In it, on cotton wool, is an inch of red wire.
Raduvi (shy): That's what's left. It isn't technical. One end's done. It would take about four seconds.
Raduvi (vulnerable): While it doesn't reach, he isn't not answering. He just can't hear. It's nobody's fault. It's the curvature of the, um.
Raduvi (concerned): But if it reaches, and I say wrap up warm, and there's nothing. Then that's what he thinks.
sound horn
: Far below, the late ferry is putting out from Overwater.
: It comes as far as the middle of the lake, and slows, and sits there.
Raduvi (inquisitive): It's always doing that, Vorov says. Whenever I'm on. Even now, and it's only the repeat. I think it's a fuel thing.
: It has stopped just this side of the ninth buoy. There's one passenger on deck: a speck, in something pale blue.
* "That's him! He comes out to listen! It must be!" -> CERTAIN
* "Probably a fuel thing." -> FUEL
* "I could ask Vorov. Or I could not." -> ASK

== CERTAIN
AddBaddy Raduvi
Raduvi (intenseconcerned): Don't. Don't, please. It could be anybody. It could be a lifebelt.
Raduvi (vulnerable): If I have that, and then it's a lifebelt, I don't think I could do the show.
-> STARS

== FUEL
AddNad Raduvi
Raduvi (neutral): Probably.
: We watch it not use any fuel for a while. Then it turns round and goes back.
-> STARS

== ASK
AddZidod Raduvi
Raduvi (thinking)
: It takes nearly two minutes. I watch the ferry, and he watches the matchbox.
Raduvi (shy): Not. If it's somebody's, then it's theirs. I'd like to have learned that much.
Raduvi (smile): But I'm glad there's a thing you could ask.
-> STARS

== STARS
GameSavePoint
: It's properly dark now. The red lamp comes and goes on his face.
Raduvi (thinking): I don't know what I'd even say. I've got hours and hours of it, but it's all for broadcast. It's all got <em>cadences</em>.
Raduvi (concerned): What he wanted was for me to sit down on the stairs. And I'd only have gone "um".
* "I think 'um' would have done, if you'd stayed." -> UM
* "We'll write it out. I'll help you polish it." -> SCRIPT
* "He's probably still got stairs." -> STAIRS

== UM
AddZidod Raduvi
Raduvi (surprised): Just um?
You: I've had two evenings of it. It's some of your best work.
Raduvi (vulnerable): It never crossed my mind that it was the going to work. I've always blamed the um.
-> DOWN

== SCRIPT
AddBad Raduvi
Raduvi (resigned): More cards. Yes. I expect that's sensible.
: He takes the pack out and looks at it. He's good at polish. It's what he's in for.
-> DOWN

== STAIRS
AddDad Raduvi
Raduvi (concernedsmirk): It's a bungalow.
Raduvi (smile): But I take the point. There might be a step.
-> DOWN

== DOWN
: We fold the rug between us, walking in to meet and out again. On the last fold, he forgets to let go of his corners.
Raduvi (shy): I only did three cards. She'll be cross.
You: What's on the last one?
Raduvi (neutral): "If it has gone well, say so."
fade street_night
: We're at the bottom of the hill, and past the chapel, and nearly at my door.
Raduvi (smile): So.
load ScoreScreen
