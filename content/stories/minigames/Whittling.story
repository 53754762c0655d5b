== START
show Revovi at FarRight
Revovi (smile): Eight props, and every one of them is in the wood already. We begin with a wand.
-> RULES

== MENU
call Game.SetExitToMenu
show Revovi at FarRight
Revovi (smile): I've made the last set vanish, and I can't think where to. Eight more, please. A wand first.
-> RULES

== RULES
: Open the knife, then <em>stroke upwards</em> past the arrow until the bark falls away. There's no clock, and no way to do it wrong.
move Revovi to OSRight
call Game.SetActive true
stop

=== REVOVI1
show Revovi at FarRight
Revovi (smile): A wand! With a slight bend, so that it can do magic round corners. Next, a rabbit.
move Revovi to OSRight
call Game.showIMadeAStuff "Wand!" true
wait 5
call Shelved1.SetActive true
stop

=== REVOVI2
show Revovi at FarRight
Revovi (excited): Look at him! He has the expression of someone who has been in a hat. Now a dove, if you please.
move Revovi to OSRight
call Game.showIMadeAStuff "Rabbit!" true
wait 5
call Shelved2.SetActive true
stop

=== REVOVI3
show Revovi at FarRight
Revovi (thinking): That is a duck. No, don't apologise. We'll change the act. I shall want a key, for the escape.
move Revovi to OSRight
call Game.showIMadeAStuff "Dove, Nearly!" true
wait 5
call Shelved3.SetActive true
stop

=== REVOVI4
show Revovi at FarRight
Revovi (smile): It opens nothing at all. Those are the ones that audiences trust. Now, something to keep the rabbit in.
move Revovi to OSRight
call Game.showIMadeAStuff "Key!" true
wait 5
call Shelved4.SetActive true
stop

=== REVOVI5
show Revovi at FarRight
Revovi (flirty): Just my size, if I were further away. Next, a dagger. Something to make the front row gasp.
move Revovi to OSRight
call Game.showIMadeAStuff "Top Hat!" true
wait 5
call Shelved5.SetActive true
stop

=== REVOVI6
show Revovi at FarRight
Revovi (inquisitive): A herring. Well, they will certainly gasp. Take a thicker block now: I need a cup, for the cups and balls.
move Revovi to OSRight
call Game.showIMadeAStuff "Herring!" true
wait 5
call Shelved6.SetActive true
stop

=== REVOVI7
show Revovi at FarRight
Revovi (excited): Oh, that's <em>handsome</em>. I could poison a duke with that. One more, maestro, and the hardest. An egg.
move Revovi to OSRight
call Game.showIMadeAStuff "Goblet!" true
wait 5
call Shelved7.SetActive true
stop

=== REVOVI8
show Revovi at FarRight
Revovi (smile): Bless you. No, put the knife down. Let me look at it.
move Revovi to OSRight
call Game.showIMadeAStuff "An Egg!" false
wait 5
call Shelved8.SetActive true
stop

=== END GAME
TransitionSwipeIn RevoviDate2 loadAfter=true blockName=AFTER_MINIGAME setGameState=false

=== ENDTOMENU
TransitionSwipeIn MainMenu loadAfter=true blockName=none setGameState=false
