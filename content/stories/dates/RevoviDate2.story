# Props for the act, and the reason he cannot carve them himself.
var IFuckedRevovi = 0

== START
AddDadMinMax Revovi min=40 max=50
view tool_library_dove
music Comic
: A dove has been sitting on the ledger since nine. It's only at lunch that I notice it has a note on its leg.
: The note says: "Check your phone."
InvokeChat You SLIDE_IN
InvokeChat Revovi "I require an apprentice for the afternoon. No experience. Must supply own thumbs."
wait 3
InvokeChat Revovi "Bring a whittling knife and some limewood."
InvokeChat You "You could have just texted."
InvokeChat Revovi "The dove needs the work."
wait 2.5
InvokeChat You SLIDE_OUT
fade magic_shed
music Revovi
show Revovi at Right
if IFuckedRevovi > 1
Revovi (flirty): You know the way, of course. Though I think last time you came through the house, and weren't looking at the fittings.
else
Revovi (flirty): Twice you've come to my shed now, and both times by daylight. I begin to think you're interested in my mind.
end
Revovi (smile): Put on this apron. It has two dozen pockets; don't go into any that feel warm.
Revovi (neutral): Every prop I ever used, I carved. Wands, eggs, false thumbs. One can't buy them. Shop ones look like props.
Revovi (thinking): A good prop looks like nothing at all. It should have a flaw in it somewhere. Perfect things make people suspicious.
Revovi (smile): I need a fresh set for the farewell, and I thought it would be a treat for you.
Revovi: I shall supervise, from over here, with my arms folded.
: He gives me a practice block. Ten minutes later I've drawn on all six sides of it, and haven't opened the knife.
Revovi (inquisitive): Is there a difficulty?
* "Once I cut it, it can't be anything else." -> AFRAID
* "You do one first. Show me how." -> YOU
* "Just checking the grain." -> GRAIN

== AFRAID
AddZidod Revovi
Revovi (thinking): No. That's true. At the moment it's every egg in the world.
Revovi (neutral): But nobody can have it, you see. I'd rather have one bad egg I can put in a bishop's ear.
Revovi (shy): Go on. I'll look away, and you'll find you've done it. It's how I did everything.
-> CARVE

== YOU
AddBaddy Revovi
: I hold out the knife, handle first. He looks at it as though I'd pointed the other end.
Revovi (stern): I said that I would supervise.
Revovi (anxious): It's a teaching method. It's Swiss.
-> CARVE

== GRAIN
AddDad Revovi
Revovi (smilequisitive): You've checked it so thoroughly that it's asked for a solicitor.
: He drops a tin tray behind me. I jump, and there's a shaving on the floor. I've started.
-> CARVE

== CARVE
Revovi (excited): There! Blood in the water! Now: I'll call for what I need, and you find it in the wood. Away from the thumb, always.
Revovi (smile): And if it comes out as something else, we'll simply change the act.
-> MINIGAME

== MINIGAME
TransitionSwipeIn Whittling loadAfter=true blockName=START setGameState=false

=== AFTER_MINIGAME
view magic_shed
music Revovi
show Revovi at Right
GameSavePoint
: By five o'clock I'm up to my ankles in shavings, and there's a row of objects on the bench.
: I made them. They weren't there before.
Revovi (thinking): Hm. Yes. This one has a sort of brute sincerity. And this will be marvellous, once we know which way up.
: The last is an egg. It has a flat place on one side, where I sneezed.
You: I can do that one again.
Revovi (inquisitive): You can. There's plenty of lime. Which shall we use, maestro? It's your name in the programme.
* "Give me an hour and I'll make it perfect." -> PERFECT
* "Keep the flat bit. Nobody will suspect it." -> FLAW
* "You choose. You're the expert." -> HIS

== PERFECT
AddBad Revovi
: It takes two. It's flawless. He holds it up to the window.
Revovi (neutral): Yes. Anyone would know at once that there was something the matter with it.
-> DROP

== FLAW
AddZidod Revovi
Revovi (excited): He <em>listens</em>! Yes! That's an egg with nothing to hide. That egg has a mortgage.
Revovi (smile): And it'll stand still on a table, which no real egg has ever done. You've had an idea by accident. That's how it starts.
-> DROP

== HIS
AddDad Revovi
Revovi (smile): The sneeze, naturally. But I'd hoped you'd fight for it.
-> DROP

== DROP
GameSavePoint
: He picks it up, and, from sheer happiness I think, starts it rolling across his knuckles. Over, under, over.
music stop
sound thud
: It hits the floor, and rolls away under the cabinet.
: I wait for it to turn out to be in my ear. He's waiting too. His right hand is still out in front of him, and it's shaking.
: It isn't nerves. It's a steady, patient, side-to-side sort of shake, like somebody saying no.
Revovi (anxious): And for my next...
Revovi (concerned): No. I haven't got one. There's nothing in the other hand. It does it too.
* Look tactfully out of the window. -> UNSEEN
* "Have you seen somebody about that?" -> DOCTOR
* Fetch the egg, and put it back in his hand. -> FETCH

== UNSEEN
AddBad Revovi
Revovi (stern): Oh, not <em>mercy</em>. Not from you. I can hear you not noticing from here.
Revovi (concerned): Look at it, would you? It's been dying for an audience.
-> TUESDAY

== DOCTOR
AddNad Revovi
Revovi (neutral): Three somebodies. They were all fascinated. One of them asked if I did children's parties.
-> TUESDAY

== FETCH
AddZidod Revovi
: I have to lie on the floor to reach it. I put it in his palm and fold his fingers over.
: It chatters against the button of his glove.
Revovi (shy): You might have kept it. I'll only drop it again.
You: Then I know where it goes.
-> TUESDAY

== TUESDAY
GameSavePoint
music Tender
Revovi (neutral): It's called an essential tremor. Essential! As if I'd asked for it specially.
Revovi: It won't kill me. It will just go on, and get louder.
Revovi (thinking): I can cover it for a second or two. A flourish is only a shake with somewhere to go. That's why I never keep still.
Revovi (neutral): That Tuesday I had a boy up from the audience, for the coins. Seven or so. And he took hold of my hand, in both of his.
Revovi (concerned): And he said, "Don't be scared, mister. They're nice." Meaning the audience. It went out over the microphone.
Revovi (shy): And they <em>were</em> nice. That was the end. I could have stood being booed.
You: So you built the cabinet.
Revovi (neutral): I thought, there's one job in magic that doesn't need hands. Vezna did it for years. I'll go in the box.
Revovi (concerned): And I got it all done but the slot, and picked up your saw, and you've seen the slot. It looks like the Danube.
: He sits down on a trunk marked NOT A RABBIT.
Revovi (neutral): Nobody knows. I let them think I drink. It's so much more distinguished. Even Ruvi; I keep my hands under the table.
* "Weighted cuffs would damp it. No one need know." -> SECRET
* "She finds frauds for a living. She knows." -> RUVI
* "He sounds like a nice boy." -> BOY

== SECRET
AddBaddy Revovi
Revovi (smile): Yes. Cuffs. How clever. And I could have my lunches in the dark.
Revovi (concerned): I've had five years of that trick, my dear. I'd rather hoped you were the end of it.
-> BOX

== RUVI
AddZidod Revovi
Revovi (surprised): She can't possibly. I've been brilliant.
Revovi (thinking): She has started ordering things that don't need cutting up. For both of us. She said she'd gone off soup.
Revovi (shy): She <em>loves</em> soup. Oh, the little beast. She's been waiting for me to make a statement.
-> BOX

== BOY
AddDad Revovi
Revovi (neutral): He was a poppet. I've wished him in the lake every day since.
Revovi (smile): He must be twelve. I hope he's being horrible to someone.
-> BOX

== BOX
GameSavePoint
: It's getting dark. He lifts the lid of the cabinet and looks in. It's lined with quilted silk, like something for a jewel.
Revovi (neutral): I've never got in. That's the real reason there's no advertisement. I've tried, with the lid off, and one foot on the floor.
Revovi (anxious): You can't see, in there. You can't steer. Somebody else has the saw, and all the patter, and you lie there being <em>true</em>.
Revovi (thinking): It would have to be a person who was very exact. Who'd never cut anything unless he was absolutely sure.
Revovi (shy): Somebody who'd hate doing it, really. I shouldn't feel safe with anyone who enjoyed it.
: He isn't looking at me. He's looking hard at a dove. I've had the lesson, so I know what that means.
* "I'd be terrified." -> TERRIFIED
* "Don't worry. I'd be glad to have a go." -> EASY
* "What's the clearance between you and the blade?" -> CLEARANCE

== TERRIFIED
AddDad Revovi
Revovi (smile): Would you? Promise?
Revovi (shy): That's not a yes. But it's the right kind of no. I can work with it.
-> BILL

== EASY
AddBaddy Revovi
Revovi (surprised): <em>Glad.</em> To have a <em>go</em>.
Revovi (stern): It's a twenty-six-inch ripsaw, and I keep my liver just there. I shall put it down to the fumes from the lacquer.
-> BILL

== CLEARANCE
AddZidod Revovi
Revovi (neutral): Three-eighths of an inch.
You: I'd want to check that. Twice.
Revovi (shy): Yes. I rather thought you would. I've been lying awake thinking how you would.
-> BILL

== BILL
: He takes a roll of paper out of the trunk and lets it drop open. It's a poster, five years old, with the date left blank.
: THE ASTOUNDING REVOVI, it says. POSITIVELY LAST APPEARANCE. ASSISTED BY, and then a space.
Revovi (neutral): You'll have to fill it in. My handwriting's become rather experimental.
: I print my name. It takes up exactly the space. I look at him.
Revovi (flirty): I had it done on Thursday, and aged it with tea. I'm ill, darling, I'm not <em>retired</em>.
load ScoreScreen
