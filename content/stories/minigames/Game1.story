# The game runs one of the two intros by itself, whichever way it was entered.

== START
stop

== MENU
call GameCamera.SetExitToMenu
stop

=== INTRO
: The band strikes up behind us, and two thousand people decide to go where we're going.
-> RULES

=== INTRO_STREAMER
: The band strikes up behind us, in a tune too old for anyone to own. Two thousand people decide to go where we're going.
-> RULES

== RULES
: Stay ahead of them for two minutes. Every knock costs the cake a <em>sugar heart</em>, and the more it has, the faster we score.
if device == "touch"
: Hold a finger ahead of the cake to run, and slide it up and down to change lanes. Dodge the eels, and grab the hearts.
elif device == "mouse"
: Hold the button ahead of the cake to run, and move up and down to change lanes. Dodge the eels, and grab the hearts.
else
: Hold left to run, and press up or down to change lanes. Dodge the eels, and grab the hearts.
end
call GameCamera.BeginIntro
stop

=== WIN
: The crowd spits us out by the lake. Voz wakes up and asks when we're setting off.
-> BACK

=== LOSE
: We do the rest of the way over people's heads. So, separately, does the cake.
-> BACK

== BACK
TransitionSwipeIn VozDate1 loadAfter=true blockName=AFTER_MINIGAME setGameState=false

=== MENU_WIN
: Delivered. Voz says it's the best nap he's had all week.
-> TITLE

=== MENU_LOSE
: Voz says it all goes down the same way.
-> TITLE

== TITLE
TransitionSwipeIn MainMenu loadAfter=true blockName=none setGameState=false
