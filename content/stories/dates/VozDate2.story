# He tries to stay up for one evening, and tells what happened on opening night.

== START
AddDadMinMax Voz min=35 max=50
view arcade
music Comic
: Voz has decided to see nine o'clock. He has been in training all week, going to bed a minute later every day.
show Voz at Right
Voz (excited): Six o'clock and fresh as a daisy! I've had two espressos and a cold flannel. I picked here because it's horrible.
: He's right. It would be hard to nod off in the arcade. It's like being inside a headache with a carpet.
Voz (smile): Viz, love! What have you got that's loud?
show Viz at Left
Viz (smirk): Try the board cabinet. Little fellow on a grid, climbs for ever. Nobody's slept through it yet.
move Viz to OSLeft
: Voz feeds it a token and turns out to be a natural. He shoves his way up the screen with floury thumbs.
Voz (laugh): Get out of it! Go on! It's just like the Saturday queue!
Voz (neutral): Now, here's the arrangement. You're to keep me going till nine. I want to see the lamps come on along the pier.
Voz (concerned): But if I do go, you wake me. I don't care how peaceful I look. Everyone always says I looked so peaceful.
Voz (suspicious): Promise me, now. On the Lodger.
* "I'll do my best." -> TRY
* "I swear. You'll look hideous, and I'll wake you." -> RUTHLESS
* "If you're tired, your body probably needs it." -> REST

== TRY
AddDad Voz
Voz (kindasadsmile): That's what they all say, love, and then they get a blanket.
Voz (smile): But you've an honest face. It's like a cob loaf.
-> SUPPER

== RUTHLESS
AddZidod Voz
Voz (laugh): Hideous! Oh, you do know how to talk to a man.
: We shake on it. It leaves a white handprint, like a seal on a treaty.
-> SUPPER

== REST
AddBad Voz
Voz (kindasad): It's had what it needs for thirty-four years. I thought I might have a turn.
-> SUPPER

== SUPPER
GameSavePoint
Voz (neutral)
fade pub
music Voz
: Half past six. We move on to the Loose Plank, where he looks about him like a man abroad.
Voz (surprised): They've got <em>candles</em>. Is it somebody's birthday? And that's Mrs Rezov from the bank. She's got <em>shoulders</em>.
Voz (bigsmile): I'm going to order a dinner. At dinner time. What do people have? I generally have mine at ten in the morning.
: He orders the pie.
: It comes with a basket of rolls, and he recognises them, and has to be stopped from asking how they've been.
Voz (smile): Rizi would laugh. She used to leave me notes, you know, when she was at school. On the proving drawer, for when I got up.
Voz (eyesclosedsmile): "Dear Dad, I was a sheep. It went well." And I'd leave one back, in her lunch. We were more like pen friends.
Voz (kindasadsmile): Her mum did the evenings and I did the mornings. It's a good way to run a child. It's no way to run a marriage.
Voz (thinking): We didn't fall out. She just mentioned in a note one day that she'd been living in town since the spring.
You: You hadn't noticed?
Voz (wince): I thought she was being very quiet.
Voz (inquisitive): What about you? What did you miss, being up?
* "Breakfasts. I always left before Rovivu woke." -> MORNINGS
* "Nothing, really. I was there for all of it." -> NOTHING
* "I was awake, but I was mostly in meetings." -> MEETINGS

== MORNINGS
AddZidod Voz
Voz (concerned): Oh, no. With the hair all on one side? And they tell you their dream, and it goes on for ever?
You: I've only heard about it.
Voz (shy2): I had every one of those. I never thought of it as having got something. Between us we'd make one whole dad.
-> SEVEN

== NOTHING
AddBad Voz
Voz (kindasad): That's grand. That's how it should be.
: He moves his pie about. I was there for all of it the way a coat stand is, and I don't know why I didn't say so.
-> SEVEN

== MEETINGS
AddDad Voz
Voz (laughsmall): And could you not drop off?
You: I was taking the minutes.
Voz (smileside): You poor lamb. Have a roll. That one's a good lad.
-> SEVEN

== SEVEN
GameSavePoint
Voz (neutral)
fade pier
music Night
: Five to seven. Ten past. Half past, a personal best. We walk up and down the pier, and he tells me the names of flours.
: At ten to nine he says he'll just lean on this bench, to see it from a different angle.
Voz (eyesclosedsmile): Ever so pretty, the way it goes pink. Does it do that every...
: His head comes down on my shoulder. He's as warm as a loaf. The lines go out of his face, one by one.
: He has been up for eighteen hours, and he's got to be up again in six. I have never seen anyone look so peaceful.
* Put your coat over him and let him sleep. -> COAT
* "Voz. You look hideous. Wake up." -> WAKE
* Give him just five minutes first. -> MINUTE

== COAT
AddBaddy Voz
fade pier_night
: The lamps come on, all down the pier. It's lovely. At half past nine a gull wakes him.
Voz (sad): They're on.
Voz (kindasad): You got a blanket. It's all right, love. Everybody does. I did think you mightn't.
-> OPENING

== WAKE
AddZidod Voz
Voz (surpreyes): Wholemeal!
fade pier_night
sound sparkle
: And the lamps come on, one after another, all the way out over the water. He watches with his mouth open.
Voz (tearysmile): They go in <em>order</em>. Nobody told me they went in order. You woke me up. You rotten, lovely man.
-> OPENING

== MINUTE
AddNad Voz
fade pier_night
: I give him five, and then, because it's so nice, another five. I shake him as the last lamp lights.
Voz (kindasadsmile): I saw one. I saw the end one. That's more than I've had.
-> OPENING

== OPENING
GameSavePoint
Voz (neutral)
fade cafe_night
music Tender
: He doesn't want to go to bed yet. He lets us into the café, and takes an envelope from behind the till.
Voz (neutral): I did open, you know. Or I was going to. Eight years ago, the first of October. I sent out cards.
Voz (smile): I'd been up since three, getting it perfect. Forty covers. Rizi came home from college specially, to carry plates.
Voz (kindasad): Half past six, it was all done. I had the blowtorch in my hand. And I thought, I'll just sit on that flour a second.
: He points to the spot. It's just inside the door.
Voz (sad): I'd locked it, see. To make an entrance. And it came on to rain.
Voz (sad): Forty people, in their good clothes. They could see me through the glass. They stood there for an hour and ten minutes.
You: Didn't they knock?
Voz (wince): No. That's what I can't get past. They didn't like to. They said I looked so peaceful.
: He opens the envelope. It's a card, signed by everyone, that was pushed under the door. It says SLEEP WELL, VOZ.
Voz (kindasad): And not one of them's ever mentioned it since. Eight years. They come in for their bread, and they're so <em>kind</em>.
* "That shows how much they love you." -> KIND
* "I'm sorry. It is a tiny bit funny." -> LAUGH
* "They should have knocked." -> KNOCK

== KIND
AddBad Voz
Voz (sad): I know it does. That's what's so awful. You can't even be cross.
Voz (kindasad): It's like being smothered with a very good pillow.
-> HOURS

== LAUGH
AddDad Voz
Voz (suspicious2): It is not.
Voz (laughsmall): The vicar had brought a <em>ukulele</em>. He stood there in the wet with it. Oh, don't. Oh, I've never laughed at it.
-> HOURS

== KNOCK
AddZidod Voz
Voz (surprised): They should.
Voz (concerned): They should have bloody <em>knocked</em>! I'd made forty dinners! I'd have got up! I'm not made of meringue!
Voz (tearysmile): Oh, that's been in there a long time. That's gone right through to the crust.
-> HOURS

== HOURS
GameSavePoint
move Voz to Left
: He puts the card back behind the till, and stands looking at the blackboard. SEVEN TILL LATE.
Voz (neutral): I papered the windows the next day. I can't do it, that's the truth. Look at me. One evening and I'm seeing two of you.
Voz (kindasad): I wanted a room full of people, at the end of their day, with the fire going. And I'm never going to be there for it.
Voz (thinking): There's nobody about when I'm any good. Only Raduvi, during the long records.
Voz: And the ferry crew. And the nurses, and the sorting office.
Voz (neutral): And him with the bats. And whoever's got a baby.
* "Get a manager for the evenings. Then it could open." -> STAFF
* "That's nineteen people. You've got eight tables." -> COUNT
* "And me, lately." -> ME

== STAFF
AddBaddy Voz
Voz (sad): It could. It'd be a lovely place. I'd be upstairs.
Voz (kindasadsmile): I could hear about it in a note.
-> BED

== COUNT
AddZidod Voz
Voz (thinking): Nineteen's never... And the bin men. And Mr Oduz doesn't sleep.
Voz (surprised): It's the end of <em>their</em> day. Four in the morning. They've all been going home to a bit of toast in the dark.
Voz (excited): They'd be shiny, {$PlayerFirstName}! They'd be shiny, and I'd be <em>up</em>!
-> BED

== ME
AddDad Voz
Voz (shy2): And you. With your jumper on backwards.
Voz (thinking): It's quite a few, when you say them in a row. It's nearly a room.
-> BED

== BED
: He picks up the chalk and stands there with it. He doesn't write anything. But he rubs out SEVEN with his thumb.
Voz (neutral): A new oven wants seven small fires before you can cook in it. One a day, to drive the wet out. Else it cracks.
Voz (shy): So I'd need a week's notice. Of myself.
You: Shall I walk you home?
Voz (eyesclosedsmile): I live upstairs, love. But yes.
: It's twelve steps. He's asleep by the ninth, and says goodnight quite clearly from there.
load ScoreScreen
