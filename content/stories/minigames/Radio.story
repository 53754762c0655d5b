# The clock runs during the talk, so there is one line of it.
== START
Raduvi (intenseconcerned): It wants a <em>paper clip</em>, a <em>wire</em> and, um. The <em>gum</em>. Drop them in, then press the red button.
stop

== MENU
call Inside.SetExitToMenu
Raduvi (shy): It's gone again. <em>Paper clip</em>, <em>wire</em>, <em>gum</em>, red button. I've, um. Pre-chewed.
stop

=== MISSING
show Raduvi at FarLeft
Raduvi (concerned): That's the noise it makes when it's, um. Lacking. Is everything on the list inside?
move Raduvi to OSLeft
call Inside.ResumeControl
stop

=== END
TransitionSwipeIn RaduviDate1 loadAfter=true blockName=AFTER_MINIGAME setGameState=false

=== ENDMENU
TransitionSwipeIn MainMenu loadAfter=true blockName=none setGameState=false
