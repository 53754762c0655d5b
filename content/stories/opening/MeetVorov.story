== START
view pier
music Vorov
: Next in the ledger is a Captain Vorov, whose address is given as "the lake". I go and stand beside it.
sound horn
show Vorov at Right
Vorov (bigsmile): Stand clear, there! Make way for the <em>Reasonable Endeavour</em>, out of Overwater with a cargo of nine souls and a spaniel!
: The ferry touches the pier so gently that the spaniel doesn't wake.
Vorov (smile): Vorov Veduzez, master under God and the county council. You have the look of a man who's come far.
You: From the tool library.
Vorov (surprised): By way of Chandler Street? With the <em>roadworks</em>? Sit down, man. Somebody fetch him a blanket.
* "We lost the trolley at the second cone." -> EPIC
* "It's four hundred metres." -> PLAIN

== EPIC
EmitDadStat "Cool"
Vorov (concerned): Was it quick?
You: It pulled to the left until the end.
Vorov (laugh): Oh, I like you. I'm going to be so sorry when I find out what you want.
-> LEVEL

== PLAIN
Vorov (thinking): So they said of the voyage to the bottle bank. And I came back from that a different man.
-> LEVEL

== LEVEL
: I open the ledger. He sees the cover, and something goes across his face like wind across the lake.
Vorov (shy): Ah. Is that the tide? I believe that's the tide.
You: It's a lake.
Vorov (bigsmile): Which makes it all the more urgent! Cast off!
sound horn
move Vorov to OSRight
: The ferry leaves six minutes early. The spaniel has not had time to get off.
TransitionSwipeIn MeetRuz loadAfter=true blockName=START setGameState=false
