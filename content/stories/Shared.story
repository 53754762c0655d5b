# Variables that every story has. The run fills them in when a scene starts.

var PlayerName = "Dad"
var PlayerFirstName = "Dad"
var PlayerLastName = ""
var PlayerFirstNameCaps = "DAD"
