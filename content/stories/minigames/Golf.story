# Play begins by itself. GolfGame's Transitions lead back to the date.

== START
stop

== MENU
call GolfGame.SetupFromMenu
stop
