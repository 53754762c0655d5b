var RovivuCourage = 0

== START
view flat_unpacked_sink
music stop
: It's late when I get in. There's a kitbag in the middle of the floor, and everything that was packed in it is out again.
: A pair of boots is sticking out from under the sink. There is nothing wrong with the sink.
show Rovivu at Right
Rovivu (wascrying): The trap needed looking at.
You: How is it?
Rovivu (crying): It's <em>fine</em>.
music Tender
: I get down on the floor, in stages, and lean against the cupboard.
Rovivu (sad): They sent a form. You have to say who gets your things. And there's a page where you initial that no plane can come.
Rovivu (sad2): March to October. Whatever happens. If a generator goes and I can't fix it, that's thirty people in the dark at minus fifty.
Rovivu (crying): I did a train with a skewer, and everyone thinks I'm a genius. What if I just had the one skewer in me?
* "Nonsense. You've never failed at anything." -> BRILLIANT
* "What did you do when you wrecked my car?" -> BICYCLE
* "I'd be frightened too." -> SCARED

== BRILLIANT
Rovivu (angry): That's what I'm <em>saying</em>! I don't know what I do when I do!
Rovivu (sad): Now I've got to not let you down as well.
-> WORSE

== BICYCLE
set RovivuCourage += 2
Rovivu (wascrying): I was sixteen. I put the timing belt on wrong. I was sick in the drain.
You: And then?
Rovivu (thinking): Took it all out again and laid it on a sheet. In order. Till I found where I'd been stupid.
You: That's who they're getting. The skewer was just showing off.
-> WORSE

== SCARED
set RovivuCourage += 1
Rovivu (wascryingsmile): You're frightened of grouting.
You: So I know what I'm talking about.
-> WORSE

== WORSE
GameSavePoint
view flat_unpacked
: The boots slide out, followed by the rest. We sit side by side, looking at twenty-two pairs of socks.
Rovivu (bummed): It's not only that. There's a page for if something happens at home. Whether you want to be told, or wait till the ship.
Rovivu (sad): And I thought, who'd even find him? He'd be under a pile of ladders, with the estimate in his hand.
Rovivu (puppyeyes): You've only just started, Dad. You've been out more this month than in ten years. What if you stop when I'm not looking?
Rovivu (shy): I could put it off a year. They let you. If you asked me to, I would. I'd sort of like you to ask.
: And there it is, held out to me: the thing I want most in the world. All I'd have to do is not be careful for one second.
* "One more year wouldn't hurt." -> STAY
* "You're going, and that's final." -> ORDER
* "I'll miss you horribly. I'm not asking." -> LOAN

== STAY
set RovivuCourage -= 2
Rovivu (wascryingsmile): No. It wouldn't, would it? I could get really ready.
: I know that tone. I've had it about a shed. I've just heard it come out of my child.
-> PACK

== ORDER
Rovivu (annoyed): I'm twenty-four. You can't send me to the Antarctic like it's my room.
Rovivu (bummed3): Nice try, though. You nearly kept your chin still.
-> PACK

== LOAN
set RovivuCourage += 2
Rovivu (crying): That's not fair. You're meant to do one or the other.
You: I run a library. The good things go out. It's how you know they're good.
Rovivu (wascryingsmile): And you won't stop?
You: I've seven men expecting me to nag them. I haven't the time.
-> PACK

== PACK
: I find the kitchen roll. Rovivu uses about a yard.
Rovivu (wascrying): I'm not saying I'm going. I'm not saying I'm not.
You: You don't have to say until the train.
Rovivu (wascryingsmilequisitive): Can we put it all back in the bag, though? Just so it's somewhere?
: We do it together. I hold the torch.
move Rovivu to OSRight
TransitionSwipeIn ShittyLevelSelect loadAfter=true blockName=none setGameState=false
