# His day job, silent-film night, and what is left in the clock.

== START
AddDadMinMax Zazeve min=30 max=40
view dentist
music Comic
: I've cracked a filling on one of Voz's crusts. The surgery can fit me in at four, with the hygienist.
: The room is mint green. There's a poster of a molar, who knows that I didn't floss. Somebody comes in behind me, humming.
: "Hiya! Pop yourself back for me. Any plans for the weekend? Going anywhere n..."
show NormieZazeve at Right
NormieZazeve (scared)
: Short sleeves. A lanyard. Pale blue clogs. It takes me a full three seconds, and I only get it from the teeth.
You: Zazeve?
NormieZazeve (resigned): You were down as "Mr Tools". I thought it was a <em>name</em>.
NormieZazeve (shy2): Well. Now you have seen it. By night, the Keeper of the Tower. By day, "Zaz".
NormieZazeve (neutral): I don't hide it, exactly. But people are frightened in that chair, and it does not help them to be loomed at.
NormieZazeve (shy): So I say "hiya". I have a sticker drawer. I am, God help me, rather proud of it all. Go on. Say what you must.
* "So this is the real you! What a relief." -> REAL
* "I won't tell a soul about the clogs." -> CLOGS
* "Small things, kept clean. It's the same job." -> KEEPER

== REAL
AddBaddy Zazeve
NormieZazeve (resigned): A relief. Yes, it generally is.
NormieZazeve (neutral): They are both real. It is only that this is the one people congratulate me on. Open wide.
-> CHAIR

== CLOGS
AddDad Zazeve
NormieZazeve (halfsmirk): The whole town has seen the clogs. They have the delicacy to treat us as cousins.
NormieZazeve (smile): But it was gallantly meant. Open wide.
-> CHAIR

== KEEPER
AddZidod Zazeve
NormieZazeve (surprised): It is thirty-two moving parts that nobody thinks of until they stop.
NormieZazeve (smile): I have always thought so. It is a great thing to be understood by a man in a bib. Open wide.
-> CHAIR

== CHAIR
GameSavePoint
: He's wonderful at it. I've had haircuts that hurt more.
NormieZazeve (thinking): You grind, you know. In your sleep. These are the molars of a man who goes over things.
You: Ah ho.
NormieZazeve (neutral): I know you know. My son is the same. Dezi. He is twenty-five, and an actuary. He wears <em>beige</em>.
NormieZazeve (smile): I raised him among ravens and good velvet, and he looked me in the eye and asked for a fleece. I was never so proud.
sound phone
NormieZazeve (inquisitive): Forgive me, that's the cinema. Rinse. Yes? What do you mean, his <em>wrist</em>? But we open at eight!
NormieZazeve (scared): It is silent-film night. I am the whole committee. Ninety tickets sold for "The Bride of the Fog", and no organist.
NormieZazeve (inquisitive): You have long fingers. I noticed when you were gripping the armrest. Do you play?
You: I had two terms when I was ten.
NormieZazeve (excited): Then it will all still be in there, like a milk tooth. Have a sticker. Run.
move NormieZazeve to OSRight
fade cinema
music Zazeve
show Zazeve at Right
: By half past seven he's back in the frock coat, and I'm in the pit of the Electric Picture House, facing a piano.
Zazeve (neutral): It is two hours of a woman walking slowly towards a marsh. I have seen it thirty times. It is perfect.
Zazeve (shy): Madam Ruvez used to bring me. She laughed the whole way through. She said that nothing so sad could be taken seriously.
Zazeve (thinking): You need only follow the backing tape. I have been through the cupboard and there is just the one. Let us hear it.
sound click
: It's trombones. It is a great many trombones, on the off-beat, having the time of their lives.
Zazeve (scared): That is <em>ska</em>.
: The doors are opening. He has taken hold of the piano for support.
* "Call it off. It'd be an insult to her memory." -> CANCEL
* "Sounds like how she'd have scored it." -> LAUGH
* "I'll play it as mournfully as ska allows." -> TRY

== CANCEL
AddBad Zazeve
Zazeve (thinking): To <em>her</em> memory? She once brought a kazoo.
Zazeve (resigned): No. Ninety people have put on shoes. We must go through with it, and I must watch.
-> LIGHTS

== LAUGH
AddZidod Zazeve
Zazeve (surprised): Oh, the wicked old woman. It is exactly how.
Zazeve (laugh): I should not be astonished if she had put it in the cupboard. Play, sir! Play as if the marsh were a dance hall!
-> LIGHTS

== TRY
AddDad Zazeve
Zazeve (halfsmirk): That is a narrow ledge, and I honour you for going out on it.
-> LIGHTS

== LIGHTS
: The lights go down. A pale woman appears, twelve feet high, and begins walking. The drummer counts in.
-> MINIGAME

== MINIGAME
TransitionSwipeIn Piano loadAfter=true blockName=START setGameState=false

=== AFTER_MINIGAME
view cinema
music Comic
show Zazeve at Right
GameSavePoint
sound applause
: The bride sinks into the marsh on a final blast of brass. Whatever it was I played, nobody here will ever forget it.
Zazeve (laugh): She looked as if she were <em>skanking</em>! All the way to her doom! The vicar has had to be helped out!
: He's weeping with laughter, and his eyeliner has gone. Then, with no change of gear that I can see, he is just weeping.
Zazeve (shy): Oh dear. I turned to my left to see how she was taking it.
Zazeve (neutral): Will you come up the tower? I believe I am about to ask you.
fade clock_room
music Tender
: He doesn't light the lantern. He goes to the trapdoor where the great weight hangs on its cable, and opens it.
Zazeve (neutral): It is an eight-day clock. One winds it on Sunday. A hundred and forty turns; it lifts that weight the height of the tower.
Zazeve (thinking): What drives it all week is not the iron, you understand. It is whoever did the lifting. It is their arm, let out slowly.
Zazeve (shy): She wound it on the Sunday. She would not let me help. And on the Monday she died.
Zazeve (neutral): And it went on. All that week I lay in bed and heard her strike the hours. She rang for her own funeral. She was on time.
Zazeve (resigned): And on the last night I came up here and looked down this hole, and I put out my hand and stopped the pendulum.
: I look. Far below, in the dark, the weight hangs a few inches above the floor.
Zazeve (shy): There is nothing wrong with the clock. There is a little of her left in it, that is all, and I have been saving it.
* "How much is left?" -> HOWLONG
* "She's not in the clock. She's in your heart." -> HEART
* Say nothing, and take his hand. -> HAND

== HOWLONG
AddZidod Zazeve
Zazeve (surprised): Oh, bless you. I was braced for something beautiful.
Zazeve (neutral): Three and a quarter inches. I measure it on her birthday.
You: At that drop, it's about fifty minutes.
Zazeve (shy): Fifty-one. But thank you. It is such a comfort to have it checked.
-> FIVE

== HEART
AddBad Zazeve
Zazeve (resigned): Yes, I have had that on a card.
Zazeve (neutral): My heart is a pump, sir, and was wound by somebody else. That is four hundredweight of iron that she <em>lifted</em>.
-> FIVE

== HAND
AddDad Zazeve
: His fingers are cold, and smell faintly of mint. He lets me keep them.
Zazeve (shy): That is the hand that did it. It is good of you not to mind.
-> FIVE

== FIVE
GameSavePoint
Zazeve (thinking): The absurd part is that she loathed a stopped clock. She would cross a room in a stranger's house.
Zazeve (resigned): She would say, "It's not an ornament, boy, it's a promise to the town." And I have made her into a tea towel.
Zazeve (shy2): But if I start it, I shall hear her go. And then it will only be a clock, with me in it.
: Through the back of the dial I can see the two hands, in reverse. Ten past four.
Zazeve (inquisitive): You are doing a sum. I can hear your molars.
* "I was wondering if that cable's still safe." -> WEIGHT
* "Let's do it now, while I'm here. One quick pull." -> TONIGHT
* "She wound enough to strike five." -> STRIKE

== WEIGHT
AddNad Zazeve
Zazeve (halfsmirk): I have it tested annually. I am morbid, not negligent.
Zazeve (thinking): Though I had thought you might be adding fifty-one minutes to ten past four. I try never to.
-> BOOK

== TONIGHT
AddBaddy Zazeve
Zazeve (scared): One does not <em>pull</em> a tooth. One explains, and numbs, and books a morning, and asks if they have someone to take them home.
Zazeve (resigned): I had thought you might be the someone. Not the pliers.
-> BOOK

== STRIKE
AddZidod Zazeve
Zazeve (surprised)
Zazeve (shy): With a minute over. She always did leave a minute over.
Zazeve (thinking): I have thought of it as the last of her, running out. It had not occurred to me that she was in the middle of a sentence.
-> BOOK

== BOOK
: He closes the trapdoor gently, as you would on someone sleeping.
Zazeve (neutral): Not tonight. But I should like to make an appointment.
: He takes a little card from his waistcoat, fills it in, and hands it to me. It has a smiling toothbrush on it.
: It says: "Your next visit is on SUNDAY at 4.10 a.m. Please give notice if you cannot face it."
Zazeve (halfsmirk): That last part is addressed to me.
load ScoreScreen
