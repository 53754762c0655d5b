# One joint, one short broadcast, and a telephone call.
var RaduviTotalPoints = 0
var Warmth = 0
var RomancedDad = ""
var DadEndingKey = ""

== START
AddDadMinMax Raduvi min=30 max=40
set Warmth = 0
view radio_studio
music Raduvi
: Half past eleven at night. The tablecloth is folded on a chair. For the first time in years, the iron is plugged in.
show Raduvi at Right
Raduvi (neutral): It's hot. I've checked. I've checked with several fingers.
: The matchbox is open on the bench. Next to it is a script as thick as a sandwich, with a bulldog clip.
Raduvi (shy): That's just in case. It's an apology. It's in three movements. There's a bit with a cello.
Raduvi (thinking): I thought, it'll reach, and he might have it on, and I'd only get the one go. So it ought to be, um. Everything.
Raduvi (concerned): It's very good. I cried in two places, and I knew what was coming.
Raduvi (inquisitive): Would you read it? You could tell me if there's anything wrong with it.
: I read the first page. It is very good. Anyone who heard it would want to hug somebody in the street.
* "It's perfect. The whole town will be in tears." -> AIR
* "Only who it's addressed to." -> WHO
* "It's a bit long for a man on a night shift." -> LONG

== AIR
AddBaddy Raduvi
Raduvi (excited): Do you think so? I wasn't sure about the...
Raduvi (concerned): The whole town.
Raduvi (resigned): Oh, I've done it again. I've done it again with a <em>cello</em>. And you were going to let me.
-> SOLDER

== WHO
AddZidod Raduvi
set Warmth += 2
Raduvi (thinking): It's addressed to Davo. It says, "Listeners, I have a son."
Raduvi (surprised): Oh.
Raduvi (shy): It's the very first word, isn't it? I've been through six drafts and never looked at the first word.
-> SOLDER

== LONG
AddDad Raduvi
set Warmth += 1
Raduvi (concernedsmirk): He would have to put somebody down to listen to it.
Raduvi (thinking): And the somebody would hear it too. And the rest of the ward. Ah.
-> SOLDER

== SOLDER
GameSavePoint
: He takes off the bulldog clip, keeps it, and puts the script in the bin.
Raduvi (neutral): Then I don't know what the transmitter's for. But I'd like to finish it. I'd like to have finished something at him.
: He picks up the iron in one hand and the solder in the other. The red wire needs holding in place, and that makes three.
Raduvi (shy): It wants somebody with tweezers. It's rather close work. We'd have to have our heads, um. Adjacent.
: We get adjacent. His hand is shaking so much that the tip of the iron is drawing little circles in the air.
Raduvi (intenseconcerned): It's no good. It's because it matters. Say something. No, don't. Do something that's like saying something.
* Reach over and switch on the red lamp. -> LAMP
* "Let me. You can hold the tweezers." -> TAKE
* Put your wrist under his, as a rest. -> WRIST

== LAMP
AddNad Raduvi
set Warmth += 1
Raduvi (intensesmile): And here we see the iron approach the terminal, like a swan coming in to...
Raduvi (resigned): That's him, though. That's the other fellow. I did want it to be me that did it.
: He switches it off again. But the shake has eased a little.
-> LIVE

== TAKE
AddBad Raduvi
Raduvi (concerned): I could, yes. You'd have it done in a second.
Raduvi (hidingannoyance): It's taken me four years, so I'd rather you didn't show me that.
-> LIVE

== WRIST
AddZidod Raduvi
set Warmth += 2
: I can feel his pulse going like a moth in a lampshade. I don't do anything about it. I'm a piece of bench.
Raduvi (shy): That's it. That's what I meant.
: The circles get smaller, and smaller, and stop.
-> LIVE

== LIVE
GameSavePoint
sound sizzle
: A curl of smoke, and a bead of silver. It takes four seconds.
Raduvi (surprised): Four hundred and thirteen. It's not even a very good one.
sound static
: He throws the switch. Twelve valves warm up to the colour of marmalade, and a needle I've never seen move goes right across.
sound click
music Night
Raduvi (intensesmile): Good morning, Pell's Landing. And good morning, for the first time, Overwater. We're the noise from the other side.
Raduvi (intensesmile2): We do lost gloves, mostly. You're very welcome. You're under no obligation.
: He stops. I see him look at the bin. Twenty-two years of instinct are leaning him towards that microphone.
Raduvi (intenseneutral): I have something to say to one person, and it's none of your business. I love you all, but it isn't.
Raduvi (neutral): So I'm going to ring him up. He needn't answer. There won't be a record, because I'd only hide behind it.
Raduvi (shy): There'll just be, um. Nothing, for a bit. Mr Oduz, it's all right. I'm still here.
music stop
: He pulls down the fader. Dead air goes out across the lake, at five times the power.
: He dials. He has his back to the desk, so only I can see that the fader isn't quite all the way down.
* Close the fader, and wait in the corridor. -> FADER
* Point at the fader. -> POINT
* Keep still. Don't put him off now. -> LEAVE

== FADER
AddZidod Raduvi
set Warmth += 2
: It goes down the last quarter inch with a click. He sees what I've done, and what it would have been, and shuts his eyes.
Raduvi (vulnerable): Thank you. Don't go far.
-> CALL

== POINT
AddDad Raduvi
set Warmth += 1
Raduvi (surprised): Oh, good grief.
: He shuts it, and then pulls the plug out of the microphone, and then puts the microphone in a drawer. I step outside.
-> CALL

== LEAVE
AddBaddy Raduvi
: The ringing tone goes out to two shores. On the third ring he sees the needle twitch, and slams the fader shut.
Raduvi (intenseconcerned): You <em>saw</em> that. Could you wait outside, please?
-> CALL

== CALL
GameSavePoint
move Raduvi to OSRight
fade street_night
: I end up out in the street. The whole town is silent. Windows are open, and in every one of them a radio is playing nothing.
: Nobody turns it off. Nobody rings in. A man goes by with a dog, and they're both walking on tiptoe.
show Duzo at Left
Duzo (pursedlips): Thirty-five minutes of dead air. That's a breach of the licence. I shall have to write to myself.
Duzo (sad): Is he talking?
You: I can't hear. That's the idea.
Duzo (smile): Good. I never could leave him a gap, you know. I thought I was covering for him. Give him this soup.
move Duzo to OSLeft
fade radio_studio
music Tender
show Raduvi at Right
: When I go back in, he's sitting on the floor with the receiver in his lap, and the flex wound round him twice.
Raduvi (vulnerable): He answered.
: I'd give a year of my life to know the rest.
* "Tell me all about it." -> TELL
* "Was it all right?" -> WELL
* Give him the soup, and ask nothing. -> SOUP

== TELL
AddBad Raduvi
Raduvi (concerned): He said, um. No. Sorry. I nearly did, then.
Raduvi (neutral): It's his. I've only had it five minutes, and I nearly gave it to the first person who asked.
-> ALLOWED

== WELL
AddDad Raduvi
set Warmth += 1
Raduvi (smile): It was dreadful. I've never been so bad. I don't think I finished a sentence.
Raduvi (shy): Yes. It was all right.
-> ALLOWED

== SOUP
AddZidod Raduvi
set Warmth += 2
: I sit down next to him, facing the same way. He drinks it slowly, right to the bottom.
Raduvi (smile): It's leek. Aren't you curious? Not about the soup.
You: It's none of my business. I heard it on the radio.
Raduvi (laugh): Oh, you're the best listener I've ever had, and I've had <em>dozens</em>.
-> ALLOWED

== ALLOWED
Raduvi (neutral): There's one bit I'm allowed to tell. I checked.
Raduvi (shy): It's not a fuel thing. He takes his breaks on the ferry. Two a night, out to the ninth buoy, with a transistor.
Raduvi (vulnerable): He says he's been wrapping up warm for four years, and he's absolutely boiling.
: He laughs until he has to be given the tablecloth. Then he climbs back into the chair and finds the microphone.
Raduvi (intensesmile): Sorry about that, everyone. Thank you for having it with me. Here's a cello.
Raduvi (smile)
move Raduvi to FarRight
fade mast_hill_done
: After closedown we walk up to the mast to see it working. It looks exactly the same. We admire it for some time.
move Raduvi to Right
Raduvi (neutral): I'm going over on Thursday. For a breakfast. He says I can bring one card.
You: Which one will you take?
Raduvi (thinking): I thought a blank. Just to hold.
: He takes the soldering iron out from under his jumper, with its flex wound round it in a perfect figure of eight.
Raduvi (smile): It's cooled.
sound stamp
# The better the earlier dates went, the less this one has to make up.
if RaduviTotalPoints > 74 and Warmth > 2
-> GOOD_END
elif RaduviTotalPoints > 49 and Warmth > 4
-> GOOD_END
elif RaduviTotalPoints > 24 and Warmth > 6
-> GOOD_END
end
-> BAD_END

== GOOD_END
: Then he does something I've never seen him do without the lamp on. He comes round and stands in front of me.
Raduvi (shy): This is only going to one person. So it might be a while.
: The sun comes up. A chaffinch starts, and finishes. The first ferry goes all the way across without stopping.
Raduvi (vulnerable): ...You.
You: That's the whole thing?
Raduvi (smile): It had cadences. I took them out.
: I go and meet him. It's the one time he doesn't mind.
set RomancedDad = "Raduvi"
set DadEndingKey = "Raduvi_Good"
load ScoreScreen

== BAD_END
Raduvi (thinking): There's been something on its way to you all summer. I think it's nearly, um. Here it comes. You're a very dear...
: I wait. For once I really do. A chaffinch starts, and finishes.
Raduvi (concerned): ...friend. Oh. It was a different word when it set out. I think it got met too many times on the road.
You: It's a good word.
Raduvi (concernedsmirk): It got me to the phone. I'll play you something, some night. I shan't say who it's for.
move Raduvi to OSRight
fade flat_night
: He does, that week. It's Brazilian guitar. I lie in the dark and let it get all the way to the end.
set RomancedDad = "Raduvi"
set DadEndingKey = "Raduvi_Bad"
load ScoreScreen
