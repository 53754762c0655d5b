== START
view tool_library_night
music Zazeve
sound knock
show Zazeve at Right
Zazeve (scared): Is she here? Does she speak of me? No, spare me. No, tell me.
: We go down the aisles with a sock over the torch. Zazeve calls softly, in a voice I can only hear the bottom of.
Zazeve (resigned): I gave her a Gothic tower. I gave her <em>louvres</em>. And she has left me for a place with a pegboard.
: Something squeaks. It's coming from item 212: gauntlet, welder's, left, hung up by the thumb.
* Let him be the one to look. -> HIM
* Knock on the gauntlet first. -> KNOCK

== HIM
EmitDadStat "Support"
: I hand over the torch. He takes off his hat, which I hadn't known came off.
-> FOUND

== KNOCK
EmitDadStat "Cool"
Zazeve (halfsmirk): Quite right. One does not burst in upon a lady's glove.
-> FOUND

== FOUND
music Tender
Zazeve (surprised): Bicuspid. Madam. What have you got under your...
Zazeve (shy): Oh.
: It's the size of a baked bean, and much less well finished. It has its mother's ears.
Zazeve (shy2): She did not leave me. She wanted somewhere warm, where nobody would declaim at her.
You: It's by the boiler pipe. She can have it as long as she likes.
: I get out the ledger. One gauntlet, to Bicuspid, until fledged. It's the only loan in there with a realistic date.
Zazeve (excited): Forty-four! He shall be called Milk Tooth, and you shall be godfather. You need only renounce the day.
You: Can I keep mornings?
Zazeve (smile): Most people do.
move Zazeve to OSRight
TransitionSwipeIn ShittyLevelSelect loadAfter=true blockName=none setGameState=false
