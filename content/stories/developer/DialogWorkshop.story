== START
view flat
saybox Letter
menubox NarrowMenu
ZerezavodarErozo: To whoever opens this ledger next: I am sorry about all seven entries, and about the ladder most of all.
* [once] Turn it over. -> BACK
* Read it again. -> AGAIN
* Put it away. -> DONE

== BACK
: The back is blank.
-> START

== AGAIN
[2 times] : It is not signed.
-> START

== DONE
stop
