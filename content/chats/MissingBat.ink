VAR PlayerName = "Dad"

Zazeve:: Sir. I write by a guttering flame, being at 4 per cent.
Zazeve:: I have counted the evening flight three times, and three times it has come to forty-two.
Zazeve:: Bicuspid is gone.
You:: The one who went round my head?
Zazeve:: Twice! She never did so for the vicar. I have reason to think that she has formed an attachment.
Zazeve:: Have you lately noticed, about your premises, a presence? A small, leathery sense of being admired?
* [Admit to the squeak.]
  You:: There's a squeak in the ladder aisle. I've been oiling things at random.
  Zazeve:: OIL NOTHING FURTHER.
* [Answer in kind.]
  You:: Sir, I have felt it these three nights, and told no one.
  Zazeve:: Oh, that was beautifully put. I shall enjoy it when I am less distraught.
- Zazeve:: I come at once. I remain, in the deepest anguish, your obedient ser
Zazeve:: Found a charger. vant.
-> END
