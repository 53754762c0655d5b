== START
view flat
saybox Letter
menubox NarrowMenu
ZerezavodarErozo: To whoever opens this ledger next: I am sorry about all seven entries, and about the ladder most of all.
* Read it again. -> START
* Put it away. -> DONE

== DONE
stop
