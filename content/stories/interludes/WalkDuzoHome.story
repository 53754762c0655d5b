# Follows every second date with Raduvi, and may also come before the player has called on him at all.
var RovivuCryingTransition = 0
var Scene_WalkDuzoHome = 1

== START
view street_night
music Night
if Scene_WalkDuzoHome > 1
-> AGAIN
end
: I'm too awake for bed, so I take a turn round the town.
: The mayor is sitting on the town hall steps, with her shoes beside her and her chain of office in her lap.
show Duzo at Right
Duzo (annoyed): Seven hours. On a bin. Not bins, {$PlayerFirstName}. One bin, and which way it should face.
Duzo (pursedlips): And now the clasp's gone on this thing, and it weighs as much as a spaniel. You'll carry it. I live at the top.
: I carry it. She walks in her stockings, down the middle of the road, as the owner.
Duzo (sideeye): That lamp's been out since May. That drain's sulking. He's put up a conservatory and thinks I haven't seen.
You: Do you ever clock off?
Duzo (eyeroll): I tried a holiday once. By the Thursday I was chairing it.
Duzo (neutral): I hear you've been going round my dads, lifting the lids. I appointed you, you know. There were three applicants.
Duzo (smirk): The other two were much better. But you'd put "I am not a finisher" under Weaknesses, and I thought, he'll recognise it.
* "I'm flattered. I think." -> FLATTERED
* "What happened to the other two?" -> OTHERS

== FLATTERED
Duzo (smile): Don't be. It's how one buys a ferret.
-> BROTHER

== OTHERS
Duzo (smileevil): They'd have had all seven tools back in a week. And I'd have seven men with nothing in the shed to be going to do.
-> BROTHER

== BROTHER
GameSavePoint
fade clock_square
music Tender
: In the square she stops to get a stone out of her foot. From an upstairs window, very low, comes the sound of the radio.
Duzo (sad): He didn't speak till he was five, my brother. He didn't need to. I'd say, "Raduvi wants the blue one."
Duzo (neutral): I did his talking at school. I did it at his wedding, near enough. I got so good at it that they made me mayor.
Duzo (sad): And sometimes I think, what if he didn't want the blue one?
: She says it in the voice she uses for drains. But she has put her shoe on the wrong foot.
* "You could ask him. And then wait." -> ASK
* "You were looking after him." -> MEANT
* "Who does your talking, when you're tired?" -> WHO

== ASK
Duzo (shocked): How long?
You: Bring a sandwich.
Duzo (eyerollsmile): I've sat through seven hours on a bin. I suppose I could give him ten minutes.
-> GATE

== MEANT
Duzo (pursedlips): Of course I was. One can do a great deal of harm that way. Look at the ring road.
Duzo (smile): But thank you. It's minuted.
-> GATE

== WHO
Duzo (shocked): What an impertinent question.
Duzo (sad): Nobody. It's rather the flaw in the system.
: I say "That lamp's out too" for her, the rest of the way. She lets me.
-> GATE

== GATE
fade overlook
: Her gate is the last before the sky. I look at the clasp. It only wants a squeeze, and I've taken to carrying pliers.
Duzo (smirk): You did that without an estimate. This town's getting to you.
Duzo (sideeye): One word of advice. If my brother ever invites you to his Lodge, wear a vest. And don't touch anything on the wall.
You: What Lodge?
Duzo (smileevil): There's no Lodge. Good night.
-> HOME

== AGAIN
: The mayor is on the town hall steps again, with her shoes off. She holds out the chain without a word, and I take it.
show Duzo at Right
Duzo (annoyed): The bin's been appealed.
Duzo (sideeye): You've been up that hill with my brother. Don't tell me what he said. I'm practising not knowing things.
You: How is it going?
Duzo (pursedlips): I asked him on Sunday which mug he wanted. I waited a quarter of an hour. I thought I should burst.
You: And?
Duzo (smile): It was the blue one. But it was nice to hear it from him.
: I see her to her gate. She points out only two drains on the way, and one of those with affection.
-> HOME

== HOME
move Duzo to OSRight
if RovivuCryingTransition == 2
set RovivuCryingTransition = 0
: I walk back down the hill. It's past one, but above the tool library, the kitchen light is on.
TransitionSwipeIn RovivuCrying loadAfter=true blockName=START setGameState=false
end
: I walk back down the hill, noticing lamps.
TransitionSwipeIn ShittyLevelSelect loadAfter=true blockName=none setGameState=false
