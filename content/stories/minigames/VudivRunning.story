== START
show Vudiv at FarRight
Vudiv (excited): Twelve! You came! One lap, lake on your left. If it's on your right, you're in it.
-> RULES

== MENU
call Game.SetExitToMenu
show Vudiv at FarRight
Vudiv (smile): Again? Good. I never really stopped.
-> RULES

== RULES
: <em>{$Press} and hold</em> to push the pace. When the bar fills up I'm out of puff, and had better let go and breathe.
Vudiv (bigsmile): And when I wave, that's special delivery. <em>{$Press} again and again</em>, and we fly. Two forty-eight's a good lap.
move Vudiv to OSRight
call Readouts.SetActive true
call Game.StartGame
stop

=== QUIT
call Readouts.SetActive false
call Hint.SetActive false
show Vudiv at FarRight
Vudiv (laugh): All the way round! That's the lifeboat a set of blinds!
You: I can taste my own knees.
Vudiv (shy): You were next to me. Whole time. I kept looking, and there you were.
Vudiv (smile): Didn't know the lake had an island. Eleven years. Never had a reason to turn my head.
move Vudiv to OSRight
TransitionSwipeIn ShittyLevelSelect loadAfter=true blockName=none setGameState=false

=== QUITTOMENU
TransitionSwipeIn MainMenu loadAfter=true blockName=none setGameState=false
