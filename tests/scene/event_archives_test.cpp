// The event pack's archives: a map's script read from the newest event archive into the three tables,
// names overwritten, statuses, tagged lists and kind bodies; damaged scripts refused whole; texts from
// both text archives and their unscrambling.
#include "scene/event_archives.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/message_box.h"
#include "scene/event_archive_format.h"
#include "scene/event_pack.h"
#include "scene/map_objects.h"
#include "support/error_log_capture.h"
#include "support/event_archive_writer.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

namespace {

// Shared ground for the archive tests. Members are destroyed in reverse order of declaration, so
// the pack goes before the resource root it may have read from; keep root declared ahead of pack.
class EvtArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hook captures this fixture by pointer, so TearDown has to clear it. A message box raised
    // after the fixture is gone would otherwise append to a destroyed vector.
    MessageBoxCapture = [this](const std::string& text) { boxes.push_back(text); };
  }
  void TearDown() override { MessageBoxCapture = nullptr; }
  // Writes the scripts (map name, script) into the archive ("pic/EvtMrg3.mrg" or "pic/EvtMrg2.mrg").
  void WriteScripts(const std::string& archive,
                    const std::vector<std::pair<std::string, EventScriptFixture>>& scripts) const {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [name, script] : scripts) entries.push_back({name, script.Bytes()});
    WritePackedArchive(root.Dir(), archive, entries);
  }
  // The pack made after the archives are written.
  TLir_EventPack& Pack() {
    // Construction waits for the first call, so files a test writes beforehand exist when the
    // constructor runs. Later calls return the same object, which lets a test read twice into one
    // pack and see what the second read left behind.
    if (!pack) pack = std::make_unique<TLir_EventPack>();
    return *pack;
  }
  // Loads the script straight from bytes.
  bool Read(const EventScriptFixture& script) {
    // Named local on purpose: the pointer handed to the reader stays valid until the call returns.
    // This path goes around the archive and its packing, so a failure here concerns the script
    // format alone.
    const std::string bytes = script.Bytes();
    return ReadEventScript(Pack(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }

  SceneResourceRoot root;
  std::unique_ptr<TLir_EventPack> pack;
  std::vector<std::string> boxes;
  ErrorLogCapture logs;
};

EventScriptFixture EvtScriptWithCode(int32_t code) {
  EventScriptFixture script = LeastEventScript();
  // Only the first effect's Code differs from the least script, which makes it a mark of which
  // script was loaded.
  script.effects[0].Code = code;
  return script;
}

TEST_F(EvtArchiveTest, LeastScriptLoadsWithItsNameOverwritten) {
  WriteScripts("pic/EvtMrg3.mrg", {{"0012", LeastEventScript()}});
  TLir_EventPack& p = Pack();
  p.LoadMapEvents(MapEntryName(12));
  ASSERT_EQ(p.EventTable->count, 1);
  ASSERT_EQ(p.EffectTable->count, 1);
  EXPECT_EQ(p.ConditionTable->count, 0);
  const TLir_Event& event = *p.EventTable->At(0);
  EXPECT_EQ(event.Status, 1);
  EXPECT_TRUE(event.Conditions.empty());
  EXPECT_EQ(event.Effects, std::vector<int32_t>{0});
  // The fifteen bytes not listed are zero. The check pins only that the loaded name differs from
  // this one, not what replaces it.
  std::array<uint8_t, 20> stored{'f', 'i', 'r', 's', 't'};
  EXPECT_NE(event.Name, stored);
  EXPECT_EQ(p.EffectTable->At(0)->Kind, 14);
  EXPECT_EQ(p.EffectTable->At(0)->Code, 7);
  EXPECT_EQ(p.EffectTable->At(0)->Index, 0);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(EvtArchiveTest, MapNamesArePaddedToFourDigits) {
  // Four digits is a minimum width, not a limit: 7 gains three zeros, while 12345 keeps all five
  // digits.
  const std::pair<int32_t, const char*> cases[] = {
      {7, "0007"}, {12, "0012"}, {123, "0123"}, {1234, "1234"}, {12345, "12345"}};
  for (const auto& [map, name] : cases) EXPECT_EQ(MapEntryName(map), name) << map;
}

TEST_F(EvtArchiveTest, NewerArchiveWinsAndOlderServesTheRest) {
  WriteScripts("pic/EvtMrg3.mrg", {{"0012", EvtScriptWithCode(3)}});
  // 0012 stands in both archives with different codes, so reading 3 rather than 2 proves which one
  // was used. 0013 is only in this archive, so its 22 proves the fallback.
  WriteScripts("pic/EvtMrg2.mrg", {{"0012", EvtScriptWithCode(2)}, {"0013", EvtScriptWithCode(22)}});
  TLir_EventPack& p = Pack();
  p.LoadMapEvents("0012");
  EXPECT_EQ(p.EffectTable->At(0)->Code, 3);
  p.LoadMapEvents("0013");
  EXPECT_EQ(p.EffectTable->At(0)->Code, 22);
  // A map without a script: the previous map's records are cleared and nothing is loaded.
  p.LoadMapEvents("0099");
  // At(0) is still readable with a count of 0, so the old record itself must be reset; lowering
  // the count would leave code 22 visible here.
  EXPECT_EQ(p.EffectTable->count, 0);
  EXPECT_EQ(p.EffectTable->At(0)->Code, 0);
  EXPECT_TRUE(p.EventTable->At(0)->Effects.empty());
}

TEST_F(EvtArchiveTest, StatusIsOnOnlyForOne) {
  EventScriptFixture script;
  // The file byte is compared with 1, not tested for being nonzero: 2 and 255 load as 0, just as 0
  // does.
  for (const uint8_t status : {0, 1, 2, 255}) script.events.push_back({.status = status});
  ASSERT_TRUE(Read(script));
  const std::vector<uint8_t> expected = {0, 1, 0, 0};
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(Pack().EventTable->At(int32_t(i))->Status, expected[i]);
}

TEST_F(EvtArchiveTest, TaggedListsSkipOtherTagsAndLaterBlocksReplace) {
  EventScriptFixture script;
  script.conditions.push_back(TLir_Condition{.Kind = 1});
  // Marker record: its 77 arrives intact only if the reader leaves the first condition's blocks at
  // exactly the right byte, including the skipped tags 3 and 7.
  script.conditions.push_back(TLir_Condition{.Kind = 10, .Select = 77});
  script.conditionBlocks.push_back({0,
                                    {{.tag = 3},
                                     {.tag = 0, .entries = {{1, 10, 0}}},
                                     {.tag = 7},
                                     {.tag = 2, .entries = {{5, 50, 0}}},
                                     {.tag = 1, .entries = {{9, 90, 99}}},
                                     {.tag = 0, .entries = {{2, 20, 0}, {3, 30, 0}}}}});
  ASSERT_TRUE(Read(script));
  const TLir_Condition& c = *Pack().ConditionTable->At(0);
  // Tag 0 comes twice, first with one entry and last with two. Size 2 and a first Code of 2 show
  // replacement; appending would give three entries starting with Code 1.
  ASSERT_EQ(c.ItemTests.size(), 2u);
  EXPECT_EQ(c.ItemTests[0].Code, 2);
  EXPECT_EQ(c.ItemTests[1].Amount, 30);
  // Tag 2 fills the attribute tests and tag 1 the skill tests, so tag order is not the order in
  // which the lists are declared. Only the skill entry's third number is checked, as Extra.
  ASSERT_EQ(c.AttributeTests.size(), 1u);
  EXPECT_EQ(c.AttributeTests[0].Amount, 50);
  ASSERT_EQ(c.SkillTests.size(), 1u);
  EXPECT_EQ(c.SkillTests[0].Extra, 99);
  EXPECT_EQ(Pack().ConditionTable->At(1)->Select, 77);
}

TEST_F(EvtArchiveTest, EveryKindBodyIsReadToItsEnd) {
  // Each record is followed by a marker record; a body read too short or too long shifts the marker.
  EventScriptFixture script;
  // Record 2 * kind is the one under test and 2 * kind + 1 its marker. Kind 6, for example, sits
  // at index 12, with a marker at 13 holding 1006 in the conditions and 2006 in the effects.
  for (int kind = 0; kind <= 40; ++kind) {
    // The same fields and nonempty lists are set whatever the kind, so a kind whose body holds a
    // list has actual entries to step over. A new field that belongs to a body should get a value
    // here too.
    script.conditions.push_back(TLir_Condition{.Kind = uint8_t(kind),
                                               .Low = {1, 2, 3, 4, 5},
                                               .Compare = 4,
                                               .Select = 5,
                                               .Mode = 6,
                                               .Value = 7,
                                               .Mode2 = 8,
                                               .Value2 = 9,
                                               .ItemTests = {{1, 2}},
                                               .AttributeTests = {{3, 4}},
                                               .SkillTests = {{5, 6, 7}}});
    script.conditions.push_back(TLir_Condition{.Kind = 10, .Select = 1000 + kind});
    TLir_Effect effect{.ItemList = {{1, 2}},
                       .Kind = uint8_t(kind),
                       .PairList = {{3, 4}},
                       .Param = 11,
                       .Code = 12,
                       .SkillList = {{5, 6, 7}},
                       .SceneId = 13,
                       .Facing = 2,
                       .NumberA = 14,
                       .Enabled = 0,
                       .TextIds = {15, -1},
                       .EventNos = {16},
                       .Answers = {{17, 18}}};
    effect.War.Enemies.push_back({.Number = 19, .Name = "foe"});
    effect.War.Settings.push_back({.Tag = 1, .Value3 = 20});
    effect.War.WinEventNo = 21;
    script.effects.push_back(effect);
    script.effects.push_back(TLir_Effect{.Kind = 10, .Code = 2000 + kind});
  }
  ASSERT_TRUE(Read(script));
  TLir_EventPack& p = Pack();
  for (int kind = 0; kind <= 40; ++kind) {
    // A length error in one body usually damages every later record as well, so the first kind
    // reported is the one to look at.
    EXPECT_EQ(p.ConditionTable->At(2 * kind + 1)->Select, 1000 + kind) << "condition kind " << kind;
    EXPECT_EQ(p.EffectTable->At(2 * kind + 1)->Code, 2000 + kind) << "effect kind " << kind;
    EXPECT_EQ(p.EffectTable->At(2 * kind)->Index, 2 * kind);
  }
  // This test never sets High, yet it must read 255 for kind 6 while Low keeps its written values.
  // That tells the two arrays apart.
  EXPECT_EQ(p.ConditionTable->At(2 * 6)->High[4], 255);
  EXPECT_EQ(p.ConditionTable->At(2 * 6)->Low[3], 4);
  // at() throws on an empty list, so a list that was not loaded fails the test instead of reading
  // outside the vector.
  EXPECT_EQ(p.EffectTable->At(2 * 2)->War.Enemies.at(0).Name, "foe");
  EXPECT_EQ(p.EffectTable->At(2 * 2)->War.Settings.at(0).Value3, 20);
  EXPECT_EQ(p.EffectTable->At(2 * 25)->War.WinEventNo, 21);
  EXPECT_EQ(p.EffectTable->At(2 * 9)->Answers.at(0).EventNo, 18);
  // Kind 13 stores the opposite of its file byte: 0 loads as enabled.
  EXPECT_EQ(p.EffectTable->At(2 * 13)->Enabled, 0);
  // The loop above covered 0; this covers 1. Checking both rules out a loader that ignores the
  // byte and stores a constant. p stays valid, since the second read goes into the same pack.
  TLir_Effect on{.Kind = 13, .Enabled = 1};
  script.effects.assign({on});
  ASSERT_TRUE(Read(script));
  EXPECT_EQ(p.EffectTable->At(0)->Enabled, 1);
}

TEST_F(EvtArchiveTest, DamagedScriptsAreRefusedWhole) {
  struct Case {
    const char* what;
    void (*damage)(EventScriptFixture&);
  };
  // The stated counts are changed apart from the records. 2050 events and 3201 effects break the
  // table limits, while 2 effects is within the limit but exceeds the single record present.
  // Condition 2049 and effect 3200 are each one past the last valid number.
  const Case cases[] = {
      {"events beyond the table", [](EventScriptFixture& s) { s.statedEvents = 2050; }},
      {"negative conditions", [](EventScriptFixture& s) { s.statedConditions = -1; }},
      {"effects beyond the loadable", [](EventScriptFixture& s) { s.statedEffects = 3201; }},
      {"effect count beyond the data", [](EventScriptFixture& s) { s.statedEffects = 2; }},
      {"condition number outside", [](EventScriptFixture& s) { s.events[0].conditions = {2049}; }},
      {"effect number outside", [](EventScriptFixture& s) { s.events[0].effects = {3200}; }},
      {"list count beyond the data",
       [](EventScriptFixture& s) { s.effects.push_back(TLir_Effect{.Kind = 1, .TextIds = {1}}); }},
  };
  for (const Case& c : cases) {
    EventScriptFixture script = LeastEventScript();
    c.damage(script);
    std::string bytes = script.Bytes();
    // The last case cuts its final text list short.
    if (std::string(c.what) == "list count beyond the data") bytes.resize(bytes.size() - 1);
    // A good script is loaded first in each round, so the empty tables checked below prove that a
    // refusal clears the previous contents, not merely that nothing was added.
    ASSERT_TRUE(Read(LeastEventScript()));
    EXPECT_FALSE(ReadEventScript(Pack(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
        << c.what;
    EXPECT_EQ(Pack().EventTable->count, 0) << c.what;
    EXPECT_EQ(Pack().EffectTable->count, 0) << c.what;
    EXPECT_TRUE(Pack().EventTable->At(0)->Effects.empty()) << c.what;
    EXPECT_EQ(Pack().EffectTable->At(0)->Kind, 0) << c.what;
  }
  // The largest tables are still read.
  EventScriptFixture full;
  // Both counts sit exactly on the limit, one below the refused 2050 and 3201. The last event,
  // 2048, refers to the last effect, 3199, so the highest indexes are exercised as well.
  full.events.resize(2049);
  full.effects.resize(3200);
  full.events[2048].effects = {3199};
  ASSERT_TRUE(Read(full));
  EXPECT_EQ(Pack().EventTable->At(2048)->Effects, std::vector<int32_t>{3199});
}

TEST_F(EvtArchiveTest, WrongUnpackedSizeIsReportedAndLoadingGoesOn) {
  std::string packed = PackedEntry(LeastEventScript().Bytes());
  packed[4] = static_cast<char>(packed[4] + 1);  // the header announces one byte more
  root.Dir().Write("pic/EvtMrg3.mrg", MakeMrgArchive({{"0012", packed}}));
  Pack().LoadMapEvents("0012");
  // Comparing the whole vector requires exactly one box. The code of 7 below shows that the script
  // was used despite the mismatch.
  EXPECT_EQ(boxes, std::vector<std::string>{"Evt express error"});
  EXPECT_EQ(Pack().EffectTable->At(0)->Code, 7);
}

TEST_F(EvtArchiveTest, ClearAllEmptiesLoadedRecordsAndWorkingCopies) {
  ASSERT_TRUE(Read(LeastEventScript()));
  TLir_EventPack& p = Pack();
  // These two records are separate from the tables, so emptying the tables would not reset them;
  // ClearAll has to handle them as well.
  p.SpareEffect->Code = 5;
  p.CurrentCondition->Kind = 3;
  p.ClearAll();
  EXPECT_EQ(p.SpareEffect->Code, 0);
  EXPECT_EQ(p.CurrentCondition->Kind, 0);
  EXPECT_TRUE(p.EventTable->At(0)->Effects.empty());
  EXPECT_EQ(p.EffectTable->At(0)->Kind, 0);
}

TEST_F(EvtArchiveTest, UnscrambleSwapsMirrorsWithTheKey) {
  // XOR promotes its operands to int, so each result below is cast back to char for the
  // initializer list.
  const char k = static_cast<char>(kEventTextKey);
  // Even positions in the first half trade places with their mirrors, both XORed with the key; the
  // rest stay. With eight letters, 0 pairs with 7 and 2 with 5, leaving b, d, e and g alone. In
  // "abcde" the middle c is its own mirror and must be XORed once, since twice would cancel out.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"A", std::string{char('A' ^ k)}},
      {"abcd", std::string{char('d' ^ k), 'b', 'c', char('a' ^ k)}},
      {"abcde", std::string{char('e' ^ k), 'b', char('c' ^ k), 'd', char('a' ^ k)}},
      {"abcdefgh",
       std::string{char('h' ^ k), 'b', char('f' ^ k), 'd', 'e', char('c' ^ k), 'g', char('a' ^ k)}},
  };
  for (const auto& [stored, shown] : cases) {
    EXPECT_EQ(UnscrambleText(stored), shown) << stored;
    // The operation is its own inverse, so the same function scrambles and unscrambles.
    EXPECT_EQ(UnscrambleText(shown), stored) << stored;
  }
}

TEST_F(EvtArchiveTest, TextsComeFromTheSecondArchiveFirst) {
  // Number 3 is listed twice in one archive to pin that the first entry is taken. Number 1 is in
  // both archives, and there the second archive's text is expected.
  WriteTextArchive(root.Dir(), "pic/TextMrg.mrg", "Text",
                   {{1, "old one"}, {2, "only old"}, {3, "first three"}, {3, "second three"}});
  WriteTextArchive(root.Dir(), "pic/TextMrg2.mrg", "Text2", {{1, "new one"}, {4, "x"}});
  const TLir_EventPack& p = Pack();
  const std::pair<int32_t, std::string> cases[] = {{1, "new one"}, {2, "only old"}, {3, "first three"},
                                                   {4, "x"},       {5, "kept"},     {-1, "kept"}};
  for (const auto& [number, text] : cases) {
    // Reset for each case: numbers 5 and -1 have no text, and the lookup must then leave the
    // caller's string untouched.
    std::string out = "kept";
    p.LookupText(number, out);
    EXPECT_EQ(out, text) << number;
  }
}

TEST_F(EvtArchiveTest, DamagedTextEntriesLookUpNothing) {
  std::string bytes = TextEntryBytes({{1, "one"}, {2, "two"}});
  std::vector<TextIndexEntry> index;
  std::string body;
  ASSERT_TRUE(ReadTextEntry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), index, body));
  EXPECT_EQ(index.size(), 2u);
  // A text reaching past the body is dropped from the index.
  std::string longer = bytes;
  // Offset 26: a 12-byte header, one 10-byte index record, then 4 bytes into the second record.
  // Nine characters cannot fit from where the three-letter "two" starts, so only that record is
  // dropped and the entry still reads successfully.
  longer[12 + 10 + 4] = 9;  // the second text's length
  ASSERT_TRUE(ReadTextEntry(reinterpret_cast<const uint8_t*>(longer.data()), longer.size(), index, body));
  ASSERT_EQ(index.size(), 1u);
  EXPECT_EQ(index[0].TextNo, 1);
  // A body cut short, an index beyond the entry, a broken gzip stream: nothing at all.
  std::string cut = bytes.substr(0, bytes.size() - 4);
  std::string counted = bytes;
  // Byte 8 belongs to the record count. A hundred records of 10 bytes would need 1000 bytes after
  // the header, far more than this entry has.
  counted[8] = 100;
  std::string broken = bytes;
  // The two index records end at byte 32, and 12 more pass the ten-byte fixed gzip header, so the
  // flipped bits land in the compressed data.
  broken[12 + 20 + 12] ^= 0x55;
  for (const std::string& damaged : {cut, counted, broken}) {
    EXPECT_FALSE(
        ReadTextEntry(reinterpret_cast<const uint8_t*>(damaged.data()), damaged.size(), index, body));
    // The index still held one record from the earlier successful read, so a failing read must
    // empty it rather than leave it as it was.
    EXPECT_TRUE(index.empty());
  }
  // A missing entry name leaves that archive's index empty.
  WriteTextArchive(root.Dir(), "pic/TextMrg.mrg", "Other", {{1, "one"}});
  EXPECT_TRUE(Pack().TextIndex1.empty());
}

}  // namespace

// The records of tables that go are kept for the next tables, which find every one of them as new.
TEST(EventTablesTest, TablesMadeAfterOthersFindEveryRecordAsNew) {
  {
    TLir_EffectTable effects;
    TLir_ConditionTable conditions;
    TLir_EventTable events;
    // The changes cover a list, a plain number, a nested list with a string, a fixed array and a
    // flag, at low and high indexes, so a partial reset is likely to show.
    effects.At(0)->TextIds = {4, 5};
    effects.At(TLir_EffectTable::kSize - 1)->SceneId = 77;
    effects.At(9)->War.Enemies.push_back({.Number = 3, .Name = "x"});
    conditions.At(2048)->Low.fill(1);
    // A new event has Status 1, so 0 is the value that would betray a leftover.
    events.At(7)->Status = 0;
  }
  TLir_EffectTable effects;
  TLir_ConditionTable conditions;
  TLir_EventTable events;
  for (int32_t i = 0; i < TLir_EffectTable::kSize; ++i) EXPECT_TRUE(*effects.At(i) == TLir_Effect()) << i;
  for (int32_t i = 0; i < TLir_ConditionTable::kSize; ++i)
    EXPECT_TRUE(*conditions.At(i) == TLir_Condition()) << i;
  EXPECT_EQ(events.At(7)->Status, 1);
}

// A pack made after another is made in the storage the last one left, and finds everything of that one
// gone: its NPC and hunter tables, counts and firing state are those of a new pack.
TEST(EventPackStorageTest, APackMadeAfterAnotherStartsAsNew) {
  auto pack = std::make_unique<TLir_EventPack>();
  // Kept for comparing addresses only; after the reset below it must not be dereferenced.
  const TLir_EventPack* storage = pack.get();
  pack->NpcTable[800].Name = "left over";
  pack->NpcTable[3].ChatterTexts[8] = 12;
  pack->NpcTable[0].BytesA.fill(1);
  pack->NpcCount = 5;
  pack->HunterTable[499].Id = 9;
  pack->HunterTable[2].BytesB[4] = 0;
  pack->HunterCount = 3;
  pack->Busy = 1;
  pack->BattleWinEventNo = 4;
  pack.reset();
  pack = std::make_unique<TLir_EventPack>();
  // Equal addresses show that the storage really was reused. Without this, the checks that follow
  // could pass merely because the second pack got different memory.
  EXPECT_EQ(pack.get(), storage);
  // The entries are compared field by field through tuples, so a field added to either entry type
  // goes unchecked until it is listed here.
  auto npc = [](const NpcTableEntry& e) {
    return std::tuple(e.ObjectNo, e.Id, e.Name, e.CellX, e.CellY, e.Dir, e.Shown, e.MoveKind, e.RangeX,
                      e.RangeY, e.BytesA, e.BytesB, e.ChatterTexts);
  };
  auto hunter = [](const HunterTableEntry& e) {
    return std::tuple(e.ObjectNo, e.Id, e.Name, e.CellX, e.CellY, e.Dir, e.Shown, e.BytesA, e.BytesB);
  };
  for (size_t i = 0; i < pack->NpcTable.size(); ++i)
    EXPECT_EQ(npc(pack->NpcTable[i]), npc(NpcTableEntry{})) << i;
  for (size_t i = 0; i < pack->HunterTable.size(); ++i)
    EXPECT_EQ(hunter(pack->HunterTable[i]), hunter(HunterTableEntry{})) << i;
  EXPECT_EQ(pack->NpcCount, 0);
  EXPECT_EQ(pack->HunterCount, 0);
  EXPECT_EQ(pack->Busy, 0);
  // The idle value is -1, not 0, so zeroing the storage would not be enough to make a pack new.
  EXPECT_EQ(pack->BattleWinEventNo, -1);
}
