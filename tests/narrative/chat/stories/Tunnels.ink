VAR next = -> shed.bench
~ temp tool = "rake"
-> lend("ladder") -> lend("level") ->
Still the {tool}, after {lend} loans.
-> next
== lend(tool)
Lend the {tool}?
+ [Yes] -> stamp ->
- ->->
== stamp
Stamped {stamp}.
->->
== shed
Never the door.
-> END
= bench
Shed {shed}, bench {bench}, floor {floor}.
-> floor
= floor
Shed {shed}, floor {READ_COUNT(-> floor)}.
-> detour ->
Never back.
-> END
== detour
->-> last
== last
Done.
-> DONE
