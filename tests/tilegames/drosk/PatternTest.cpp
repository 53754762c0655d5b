/*
 * Checks the patterns that levels are built from: how the loader picks one to fit a mask of
 * entrances, how the chooser strings them together, and what the lint and the settings reader
 * report about bad data. Entrances are bit masks, and two patterns join when the top of one and
 * the bottom of the next share a bit. The loader tests use patterns read from the content, while
 * the lint tests write small faulty ones in place.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "engine/Engine.h"
#include "playtest/Driver.h"
#include "playtest/PatternLint.h"
#include "playtest/TemporaryFolder.h"
#include "tilegames/drosk/DROSKObjectPool.h"
#include "tilegames/drosk/patterns/LevelChooser.h"
#include "tilegames/drosk/patterns/PatternLoader.h"
#include "tilegames/drosk/patterns/PatternSettings.h"

namespace mt {
namespace {

using Kind = Pattern::Type;
using Foes = Pattern::EnemyType;

class Patterns : public testing::Test {
 protected:
  Patterns() {
    loader.patternLocation = "arcade";
    loader.legend = "dungeon";
    loader.LoadPatterns();
  }

  // Declared before the loader because members are built in this order: the driver is running by
  // the time the loader object is created. The constructor body then fills its lists.
  Driver game{{.scene = ""}};
  PatternLoader& loader = Object::create("Loader").add<PatternLoader>();
};

TEST_F(Patterns, AMaskThatNothingFitsFallsBackToEasierListsAndThenToAConnector) {
  const auto only = [](PatternLoader::List& list, int mask) {
    for (const auto& pattern : list) pattern->bottomEntrances = mask;
  };
  // Gives each tier one bit of its own, so the kind that comes back tells which list answered.
  only(loader.hardPatterns, 0b001);
  only(loader.mediumPatterns, 0b010);
  only(loader.easyPatterns, 0b100);
  // 0b011 shares a bit with the hard list. 0b110 misses it but meets the medium one, and 0b100 is
  // left to the easy one. 0b1000 and 0 fit no tier and end at a connector, while -1 has every bit
  // set and takes a hard one.
  const std::pair<int, Kind> cases[] = {{0b011, Kind::Hard},       {0b110, Kind::Medium}, {0b100, Kind::Easy},
                                        {0b1000, Kind::Connector}, {0, Kind::Connector},  {-1, Kind::Hard}};
  for (const auto& [mask, kind] : cases) EXPECT_EQ(loader.GetHardPattern(mask)->type, kind) << mask;

  // With both upper boss lists empty, a mask of 1 falls through to the easy bosses. A mask of -1
  // does not fall through and gives null, so callers have to expect that.
  loader.enemyHardBossPatterns.clear();
  loader.enemyMediumBossPatterns.clear();
  EXPECT_EQ(loader.GetEnemyHardBossPattern(1)->enemyType, Foes::Easy_Boss);
  EXPECT_EQ(loader.GetEnemyHardBossPattern(-1), nullptr);
}

TEST_F(Patterns, LevelsDrawOnTheirOwnTiersAndEveryPatternJoinsTheLast) {
  struct Case {
    int level;
    Kind plain;
    std::set<Foes> foes;
  };
  const Case cases[] = {{1, Kind::Easy, {}},
                        {4, Kind::Easy, {Foes::Easy}},
                        {5, Kind::Medium, {Foes::Easy_Boss}},
                        {6, Kind::Medium, {Foes::Medium}},
                        {15, Kind::Hard, {Foes::Medium_Boss}},
                        {16, Kind::Hard, {Foes::Hard}},
                        {20, Kind::Hard, {Foes::Hard_Boss}}};
  for (const auto& [level, plain, foes] : cases) {
    std::set<Kind> kinds;
    std::set<Foes> met;
    // The choice varies, so a hundred levels are gathered before comparing. Fewer could miss a
    // kind that is merely rare.
    for (int i = 0; i < 100; ++i) {
      const auto patterns = LevelChooser().choose(loader, level);
      int depth = 0;
      // Stops one short because each pattern is compared with its successor, so the depth leaves
      // out the last one. Writing n + 1 < size also keeps an empty list from wrapping round.
      for (std::size_t n = 0; n + 1 < patterns.size(); ++n) {
        depth += patterns[n]->gridZ;
        EXPECT_GT(patterns[n]->topEntrances & patterns[n + 1]->bottomEntrances, 0);
      }
      EXPECT_GE(depth, 13);
      for (const auto& pattern : patterns) {
        // Enemy patterns are sorted by foe and the rest by kind. The casts to void give both
        // branches one type.
        pattern->type == Kind::Enemy ? void(met.insert(pattern->enemyType))
                                     : void(kinds.insert(pattern->type));
      }
    }
    // Equal sets mean that nothing is missing and nothing extra slipped in, so a connector in any
    // of the levels would fail here as well.
    EXPECT_EQ(kinds, (std::set{Kind::Start, plain, Kind::End})) << level;
    EXPECT_EQ(met, foes) << level;
  }
}

TEST_F(Patterns, TheLintFindsWhatWouldStrandAPlayer) {
  Object::create("Pool").add<DROSKObjectPool>();
  // The strings are raw, so \n reaches the parser as an escape and becomes a line break there.
  // Columns in the messages count from 1.
  const std::pair<const char*, const char*> cases[] = {
      {R"(type: Easy, grid: ".......\n###D###\n.......")", "cannot be crossed"},
      {R"(type: Easy, grid: ".......\n###v###\n.......")", "cannot be crossed"},
      {R"(type: Easy, grid: ".......\n___!___\n.......")", "cannot be crossed"},
      {R"(type: Easy, grid: "#......\n.......")", "topEntrances does not match column 1"},
      {R"(type: End, topEntrances: "#######", grid: "=======\n..#G#..\n...O...\n.......")",
       "goal cannot be reached"},
      {R"(type: Connector, bottomEntrances: "#......", grid: ".......\n#......")", "open from side to side"},
      {R"(type: Start, grid: ".......")", "exactly one start"},
      {R"(type: Easy, grid: "...?...")", "unknown sign"},
      {R"(type: Easy, grid: "......")", "not 7 tiles wide"}};
  for (const auto& [fields, fault] : cases) {
    // The tripled braces print one real pair around the fields, as in trial: {type: Easy, ...}.
    const Value source = Value::parse(fmt::format("trial: {{{}}}", fields));
    EXPECT_THAT([&] { checkPattern(Pattern::readAll(source, "dock").at(0)); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(fault)));
  }
}

// Read before the first scene, so that a damaged file shows at once and not on entering a tile game, which
// then plays on the defaults.
TEST(PatternSettingsFile, ADamagedOneIsLoggedAtStartUpWithItsLine) {
  namespace fs = std::filesystem;
  // A full copy, so that the damage stays out of the source content. It is declared outside the
  // loop because it must outlive each driver that reads from it.
  const TemporaryFolder content;
  fs::copy(SOURCE_CONTENT_DIR, content.path(), fs::copy_options::recursive);
  // The faults are a word in place of a number, an unknown element, a file cut off in the middle
  // of a tag, and a wrong root. For the cut-off one only the position is checked.
  const std::pair<const char*, const char*> cases[] = {
      {"<PatternSettingsContainer>\n <gridX>5</gridX>\n "
       "<tiledSize>four</tiledSize>\n</PatternSettingsContainer>",
       "patternSettings.xml:3: expected a number"},
      {"<PatternSettingsContainer>\n <gridX>5</gridX>\n <gridZ>7</gridZ>\n</PatternSettingsContainer>",
       "patternSettings.xml:3: unknown"},
      {"<PatternSettingsContainer>\n <gridX>5</gridX>\n <tiled", "patternSettings.xml:3: "},
      {"<?xml version=\"1.0\"?>\n<Settings/>", "patternSettings.xml:2: expected <PatternSettingsContainer>"},
  };
  for (const auto& [xml, message] : cases) {
    content.write("text/XML/patternSettings.xml", xml);
    // A new driver for each case, since the file is read as it starts and must already be damaged
    // by then.
    Driver game({.scene = "MainMenu", .contentDir = content.path()});
    game.allow("Pattern settings");
    EXPECT_TRUE(game.logged(message)) << message;
    EXPECT_EQ(PatternSettings::get().gridX, PatternSettings().gridX) << message;  // not the 5 read before it
    game.run("scene Game3 \n wait 2");
  }
}

}  // namespace
}  // namespace mt
