# Variables that every story has. The run fills them in when a scene starts.

var PlayerName = "Dad"
var PlayerFirstName = "Dad"
var PlayerLastName = ""
var PlayerFirstNameCaps = "DAD"

# In a minigame, its frame keeps these true to the device in hand.
var device = "touch"
var Press = "Tap"
var press = "tap"
