== START
view tool_library
music Revovi
sound bell
show Revovi at Right
Revovi (stern): Kindly tell Gerald that I'm here about a bradawl, and hadn't noticed him.
: On top of the key cabinet, Gerald turns round by small steps until he's facing the wall.
Revovi (angry): Fourteen years! I took him out of a hat when he was <em>nobody</em>!
You: When did it start?
Revovi (thinking): Monday. I was being kind. I said he needn't go up the sleeve any more, at his age. I bought him a cushion.
: I know this one. I was given a carriage clock, and I didn't speak to anybody for a week either.
* "He thinks you've finished with him." -> FINISHED
* Ask Gerald for his side. -> HEARING

== FINISHED
EmitDadStat "Wisdom"
Revovi (surprised): <em>Finished</em> with him? I can't get to sleep unless I hear him shuffling.
You: Don't tell me.
-> TERMS

== HEARING
EmitDadStat "DadJoke"
: I climb the steps and put my ear to him. He says "Hoo". I ask him to go on. He goes on.
You: He says it isn't the sleeve. It's that you did the trick with Maureen, and it went just as well.
Revovi (concerned): It did not go just as well. Maureen has no <em>timing</em>.
-> TERMS

== TERMS
music Tender
Revovi (shy): Gerald. I noticed you were out of breath at the elbow, and I was frightened, and so I went shopping.
Revovi (anxious): I don't need you to appear. I'd just like you to be there. It's a different skill. I'm told we can both learn it.
: I draw up terms. Matinees only, the wider sleeve, and the cushion never to be referred to.
sound sparkle
: When I look up, the top of the cabinet is empty, and Revovi is standing with one arm held very carefully.
Revovi (smile): Nothing up there at all. Thank you, {$PlayerFirstName}. Your fee is in your shoe.
move Revovi to OSRight
TransitionSwipeIn ShittyLevelSelect loadAfter=true blockName=none setGameState=false
