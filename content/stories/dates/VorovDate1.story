# The spirit level, a wager on the pirate course, and one plank in an oak.

== START
AddDadMinMax Vorov min=30 max=40
view pier
music Vorov
: Sunset on the pier. I have brought the ledger, a receipt book and, for reasons I refuse to examine, my good shirt.
sound horn
show Vorov at Right
Vorov (bigsmile): Ahoy, {$PlayerFirstName}! You find me newly home from the far shore. Eleven minutes, and not a soul lost.
You: I've come about the spirit level, Captain. It's a little overdue.
Vorov (smile): Overdue is such a landlubber's word. Your spirit level has been on a <em>nine-year voyage</em>.
You: It was a two-week loan.
Vorov (thinking): So are we all. But I am late, and you are owed an account. I have one rule: never hurry a man before the storm.
Vorov (neutral): It began at noon, when the galley ran out of milk. I set forth for the corner shop alone, on foot, against advice.
Vorov (concerned): The pavement lay flat calm. Too calm. And then, off the chemist's, the sky turned the colour of a bad mussel...
: He pauses, one hand on the rail. The tiki bar stops serving in twenty minutes.
* "What kind of milk?" -> MILK
* "Don't tell me you went on. In that?" -> STORM
* "Could we skip to the end? I'm starving." -> HURRY

== STORM
AddZidod Vorov
Vorov (bigsmile): I went <em>on</em>, sir! Drizzle from three sides! A mobility scooter, dead ahead, showing no lights!
Vorov (laugh): And when I made port they had only skimmed. Oh, you're good. Most people are looking at their watch by the chemist's.
-> TIKI

== MILK
AddDad Vorov
Vorov (surprised): What kind of... Whole. I sailed for whole.
Vorov (smile): It's not the question a poet would ask, but a quartermaster would, and a ship needs both.
-> TIKI

== HURRY
AddBaddy Vorov
Vorov (concerned): I bought some milk.
: He looks smaller without the rest of it. A gull lands, takes in the mood and leaves again.
-> TIKI

== TIKI
GameSavePoint
Vorov (neutral)
fade tiki_bar
: The tiki bar is the only tropical thing for nine hundred miles. Every carved idol has been knitted a scarf.
Vorov (smile): Two Shipwrecks, please. It's pineapple juice with a biscuit sunk in it. I never drink within a day of the helm.
You: You're at the helm every day.
Vorov (neutral): It's been a long thirty years.
Vorov (inquisitive): And you? What wind blows a man to the very end of a railway?
You: I was a quantity surveyor. I told people how many bricks they'd need, and then I went home before the bricks came.
Vorov (surprised): You never saw the buildings?
You: I drove past one once. It looked about right.
Vorov (thinking): A navigator who never went aboard. That's the saddest thing I've heard in this bar, and I come to the karaoke.
: He takes the two paper umbrellas, furls them, and puts one in his left pocket and one in his right.
Vorov (shy): Habit. For the twins. Ivi always walked on my left and Ozo on my right, so I called them Port and Starboard.
Vorov (smile): One of everything in each pocket, or there was mutiny. They're nineteen now. At college, down the line.
: The barman, who has seen this before, lays one spare cocktail cherry on a napkin. It's the last in the jar.
* "You have it, Captain." -> OFFER
* Cut it exactly in half. One for each pocket. -> HALVE
* "Do they know you still do that?" -> GROWN

== HALVE
AddZidod Vorov
: I use the tape measure. Nine millimetres a side.
Vorov (surprised): You <em>measured</em>. Do you know how many wars that would have spared me?
Vorov (laugh): I shall now carry half a wet cherry in each pocket all evening, and be glad of it.
-> WAGER

== OFFER
AddNad Vorov
Vorov (neutral): Kind. But I've not eaten the last of anything since they were born. I wouldn't know how to go about it.
: The cherry stays on its napkin, a neutral country.
-> WAGER

== GROWN
AddBad Vorov
Vorov (concerned): No. No, I should hope not. They have real ones now, I expect.
: He pats both pockets, as though they might have overheard.
-> WAGER

== WAGER
GameSavePoint
You: So where is my spirit level?
Vorov (inquisitive): You'd have me give up her position without a fight? Look astern of the bar and tell me what you see.
You: A pirate mini golf course. The skeleton's wearing a cardigan.
Vorov (bigsmile): Dead Man's Putt! Play me round it. Acquit yourself with honour and I'll take you to her.
You: And if I'm terrible?
Vorov (smile): Honour's not in the score. I despise only one thing, and that's a man who loses on purpose to be nice.
: He hands me a putter the way you'd hand someone a sword. It is sized for a child of seven.
-> MINIGAME

== MINIGAME
Vorov (bigsmile): Five holes, one stroke apiece, and the first is a sighting shot. Fire as your line bears!
TransitionSwipeIn Golf loadAfter=true blockName=START setGameState=false

=== AFTER_MINIGAME
view tiki_bar
music Vorov
show Vorov at Right
GameSavePoint
Vorov (laugh): What an engagement! They'll sing of it. I'll have to start them off, but they'll sing.
Vorov (bigsmile): The way you addressed that ball! The things you called it afterwards!
: There is sand in my shoe and a stitch in my side. I can't think when I last did something with no use to it at all.
: He tots up the card with a tiny pencil. I can see from here that he has given himself a stroke too many on the last.
Vorov (inquisitive): All in order, purser? Sign at the bottom.
* Sign it "Admiral". -> SIGN
* Quietly add two strokes to your own. -> PAD
* "You've padded your score. Put it right." -> AUDIT

== AUDIT
AddZidod Vorov
Vorov (surprised): One stroke! As a courtesy to a guest!
You: I heard somewhere that it's despicable.
Vorov (bigsmile): Hoist with my own speech! Strike it out, purser, and have me flogged at your convenience.
-> OAK

== SIGN
AddDad Vorov
Vorov (laugh): Promoted over my head, on his first day out! I'll have to salute you at the bins.
: He does, too, for the rest of the summer.
-> OAK

== PAD
AddBad Vorov
Vorov (concerned): I saw that. Now we've both lied to be nice, and nobody knows what happened.
Vorov (neutral): It was a real game a minute ago. I liked it.
-> OAK

== OAK
GameSavePoint
Vorov (neutral): Well. Terms are terms. It's up behind my house. Mind the nettles; they've taken better men.
: He talks all the way up the hill. At the garden gate, in the middle of a whirlpool, he stops.
music stop
fade treehouse
music Tender
: An oak, in the last of the light. Under it, a stack of timber gone silver with weather.
: Ten feet up there is one plank, nailed between two limbs. On the plank sits a spirit level.
: Two small hard hats hang from a nail in the trunk. A wren has raised a family in the left one.
Vorov (neutral): There she lies. I bring her in for the frosts, and I oil the brass. She's wanted for nothing.
You: It's a treehouse.
Vorov (shy): It's the keel of one.
: I wait for the storm, the serpent, the heroic delay. He takes off his cap and looks into it.
Vorov (concerned): They were ten. They asked when it would be ready, and I said next weekend.
Vorov (neutral): That's all. It's the only short story I have.
You: Did they keep asking?
Vorov (concerned): For two summers. Then one day they were very tactful about it, and I'd have given anything for the nagging back.
: The ladder is right there. So is the receipt book.
* "Children forget these things. They'll have let it go." -> FORGOT
* "It's a very good plank." -> PLANK
* Open the ledger and renew the loan. -> RENEW

== RENEW
AddZidod Vorov
sound stamp
You: Two more weeks. It's clearly still in use.
Vorov (surprised): You can do that?
You: I have the stamp. It turns out that's all there is to it.
Vorov (shy): Still in use. Yes. I'd like to be the kind of man that's true of.
-> GOODNIGHT

== PLANK
AddDad Vorov
Vorov (smile): It is, isn't it? Larch. I went through the whole yard for it.
Vorov (shy): And you didn't look round for the rest. That was well sailed.
-> GOODNIGHT

== FORGOT
AddBaddy Vorov
Vorov (concerned): Yes. I rather think they have.
: I meant it as a comfort. I watch it go in like a splinter. I leave the level where it is.
-> GOODNIGHT

== GOODNIGHT
: He puts the cap back on, and most of the captain comes back with it.
Vorov (smile): I'll see you to the gate. There's a hedgehog in these waters that knows no mercy.
You: Will I hear how you survived it?
Vorov (bigsmile): Come aboard some day and you'll hear it twice. It's a different hedgehog on the way back.
move Vorov to OSRight
fade street_night
: I walk home without the spirit level. It's the best evening's work I've done in years.
load ScoreScreen
