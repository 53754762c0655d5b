/*
 * Checks nrbf::serialize and nrbf::deserialize against the binary format itself, not just against
 * each other. Small helpers build records as strings, stream() puts a header before them and an
 * end record after, and the bytes are compared with the writer's output or fed to the reader.
 * Tool, Shelf and Ledger are sample types whose describe() lists the fields to save. The last
 * tests cut or damage such streams and expect nrbf::Error.
 */
#include "engine/storage/Nrbf.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace mt {
namespace {

struct Tool {
  static std::string savedName() { return "Tool"; }
  static void describe(auto& type) { type.field("name", &Tool::name).field("days", &Tool::days); }

  std::string name;
  int days = 7;
};

struct Shelf {
  static std::string savedName() { return "Shelf"; }
  static void describe(auto& type) { type.field("tools", &Shelf::tools).field("best", &Shelf::best); }

  std::vector<std::shared_ptr<Tool>> tools;
  std::shared_ptr<Tool> best;
};

enum class Grit { Coarse, Fine };
// An enum can't hold a static savedName(), so a free function beside it gives the name.
std::string savedNameOf(Grit) { return "Grit"; }

struct Ledger {
  static std::string savedName() { return "Ledger"; }
  static void describe(auto& type) {
    type.field("open", &Ledger::open)
        .field("since", &Ledger::since)
        .field("size", &Ledger::size)
        .field("stamp", &Ledger::stamp)
        .field("notes", &Ledger::notes)
        .field("fines", &Ledger::fines)
        .field("grit", &Ledger::grit)
        .field("lost", &Ledger::lost);
  }
  // Shared pointers compare by address, so a ledger equals the copy read back only while lost is
  // null.
  bool operator==(const Ledger&) const = default;

  bool open = false;
  DateTime since;
  std::array<float, 2> size{};
  nrbf::Bytes stamp;
  std::vector<std::string> notes;
  OrderedMap<std::map<int, float>> fines;
  Grit grit = Grit::Coarse;
  std::shared_ptr<Tool> lost;
};

// The streams below are put together by hand from the format's description.
std::string u8(int byte) { return {static_cast<char>(byte)}; }
// Low byte first; u8 drops the higher bits, so i32(-2) gives fe ff ff ff.
std::string i32(int n) { return u8(n) + u8(n >> 8) + u8(n >> 16) + u8(n >> 24); }
// Good for up to 127 bytes: each length byte spends seven bits on the value and the eighth on
// saying that more follow.
std::string text(const std::string& s) { return u8(s.size()) + s; }
constexpr int library = 7;

std::string stream(const std::string& records) {
  // The header's first number makes object 1 the root, so the records must define an object with
  // id 1.
  return u8(0) + i32(1) + i32(-1) + i32(1) + i32(0) + u8(12) + i32(library) + text("MeasureTwice") + records +
         u8(11);
}
std::string stringRecord(int id, const std::string& s) { return u8(6) + i32(id) + text(s); }
std::string link(int id) { return u8(9) + i32(id); }
std::string toolClass(int id, const std::string& second = "days") {
  // The type bytes mean string, primitive, and int32 for that primitive. The s suffix keeps the
  // zero byte, at which a plain literal would end.
  return u8(5) + i32(id) + text("Tool") + i32(2) + text("name") + text(second) + "\x01\x00\x08"s +
         i32(library);
}
std::string shelfClass() {
  return u8(5) + i32(1) + text("Shelf") + i32(2) + text("tools") + text("best") + "\x04\x04" +
         text("Tool[]") + i32(library) + text("Tool") + i32(library) + i32(library);
}
std::string toolArray(int id, int length) {
  return u8(7) + i32(id) + u8(0) + i32(1) + i32(length) + u8(4) + text("Tool") + i32(library);
}
std::string times(int count, const std::string& piece) {
  std::string all;
  while (count-- > 0) all += piece;
  return all;
}

// Strings draw ids from the same sequence as objects, hence 4 and 6. The second tool uses the
// short record 1, which borrows the class described with object 3.
const std::string shelfBytes =
    stream(shelfClass() + link(2) + link(5) + toolArray(2, 2) + link(3) + link(5) + toolClass(3) +
           stringRecord(4, "saw") + i32(9) + u8(1) + i32(5) + i32(3) + stringRecord(6, "awl") + i32(-2));

TEST(Nrbf, WritesExactlyTheFormatAndASharedObjectOnce) {
  const auto awl = std::make_shared<Tool>(Tool{"awl", -2});
  EXPECT_EQ(nrbf::serialize(Shelf{{std::make_shared<Tool>(Tool{"saw", 9}), awl}, awl}), shelfBytes);
}

TEST(Nrbf, ReadsASharedObjectAsOne) {
  const auto shelf = nrbf::deserialize<Shelf>(shelfBytes);
  ASSERT_EQ(shelf.tools.size(), 2u);
  EXPECT_EQ(shelf.tools[0]->name, "saw");
  EXPECT_EQ(shelf.tools[1], shelf.best);
  EXPECT_EQ(shelf.best->days, -2);
}

TEST(Nrbf, EveryKindOfMemberComesBack) {
  // Notes of 127, 128 and 20000 bytes need one, two and three length bytes, since seven bits reach
  // 127 and fourteen 16383.
  const Ledger ledger{
      .open = true,
      .since = DateTime::of(2019, 3, 5, 14, 22, 9),
      .size = {1.5f, -2},
      .stamp = {0, 255, 7},
      .notes = {"", "のこぎり", std::string(127, 'a'), std::string(128, 'b'), std::string(20000, 'c')},
      .fines = {{"Zovu", {{3, 0.5f}, {1, 2}}}, {"Voz", {}}},
      .grit = Grit::Fine};
  EXPECT_EQ(nrbf::deserialize<Ledger>(nrbf::serialize(ledger)), ledger);
  EXPECT_EQ(nrbf::deserialize<Ledger>(nrbf::serialize(Ledger{})), Ledger{});
  EXPECT_EQ(DateTime::of(1970, 1, 1).ticks, 621'355'968'000'000'000);
}

TEST(Nrbf, ReadsInlineObjectsNullsAndOlderRecords) {
  // A null list reads as an empty vector and a null string as an empty one. The tool stands inline
  // in best, under a negative id.
  const auto shelf =
      nrbf::deserialize<Shelf>(stream(shelfClass() + u8(10) + toolClass(-2) + u8(10) + i32(4)));
  EXPECT_TRUE(shelf.tools.empty());
  EXPECT_EQ(shelf.best->name, "");
  EXPECT_EQ(shelf.best->days, 4);

  const std::string nameOnly = u8(5) + i32(1) + text("Tool") + i32(1) + text("name") + u8(1) + i32(library);
  EXPECT_EQ(nrbf::deserialize<Tool>(stream(nameOnly + stringRecord(2, "awl"))).days, 7);
}

TEST(Nrbf, RefusesEveryTruncation) {
  for (size_t length = 0; length < shelfBytes.size(); ++length) {
    EXPECT_THROW(nrbf::deserialize<Shelf>(shelfBytes.substr(0, length)), nrbf::Error) << length;
  }
}

TEST(Nrbf, RefusesHostileData) {
  constexpr int huge = 0x7fffffff;
  const std::string withTools = shelfClass() + link(2) + u8(10), withBest = shelfClass() + u8(10);
  // About 12 KB that would grow to 200 copies of an 8192-byte name: 200 tools link to string 5,
  // whose length bytes 80 40 mean 0 + 64 * 128.
  std::string sharedName = toolArray(2, 201) + toolClass(3) + stringRecord(4, "") + i32(0);
  for (int id = 10; id < 210; ++id) sharedName += u8(1) + i32(id) + i32(3) + link(5) + i32(0);
  sharedName += u8(6) + i32(5) + "\x80\x40" + std::string(8192, 'x');

  // The first text must occur in the error's message, so a stream refused for another reason fails
  // the test. The length ff ff ff ff 07 is 2147483647. In the nesting case each piece opens a
  // Shelf in best of the one before. The hole is a run of three nulls that fills the array
  // exactly, yet a list of tools takes none.
  const std::pair<const char*, std::string> cases[] = {
      {"header is missing", "not a save"},
      {"follow the end", shelfBytes + "x"},
      {"ends early", stream(u8(15) + i32(1) + i32(huge) + u8(2))},
      {"ends early", stream(u8(6) + i32(1) + "\xff\xff\xff\xff\x07")},
      {"never ends", stream(u8(6) + i32(1) + times(9, "\xff"))},
      {"larger than the data", stream(u8(5) + i32(1) + text("Shelf") + i32(huge))},
      {"larger than the data", stream(toolArray(1, -1))},
      {"larger than the data", stream(toolArray(1, huge) + u8(14) + i32(huge))},
      {"overruns", stream(toolArray(1, 2) + u8(14) + i32(huge))},
      {"nest too deeply", stream(withBest + times(100'000, u8(1) + i32(2) + i32(1) + u8(10)))},
      {"is missing", stream(withTools)},
      {"one id", stream(withBest + stringRecord(1, "twin"))},
      {"undescribed class", stream(u8(1) + i32(1) + i32(1))},
      {"does not belong", stream(u8(21) + i32(1))},
      {"in place of Shelf", nrbf::serialize(Tool{})},
      {"in place of Tool", stream(withBest + link(1))},
      {"wrong kind", stream(withBest + stringRecord(2, "saw"))},
      {"not its own", stream(withBest + toolClass(2, "dais") + u8(10) + i32(0))},
      {"has a hole", stream(withTools + toolArray(2, 3) + u8(13) + u8(3))},
      {"unfolds", stream(withTools + sharedName)},
  };
  for (const auto& [reason, bytes] : cases) {
    const auto read = [&bytes = bytes] { nrbf::deserialize<Shelf>(bytes); };
    EXPECT_THAT(read, ThrowsMessage<nrbf::Error>(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace mt
