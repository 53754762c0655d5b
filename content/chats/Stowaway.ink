VAR PlayerName = "Dad"

Vorov:: MAYDAY. Well. Not mayday. Whatever comes two below mayday.
Vorov:: {PlayerName}, we have a STOWAWAY.
You:: Is it the spaniel?
Vorov:: I had four more messages building up to that.
Vorov:: Six years he has sailed on the 10.15, and I took him for the dentist's. The dentist took him for mine.
Vorov:: He belongs to NOBODY aboard. And the county auditor comes on Friday to count tickets.
* [Work out the arrears.]
  You:: Six years of returns, at the dog rate, is £2,190.
  Vorov:: He has a tennis ball. It is not a good one.
* [Ask what the sea demands.]
  You:: What does the law of the sea say?
  Vorov:: That he be put off at the next port. We tried. That is where he was going.
- Vorov:: I need a man who can read small print without weeping. We sail at a quarter past.
-> END
