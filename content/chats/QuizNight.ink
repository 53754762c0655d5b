VAR PlayerName = "Dad"

Duzo:: I have added {PlayerName} to this group. There is no way of leaving. Viz has looked.
Viz:: its true
Roda:: Welcome aboard. This group calls at the pub quiz only.
Duzo:: We have come second to the lifeboat crew for eleven years. I have Local Government, Roda has Places, Viz has Sport.
Viz:: i have one sport
Duzo:: Every year it goes to a tie-break, every year it is "guess how many", and every year we are out by a mile.
You:: I estimated quantities for a living.
Roda:: We know. She's had your file out.
* [Play it cool.]
  You:: I'm retired. I swore I'd never count again.
  Viz:: oh hes good
* [Ask about the team's name.]
  You:: What are we called?
  Roda:: Any Other Business. We voted. It was two to one against.
- Duzo:: The Loose Plank, eight o'clock. It is only a bit of fun. Eat lightly and sleep beforehand.
-> END
