VAR PlayerName = "Dad"

Revovi:: Think of a number between one and six.
You:: Five.
Revovi:: That is how many doves I have. Yesterday it was six. Ta-da.
Revovi:: Gerald has walked out. Walked, {PlayerName}. He has wings, and he did it to wound.
Revovi:: I'm told he is on top of your key cabinet and will not be approached.
You:: I thought that was an ornament. I've dusted him.
* [Ask what he did.]
  You:: What did you do to him?
  Revovi:: Why must it be something I did? I may have said the word "pigeon".
* [Offer your services.]
  You:: I spent thirty years between builders and clients. I can do a dove.
  Revovi:: He'll try to get you on your own. Don't look at the little feet.
- Revovi:: I shall arrive at three, by the door, to show that I'm serious.
-> END
