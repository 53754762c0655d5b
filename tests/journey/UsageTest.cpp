// Nothing ships that the game does not use.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "minigames/frame/MiniGameMenuController.h"
#include "playtest/Driver.h"
#include "playtest/Lint.h"

namespace mt {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// The ways in which the rest of a name is written where its folder goes without saying.
const std::pair<std::string, std::vector<std::string>> shortForms[] = {
    {"Audio/Music/", {"music {}"}},
    {"Audio/SFX/", {"sound {}", "\"SFX\", \"{}\""}},
    {"Image/BGs/", {"view {}", "fade {}"}},
    {"Image/Minigames/", {"Scene: {}"}},
    {"Image/RizOdaz/Memes/", {"image=\"{}\""}},
    {"story/cast/", {"show {}", "{}:", "\"{}\""}},
};
// These are cooked as a set for each character, and picked from in play.
constexpr const char* sets[] = {"Audio/Voices/", "Image/Avatars/", "Image/Faces/",
                                "Image/FacialExpressions/"};

// Each file's text is preceded by a newline, so a name at the end of one file can't run into the
// next, and the result never begins with a name. mentions relies on that.
std::string textUnder(const fs::path& folder) {
  std::string text;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) text += "\n" + files::read(entry.path());
  }
  return text;
}

// Finds the name only where it stands whole: "Image/Cat" is not found in "Image/Cat2" or
// "Old/Image/Cat". The search begins at 1 because each hit looks at the character before it. A hit
// at the very end is fine too, since a string's element at size() is a null character, which ends
// the name.
bool mentions(const std::string& text, const std::string& name) {
  const auto continuesName = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '/'; };
  for (auto at = text.find(name, 1); at != text.npos; at = text.find(name, at + 1)) {
    if (!continuesName(text[at - 1]) && !continuesName(text[at + name.size()])) return true;
  }
  return false;
}

// Tries the short forms of the name's folder before the full name: "Audio/Music/Theme" counts as
// used where the text has "music Theme". The form is matched whole, so "music Theme2" does not do.
bool uses(const std::string& text, const std::string& name) {
  for (const auto& [folder, forms] : shortForms) {
    for (const std::string& form : forms) {
      if (name.starts_with(folder) && mentions(text, replaceAll(form, "{}", name.substr(folder.size()))))
        return true;
    }
  }
  return mentions(text, name);
}

class Usage : public Test {
 protected:
  Driver game{{.scene = "Blank"}};
};

// The match is exact both ways: the test fails when another component is left unplaced, and also
// when one of these three gets placed and should come off the list.
TEST_F(Usage, EveryComponentIsPlacedOrMadeByCode) {
  std::vector<std::string> unplaced = types::names();
  // The capture holds the result, so the placed types are gathered once and not again for each
  // name.
  std::erase_if(unplaced, [placed = Lint::placedTypes()](const auto& name) { return placed.contains(name); });
  EXPECT_THAT(unplaced, UnorderedElementsAre("MainGameController", "StoryCamera", "StoryMusicPlayer"));
}

// The scenes that a player sees are all on the journey through the game.
TEST_F(Usage, EveryDeveloperSceneRuns) {
  for (const std::string& path : resources::names("scenes", "developer/"))
    game.run(fmt::format("scene {} \n wait 1", split(path, "/").back()));
}

// Follows names outward from the source and the content that is always read. An asset that is
// found adds its own text to the next round, so one that is named only by an unused asset is still
// reported, as are two that name just each other.
TEST_F(Usage, EveryAssetIsNamedBySomethingThatIsUsed) {
  const fs::path content = SOURCE_CONTENT_DIR;
  std::string users = textUnder(content / "../src");
  for (const char* folder : {"scenes", "stories", "text", "catalogue", "patterns"})
    users += textUnder(content / folder);

  std::vector<std::pair<std::string_view, std::string>> unused;  // folder and name
  for (const char* folder : {"templates", "animations", "materials", "shaders", "models", "textures", ""}) {
    for (const std::string& name : resources::names(folder)) {
      if (std::ranges::none_of(sets, [&](const char* set) { return name.starts_with(set); }))
        unused.emplace_back(folder, name);
    }
  }
  while (!users.empty()) {
    // Takes this round's text and leaves users empty to collect the next. Old text needs no second
    // search, because whatever is still in unused was not found in it. The loop ends after a round
    // that adds no text.
    const std::string text = std::exchange(users, "");
    std::erase_if(unused, [&](const auto& asset) {
      const auto& [folder, name] = asset;
      if (!uses(text, name)) return false;
      if (folder != resources::cooked) users += "\n" + resources::locate(folder, name)->read();
      return true;
    });
  }
  for (const auto& [folder, name] : unused)
    ADD_FAILURE() << "nothing uses " << resources::locate(folder, name)->label;
}

// Comparing whole lists catches a game without a box, a box without a game and a game boxed twice.
TEST_F(Usage, EveryMinigameHasABoxWithItsPictureAndAWayToEarnIt) {
  game.run("scene MainMenu");
  std::vector<std::string> boxed;
  for (const auto& box : findFirst<MiniGameMenuController>(Search::IncludeInactive)->MinigameBoxes) {
    boxed.push_back("minigames/" + box.Scene);
    EXPECT_TRUE(resources::locate(resources::cooked, "Image/Minigames/" + box.Scene)) << box.Scene;
    EXPECT_TRUE(scenes::exists(box.DateToUnlock)) << box.Scene;
  }
  EXPECT_THAT(boxed, UnorderedElementsAreArray(resources::names("scenes", "minigames/")));
}

}  // namespace
}  // namespace mt
