# A tour of a dark theatre, a lesson in where to look, and a cabinet for two.
var IFuckedRevovi = 0
var RevoviDadPercent = 0.0
var RevoviZidodPercent = 0.0
var RevoviMomPercent = 0.0
var RevoviMommyPercent = 0.0

== START
AddDadMinMax Revovi min=35 max=50
CheckStanding
view theatre
music Revovi
: I didn't get a reply to my message. I got a ticket, inside a boiled egg. Row F, the Pavilion Theatre, two o'clock.
: The Pavilion has been dark for years. I find Row F by feel. A spotlight bangs on, and there's nobody in it.
show Revovi at Right
Revovi (smile): Behind you. One should always be just behind where the light is. It's the whole of my philosophy.
if IFuckedRevovi > 1
You: You vanished.
Revovi (shy): I left coffee. For me, that's practically moving in.
Revovi (flirty): It was a delightful night, and I've been hiding from you ever since. Let's do the thing backwards, and get acquainted.
else
You: You wound my watch.
Revovi (flirty): You went home. Nobody goes home. I've been quite unable to practise.
Revovi (smile): So I thought I'd show you the premises, and see if I can't make you regret it.
end
Revovi (neutral): Thirty-one summer seasons I did here. The Astounding Revovi. Twice nightly, and a matinée for the damp.
Revovi (excited): Now! A volunteer. You, sir, the only person. Take a card. Don't show me. It's the four of spades, but don't show me.
: It is. He has me put it back, and shuffles, and talks, and the pack goes off like a fountain.
: And I see it. Just for an instant, as his left hand dips: the corner of the four of spades, going up his cuff.
Revovi (smilequisitive): You've gone quiet. I should warn you, there are two kinds of people I can't abide: hecklers, and the merciful.
Revovi (inquisitive): Well? Are you astounded?
* "Astounded! I've no idea how you did it." -> MERCY
* "Left cuff. But it was beautiful going in." -> CUFF
* "It's up your sleeve!" -> HECKLE

== MERCY
AddBad Revovi
Revovi (stern): Oh dear. That's the voice people use for a child's drawing.
Revovi (neutral): You saw it go. I saw you see. I'd much sooner be caught than be <em>let off</em>.
-> BACKSTAGE

== CUFF
AddZidod Revovi
Revovi (surprised)
Revovi (laugh): Beautiful going in! I'll have that on my headstone. Neither a heckle nor a mercy. I didn't know there was a third thing.
: He shakes out the cuff. It's the four of spades, and my library stamp, and a small onion.
-> BACKSTAGE

== HECKLE
AddNad Revovi
Revovi (disgusted): Thank you, Row F.
Revovi (smile): Still, it's honest. It takes me back. I could almost smell the wet anoraks.
-> BACKSTAGE

== BACKSTAGE
GameSavePoint
: He takes me up on the stage and shows me the trapdoors, like a man showing off his roses.
Revovi (smile): That one's the Star. That's the Grave. That one isn't a trap, it's rot, so do go round.
Revovi (thinking): I'll give you the only lesson there is. The audience looks where I look. So I look at the hand with nothing in it.
Revovi (neutral): Whenever something marvellous is being waved about, {$PlayerFirstName}, it's because something true is going on somewhere else.
You: Why did you retire?
Revovi (excited): What a good question! Do you like flowers?
sound sparkle
: They burst out of his right hand: a huge, ridiculous bouquet of feather roses, and more, and more behind those.
: He's gazing at them in delight. It's very hard to look anywhere else.
* Take the flowers. They're marvellous. -> FLOWERS
* "They're lovely. But I'd really like to know." -> INSIST
* Look at the other hand, and say nothing. -> OTHER

== FLOWERS
AddDad Revovi
Revovi (smile): They are, aren't they? They were a flamingo.
: I've been handled, and I know it. But nobody has given me flowers since I had my appendix out.
-> POSTERS

== INSIST
AddBaddy Revovi
Revovi (stern): I was telling you. That's what it looks like.
: The bouquet folds up and goes wherever it lives. The temperature on stage drops by about the same amount.
-> POSTERS

== OTHER
AddZidod Revovi
: It's behind his back, holding on to his coat tail. Holding on quite hard. I look for a second, then go back to the roses.
Revovi (anxious): You're a quick study.
You: Lovely flowers.
Revovi (shy): Yes. Thank you. They are.
-> POSTERS

== POSTERS
GameSavePoint
: The corridor behind the stage is papered with his posters.
: In each of them there's a woman in spangles, in two or more pieces.
Revovi (smile): Vezna. My better halves. I sawed that woman in half nine thousand times, and we were married for about six thousand of them.
Revovi (neutral): She keeps alpacas now. She says it's the same work: standing next to something vain while it spits.
Revovi (thinking): People think the one in the box does nothing. The one in the box does <em>everything</em>. I just stood outside and had hands.
Revovi (smilequisitive): We produced a daughter between shows. Ruvi. She investigates insurance fraud. I like to think I gave her that.
You: Do you see much of her?
Revovi (neutral): Monthly. She asks how I am, and then she waits, with that face. It's like having lunch with a lie detector.
Revovi (inquisitive): But I'm doing all the talking. Tell me something about yourself that isn't a measurement.
* "I priced a shed for eleven years. Never built it." -> PRICED
* "Ah, that would be telling." -> MYSTERY
* "I'm five foot ten and a... no. Hang on." -> HEIGHT

== PRICED
AddZidod Revovi
Revovi (surprised): Eleven years! But that's magnificent. You made an entire shed not appear.
Revovi (thinking): And I suppose it was perfect, all that time. Never leaked. Yes. I know that shed.
Revovi (shy): You just came out with it. With nothing in either hand. How very indecent.
-> SHED

== MYSTERY
AddBad Revovi
Revovi (disgusted): Oh, don't. Don't do <em>me</em>. I get that at home.
Revovi (neutral): I asked you here because you looked like a man with nothing up his sleeve but arm.
-> SHED

== HEIGHT
AddDad Revovi
Revovi (laugh): Take your time.
You: I'm fond of herons.
Revovi (smile): There. Was that so terrible? I shall treasure it.
-> SHED

== SHED
GameSavePoint
Revovi (neutral): I suppose you'll want to visit your saw. It's at home. It's been very happy with us.
move Revovi to FarRight
fade magic_shed
music Tender
: His shed is bigger inside than out, which he says is just shelving. Doves mutter in the rafters.
pan magic_shed/close
: Stood on end against the wall is a long cabinet in red lacquer, with a hole for a head and two for feet.
: The handsaw is stuck in a cut across the lid. The cut goes in about two inches, and it wanders like a river.
Revovi (neutral): The farewell performance. One night only. I never had one, you see. I simply had a Tuesday, and then didn't go in.
Revovi (smile): It only wants that slot finishing. And a partner, of course. I've been auditioning for five years.
You: How many have you seen?
Revovi (thinking): I'm still drafting the advertisement.
: I can't help it; I've got the tape out. The cabinet is six foot one inside. Vezna, on the posters, comes up to his bow tie.
: Revovi is six foot and half an inch.
* "I've worked it out. You're the one in the box." -> GOTCHA
* "Half an inch to spare. Whoever it's for." -> ROOMY
* "How many coats of lacquer is that?" -> LACQUER

== GOTCHA
AddBaddy Revovi
Revovi (angry): Yes, well done. Would you like to tell the doves how they're done, too?
Revovi (stern): It's customary to let a man get to the end of his own trick.
-> TEA

== ROOMY
AddZidod Revovi
Revovi (concerned): Whoever it's for.
Revovi (shy): One likes to leave them room to wiggle their toes. I'm told it's very frightening in there, the first time.
You: I'd think so.
Revovi (neutral): Yes. I've often thought so, on their behalf.
-> TEA

== LACQUER
AddDad Revovi
Revovi (smile): Nineteen. One can always do another coat. It's a wonderful way of not doing anything else.
: He strokes the lid, well away from the cut.
-> TEA

== TEA
GameSavePoint
move Revovi to Right
pan magic_shed
: He makes tea, with his back to me, and brings it over in two trips. Both cups are only half full.
Revovi (neutral): I'll tell you what I miss. It isn't the applause. It's the moment just before, when they've stopped breathing.
Revovi (thinking): Six hundred people, all wrong about the same thing, and so happy. And I was the only one who knew it was just work.
Revovi (concerned): It's a lonely spot, but it was mine. Now I do coins in the pub, for men who are waiting for the fruit machine.
: He has stopped. There's nothing in his hands at all. He notices, and I see him start to reach for a dove.
* "Go on, show me another one." -> ENCORE
* "I wasn't waiting for the fruit machine." -> PUB
* "Let the dove sleep. I'm all right like this." -> DOVE

== ENCORE
AddBad Revovi
Revovi (smile): But of course.
: It's a lovely one, with a ring and a lemon. Whatever he'd been about to say is inside the lemon, and we never get it back.
-> EXIT

== PUB
AddDad Revovi
Revovi (shy): No. You weren't, were you? You were waiting for your wallet.
Revovi (smile): But you stayed on afterwards. I did notice.
-> EXIT

== DOVE
AddZidod Revovi
Revovi (anxious): Like what? Nothing's happening.
You: I know.
: We sit there. Nothing goes on happening. After a minute or so he breathes out, and a few sequins fall from his sleeve.
Revovi (shy): Well, that's the most dangerous thing I've ever done in front of an audience.
-> EXIT

== EXIT
Revovi (smile): Well, there's your saw. I shan't stop you. I shall simply stand here, looking brave.
: I take hold of the handle. It would slide out with one finger.
You: It's stuck.
Revovi (flirty): You're pushing it <em>in</em>.
You: It's stuck in both directions.
Revovi (laugh): Oh, that's dreadful. You'll never make a liar. Come back and let me teach you.
move Revovi to OSRight
fade flat_night
: At home, I find that my pockets contain everything they should. I go through them twice. I've never felt so complimented.
load ScoreScreen
