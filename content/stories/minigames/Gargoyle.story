== START
show Zazeve at FarRight
Zazeve (thinking): Three pieces, thank heaven. <em>Haunches, then chest, then head</em>, as in any public figure.
-> RULES

== MENU
call Game.SetExitToMenu
show Zazeve at FarRight
Zazeve (resigned): Again, sir? He has begun to flinch at ladders. <em>Haunches, then chest, then head.</em>
-> RULES

== RULES
Zazeve (neutral): Take one up, and turn it until it is <em>upright and facing you</em>. Then offer it to the plinth. Here is his postcard.
move Zazeve to OSRight
call Postcard.SetActive true
call Game.SetActive true
stop
