== START
show Vorov at FarRight
Vorov (bigsmile): One minute, sir, and no quarter! Yours is the red lane. Mine is the one with the dent.
-> RULES

== MENU
call Game.SetExitToMenu
show Vorov at FarRight
Vorov (smile): Back for more? I've kept the lane warm. I've been sitting on it.
-> RULES

== RULES
: A light runs up and down the rings. <em>{$Press} to roll</em>, and the ball flies to whichever ring was lit.
move Vorov to OSRight
-> PLAY

=== PLAY
call Rival.SetActive true
call Game.SetActive true
stop

=== QUIT
call Game.SkeeballController.enabled false
call Game.SkeeballController.vorovPlaying false
call Gauge.SetActive false
call Hint.SetActive false
call Rival.SetActive false
show Vorov at FarRight
Vorov (surprised): Boarded and taken! In my own home port! Oh, I shall be telling this one for <em>years</em>.
-> ASHORE

=== LOSE
call Game.SkeeballController.enabled false
call Game.SkeeballController.vorovPlaying false
call Gauge.SetActive false
call Hint.SetActive false
call Rival.SetActive false
show Vorov at FarRight
Vorov (laugh): The day is mine! Don't take it hard. You fought like a man who has read about it.
call Game.WaitAndVorovSequence 0.15
stop

=== CONTINUE QUESTION
Vorov (smile): I find that I have two tokens left. Will you go again?
* Run out the guns. -> REMATCH
* Surrender with dignity. -> ASHORE

== REMATCH
TransitionSwipeIn Skeeball loadAfter=true blockName=PLAY setGameState=false

== ASHORE
TransitionSwipeIn VorovDate2 loadAfter=true blockName=AFTER_MINIGAME setGameState=false

=== QUITTOMENU
TransitionSwipeIn MainMenu loadAfter=true blockName=none setGameState=false
