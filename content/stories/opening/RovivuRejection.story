# RovivuCourage grows here and in the interludes; the epilogue reads it.
var RovivuCourage = 0

== START
set RovivuCourage = 0
view flat_toaster
music stop
: It's a thin envelope. When I come upstairs it is propped against my mug, and the toaster is in forty pieces.
show Rovivu at Right
Rovivu (neutral): It was browning unevenly.
You: Rovivu.
music Tender
Rovivu (bummed): "Cape Tolerance Station thanks you for your interest. We had many strong applicants with more field experience."
Rovivu (angry): I rebuilt a combine harvester in a <em>field</em>. It was the most field you've ever seen.
Rovivu (sad): It's fine. It was a stupid idea. Who wants six months of dark?
: Rovivu has had a map of that coast on one bedroom wall or another since the age of nine.
* "Well, I'll sleep better with you here." -> RELIEF
* Pull up a chair and hold the torch. -> TORCH
* "They're fools. I'll write to their manager." -> FOOLS

== RELIEF
Rovivu (bummed2): Yeah. Glad it worked out for somebody.
: It was true, and it was the wrong time for it to be true.
-> TOASTER

== TORCH
set RovivuCourage += 2
: I hold the torch. It's the one job I have always been given, and I've learned to point it where the work is.
Rovivu (shy): I really wanted it, Dad.
You: I know. It wasn't a stupid idea.
-> TOASTER

== FOOLS
set RovivuCourage += 1
Rovivu (smilennoyed): Their manager is on an ice shelf.
You: Then it'll give him something to read.
-> TOASTER

== TOASTER
fade flat duration=0.6
: The toaster goes back together, one screw at a time. There are no pieces left over. There never are.
Rovivu (bummed3): I'm going to do the fridge next, and I'd like to be horrible while I do it. Go out. There's a pub.
You: You're sure?
Rovivu (sidesmile): Go and be overdue at somebody.
move Rovivu to OSRight
TransitionSwipeIn MeetRevovi loadAfter=true blockName=START setGameState=false
