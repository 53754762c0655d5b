# The long ladder, an accident to a gargoyle, and a clock in perfect order.

== START
AddDadMinMax Zazeve min=30 max=40
view clock_square_ladder
music Zazeve
: The reply to my message came by hand, sealed in plum wax. It said "Dusk", and took both sides of the paper to say it.
show Zazeve at Right
Zazeve (smile): You are punctual. How touching, in a town where it has been ten past four for seven years.
You: Doesn't anybody complain?
Zazeve (neutral): The mayor writes annually. I have the letters bound.
You: And everyone else?
Zazeve (halfsmirk): They did at first. But it is a forgiving hour.
Zazeve: Too late to start anything, and very nearly time for cake. They have grown fond.
: He has a tall hat, a coat the colour of a thunderstorm, and the best teeth I have ever seen on a living person.
Zazeve (neutral): Before we ascend, you must be presented to the household. They emerge in order of seniority. Keep your voice low.
Zazeve (thinking): There goes Incisor. Canine. The two Molars, upper and lower. Bicuspid you have met.
Zazeve (shy): And there is one more, who comes out last, long after one has stopped expecting her, and generally at an angle.
: A very small bat emerges from the louvres sideways, hits the weathervane, and carries on.
Zazeve (inquisitive): I wonder if you can guess her name.
* "Something splendidly dark. Nightshade?" -> DOOM
* "Late and crooked? She's Wisdom." -> WISDOM
* "No idea. But she's my favourite." -> PRETTY

== DOOM
AddBad Zazeve
Zazeve (resigned): Everyone supposes so. One puts on a frock coat and is thought to have only the one idea.
Zazeve (neutral): She is Wisdom. It was rather a good joke, if one had been following.
-> LADDER

== WISDOM
AddZidod Zazeve
Zazeve (excited): She <em>is</em> Wisdom! Oh, well hit, sir! I told the vicar and he said, "How true."
Zazeve (laugh): Forgive me. That was very nearly a whoop.
-> LADDER

== PRETTY
AddDad Zazeve
Zazeve (smile): She is everybody's, and it has ruined her character. Wisdom, sir. After the tooth.
-> LADDER

== LADDER
GameSavePoint
You: They're an unusual set of names.
Zazeve (neutral): The previous generation were Plaque, Tartar and Gentle Rinse.
Zazeve (shy2): One draws on what one knows. Let us not go into it. Behold: your ladder.
move Zazeve to FarRight
: It's lying along the foot of the tower on three velvet cushions. Thirty-six rungs of ash, without a speck of dust.
Zazeve (neutral): I borrowed it to reach the hands. It has not yet been vertical. I felt that it should settle in.
You: For seven years?
Zazeve (resigned): Ash is a slow wood to give its trust.
You: Well, let's get it up, at least. I'll take the back end. I've done the course.
Zazeve (scared): Have a care for the Alderman! On the plinth, behind you. He is down for cleaning.
: The Alderman is a gargoyle. He has the body of a toad and the expression of someone being told about a bypass.
Zazeve (smile): He has spat on this square since 1871. I told him all my troubles as a boy. I would know every chip of him blindfold.
You: Don't worry. I know exactly how long this ladder is.
: And I do. It's the only thing I'm thinking about as I step smartly backwards.
music stop
sound crash
Zazeve (surprised)
: Something rolls across the cobbles and stops against my foot. It is an ear.
* "I'll pay for a new one. The best there is." -> REPLACE
* "I am so sorry. That was entirely my fault." -> SORRY
* "Nobody move. You know every chip. Guide me." -> PIECES

== REPLACE
AddBaddy Zazeve
Zazeve (scared): A <em>new</em> one.
Zazeve (resigned): With a solar lamp in it, perhaps. Holding a little fishing rod. Pray stop talking and look for his nose.
-> GLUE

== SORRY
AddDad Zazeve
Zazeve (resigned): It was. It is handsome of you to spare me the trouble of saying so.
Zazeve (neutral): We shall mourn later. There is cement under the stairs.
-> GLUE

== PIECES
AddZidod Zazeve
Zazeve (thinking): I do. I do know them. That is his left haunch by the drain, and that is not a pebble, it is his dignity.
Zazeve (smolder): You are very commanding, sir, for a man who has just committed a murder.
-> GLUE

== GLUE
music Comic
: He spreads his coat on the cobbles, lining upwards, and we gather the Alderman into it.
Zazeve (neutral): The cement goes off quickly, and he must be whole before the mayor's evening walk. I shall hold the lantern.
-> MINIGAME

== MINIGAME
TransitionSwipeIn Gargoyle loadAfter=true blockName=START setGameState=false

=== AFTER_MINIGAME
view clock_square
music Zazeve
show Zazeve at Right
GameSavePoint
: We step back. With a few last adjustments from Zazeve, the Alderman is in one piece. He looks as if he's had news.
Zazeve (thinking): There is a gap at the jaw. Permit me.
: He takes a tiny mirror on a stick from his breast pocket, and fills the crack in four strokes. It's invisible.
Zazeve (halfsmirk): Nothing hot or chewy for two hours. Come, you have broken something of mine; we are practically intimate. Come up.
move Zazeve to FarRight
fade clock_room
music Tender
: A hundred and twelve steps. At the top is a room made of moonlight and brass, with the back of the great dial for a window.
: I was expecting rust and pigeons. Every wheel shines. The oil in the cups is fresh. The pendulum hangs like a held breath.
Zazeve (neutral): Madam Ruvez kept it for half a century. She caught me up here at thirteen, in eyeliner, hiding from games.
Zazeve (smile): She did not ask what was the matter. She said, "Since you're there, hold this." I held things for thirty years.
Zazeve (shy): She had one commandment. Look all you like, but never touch another keeper's clock until you are asked.
pan clock_room/close
: On a hook there's a brown cardigan with a peppermint in the pocket.
: The pendulum is a foot from my hand. One push would do it.
* Give the pendulum a helpful nudge. -> PUSH
* Put your hands in your pockets, and look. -> POCKETS
* "May I have the peppermint?" -> MINT

== PUSH
AddBaddy Zazeve
Zazeve (scared): <em>No!</em>
: He has crossed the room and caught it before it has moved an inch. He stays there, holding it, breathing through his nose.
Zazeve (resigned): I beg your pardon. It is a delicate mechanism. I was referring to myself.
-> FAULT

== POCKETS
AddZidod Zazeve
: I look for a long time. I count the teeth on the great wheel, twice. He watches me do it.
Zazeve (shy): That is how she used to stand. People always want to be <em>helping</em>. It is so rare to be simply admired.
Zazeve (smile): The clock, I mean. It is rare for the clock.
-> FAULT

== MINT
AddNad Zazeve
Zazeve (surprised): It is seven years old and a relic.
Zazeve (halfsmirk): But you asked first, and so you may live.
-> FAULT

== FAULT
GameSavePoint
move Zazeve to Right
You: I'm no clockmaker. But I can't see anything wrong with it.
Zazeve (neutral): No. You would not. It is an obscure complaint. It lies very deep in the, ah. The escapement. The sub-escapement.
: He is a magnificent talker and a dreadful liar. His spectacles have steamed up.
Zazeve (resigned): She died on a Monday. The clock stopped within the week. The town thinks it was grief, and has put it on a tea towel.
Zazeve (shy): I keep it clean. I keep it ready. That is most of what a keeper is. It is only the going that it doesn't do.
You: Do you miss the sound?
Zazeve (resigned): I wake on the hour, every hour, to not hear it.
: Below us, somebody crossing the square glances up at the dial out of habit, and hurries on no wiser.
* "I'd buy that tea towel." -> TOWEL
* "My Rovivu's a mechanic. It'd be no trouble." -> EXPERT
* "Obscure complaints take time. I can wait." -> OBSCURE

== TOWEL
AddDad Zazeve
Zazeve (halfsmirk): I have nine. People give them to me at Christmas, with a pressure of the hand.
Zazeve (smile): They are, I am sorry to say, extremely absorbent.
-> DOWN

== EXPERT
AddBad Zazeve
Zazeve (scared): No trouble at all, I am certain. I must beg you never to bring that gifted person here.
: He has moved, without seeming to, between me and the clock.
-> DOWN

== OBSCURE
AddZidod Zazeve
Zazeve (inquisitive): You do not believe in the sub-escapement.
You: Not for a moment. But I haven't been asked.
Zazeve (shy): No. You have not. I find that I am considering it, which is most alarming.
-> DOWN

== DOWN
Zazeve (neutral)
fade clock_square
: He lights me down the stairs. In the square, we lay the ladder back on its cushions, going the long way round the Alderman.
Zazeve (smile): You will want to leave it with me a little longer. As a pretext.
You: I was going to say "pending inspection".
Zazeve (fullsmirk): Oh, that is much more romantic.
Zazeve (smile)
: He bows. Something small comes out of the dark at an angle, bounces off his hat, and goes home to bed.
load ScoreScreen
