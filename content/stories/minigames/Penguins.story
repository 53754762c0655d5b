== START
show Zovu at FarRight
Zovu (smile): I've set up my hand-signal trainer. It's foam. It says "stop" in a way that's hard to misread.
Zovu (neutral): Mrs Ozder has gone into the herring hut to find a manager. When she comes up, pass her this. It's her fee.
-> RULES

== MENU
call "Game Controller.SetExitToMenu"
show Zovu at FarRight
Zovu (neutral): Mrs Ozder has been practising again. Same gate, which shows consistency.
-> RULES

== RULES
: <em>{$Press} to throw</em> a hand and shove a penguin back. Turn back enough of them, then throw Mrs Ozder her refund.
move Zovu to OSRight
call "Game Controller.SetActive" true
stop

=== END GAME
TransitionSwipeIn ZovuDate1 loadAfter=true blockName=AFTER_MINIGAME setGameState=false

=== ENDTOMENU
TransitionSwipeIn MainMenu loadAfter=true blockName=none setGameState=false
