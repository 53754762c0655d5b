# The game runs Intro as soon as it is switched on.
var shallows = false

== START
call Game.SetActive true
stop

== MENU
call Game.SetExitToMenu
-> START

# The shallows' clock starts with the game, so the talking comes first.
=== EASY
set shallows = true
call Fidget.Animator.enabled false
call FidgetFace.SpriteRenderer.sprite Image/FacialExpressions/Vudiv/thinking
: I haven't even put the bait on, and I can hear them forming a queue. Almost <em>any swap</em> will do.
-> START

=== Intro
if shallows
call Game.SpecialEasyFishSetUp
sound Fishing/start
else
Vudiv: Look at them all, stood about. I know most of these. Not to speak to.
: Swap two neighbours to line up <em>three of a kind</em>. Four in a line brings out a rainbow trout.
: A swap that catches nothing stays swapped, and Vudiv will have something to say about it.
call Game.StartGame
end
stop

=== QUIT
TransitionSwipeIn VudivDate1 loadAfter=true blockName=AFTER_MINIGAME setGameState=false

=== QUITTOMENU
TransitionSwipeIn MainMenu loadAfter=true blockName=none setGameState=false

=== QUITEASY
call Dragonfly.SetActive true
: That seems to be all there is to it. I leave the line in a while longer. It has gone very quiet on the bank.
TransitionSwipeIn VudivDate3 loadAfter=true blockName=AFTER_MINIGAME setGameState=false

# A fact holds the player up for as long as its block runs. The trout is a reward, so its facts don't wait.
=== GOLDFISH1
call Fact.Show "<em>Goldfish.</em> All won at the same fair. Never left a forwarding address." 6
wait 1.2
stop

=== GOLDFISH2
call Fact.Show "A <em>goldfish</em> can remember things for months. They just don't like to bring it up." 6
wait 1.2
stop

=== GOLDFISH3
call Fact.Show "<em>Goldfish</em> go round and round the same route all day. Lovely life." 6
wait 1.2
stop

=== PERCH1
call Fact.Show "That's a <em>perch</em>. Named after a sit-down. No wonder it's cross." 6
wait 1.2
stop

=== PERCH2
call Fact.Show "A <em>perch</em> is also five and a half yards. Not that one. That one's small." 6
wait 1.2
stop

=== PERCH3
call Fact.Show "<em>Perch</em> put their spikes up when you come to the door. So does Number Forty." 6
wait 1.2
stop

=== EEL1
call Fact.Show "An <em>eel</em> goes three thousand miles to deliver one lot of eggs. No van." 6
wait 1.2
stop

=== EEL2
call Fact.Show "<em>Eels</em> can swim backwards. That's your return to sender." 6
wait 1.2
stop

=== EEL3
call Fact.Show "An <em>eel</em> is the only fish that goes through a letterbox. Don't ask." 6
wait 1.2
stop

=== CATFISH1
call Fact.Show "A <em>catfish</em> tastes with its whole body. Think of that, on stamps." 6
wait 1.2
stop

=== CATFISH2
call Fact.Show "That <em>catfish</em> has lain in one spot since Easter. How's he doing it?" 6
wait 1.2
stop

=== CATFISH3
call Fact.Show "There's no dogfish in here, only <em>catfish</em>. I checked before I took my socks off." 6
wait 1.2
stop

=== CRAYFISH1
call Fact.Show "A <em>crayfish</em> isn't a fish. It's just been put in the wrong bag." 6
wait 1.2
stop

=== CRAYFISH2
call Fact.Show "Ten legs on a <em>crayfish</em>. Ten! I'd be finished by breakfast." 6
wait 1.2
stop

=== CRAYFISH3
call Fact.Show "<em>Crayfish</em> move house by climbing out of themselves. Same postcode." 6
wait 1.2
stop

=== TROUT1
call Fact.Show "<em>Rainbow trout!</em> Hook it and swap it sideways, and it takes the whole row." 6
stop

=== TROUT2
call Fact.Show "Swap a <em>trout</em> up or down and it collects the whole column. One trip!" 6
stop

=== TROUT3
call Fact.Show "A <em>trout</em> never sinks. It waits there till you move it. Like a parcel." 6
stop
