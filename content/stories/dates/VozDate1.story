# Four in the morning, a cake through a festival, and the room behind the papered door.

== START
AddDadMinMax Voz min=30 max=40
view bakery
music Voz
: Voz said to come at a civilised hour, and so here I am, at ten to four in the morning, with my jumper on backwards.
show Voz at Right
Voz (excited): There he is! Isn't it a gorgeous day? You can't see it yet, but I've had a sniff.
: I hardly know him. His eyes are wide open. He's doing three things at once, and one of them is a little dance.
Voz (bigsmile): This is me, love. This is who I am from three till about nine. It's a shame, really, nobody's ever met him.
Voz (smile): Wash your hands, and say hello to the Lodger. He's in the crock. Older than my daughter, and never paid a penny.
: The Lodger is a grey sourdough starter. He lets out one slow bubble.
Voz (laughsmall): He likes you. Now, here's a bit of dough for you to mind. There's only one thing to know about bread.
Voz (neutral): Most of it's done by leaving it alone. Folk can't bear that.
Voz: They poke it, to see how it's getting on, and it never forgives them.
: He puts a cloth over my bowl and goes off to see to the ovens. Ten minutes pass. The cloth has developed a slight dome.
: It's the most interesting thing I have ever seen. I have a tape measure in my pocket.
* Lift the cloth and give it one small poke. -> POKE
* Measure the dome, from outside the cloth. -> TAPE
* Leave it alone, and do the washing-up. -> ALONE

== POKE
AddBad Voz
: It sighs, and sinks, with my fingerprint in the middle.
Voz (kindasad): Oh, love. It was just getting its confidence.
-> CAKE

== TAPE
AddDad Voz
Voz (suspicious): Are you <em>surveying</em> my dough?
You: It's up four millimetres.
Voz (laughsmall): Well, don't tell it. It'll get ideas.
-> CAKE

== ALONE
AddZidod Voz
: I do a dozen trays and a thing like a medieval weapon. When I turn round, the cloth has risen like a little moon.
Voz (eyebrowrasesmile): Look at that. And he's done the hook. Nobody does the hook. Where have you been all my mornings?
-> CAKE

== CAKE
GameSavePoint
: We have breakfast at five, off the peel, too hot to hold. I didn't know bread made a noise as it cools. It ticks.
Voz (eyesclosedsmile): That's the crust singing. Best sound in the world, and it's on when everyone's in bed.
Voz (smile): Now. I've a confession. I didn't only ask you for your company. I asked you for your arms.
: He opens the cold room. Inside is a wedding cake, five tiers high, with two sugar brides on top in a sugar rowing boat.
Voz (bigsmile): Three days, that took. It's wanted at the boathouse by two. It's only across the square. I thought, nice quiet Saturday.
You: Voz, it's Lake Days. It's the eel parade.
Voz (surprised): That's never this week.
You: There's been bunting up for ten days.
Voz (wince): I thought that was left over. I only see the square in the dark, love. I thought it was <em>washing</em>.
Voz (neutral)
fade festival
music Comic
: By half past one there are two thousand people between us and the boathouse, and a brass band dressed as elvers.
: Also, it's now Voz's late evening. He has begun to list.
Voz (kindasadsmile): I'll be all right. I just go a bit soft in the middle, after lunch. If I stop talking, I've not gone far.
Voz (shy): Don't make a thing of it, if I do. Everyone's always so <em>nice</em> about it. It's like being a poorly dog.
Voz (eyesclosedsmile): Now, the way I'd go is round by the...
: He's asleep, upright, with his half of the cake board perfectly level.
* Wait, then say, "Round by the...?" -> RESUME
* "Could we have a bit of hush? The poor man's worn out." -> BLESS
* "VOZ! CAKE!" -> SHOUT

== RESUME
AddZidod Voz
Voz (neutral): ...tombola, and cut through behind the band.
Voz (thinking): Did I go, then?
You: You were saying about the tombola.
Voz (smileside): So I was. Oh, you're a lovely man.
-> CROWD

== BLESS
AddBaddy Voz
: Forty people turn round and say "Aaah." It wakes him up.
Voz (wincesmile): There it is. There's the noise. Hello, everybody.
-> CROWD

== SHOUT
AddNad Voz
Voz (surpreyes): TAKE THEM OUT, THEY'RE CATCHING!
: The top tier does a slow hula, and settles.
Voz (laughsmall): Well, it's not nice, I'll give you that. It makes a change.
-> CROWD

== CROWD
Voz (neutral): You go in front and find the gaps. I'll be right behind you, in body. Mind the eels; they've been drinking.
-> MINIGAME

== MINIGAME
TransitionSwipeIn Game1 loadAfter=true blockName=START setGameState=false

=== AFTER_MINIGAME
view festival
music Voz
show Voz at Right
GameSavePoint
: We break out of the crowd with a minute in hand. The cake has been through a lot, and has picked up a rosette for Best Float.
: Voz takes a piping bag from his apron and goes round it once, with his eyes shut. You'd never know.
sound applause
Voz (tearysmile): Look at their faces. That's the bit I do it for. I get about this far, at weddings.
: One of the brides runs over and begs him to stay for the dancing. It starts at eight. He says he'll certainly try.
Voz (kindasadsmile): They always ask. I've done two hundred weddings and I've never seen a first dance. I hear they go round.
Voz (smile): Come on. I owe you a sit-down, and I've a place that's nothing but chairs.
move Voz to FarRight
fade cafe
music Tender
: He takes me through the bakery, and unlocks the door with the papered glass.
: It's a café. Eight tables, with the chairs up. Cups on their hooks. A till with the plastic film still on its buttons.
pan cafe/close
: The whole back wall is an oven: a great dome of red brick, with an iron door. There isn't a smudge of soot on it.
Voz (shy): Built that myself. Twelve hundred bricks.
You: Eleven hundred and sixty.
Voz (laughsmall): I dropped some. It's for wood, see. Flatbreads, and things in pots, and people stopping late with a bottle.
: The kindling is laid inside, in a neat little wigwam. It has a cobweb on it. Beside it stands the library's blowtorch.
Voz (kindasad): That was just to light it with. I only needed it for the one night.
* "This could be open in a week! I'll do a plan." -> PLAN
* Take down two chairs, and leave it at that. -> CHAIRS
* "That's the best dome I ever saw." -> BRICKS

== PLAN
AddBad Voz
Voz (wince): I expect you could, love.
Voz (kindasad): You've got your finger right in it, there. I can feel myself going down.
-> BLACKBOARD

== CHAIRS
AddZidod Voz
: I set them at the table by the window. We sit.
: The sun comes through the old newspaper and turns everything the colour of crust.
Voz (shy2): Eight years of dust, and you've just sat in it. Don't you want to know why?
You: It's got a cloth over it. I expect it's getting on.
Voz (tearysmile): Oh, you <em>were</em> listening. And at that hour.
-> BLACKBOARD

== BRICKS
AddDad Voz
Voz (bigsmile): It's a catenary! I did it with a bit of chain and a cardboard box!
Voz (kindasadsmile): I've been wanting to say "catenary" for eight years. It doesn't come up, in a bread queue.
-> BLACKBOARD

== BLACKBOARD
GameSavePoint
move Voz to Left
pan cafe
: There's a blackboard on the wall. It says VOZ'S, and under that, in curly chalk: OPEN EVENINGS, SEVEN TILL LATE.
Voz (neutral): I wanted to see what people are like at night. I only ever get them first thing, when they're all crumpled.
Voz (thinking): I'm told they go shiny. They lean on their elbows and say things they didn't mean to. My Rizi says it's the best part.
Voz (sad): She's twenty-seven. I've never seen her in a going-out dress, except coming in.
Voz (shy3): It's a lonely trade, is all. You make the thing everyone sits round, and then you go to bed.
: He has found a bun in his apron, and is turning it round and round on the table.
* "They mostly just repeat themselves, at night." -> SHINY
* "You could have a nap first, and go out after." -> COFFEE
* "You're on your elbows. You've gone shiny." -> ELBOWS

== SHINY
AddDad Voz
Voz (laughsmall): Do they? That's a comfort.
Voz (kindasadsmile): I'd like to have heard it the once, though.
-> NIGHT

== COFFEE
AddBaddy Voz
Voz (suspicious2): A nap.
Voz (kindasad): Thirty-four years, and it never crossed my mind. I'll write that down, love. How are you spelling it?
-> NIGHT

== ELBOWS
AddZidod Voz
Voz (surprised): I never have.
: He looks down. He is, and he has. It's five to three in the afternoon.
Voz (shy2): And I've said things I didn't mean to. Is this <em>it</em>? Is this an evening? It's lovely. No wonder it's popular.
-> NIGHT

== NIGHT
: He tears the bun, looks at the two halves, and gives me the one with more currants.
Voz (smile): That dough you minded. I baked it off. It's on the counter, with your name on. Take it as you go.
You: And the blowtorch?
Voz (eyesclosedsmile): Ah, now, the thing about the blowtorch...
: I'm almost sure that this one is deliberate. I let myself out.
move Voz to OSRight
fade street
: The loaf is lopsided. I live next door, and it doesn't survive the journey.
load ScoreScreen
