== START
view pub
music Comic
show Duzo at Right
show Roda at Left
Duzo (pursedlips): Forty-one all. We'd be ahead if the question-master had accepted my ruling on the capital of Peru.
Roda (Neutral): You can't rule on it. It's outside the parish.
move Roda to OSLeft
show Viz at Left
Viz (eyesnarrow): Look at them. In their jumpers. Never had to rescue anyone, that's why they're so well read.
sound drumroll
: The landlord lifts the tie-break on to the bar. It's the jar of pickled eggs. How many?
Duzo (sideeye): This is what you were brought here for. I don't say to the pub. I mean to the town.
: Forty centimetres by twenty-four. Random packing, less vinegar. It all comes back, like a smell of wet cement.
* "A hundred and eighty-six." -> EXACT
* "Two hundred, with contingency." -> PADDED

== EXACT
EmitDadStat "Cool"
: They count them out on to a tea towel. There are a hundred and eighty-seven. The lifeboat said ninety.
You: That's odd. I'm never under.
Viz (smirk): Last one's a billiard ball. I've been looking for that.
sound applause
Duzo (shocked): We've won. What does one do? I only have the speech for demanding a recount.
-> AFTER

== PADDED
EmitDadStat "DadJoke"
: There are a hundred and eighty-six. The lifeboat said a hundred and eighty. Thirty years of adding a bit, just in case.
Viz (smile): Second. But by <em>eggs</em>. It's usually by hundreds.
Duzo (eyerollsmile): To tell the truth I'm relieved. If we won we'd have no reason to keep meeting.
-> AFTER

== AFTER
music Tender
move Viz to OSLeft
show Roda at Left
Roda (Inquisitive): Same again next week? Only I've been bringing a fourth chair over for years, and it's nice to see it stop somewhere.
Duzo (smile): He's co-opted. All in favour. Carried. It's your round, {$PlayerFirstName}; that's what co-opted means.
: The prize and the runners-up prize turn out to be the same. It's the eggs.
move Roda to OSLeft
move Duzo to OSRight
TransitionSwipeIn ShittyLevelSelect loadAfter=true blockName=none setGameState=false
