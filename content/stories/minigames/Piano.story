== START
music stop
Zazeve (scared): There are no wrong notes, sir. I have heard the tape. Nothing that you do can make it worse.
-> PLAY

== MENU
music stop
call Game.SetExitToMenu
Zazeve (halfsmirk): By public demand, sir. The vicar has brought a cushion.
-> PLAY

== PLAY
if device == "keys"
: The middle row of letters, <em>A</em> to <em>;</em> plays the white keys, and the row above it the black. The space bar adds glamour.
elif device == "pad"
: Each <em>stick</em> moves a hand, and each <em>trigger</em> brings it down. I should just about manage that.
else
: <em>{$Press} a key</em> to play it, or slide along the lot. The white ones all go with the tune.
end
call Game.IntroDone
stop

=== END SONG
TransitionSwipeIn ZazeveDate2 loadAfter=true blockName=AFTER_MINIGAME setGameState=false

=== ENDTOMENU
TransitionSwipeIn MainMenu loadAfter=true blockName=none setGameState=false
