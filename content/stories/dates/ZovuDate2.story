# A lost hour at the arcade, a drive to the overlook, and the form he signed.

== START
AddDadMinMax Zovu min=25 max=40
view arcade
music Comic
: Zovu is four minutes late. I've already rung the hospital when Viz phones to say that I had better come and collect him.
show Viz at Left
Viz (eyesnarrow): Back corner. The dungeon cabinet. He comes in once a year, same date, with a bag of tokens.
Viz (neutral): Never makes a sound. Just goes down and down, hitting skeletons. It's upsetting the other customers.
move Viz to OSLeft
show Zovu at Right
: He's on the ninetieth floor. His face is perfectly serene. The joystick has been bent to an angle of about twenty degrees.
Zovu (neutral): Good evening, {$PlayerFirstName}. I'm late. That's what happened. Excuse me, there's a bat.
sound thud
Zovu (closedmouthsmile): You should try it some time. It's a one-way system with consequences.
You: What's the date, Zovu?
Zovu (neutral): The ninth of July. It's nothing. It's the anniversary of a piece of paperwork.
Zovu (thinking): I think I'd like to be driven somewhere. I've never asked that before. People assume I want to give directions.
Zovu (concerned): I give them all day. Left at the end, third exit. I'd just like to look out of a side window, for once.
* "Of course. Where would you like to go?" -> WHERE
* Take the keys, and don't say where. -> DRIVE
* "Let's cheer you up first. There's a dance machine." -> CHEER

== WHERE
AddDad Zovu
Zovu (neutral): Left at the end, and then the third exit.
Zovu (embarrassed): There, I've done it. Never mind. It was a nice idea while it lasted.
-> OVERLOOK

== DRIVE
AddZidod Zovu
: I open the passenger door for him. He gets in, and his right foot goes looking for the second brake.
Zovu (uncomfortable): I don't know where we're going.
You: No.
Zovu (blushysmile): Oh. There's a wool shop there. How long has there been a wool shop?
-> OVERLOOK

== CHEER
AddBad Zovu
Zovu (neutral): If you think so.
: He does a whole song, without error or expression. It's the bleakest thing I ever saw. Then he hands me the car keys.
-> OVERLOOK

== OVERLOOK
GameSavePoint
sound engine
Zovu (neutral)
fade overlook
music Zovu
: The road climbs through the pines and gives out at a gravel lay-by. The whole lake is below us, with the town on its lip.
Zovu (smile): I bring learners here for hill starts. I'd never turned round. It's very well laid out.
: There's a coin telescope. He puts twenty pence in and trains it on the high street.
Zovu (neutral): That's one of mine, at the lights. That's one of mine, parking. That one isn't; she went to a man in the city.
Zovu (closedmouthsmile): Two thousand people, all checking their mirrors. I sometimes think that if I died, it'd be a very safe funeral.
sound click
: The shutter drops. He goes on looking into it for a little while.
: We sit on the bench, which is still warm from the day. He has brought the flask. He pours two cups and doesn't drink his.
Zovu (neutral): I do some work for the county. Assessments. When a doctor isn't sure about somebody, they send them out with me.
Zovu (thinking): Five years ago my father finished the van. He was seventy-nine. He'd bought the eggs.
Zovu (neutral): The same week, he had a letter about his eyes. And the other assessor was on holiday.
You: You could have waited for the other assessor.
Zovu (concerned): He wouldn't wait. He said, "My own son's not going to fail me." He wore a tie.
Zovu (neutral): He drove beautifully. He always did. Smoother than me. And on Station Road there was a girl on a crossing, in a red coat.
Zovu (uncomfortable): I used the second brake. She never knew. Neither did he. He asked me why we'd stopped.
music stop
: The tea is trembling in the cup. He puts it down on the gravel.
Zovu (neutral): So I filled in the form. And he read it, and put the van keys on my knee, and walked home. He didn't even shout.
* "One trip, on quiet roads. He might have been fine." -> MAYBE
* "You did the right thing." -> RIGHT
* "He didn't see her. You did. That's what happened." -> HAPPENED

== MAYBE
AddBaddy Zovu
Zovu (concerned): I've driven that trip most nights. He gets as far as the second day.
Zovu (uncomfortable): It's always a red coat. Please don't make that case. I've heard it put better, at four in the morning.
-> SHOUT

== RIGHT
AddDad Zovu
Zovu (neutral): Yes. Everyone agrees. It was completely correct.
Zovu (concerned): It's surprising how little there is to hold on to, on a correct thing.
-> SHOUT

== HAPPENED
AddZidod Zovu
Zovu (surprised)
Zovu (thinking): That's what happened.
Zovu (shy): I've been saying sorry for five years. Not aloud. But it's where my eyes have been. I'd fail a learner for it.
-> SHOUT

== SHOUT
GameSavePoint
music Night
Zovu (neutral): He's at the sheltered flats. I go on Wednesdays. We do the crossword. He says, "How's the van?" and I say, "Ready."
Zovu (concerned): I can't drive it. It would be stealing his holiday. And I can't sell it. So I keep the wheels on.
You: And he's never mentioned that day?
Zovu (neutral): Once he said that Station Road had gone downhill. I've been over that a good deal.
Zovu (thinking): And once a year I feel something coming up, about here, and I take it to the skeletons.
You: What sort of something?
Zovu (uncomfortable): I think it may be a noise.
Zovu (neutral): I can't, though. I know what it's like to be next to. I won't have anybody sit through that on my account.
: There's nobody for three miles but me, and a sign about the view.
* "I'll be in the car with the radio on." -> EARS
* "Let it out! Come on! I can take it!" -> GOAD
* "I'll shout too. Then it's just a duet." -> TOGETHER

== EARS
AddZidod Zovu
Zovu (inquisitive): You wouldn't hear?
You: Windows up. Take as long as you like. Signal when you're done.
: I find some organ music. Through the windscreen I watch him walk to the edge, and check both ways.
-> NOISE

== GOAD
AddBad Zovu
Zovu (concerned): You're raising your voice in a lay-by, {$PlayerFirstName}. I've been in this lay-by before.
: I stop. He takes himself off to the edge, well away from me, and stands there until his hands are steady.
-> NOISE

== TOGETHER
AddDad Zovu
Zovu (eyebrowsmile): Dual controls. All right.
: I go first, with something about the price of timber. He nods, as if I'd parked. Then he fills his lungs.
-> NOISE

== NOISE
Zovu (angry): YOU STUPID, STUBBORN OLD MAN! WHY DID YOU MAKE IT BE <em>ME</em>?
sound crash
: Every rook in the valley goes up. It would have come through a bank vault.
Zovu (angry): SIXTEEN YEARS! YOU COULD HAVE GONE WITH THE PAINT NOT DONE! NOBODY CARES ABOUT THE <em>CURTAINS</em>!
Zovu (angry): AND I WAS HOLDING THE TORCH <em>CORRECTLY</em>!
: The far shore hands it back, a word at a time. Then it's very quiet, and smells of pine.
music Tender
Zovu (mouthopen)
Zovu (embarrassed): I sounded exactly like him.
: He's come back to the car. The one hair on top of his head is standing straight up. He can't look at me.
* "I didn't hear a thing." -> NOTHING
* "He aimed it at a boy. You aimed it at a lake." -> AIMED
* "You've got his lungs. He'd be proud." -> LIKE

== NOTHING
AddNad Zovu
Zovu (closedmouthsmile): They heard it in Overwater. But thank you.
Zovu (thinking): I'd have quite liked a witness, as it turns out. One doesn't know until afterwards.
-> DOWNHILL

== AIMED
AddZidod Zovu
Zovu (thinking): I did check it was clear.
You: Both ways. I saw.
Zovu (blushysmile): Then it's the same engine, but it's not the same driving. I could live with that. I could teach that.
-> DOWNHILL

== LIKE
AddBad Zovu
Zovu (concerned): I have got them, haven't I? I'd hoped they'd gone to a cousin.
: He smooths the hair down. I watch him go round inside himself, shutting windows.
-> DOWNHILL

== DOWNHILL
GameSavePoint
: He picks up his tea and drinks it, stone cold, all in one go.
Zovu (neutral): Two eggs. I've only just thought. My mother had been gone for years when he built that rack.
You: Who was the other egg?
Zovu (surprised): He had me measured for the top bunk. He said it was to check the clearance.
Zovu (shy): He never said. He just shouted at me in a garage every weekend for sixteen years, and thought I'd know.
: Down in the town, the streetlamps are coming on, in no particular order.
Zovu (thinking): A licence is only for the public road, you know. It has nothing to say about private land.
You: Do you know anyone with some private land? Flat? With cones?
Zovu (eyebrowsmile): I'd have to look properly. And then I'd have to say what I was going to do.
: He lets me drive back. About halfway down, I notice that his foot has come off the floor.
load ScoreScreen
