== START
view bakery
music Voz
sound bell
show Voz at Right
Voz (concerned): He's had his flour. He likes the radio, but not phone-ins. If he smells of pears, that's just attention.
You: Go. We'll be fine.
Voz (shy): Thirty-one years and I've never left him with a sitter. Don't let him see me go.
move Voz to OSRight
: He leaves backwards. I sit down opposite a crock of grey paste. It is very flat. The clock ticks.
: Page two of the notes says, in capitals, TALK TO HIM.
* Read him the ledger. -> LEDGER
* Tell him how I've really been. -> CONFIDE

== LEDGER
EmitDadStat "Wisdom"
: I give him 1987, with the voices. At the return of the wallpaper steamer there is one small, tense bubble.
: I can't leave it there. We do 1988.
-> RISEN

== CONFIDE
EmitDadStat "Support"
: I say that I like it here, and that it worries me, because I hadn't budgeted for it.
: A bubble comes up, slowly, and holds, and goes. I've had less from people with certificates.
-> RISEN

== RISEN
sound pop
: By ten to, he has lifted the lid. By five to, I'm on page seven and heading him off with a tray.
sound bell
show Voz at Right
Voz (surprised): Look at the <em>size</em> of him! He's not been up like that since the royal visit. What did you do?
You: I think I just left the door shut. There's a draught when you keep popping in to check.
Voz (wincesmile): Ah. So what was getting him down was me worrying what was getting him down.
Voz (eyesclosedsmile): I'll ring my daughter tonight and not ask if she's eating. Hold out that jam jar, love. He'd want you to have some of him.
: I walk home with a lodger of my own. He is already behind with the rent.
move Voz to OSRight
TransitionSwipeIn ShittyLevelSelect loadAfter=true blockName=none setGameState=false
