# A sprained ankle, a round done by proxy, and what happens when people tell him to sit down.

== START
AddDadMinMax Vudiv min=30 max=40
view tool_library
music Comic
: I'm sharpening the library's chisels, in order of size, when my phone goes off like a wasp.
InvokeChat You SLIDE_IN
InvokeChat Vudiv "Small thing"
InvokeChat Vudiv "Do you lend wheelbarrows"
InvokeChat You "Yes. What's the load?"
InvokeChat Vudiv "Me"
InvokeChat Vudiv "Found hole 125. Forgot I'd dug it"
wait 2.5
InvokeChat You SLIDE_OUT
fade post_office
show Vudiv at Right
: He's in the sorting office on one leg, like a heron with a pension. The other ankle is the size of a loaf.
Vudiv (bigsmile): Looks worse than it is! Doctor says keep the weight off. Wanted me in a chair, so I left.
You: How did you get here?
Vudiv (smile): Hopped. It's only a mile. Did Acacia Road on the way, since I was passing.
Vudiv (uncomfortable): It's the bag, though. Four hundred and six doors. Never missed a day. Seven's waiting on a passport.
Vudiv (thinking): I can lean. I can kneel. I can lie flat, that's just standing up sideways. It's only the one in the middle I don't do.
You: Isn't there a relief postman?
Vudiv (bashful): That's me as well. I applied under my middle name, so nobody'd make me have a holiday.
: I look at the wheelbarrow. There's an obvious way for a man to ride in it.
* Put a nice cushion in it for him to sit on. -> CUSHION
* "Stay here. I'll do the round myself." -> ALONE
* "Kneel at the front. Like a chariot." -> CHARIOT

== CUSHION
AddBad Vudiv
Vudiv (uncomfortable): That's a chair, Twelve. That's a chair with a wheel on.
: He tries to hop the round instead. We get as far as the door, and then I turn the cushion round and he kneels on it.
-> ROUND

== ALONE
AddNad Vudiv
Vudiv (sad): Here? With the quiet?
: I haven't reached the corner before he overtakes me, lying face down on a parcel trolley. We swap it for the barrow.
-> ROUND

== CHARIOT
AddZidod Vudiv
Vudiv (excited): Like a <em>chariot</em>.
: He climbs in, grips the rim, and points down the high street with a rolled-up seed catalogue.
Vudiv (laugh): I'm never walking again! I am, obviously. Go!
-> ROUND

== ROUND
GameSavePoint
Vudiv (neutral)
fade street
music Vudiv
: I push and he posts. By the second street we've got it down to a rolling stop. By the fourth he's steering by leaning.
Vudiv (bigsmile): Left! Dog! Friendly dog! Other dog!
: People come out to watch. Number Five gives us a flapjack. Number Twenty has made a little flag.
Vudiv (surprised): I didn't know they knew me. I'm usually gone before the door opens. Twenty's got a <em>beard</em>.
: Number Sixty wants to thank him for the winter he noticed her milk was still out and put his shoulder through the door.
Vudiv (bashful): That was only because it was quicker than knocking. Push on, Twelve. Push on, she's got a cake.
You: She's trying to be nice to you.
Vudiv (uncomfortable): I know, and at this speed it's <em>landing</em>.
sound phone
: His phone rings. He's got both hands full of gas bills, so he jabs it with his chin, and it comes on loud.
: "Dad! Finally! Listen, I've got some news. Are you sitting down?"
Vudiv (uncomfortable): Tunnel! Going into a tunnel, Zia, love you!
sound click
: We are in the middle of the high street, in full sun.
Vudiv (sad): Three weeks she's been trying. Always starts the same way.
* Say nothing, and push a bit faster. -> PUSH
* "It sounded important. I'll ring her back for you." -> RING
* "Nice tunnel. Very bright." -> TUNNEL

== PUSH
AddZidod Vudiv
: The breeze gets up. Doors go by. Somewhere past the chemist's his shoulders come down from round his ears.
Vudiv (shy): That's a good speed, that. You can't hear yourself think at all.
You: The rest can come when it's addressed to me.
Vudiv (smile): Might be in the second post.
-> SHORE

== RING
AddBaddy Vudiv
Vudiv (surprised): No no no no...
: He goes over the side, ankle and all, and cancels the call from the gutter.
Vudiv (sad): You don't open other people's, Twelve. You just don't.
-> SHORE

== TUNNEL
AddDad Vudiv
Vudiv (laugh): It's new! It's all skylight!
Vudiv (bashful): She knows there's no tunnel. She grew up here. She says "mind your head" now, sometimes.
-> SHORE

== SHORE
GameSavePoint
Vudiv (neutral)
fade lakeside
music Tender
: The last door is the boathouse. After it there's only the lake. I set the barrow down, because my arms have come off.
: And there he is: no letters left, no leg to leave on. He lies back in the barrow and looks at the sky.
Vudiv (neutral): Oh. Here's the cow.
Vudiv (thinking): When I was nine, the headmaster said, "Sit down, Vudiv." And that was my mum.
Vudiv (neutral): Then the bank said have a seat, and that was the house. Vet's got a special chair. It's got a box of tissues built in.
Vudiv (sad): And six years ago I come in with the timber for a bench. For our anniversary. And Dorin's at the kitchen table.
Vudiv (sad): And he says, "Love, I think you'd better sit down."
You: And you did.
Vudiv (neutral): And I did. And he'd met a man who does canal holidays.
Vudiv (sad): He was ever so kind about it. He'd made a pot of tea. I remember I still had the receipt for the timber in my hand.
Vudiv (neutral): When he'd finished I got up. And that's it, really. That's the last time. I've just stayed up.
You: For six years? What about the cinema? What about the bus?
Vudiv (smile): I'm known for giving up my seat. I've had a certificate.
You: The dentist?
Vudiv (neutral): Zazeve gets on a box.
Vudiv (bashful): So I worked it out. They can't tell you till you're sitting. It's like signing for it. No signature, no delivery.
* "I'm sorry, Vudiv. That's a rotten run of chairs." -> SORRY
* "It wasn't the chairs, Vudiv. It wasn't anything you did." -> LOGIC
* "What happens to the ones nobody signs for?" -> DEPOT

== SORRY
AddDad Vudiv
Vudiv (smile): It is, isn't it? Statistically.
Vudiv (sad): He's very happy. They do four miles an hour. I think that's what did it, really.
-> ZIA

== LOGIC
AddBad Vudiv
Vudiv (neutral): No. I know it's not the chairs. Zia sent me an article.
Vudiv (uncomfortable): Thing is, six years standing up and nobody's left me. So you can see how it looks from here.
-> ZIA

== DEPOT
AddZidod Vudiv
Vudiv (thinking): They go back to the depot. Big cage. They just sit there, being about somebody.
Vudiv (surprised): And it's not only summonses. It's birthday presents, half of it. I've seen a cake go green in there.
Vudiv (shy): Oh, that's sneaky. You've used post.
-> ZIA

== ZIA
GameSavePoint
Vudiv (sad): What if she's ill, Twelve? What if it's that? Three weeks, and I've been in a tunnel.
Vudiv (neutral): She used to come on the round in the bag. Just her head out the top. She'd hand me them one at a time, a bit chewed.
Vudiv (sad): She told me everything, then. I couldn't have stopped her. Now she's got one thing to tell me and I'm doing laps.
: I think back to the voice on the phone. I've had bad news from a child, lately. I know how it comes up the stairs.
Vudiv (inquisitive): You heard her. You're good at estimates. What's in it?
* "It's nothing bad. I promise." -> PROMISE
* "Can't tell. But it felt like a thick one." -> OUTSIDE
* "Whichever it is, she wants her dad." -> EITHER

== PROMISE
AddBaddy Vudiv
Vudiv (uncomfortable): You can't, though. You've not seen inside.
Vudiv (sad): Dorin's sister promised. It's a nice noise, but it's not tracked.
-> TEXT

== OUTSIDE
AddZidod Vudiv
Vudiv (thinking): She did say "finally". You don't say "finally" like that for a thin one.
Vudiv (smile): Bit of bounce in it. Bit of a bulge at one corner.
Vudiv (shy): That's all you can ever say, from the outside. That's proper postal, that is.
-> TEXT

== EITHER
AddDad Vudiv
Vudiv (sad): Yeah. That's the bit that gets in the shoe.
Vudiv (neutral): She could have texted it. She wants to hear me hear it.
-> TEXT

== TEXT
: He gets the phone out, and holds it over his face, and types. It takes him longer than Harbour Steps.
Vudiv (neutral): I've put: "Not sitting down yet. Working on it. Can it keep till Sunday week?"
sound received
Vudiv (shy): "It'll keep for months, you daft man." Months. What keeps for months?
You: Chutney.
Vudiv (laugh): Could be chutney!
Vudiv (thinking): Sunday week. That's a deadline, that is. That's guaranteed delivery. I'd need concrete.
You: Four bags. I'll put them by.
Vudiv (shy): And somebody to stand between me and the gate.
You: I'll put him by too.
move Vudiv to OSRight
fade street_night
: I wheel him home the long way. He falls asleep at the foot of the hill, and I check my watch. Nine minutes, perfectly still.
: It doesn't count, but I write it down.
load ScoreScreen
