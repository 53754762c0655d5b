# A third date sets RomancedDad and DadEndingKey. Rovivu's outcome is settled here.
var RomancedDad = ""
var DadEndingKey = ""
var RovivuEndingKey = ""
var RovivuCourage = 0

== START
view street
music Town
: The ninth of September. There's a nip in the air, and a run on leaf rakes.
: I've hung the tool back inside its painted outline. I keep going back in to look at it, like a new tooth.
show ZerezavodarErozo at Middle
ZerezavodarErozo (neutralsweat): I heard a rumour. I didn't like to believe it. I've walked past four times.
ZerezavodarErozo (grief): Oh. There it is. Oh, it's been <em>used</em>.
You: I waived the fine.
ZerezavodarErozo (depressed): I always thought it was my fault, you know. For lending.
ZerezavodarErozo: I thought, if I'd only said no, they'd not have had it hanging over them.
You: I think it kept the place for them. Like a finger in a book.
ZerezavodarErozo (happy): Do you? Then I don't regret that entry.
ZerezavodarErozo (smilesweat): What a peculiar sensation. I shall go and have it outside.
move ZerezavodarErozo to OSLeft
show Rovivu at Right
Rovivu (neutral): Train's at ten past twelve. I'm only carrying this bag to the station. I haven't decided anything.
You: It's a good day for carrying a bag.
-> PLATFORM

== PLATFORM
GameSavePoint
fade railway_halt
music Tender
show Roda at Left
Roda (Neutral): Twelve-ten for the junction, the coast and the Antarctic. Change at the junction. Change quite a lot at the coast.
move Roda to OSLeft
: The railcar is ticking over, sweet as a clock. The door is open. Rovivu has stopped with both boots behind the yellow line.
Rovivu (shy): I've been over it and over it, Dad. Reasons to go, reasons not. I did a spreadsheet. I'm so ashamed.
Rovivu (sad): It comes out exactly even. I thought if I went through it just once more...
: Two minutes. I have had twenty-four years to get this sentence ready.
* "There's no harm in being sure." -> ONCE_MORE
* "You've measured twice. You know what's next." -> CUT
* Say nothing, and hold out the bag. -> BAG

== ONCE_MORE
if RovivuCourage > 6
-> GOES
end
-> STAYS

== CUT
if RovivuCourage > 2
-> GOES
end
-> STAYS

== BAG
if RovivuCourage > 4
-> GOES
end
-> STAYS

== GOES
set RovivuEndingKey = "Rovivu_Good"
: Rovivu looks at me, and then at the train, and I watch the whole summer go through like a column of figures.
Rovivu (determined): No, it's not even. I left out that I want to.
: The hug cracks something in my back that's been wrong since the spring.
Rovivu (wascryingsmile): I've left you something under the counter. Don't open it till you've stopped doing that with your face.
You: That could be fourteen months.
Rovivu (laugh): Don't lend out the valve spring compressor to anyone who doesn't deserve it. I love you. Eat a vegetable.
move Rovivu to OSRight
sound horn
: Tick, tick, tick, all the way round the bend. I listen until I'm only imagining it. Not a single tock.
-> EVENING

== STAYS
set RovivuEndingKey = "Rovivu_Bad"
: Rovivu looks at me, and I can see all the things I've said this summer being added up. It comes out a little short.
Rovivu (bummed): I think I'll ask them for next year. Get a bit more experience. Get really ready.
sound horn
: The doors close. We both listen to it go round the bend, running perfectly.
Rovivu (bummed3): Roda says there's a job at the depot. It's good. It's near. You'll like having me near.
You: I will. And I'm going to ask you about it every single week.
Rovivu (wascryingsmile): Put it in the ledger, then. One Antarctic, overdue.
: I do, that afternoon. I've learned that they come back in the end, if somebody keeps turning up.
move Rovivu to OSRight
-> EVENING

== EVENING
GameSavePoint
if DadEndingKey == "Vorov_Good"
-> VOROV_GOOD
elif DadEndingKey == "Vorov_Bad"
-> VOROV_BAD
elif DadEndingKey == "Vudiv_Good"
-> VUDIV_GOOD
elif DadEndingKey == "Vudiv_Bad"
-> VUDIV_BAD
elif DadEndingKey == "Zazeve_Good"
-> ZAZEVE_GOOD
elif DadEndingKey == "Zazeve_Bad"
-> ZAZEVE_BAD
elif DadEndingKey == "Zovu_Good"
-> ZOVU_GOOD
elif DadEndingKey == "Zovu_Bad"
-> ZOVU_BAD
elif DadEndingKey == "Raduvi_Good"
-> RADUVI_GOOD
elif DadEndingKey == "Raduvi_Bad"
-> RADUVI_BAD
elif DadEndingKey == "Voz_Good"
-> VOZ_GOOD
elif DadEndingKey == "Voz_Bad"
-> VOZ_BAD
elif DadEndingKey == "Revovi_Good"
-> REVOVI_GOOD
elif DadEndingKey == "Revovi_Bad"
-> REVOVI_BAD
end
-> SHED

== VOROV_GOOD
fade treehouse_done
music Vorov
show Vorov at Right
: In October, Vorov and I take the train to the sea. He stands in front of it for an hour, with his cap under his arm.
: He doesn't say a word then, or all the way home.
: It isn't until we're up in the treehouse, with the rain on the tin, that I ask.
: We have to sit at one end. The twins have taken up carpentry, and there's talk of a prow.
Vorov (thinking): It was just some water.
You: I'm sorry.
Vorov (bigsmile): No, no. It was just some water, and it went on being just some water, <em>all the way to the edge</em>. I'd never have dared.
Vorov (smile): I shan't be telling that one on the ferry. I've not altered a thing in it. You're in it at your actual height.
You: How does it end?
Vorov (shy): I don't know. It's the first I've had that's still going on.
: Thunder rolls across the lake. We've got just the room for it.
move Vorov to OSRight
-> SHED_TOGETHER

== VOROV_BAD
fade ferry_deck
music Vorov
show Vorov at Right
: I take the ferry sometimes, on my half day.
: This afternoon there's a party of walkers aboard, and he has them by the chemist's.
Vorov (bigsmile): ...and out of the fog came the Toolkeeper! Seven feet tall, with a tape of living steel! And he said, "Six by six!"
: It's a good part. I kill a hedgehog. The walkers look straight past me, hoping to see him.
Vorov (smile): Afternoon, {$PlayerFirstName}. The twins were up again on Sunday. We've had a leak. It's marvellous.
You: How did the story end? I missed it.
Vorov (shy): Oh, he sails on. They do, that sort. But he's well thought of in those parts.
move Vorov to OSRight
-> SHED

== VUDIV_GOOD
fade garden_spring
music Vudiv
show Vudiv at FarRight
: By spring, the lawn has come up in daffodils, four at a time. The post is arriving later than it has in twenty-eight years.
Vudiv (smile): People keep giving me tea. Turns out they've all got <em>insides</em>, the houses. Twenty's got a piano.
: He's whispering. On his chest, in a hat like an egg cosy, his granddaughter has been asleep since ten past two.
Vudiv (bashful): Can't feel either leg. Itch on my nose since half past. What's the time?
You: One hour, thirty-five minutes.
Vudiv (bigsmile): Get it in the book.
: I scratch his nose for him. There's a new brass plate on the rail behind us. It says VUDIV AND TWELVE, and no date.
Vudiv (shy): Here comes the van, look. Over the hill. Somebody else can get it.
move Vudiv to OSRight
-> SHED_TOGETHER

== VUDIV_BAD
fade street
music Vudiv
show Vudiv at Right
Vudiv (bigsmile): Morning, Twelve! Two bills and a catalogue. Can't stop!
: But he does, for nearly a minute, with both feet on the ground.
: He shows me the scan. It looks like a weather map with a nose.
Vudiv (smile): I do half an hour every evening now. Fella from the allotments comes and does it with me. Doesn't say much. Grows leeks.
You: I'm glad.
Vudiv (bashful): You are, aren't you? I can tell from the outside.
: He does my flap slowly, the way he does for people who have had some news.
move Vudiv to OSRight
-> SHED

== ZAZEVE_GOOD
fade clock_room_done
music Zazeve
show Zazeve at Right
: Sundays, now, are a hundred and forty turns. I have developed one enormous shoulder.
Zazeve (smile): The town is furious. It has discovered that it is late for everything. I have had a letter from the tea towel people.
: There are two hooks by the door. One has a brown cardigan on it. The other has a lanyard, and my good shirt.
Zazeve (thinking): I lay awake last night and heard it strike three, and I thought: that is us. That is last Sunday, being let out slowly.
Zazeve (shy): I used to think that was a thing one could only feel about the dead.
Zazeve: It is much nicer when they are there, taking the blanket.
You: I've stopped grinding, you know.
Zazeve (smolder): I know. I have been listening. It is the great achievement of my career.
: Something small comes in at an angle, and hangs itself up on my collar. I have been accepted by the household.
move Zazeve to OSRight
-> SHED_TOGETHER

== ZAZEVE_BAD
fade dentist
music Zazeve
show NormieZazeve at Right
: I see him every six months.
NormieZazeve (smile): Hiya. Pop yourself back. I have taken an apprentice, did you hear? Dezi. He says the winding is good for his core.
NormieZazeve (halfsmirk): He has put the whole mechanism on a spreadsheet. He does it in the fleece. She would have adored him.
sound bell
: Across the square, the clock strikes four. He stops with the little mirror in the air, and listens to all of it.
NormieZazeve (shy): I do think of you, on the hour. It is not what either of us had in mind, but it is very regular.
: I get a sticker. It says I WAS BRAVE. I think he's given me the wrong one, and that it ought to be on him.
move NormieZazeve to OSRight
-> SHED

== ZOVU_GOOD
fade overlook_van
music Zovu
show Zovu at Right
: The real coast takes us three weeks. We ring his father every night, and are told that we're doing it in the wrong order.
: On the last night we pull in at the overlook, with two thousand miles on the dial and a dent we've both grown fond of.
: He has bought a small brush. In the morning he's going to cross out "Someday", and write "Today".
Zovu (smile): The lighthouse <em>was</em> overrated. He'll be so pleased.
Zovu (excited): And I shouted at that caravan! Did you hear? I said, "Oh, come <em>on</em>!" And then it was over, and I had a sandwich!
: Far below, a small pair of headlamps is leaving town by the hill road, quite slowly, forwards.
Zovu (surprised): That's Mrs Ozder. She passed on Friday. She's going to her sister's.
: We watch until she's over the top. His tea is going everywhere.
Zovu (blushysmile): I'm very happy. That's what's happened. Shall we carry on?
move Zovu to OSRight
-> SHED_TOGETHER

== ZOVU_BAD
fade driving_lot_van
music Zovu
show Zovu at Right
: On Sundays, if I'm passing the driving school, I stop and look over the hedge. The van goes round and round, bellowing.
Zovu (smile): Good afternoon, {$PlayerFirstName}. We're in Norway. He's bought a bigger atlas.
Zovu (neutral): I'm taking her round the real coast in May. My daughter's coming. She's going to bring the bicycle, in case I'm too calm.
You: You look well.
Zovu (closedmouthsmile): I lost my temper with a jar on Tuesday. I thought of you. I mean that warmly.
: He pulls away. He gives me a little flash of the hazards, which isn't in the Highway Code, and means thank you.
move Zovu to OSRight
-> SHED

== RADUVI_GOOD
fade radio_studio
music Raduvi
show Raduvi at Right
: I've a mug of my own at the station now. It used to say GUEST, but he's been at it with a bit of tape.
Raduvi (intensesmile): ...and the glove on the railings by the clock tower has been joined by another. They don't match, but they seem to be managing.
Raduvi (intensesmirk): Some of you have written to ask whether there's somebody in my life. What a kind question. Here's the weather.
sound click
Raduvi (shy): Davo's coming Sunday. He says can you look at his, um. He's got a step that wobbles. We sit on it quite a lot.
You: I'll bring the level, if it's in.
: He nods. The record goes round. He has something on the way, and I've nowhere to be until nine.
Raduvi (smile): ...I never say it on air, you know. What I think about you. Not a word.
: It's the most romantic thing that has never been broadcast.
move Raduvi to OSRight
-> SHED_TOGETHER

== RADUVI_BAD
fade flat_night
music Raduvi
: I still have the radio on, most nights. It comes in very clearly now.
show Raduvi at OSRight
SetCutOut Raduvi active=true Position=[340,150,0]
Raduvi (intensesmile): There'll be no Night Shift on Thursday, as I'm having breakfast with someone.
Raduvi: It's becoming a habit. That's all you're getting.
Raduvi (winksmile): The tool library has asked me to say that it still has clamps. It's a good place. It's run by a good man.
Raduvi (vulnerable): And to anyone on this side of the water, who's up by himself. You too, you know. Wrap up warm.
SetCutOutAnim Raduvi Move=true PositionTo=[1700,150,0] AnimateTime=1
: I go and get the other blanket.
SetCutOut Raduvi active=false
move Raduvi to OSRight
-> SHED

== VOZ_GOOD
fade cafe_done
music Voz
show Voz at Left
: The blackboard says FOUR TILL EARLY. You have to book, on Fridays. People have started staying up on purpose.
Voz (bigsmile): Three complaints tonight, and a man sent back an egg! Sit down, love, I've saved you the burnt one.
: We overlap from three till nine, and again from five till seven. It's eight hours. I've known marriages get by on less.
Voz (inquisitive): Go on, then. Last night. I got as far as the detective getting them all into the library.
You: It was the niece.
Voz (surprised): It never was! With that little face!
: For the hours in between, there's the proving drawer. Today's note says: "Dear {$PlayerFirstName}, I was happy. It went well."
Voz (smileside): Don't read it while I'm <em>here</em>. You'll have me going shiny.
move Voz to OSRight
-> SHED_TOGETHER

== VOZ_BAD
fade bakery
music Voz
show Voz at Right
: I don't often make it to the café. It's a hard hour, without a reason. But I'm in for my loaf every day at nine.
Voz (bigsmile): Full house again! Rizi's doing weekends. We had a <em>fight</em> on table six, about a poem. I had to ask someone to leave!
You: You look tired.
Voz (laughsmall): I am! I've been out all night!
: He wraps my loaf, and then he looks at me for a moment with his head on one side, and adds something to the bag.
Voz (kindasadsmile): That's a plain scone, love. It's for when you're going to be all right.
move Voz to OSRight
-> SHED

== REVOVI_GOOD
fade magic_shed_done
music Revovi
show Revovi at FarRight
: On Saturdays he teaches. Six children, and a tall one of twelve who once told him not to be scared.
: He does the talking; they do the hands.
Revovi (smile): They're all dreadful, and one of them's going to be better than I was. I can't think when I've been so annoyed.
: The cabinet has been fitted with shelves. We keep the jam in it. I could still show you where the Danube meets the canal.
Revovi (neutral): I woke before you this morning. I'd got as far as the window, from habit, with my shoes in my hand.
You: I know. I heard you come back.
Revovi (shy): It was cold out, and you'd the look of someone who was going to be pleased to see me.
Revovi: It's a shabby trick. It works every time.
: He brings the tea over. He fills the cups right to the top these days, and we've bought a darker carpet.
move Revovi to OSRight
-> SHED_TOGETHER

== REVOVI_BAD
fade pub
music Revovi
show Revovi at Right
: He's in the Loose Plank most evenings, telling people how things were done. His straw has a paper parrot on it.
Revovi (smile): My old accomplice! I'm giving away every secret in the trade. Ruvi's taking it all down. We're going to be sued.
You: How are the hands?
Revovi (laugh): Atrocious. Thank you for asking straight out. You always were good at the straight bits.
: We have one drink, and it's easy, and I go home at ten.
: In my coat pocket there's a wooden egg with a flat place on it. I stand it on the counter. It stays exactly where it's put.
move Revovi to OSRight
-> SHED

== SHED_TOGETHER
fade backyard_shed
music Tender
SetAchievement FINISHED_TOGETHER
: There's a patch of ground behind the tool library, eight feet by six. I've had the figures for a long time.
: One Saturday I sign out a saw, in my own name, for two weeks. It's just a little job.
: I hook the tape over the first board, and it slips off, as it always has.
: Then it doesn't. {$RomancedDad} has got the other end.
: I measure twice.
sound saw
: And then I cut.
-> CLOSE

== SHED
fade backyard_shed
music Tender
: There's a patch of ground behind the tool library, eight feet by six. I've had the figures for a long time.
: One Saturday I sign out a saw, in my own name, for two weeks. It's just a little job.
: I didn't get everything right this summer.
: But a thing got finished that wouldn't have, and there are other doors in the ledger.
: I hook the tape over the first board. I measure twice.
sound saw
: It's a little off. I carry on.
-> CLOSE

== CLOSE
EndGameFlag
TransitionSwipeIn Credits loadAfter=false
TransitionLoadScene Credits
