VAR PlayerName = "Dad"

Voz:: Hello love. Sorry, is it night? I never know
Voz:: I've to have my eyes tested and I've nobody to sit with the Lodger
You:: The sourdough starter?
Voz:: He doesn't like that word
Voz:: It's only the hour. He's been a bit flat since Tuesday and I don't like him on his own with his thoughts
Voz:: I've left a few notes. Ignore pages 4 to 9 unless he gets out
* [Ask about "gets out".]
  You:: Gets out?
  Voz:: He's never got further than the step
* [List your qualifications.]
  You:: I raised a child. Same sort of thing?
  Voz:: Very like. Flour, water, and not hovering
- Voz:: There's a bun in it for you. I mean there's a bun for you. There's nothing in it
Voz:: Well there's cardamommmmmmmmmm
You:: Voz?
Voz:: I'm up
-> END
