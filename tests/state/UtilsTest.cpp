#include "state/Utils.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Selectable.h"
#include "support/RunFixture.h"

namespace mt {
namespace {

using Utilities = RunFixture;

TEST_F(Utilities, TranslatesOnlyWhenAnotherLanguageIsPreferred) {
  std::filesystem::remove(folder / "content/text");  // a link to the real folder
  std::filesystem::create_directory(folder / "content/text");
  std::filesystem::copy(SOURCE_CONTENT_DIR "/text/actions.yaml", folder / "content/text");
  std::ofstream(folder / "content/text/Japanese.yaml") << R"("Aye, Captain.": はい、船長。)";
  restart();

  EXPECT_EQ(Utils::LocalizationHelper(" Aye, Captain. "), " Aye, Captain. ");
  preferences::setString("language", "French");
  EXPECT_EQ(Utils::LocalizationHelper(" Aye, Captain. "), "はい、船長。");
  EXPECT_EQ(Utils::LocalizationHelper(" Nay. "), "Nay.");
}

TEST_F(Utilities, ListsResourcesByFolderAndTypeInAnyCase) {
  EXPECT_THAT(Utils::LoadResourceNames("image/swipe/", ".PNG"),
              testing::AllOf(testing::Contains("Image/Swipe/tape"),
                             testing::Each(testing::StartsWith("Image/Swipe/"))));
  EXPECT_THAT(Utils::LoadResourceNames("Image/Swipe/", ".wav"), testing::IsEmpty());
  EXPECT_THAT(Utils::LoadResourceNames("Swipe/", ".png"), testing::IsEmpty());
}

TEST_F(Utilities, RewiresOneNeighbour) {
  scenes::loadText("[{name: A, Selectable: {}}, {name: B, Selectable: {}}]");
  const auto a = findObject("A")->get<Selectable>(), b = findObject("B")->get<Selectable>();
  Utils::ReNavButton(*a, b, "UP");
  Utils::ReNavButton(*a, a, "sideways");
  EXPECT_EQ(std::tuple(a->up.get(), a->down.get(), a->left.get()), std::tuple(b.get(), a.get(), nullptr));
}

}  // namespace
}  // namespace mt
