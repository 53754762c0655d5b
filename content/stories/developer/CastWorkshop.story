== START
view street
music Town
show Rovivu at FarLeft
show Vorov at FarLeft
show Vudiv at Left
show Zazeve at Left
show NormieZazeve at Left
show ZazeveNoOne at Middle
show Zovu at Middle
show MrZuro at Middle
show Raduvi at Right
show RaduviCult at Right
show Duzo at Right
show Voz at FarRight
show Revovi at FarRight
show Roda at FarRight
show Viz at FarRight
show ZerezavodarErozo at Middle
: The whole town fits on one pavement, if it breathes in.
Vorov (laugh): All hands on the pavement!
Vudiv (excited): Can we do this walking?
Zazeve (smolder): The clock says we are early. The clock has said so for eleven years.
Zovu (smile): Mirror, signal, group photo.
Raduvi (shy): Is this live? Please say it isn't live.
Voz (laughsmall): I brought rolls. They're from three this morning, so they're basically antiques.
Revovi (smile): Nobody look at the pigeon.
Rovivu (eyeroll): Dad. Why is everyone holding a tool?
You: Everyone, this is everyone.
stop
