var IFuckedRevovi = 0

== START
view tool_library
music Town
if IFuckedRevovi > 1
: I open the shop in yesterday's shirt. Rovivu looks at it, looks at me, and goes off whistling to oil the vices.
else
: I open the shop at nine sharp. The fridge upstairs is now so quiet that I had to check it was still there.
end
: By ten I have lent out one rake. Then my pocket starts buzzing and doesn't stop.
InvokeChat You SLIDE_IN
InvokeChat Vudiv "Twelve! Vudiv. Post"
InvokeChat Vudiv "Sorry about the thin one"
InvokeChat Vudiv "Hate the thin ones. Walked it round the block twice"
wait 1.5
InvokeChat You "That was kind. How did you get my number?"
InvokeChat Vudiv "It's on your leaflet"
InvokeChat Vudiv "Delivered 400 of them. Know it like a song"
wait 1.5
InvokeChat Vudiv "Tip for you. Torque wrench is at the driving school till noon"
: He's informing on a fellow borrower. I wonder what he wants for it.
* Thank him. -> THANKS
* Ask if he's texting while walking. -> WALKING

== THANKS
InvokeChat You "Thanks. This doesn't get you off the digger."
InvokeChat Vudiv "Worth a go"
-> END

== WALKING
InvokeChat You "Are you texting and walking?"
InvokeChat Vudiv "Perfectly safe. Know every lamp post in this tow"
wait 1.5
InvokeChat Vudiv "They've moved one"
wait 1.5
-> END

== END
InvokeChat Vudiv "Cookout Saturday. Bring a dish. Not a chair, never enough room"
wait 2.5
InvokeChat You SLIDE_OUT
: I leave Rovivu in charge and put the ledger under my arm.
TransitionSwipeIn MeetZovu loadAfter=true blockName=START setGameState=false
