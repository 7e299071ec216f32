// Message 184's world pastimes with the placed objects, barbecue, quiz, treasure, art-record and lantern
// services recorded: results on the ticker, windows made only when missing (a mode-3 quiz offered while
// one is open is dropped, modes 5-7 replace it), placed objects only while their manager exists, the own
// role's waist pack, bags, materials store and storage flag, sky lanterns and their owners, book practice
// and bodies cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "actors/view/cash_gift.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "handlers/receive_dispatcher.h"
#include "hud/command_menu.h"
#include "platform/display_surfaces.h"
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"
#include "scene/weather.h"
#include "services/amusement_services.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "services/world_object_services.h"
#include "support/family_body.h"
#include "support/item_table_fixture.h"
#include "support/null_amusement_services.h"
#include "support/null_companion_services.h"
#include "support/null_growth_services.h"
#include "support/null_hud_services.h"
#include "support/null_world_object_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// Stands for any ordinary item: it is roasted, stored, dropped in the money shower and used where
// a placement should mean nothing.
constexpr uint16_t kPastimeMeat = 5001;
constexpr uint16_t kPastimeSword = 5002;
constexpr uint16_t kPastimeMaterial = 5003;
constexpr uint16_t kPastimeBag = 58276;
constexpr uint16_t kPastimeCampfire = 45028;

// One object stands in for five services and writes to a single list, so the order of calls is
// checked even across services. Calls not overridden here go to the null bases and leave no trace
// in the list.
class PastimeRecorder : public TNullHudServices,
                        public TNullWorldObjectServices,
                        public TNullAmusementServices,
                        public TNullGrowthServices,
                        public TNullCompanionServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override {
    calls.push_back("ticker " + text);
  }
  void FocusChatEditor() override { calls.push_back("focus chat"); }
  // Placed objects.
  bool PlacedObjectsExist() override { return placedObjects; }
  // Recorded with its kind because handlers call it ahead of the actual change; the expected lists
  // pin that order down.
  void PreparePlacedObjects(int32_t kind) override { calls.push_back(Format("prepare %d", kind)); }
  // Index 0 means found, -1 not found. Just one id, and only as kind 1, counts as placed; with the
  // default placedId of -1 no ordinary id is found.
  int32_t FindItemNpc(int32_t id, int32_t kind) override { return id == placedId && kind == 1 ? 0 : -1; }
  void AddItemNpc(int32_t id, int32_t kind, int32_t x, int32_t y, uint8_t look, uint8_t state) override {
    calls.push_back(Format("add %d %d %d %d %u %u", id, kind, x, y, look, state));
  }
  void SetItemNpcLook(int32_t id, uint8_t look) override { calls.push_back(Format("look %d %u", id, look)); }
  void SetItemNpcState(int32_t id, uint8_t state) override {
    calls.push_back(Format("state %d %u", id, state));
  }
  void RemoveItemNpc(int32_t id, int32_t kind) override { calls.push_back(Format("remove %d %d", id, kind)); }
  void WorkAreaMessage(uint8_t subCode, const std::string& data) override {
    calls.push_back(Format("work area %u ", subCode) + data);
  }
  void AddTreeFromMessage(const std::string& data) override { calls.push_back("tree " + data); }
  void ShowTreeWish(const std::string& data) override { calls.push_back("wish " + data); }
  // Whether the window exists is a plain flag set by the test. OpenBarbecue does not raise it, so
  // a case keeps the same state throughout.
  bool BarbecueExists() override { return barbecue; }
  void OpenBarbecue(const std::string& data) override { calls.push_back("open barbecue " + data); }
  void UpdateBarbecue(const std::string& data) override { calls.push_back("update barbecue " + data); }
  void SetBarbecueValue(int32_t which, uint16_t value) override {
    calls.push_back(Format("barbecue value %d %u", which, value));
  }
  void MakeAmmunitionManager() override { calls.push_back("ammunition"); }
  void AddCannonShots(int32_t mode, const std::string& data) override {
    calls.push_back(Format("add shots %d ", mode) + data);
  }
  void UpdateCannonShots(int32_t mode, const std::string& data) override {
    calls.push_back(Format("update shots %d ", mode) + data);
  }
  // The tick is left out of the record, so expectations do not depend on the clock. Owner and text
  // are parted by a bar because the owner may come from a display name.
  void AddSkyLantern(const std::string& owner, uint16_t kind, uint16_t map, uint32_t /*tick*/, int32_t x,
                     int32_t y, const std::string& text) override {
    calls.push_back(Format("lantern %u %u %d %d ", kind, map, x, y) + owner + "|" + text);
  }
  // Cart id 77 maps to index 3, a different number on purpose of the lookup: a caller passing the
  // id where the index belongs gets false from CartPosition.
  int32_t FindCartIndex(int32_t cartId) override { return cartId == 77 ? 3 : -1; }
  // The coordinates are written even when the result is false, so only the return value tells
  // whether they count.
  bool CartPosition(int32_t cartIndex, int32_t& x, int32_t& y) override {
    x = 600;
    y = 700;
    return cartIndex == 3;
  }
  // Quiz, treasure and art records.
  bool QuizExists() override { return quiz; }
  void StartQuiz(int32_t mode, const std::string& text) override {
    calls.push_back(Format("quiz %d ", mode) + text);
  }
  void CloseQuiz() override { calls.push_back("close quiz"); }
  bool TreasureWindowExists() override { return treasure; }
  void OpenTreasureWindow(const std::string& data) override { calls.push_back("treasure " + data); }
  bool ArtRecordWindowExists() override { return artRecords; }
  void OpenArtRecordWindow(const std::string& text) override { calls.push_back("art records " + text); }

  std::vector<std::string> calls;
  // These switches describe what already exists in the world. They start false and are read at
  // each call, so a test may change them between two messages.
  bool placedObjects = false;
  int32_t placedId = -1;
  bool barbecue = false;
  bool quiz = false;
  bool treasure = false;
  bool artRecords = false;
};

// The messages go through the inherited Send, whose result tells whether the body was read to its
// proper end. The recorder is declared before the scopes, so it outlives each global pointing at
// it.
class LeisurePastimeTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    // The recorder is handed over here for the ticker and chat calls; the four scopes below cover
    // its other services.
    StartWorld(recorder, 4321, 1001);
    items.Add({.id = kPastimeMeat, .kind = 1, .maxUses = 1, .weight = 0, .name = "meat"});
    // The maxUses of the sword (9) and of the campfire (200) equal the grade with which the tests
    // later add them.
    items.Add({.id = kPastimeSword, .kind = 1, .maxUses = 9, .weight = 0, .name = "sword"});
    items.Add({.id = kPastimeMaterial, .kind = 1, .maxUses = 1, .weight = 0, .name = "ore"});
    items.Add({.id = kPastimeBag, .kind = 1, .maxUses = 1, .weight = 0, .name = "bag"});
    items.Add({.id = kPastimeCampfire, .kind = 1, .maxUses = 200, .weight = 0, .name = "fire"});
  }
  std::vector<std::string> Take() {
    // A vector that was moved from is valid but its contents are unspecified, so it is cleared
    // explicitly. Each call returns just what was recorded since the previous one.
    std::vector<std::string> taken = std::move(recorder.calls);
    recorder.calls.clear();
    return taken;
  }

  PastimeRecorder recorder;
  ItemTableFixture items;
  ScopedGlobal<TWorldObjectServices> worldScope{WorldObjectServices, &recorder};
  ScopedGlobal<TAmusementServices> amusementScope{AmusementServices, &recorder};
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &recorder};
  ScopedGlobal<TCompanionServices> companionScope{CompanionServices, &recorder};
};

// Only for texts from the source file, which are UTF-8; the ticker gets GB bytes, so comparing
// without this conversion would fail for Chinese text.
std::string PastimeTicker(const char* text) {
  return "ticker " + Utf8ToGb(text);
}

// One row per sub-code and state of the world, comparing the full list of calls. An empty list is
// a real expectation: the message is accepted and nothing happens.
TEST_F(LeisurePastimeTest, NoticesWindowsAndPlacedObjectsBySubCode) {
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> calls;
    bool placed = false;
    bool window = false;  // the barbecue, quiz, treasure or art-record window exists
  };
  // In the fire spot row spot 8 is already placed and skipped, while spot 7 is added. Its look
  // byte 0 becomes 255 and its state 1 is kept, hence "add 7 1 10 20 255 1". Sub-code 24 turns
  // look 0 into 255 in the same way. Codes 22 to 25 do not even prepare when the manager is
  // missing, whereas 20, 21, 93 and 162 prepare it themselves.
  const Case cases[] = {
      {"poison smeared", TFamilyBody(2).Byte(1).Bytes(), {PastimeTicker("抹施毒成功")}},
      {"poison failed", TFamilyBody(2).Byte(2).Bytes(), {PastimeTicker("抹施毒失败")}},
      {"art record failed", TFamilyBody(6).Byte(0).Bytes(), {PastimeTicker("武功记录失败")}},
      {"no art records", TFamilyBody(5).Bytes(), {PastimeTicker("目前没有任何武功记录")}},
      {"art records fill the new window", TFamilyBody(5).Text("list").Bytes(), {"art records list"}},
      {"art record window open", TFamilyBody(5).Text("list").Bytes(), {}, false, true},
      {"practice broken off", TFamilyBody(8).Bytes(), {PastimeTicker("修练武学秘笈时，被PK走火入魔")}},
      {"art trained",
       TFamilyBody(9).Word(1101).Word(3).Long(250).Bytes(),
       {PastimeTicker("修练「」，等级：3，熟练度：250")}},
      {"treasure opens", TFamilyBody(11).Text("map").Bytes(), {"treasure map"}},
      {"treasure already open", TFamilyBody(11).Text("map").Bytes(), {}, false, true},
      {"fire spots, one already placed",
       TFamilyBody(20)
           .Long(7)
           .Word(10)
           .Word(20)
           .Byte(0)
           .Byte(1)
           .Long(8)
           .Word(30)
           .Word(40)
           .Byte(4)
           .Byte(0)
           .Bytes(),
       {"prepare 1", "add 7 1 10 20 255 1"}},
      {"one fire spot", TFamilyBody(21).Long(9).Word(3).Word(4).Bytes(), {"prepare 1", "add 9 1 3 4 255 0"}},
      {"spot lit without the manager", TFamilyBody(22).Long(7).Bytes(), {}},
      {"spot lit", TFamilyBody(22).Long(7).Bytes(), {"prepare 1", "look 7 1"}, true},
      {"spot state", TFamilyBody(23).Long(7).Byte(3).Bytes(), {"prepare 1", "state 7 3"}, true},
      {"spot look 0 hides", TFamilyBody(24).Long(7).Byte(0).Bytes(), {"prepare 1", "look 7 255"}, true},
      {"spot removed", TFamilyBody(25).Long(7).Bytes(), {"prepare 1", "remove 7 1"}, true},
      {"barbecue opens", TFamilyBody(26).Text("x").Bytes(), {"open barbecue x"}},
      {"barbecue updates", TFamilyBody(26).Text("x").Bytes(), {"update barbecue x"}, false, true},
      {"barbecue value without window", TFamilyBody(27).Word(500).Bytes(), {}},
      {"barbecue value B", TFamilyBody(28).Word(500).Bytes(), {"barbecue value 2 500"}, false, true},
      {"campfire full",
       TFamilyBody(31).Byte(1).Byte(2).Bytes(),
       {PastimeTicker("造营火数量客满，请稍待...")}},
      {"rack failed", TFamilyBody(31).Byte(2).Byte(0).Bytes(), {PastimeTicker("放置烤肉架失败")}},
      {"work area", TFamilyBody(93).Text("w").Bytes(), {"prepare 6", "work area 93 w"}},
      {"quiz opens in mode 3", TFamilyBody(96).Text("q").Bytes(), {"quiz 3 q"}},
      {"quiz open: 96 waits", TFamilyBody(96).Text("q").Bytes(), {}, false, true},
      {"quiz open: mode 5 replaces it",
       TFamilyBody(174).Text("q").Bytes(),
       {"close quiz", "quiz 5 q"},
       false,
       true},
      {"quiz open: mode 7 replaces it",
       TFamilyBody(184).Text("q").Bytes(),
       {"close quiz", "quiz 7 q"},
       false,
       true},
      {"quiz in mode 6", TFamilyBody(182).Text("q").Bytes(), {"quiz 6 q"}},
      {"quiz in mode 7", TFamilyBody(184).Text("q").Bytes(), {"quiz 7 q"}},
      {"answer right", TFamilyBody(97).Byte(1).Bytes(), {PastimeTicker("答对了")}},
      {"answer wrong", TFamilyBody(97).Byte(9).Bytes(), {PastimeTicker("答错了")}},
      {"verdict 2", TFamilyBody(183).Byte(2).Bytes(), {PastimeTicker("答错了")}},
      {"verdict 3 says nothing", TFamilyBody(185).Byte(3).Bytes(), {}},
      {"pair verdict 3", TFamilyBody(175).Byte(3).Bytes(), {PastimeTicker("有默契喔")}},
      {"pair verdict 4", TFamilyBody(175).Byte(4).Bytes(), {PastimeTicker("默契有待加强")}},
      {"pair verdict 5 says nothing", TFamilyBody(175).Byte(5).Bytes(), {}},
      {"sand castles",
       TFamilyBody(98).Long(12).Bytes(),
       {PastimeTicker("目前组织沙堡总数量：") + "12" + GB("个")}},
      {"contest not started", TFamilyBody(99).Byte(2).Bytes(), {PastimeTicker("比赛未开始")}},
      {"cannon balls", TFamilyBody(160).Text("s").Bytes(), {"ammunition", "add shots 1 s"}},
      {"cannon balls move", TFamilyBody(161).Text("s").Bytes(), {"ammunition", "update shots 1 s"}},
      {"festival tree", TFamilyBody(162).Text("t").Bytes(), {"prepare 3", "tree t"}},
      {"wish without the manager", TFamilyBody(163).Text("w").Bytes(), {}},
      {"wish", TFamilyBody(163).Text("w").Bytes(), {"wish w"}, true},
      {"golden PK time refuses", TFamilyBody(210).Byte(2).Bytes(), {PastimeTicker("条件不符，使用失败")}},
      {"the later routines show nothing", TFamilyBody(150).Long(1).Word(5).Bytes(), {}},
      {"a sub-code without a row", TFamilyBody(12).Byte(1).Bytes(), {}},
  };
  for (const Case& c : cases) {
    // All states are set anew for each row, since the recorder is shared and a flag left from the
    // row before would change the result.
    recorder.placedObjects = c.placed;
    recorder.placedId = 8;
    // One flag serves the four windows, because a row sends a single sub-code and is about one
    // window only.
    recorder.barbecue = recorder.quiz = recorder.treasure = recorder.artRecords = c.window;
    // True is expected for rows without any call as well, including sub-code 12, which has no row:
    // unknown codes are skipped and do not count as a failed read.
    EXPECT_TRUE(Send(184, c.body)) << c.name;
    EXPECT_EQ(Take(), c.calls) << c.name;
  }
}

// A body that ends too early, or holds a negative number where none is allowed, makes Send return
// false. Effects before that point stay; nothing is rolled back.
TEST_F(LeisurePastimeTest, ShortBodiesEndTheMessageKeepingWhatCameBefore) {
  // With the manager missing, sub-code 23 would do nothing at all and its cut could not be seen.
  // placedId stays -1, so spot 7 counts as new.
  recorder.placedObjects = true;
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> calls;
  };
  // Sub-code 20 shows the rule for lists: its first record is complete and added with look 1
  // unchanged, the second stops after the id 9 and leaves no call. The lantern text needs 8 bytes,
  // so "abc" is too short. A record of sub-code 3 ends in a two-byte new value, of which only one
  // byte is sent here.
  const Case cases[] = {
      {"state without its value", TFamilyBody(23).Long(7).Bytes(), {"prepare 1"}},
      {"negative spot id", TFamilyBody(23).Long(-1).Byte(1).Bytes(), {"prepare 1"}},
      {"second record cut",
       TFamilyBody(20).Long(7).Word(1).Word(2).Byte(1).Byte(0).Long(9).Bytes(),
       {"prepare 1", "add 7 1 1 2 1 0"}},
      {"result of 31 missing", TFamilyBody(31).Byte(1).Bytes(), {}},
      {"lantern text cut", TFamilyBody(1).Word(1).Word(2).Long(5).Long(1).Long(1).Text("abc").Bytes(), {}},
      {"negative lantern x", TFamilyBody(1).Word(1).Word(2).Long(5).Long(-1).Long(1).Zeros(8).Bytes(), {}},
      {"second value change cut", TFamilyBody(3).Word(1).Word(2).Byte(3).Zeros(2).Byte(1).Bytes(), {}},
      {"empty rest of 2", TFamilyBody(2).Empty(), {}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Send(184, c.body)) << c.name;
    // Also empties the list, so the calls of one cut body do not show up in the next row.
    EXPECT_EQ(Take(), c.calls) << c.name;
  }
}

// Three lanterns: an owner not in the directory, a known person on foot, and the same person on a
// carriage. Only the last one replaces the place given in the message.
TEST_F(LeisurePastimeTest, SkyLanternsTakeTheirOwnerAndPlace) {
  // Unknown to the player directory: the trimmed tail names the owner.
  const std::string text = "12345678";
  // After the kind, map, owner id, tick-free place and the eight text bytes, the rest of the body
  // is the name. Id 999 is unknown here, so "  owner " is used with its blanks removed.
  Send(184, TFamilyBody(1).Word(3).Word(1001).Long(999).Long(10).Long(20).Raw(text).Text("  owner ").Bytes());
  EXPECT_EQ(Take(), std::vector<std::string>{"lantern 3 1001 10 20 owner|12345678"});
  // A known player: the display name; riding a carriage, the carriage's place and the person's own map.
  Tqo_Man& rider = AddPerson(5555, "rider");
  // Differs from the 1001 in the messages, so the result shows which of the two maps was taken.
  rider.SetSceneId(2002);
  // Fetched from the directory instead of being written out, so the expectation follows whatever
  // form the display name has.
  const std::string name = qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfId(5555))->GetDisplayName();
  // The tail "x" must not appear, as the directory knows id 5555. On foot the message's map 1001
  // and place 10, 20 hold, although the person is on map 2002.
  Send(184, TFamilyBody(1).Word(3).Word(1001).Long(5555).Long(10).Long(20).Raw(text).Text("x").Bytes());
  rider.VehicleId = 77;
  // The same body once more: vehicle 77 is found as cart 3, so place 600, 700 and the person's map
  // 2002 are used.
  Send(184, TFamilyBody(1).Word(3).Word(1001).Long(5555).Long(10).Long(20).Raw(text).Text("x").Bytes());
  EXPECT_EQ(Take(), (std::vector<std::string>{"lantern 3 1001 10 20 " + name + "|12345678",
                                              "lantern 3 2002 600 700 " + name + "|12345678"}));
}

// The item changes here are silent. One check at the end of the test shows that no service was
// called by any of them.
TEST_F(LeisurePastimeTest, TheWaistPackBagsAndSecondValuesChange) {
  // Nine records: seven places filled, the last two read and left.
  TFamilyBody pack(17);
  // Record i carries item 100 + i and second value i, so entry 2 of the pack holds item 103 with
  // value 3, which sub-code 18 names below. The records beyond the seven places must still be
  // read, or the message would not count as complete.
  for (uint16_t i = 1; i <= 9; ++i) pack.Word(100 + i).Word(i).Byte(1);
  ASSERT_TRUE(Send(184, pack.Bytes()));
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(int32_t{qo_Role->WaistPack[i].item}, static_cast<int32_t>(101 + i));
    EXPECT_EQ(int32_t{qo_Role->WaistPack[i].state}, 0);
  }
  // 18 returns a put-in entry (state 22) to 0; 19 a bag slot taken from the waist pack (state 5).
  qo_Role->WaistPack[2].state = 22;
  // Item, second value and grade together pick the entry; all three match the third record sent
  // above.
  ASSERT_TRUE(Send(184, TFamilyBody(18).Word(103).Word(3).Byte(1).Bytes()));
  EXPECT_EQ(int32_t{qo_Role->WaistPack[2].state}, 0);
  // The last argument is the slot's state, here 5 for a piece taken from the waist pack.
  ASSERT_TRUE(qo_Role->AddItem(kPastimeMeat, 4, 1, 5));
  ASSERT_TRUE(Send(184, TFamilyBody(19).Word(kPastimeMeat).Word(4).Byte(1).Bytes()));
  EXPECT_EQ(qo_Role->CountItemVariant(kPastimeMeat, 4, 1), 1);
  // The slot was added with state 5; removing it with 0 succeeds only once sub-code 19 has reset
  // it. It also takes the meat out of the bag again.
  EXPECT_TRUE(qo_Role->RemoveItem(kPastimeMeat, 4, 1, 0));
  // 3: the weapon worn takes the new value before a bag slot holding the same variant.
  qo_Role->Equipment[5] = EquipSlot{kPastimeSword, 7, 9, 0};
  // The same variant as the worn sword, item 5002 with value 7 and grade 9, so that both would
  // match the message.
  ASSERT_TRUE(qo_Role->AddItem(kPastimeSword, 7, 9, 0));
  // Old variant first (item, value 7, grade 9), then two bytes sent as zero, then the new value 8.
  // The worn sword changes and the one in the bag keeps its 7.
  ASSERT_TRUE(Send(184, TFamilyBody(3).Word(kPastimeSword).Word(7).Byte(9).Zeros(2).Word(8).Bytes()));
  EXPECT_EQ(int32_t{qo_Role->Equipment[5].valueWord}, 8);
  EXPECT_EQ(qo_Role->CountItemVariant(kPastimeSword, 7, 9), 1);
  // The worn sword now has value 8 and no longer matches 7, so the same old variant finds the bag
  // slot, which goes from 7 to 6.
  ASSERT_TRUE(Send(184, TFamilyBody(3).Word(kPastimeSword).Word(7).Byte(9).Zeros(2).Word(6).Bytes()));
  EXPECT_EQ(qo_Role->CountItemVariant(kPastimeSword, 6, 9), 1);
  EXPECT_EQ(Take(), std::vector<std::string>{});
}

// Several messages name no item of their own and rely on what the client remembers. The steps
// build on each other: the two pieces served first are what the rack takes from.
TEST_F(LeisurePastimeTest, TheRackAndPlacementsUseTheRememberedItem) {
  // Holds pendingItemId, the item last placed, which result 1 of sub-code 99 is answered from.
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  // 30 twice for the same item: the notice once, the item twice.
  const std::string served = TFamilyBody(30).Word(kPastimeMeat).Word(0).Byte(1).Bytes();
  // The second identical message must still add its piece; only the notice is held back.
  ASSERT_TRUE(Send(184, served));
  ASSERT_TRUE(Send(184, served));
  EXPECT_EQ(Take(), std::vector<std::string>{PastimeTicker("香喷喷，热腾腾的") + "meat" +
                                             GB("，好烫哦！趁热吃吧！")});
  EXPECT_EQ(qo_Role->CountItemVariant(kPastimeMeat, 0, 1), 2);
  // 29 puts one on the rack.
  ASSERT_TRUE(Send(184, TFamilyBody(29).Word(kPastimeMeat).Word(0).Byte(1).Bytes()));
  // The item's name comes from the item table and stands in front of the fixed text.
  EXPECT_EQ(Take(), std::vector<std::string>{"ticker meat" + GB("已经置入烤肉架")});
  EXPECT_EQ(qo_Role->CountItemVariant(kPastimeMeat, 0, 1), 1);
  // 31: a campfire placed takes item 45028 of grade 200 from the bag.
  ASSERT_TRUE(qo_Role->AddItem(kPastimeCampfire, 0, 200, 0));
  // The first byte chooses campfire (1) or rack (2), the second is the result, with 1 for success.
  // Only then does the campfire leave the bag; the failing results are in the table of notices.
  ASSERT_TRUE(Send(184, TFamilyBody(31).Byte(1).Byte(1).Bytes()));
  EXPECT_EQ(qo_Role->CountItemSlots(kPastimeCampfire), 0);
  // 99 with result 1 names the last placed item; another item shows nothing.
  const struct {
    uint16_t item;
    std::vector<std::string> calls;
  } placements[] = {{44232, {PastimeTicker("只能同时种一株南瓜")}},
                    {58106, {PastimeTicker("只能同时堆一雪人")}},
                    {63012, {PastimeTicker("只能同时堆一沙堡")}},
                    {kPastimeMeat, {}}};
  for (const auto& p : placements) {
    // Set before each message, since the answer carries only the result 1 and no item.
    commands.pendingItemId = p.item;
    ASSERT_TRUE(Send(184, TFamilyBody(99).Byte(1).Bytes()));
    EXPECT_EQ(Take(), p.calls) << p.item;
  }
}

// The materials store keeps counts per item and the bag holds single pieces, so each step checks
// the side it should change. A count of -1 means the store has no entry, which is not the same as
// 0.
TEST_F(LeisurePastimeTest, TheMaterialsStoreAndTheStorageBag) {
  // A count alone does not mean that the list has arrived; the flag stays false until sub-code
  // 151.
  ASSERT_TRUE(Send(184, TFamilyBody(152).Word(kPastimeMaterial).Word(5).Bytes()));
  EXPECT_FALSE(qo_Role->ItemCountsReceived);
  ASSERT_TRUE(Send(184, TFamilyBody(151).Word(kPastimeMaterial).Word(3).Word(kPastimeMeat).Word(1).Bytes()));
  EXPECT_TRUE(qo_Role->ItemCountsReceived);
  // The 3 from sub-code 151 are added to the 5 already there and do not replace them.
  EXPECT_EQ(qo_Role->GetItemCount(kPastimeMaterial), 8);
  // Taking more than is stored clears the entry; 153 still puts the whole count into the bag.
  ASSERT_TRUE(Send(184, TFamilyBody(153).Word(kPastimeMaterial).Word(10).Bytes()));
  EXPECT_EQ(qo_Role->GetItemCount(kPastimeMaterial), -1);
  EXPECT_EQ(qo_Role->CountItemSlots(kPastimeMaterial), 10);
  // Takes the last piece out of the store like 153, but puts nothing into the bag.
  ASSERT_TRUE(Send(184, TFamilyBody(154).Word(kPastimeMeat).Word(1).Bytes()));
  EXPECT_EQ(qo_Role->GetItemCount(kPastimeMeat), -1);
  EXPECT_EQ(qo_Role->CountItemSlots(kPastimeMeat), 0);
  // A count beyond the store's 16 bits ends the message.
  ASSERT_TRUE(Send(184, TFamilyBody(152).Word(kPastimeMeat).Word(65535).Bytes()));
  EXPECT_FALSE(Send(184, TFamilyBody(152).Word(kPastimeMeat).Word(1).Bytes()));

  // 178 acts only with the storage bag carried.
  ASSERT_TRUE(qo_Role->AddItem(kPastimeMeat, 0, 1, 0));
  // Kept in a variable because the same bytes are sent twice, first without and then with the
  // storage bag.
  const std::string stored = TFamilyBody(178).Word(kPastimeMeat).Word(0).Byte(1).Bytes();
  // Accepted as a complete message although it does nothing, so the result alone does not show
  // whether the piece was stored.
  ASSERT_TRUE(Send(184, stored));
  EXPECT_EQ(qo_Role->CountItemSlots(kPastimeMeat), 1);
  EXPECT_FALSE(qo_Role->StorageBagUsed);
  ASSERT_TRUE(qo_Role->AddItem(kPastimeBag, 0, 1, 0));
  ASSERT_TRUE(Send(184, stored));
  EXPECT_EQ(qo_Role->CountItemSlots(kPastimeMeat), 0);
  EXPECT_TRUE(qo_Role->StorageBagUsed);
  // Two records of the same variant in one body give two separate slots.
  ASSERT_TRUE(Send(
      184, TFamilyBody(179).Word(kPastimeMeat).Word(0).Byte(1).Word(kPastimeMeat).Word(0).Byte(1).Bytes()));
  EXPECT_EQ(qo_Role->CountItemSlots(kPastimeMeat), 2);
  // Only the flag is checked here: the bag is no longer marked as used after this answer.
  ASSERT_TRUE(Send(184, TFamilyBody(180).Byte(2).Bytes()));
  EXPECT_FALSE(qo_Role->StorageBagUsed);
  // Taken once at the end, so the list covers every message of the test: exactly two notices, the
  // storing one before the taking-out one.
  EXPECT_EQ(Take(), (std::vector<std::string>{PastimeTicker("放置物品成功"), PastimeTicker("取出物品成功")}));
}

// Small effects on unrelated state, run one after another. Each part sets up or clears its own
// globals, so a new part should not rely on values left by an earlier one.
TEST_F(LeisurePastimeTest, RoleValuePracticeWeatherAndEventWait) {
  // The value travels with 60000 added: 60005 gives 5, and 10 gives -59990. This lets a negative
  // value be sent as a non-negative number.
  ASSERT_TRUE(Send(184, TFamilyBody(43).Long(60005).Bytes()));
  EXPECT_EQ(qo_Role->LeisureValue, 5);
  ASSERT_TRUE(Send(184, TFamilyBody(43).Long(10).Bytes()));
  EXPECT_EQ(qo_Role->LeisureValue, -59990);
  // A negative number on the wire is refused, and the value from the message before stays.
  EXPECT_FALSE(Send(184, TFamilyBody(43).Long(-1).Bytes()));
  EXPECT_EQ(qo_Role->LeisureValue, -59990);

  // 9: the art's level and proficiency as sent, a zero level included; an art not held is left alone.
  qo_Role->Arts[0] = ArtRecord{0, 1, 10, 1101};
  // The art is found by its id 1101, not by its place. Level and proficiency are overwritten, not
  // added: 3 and 250 replace the old ones.
  ASSERT_TRUE(Send(184, TFamilyBody(9).Word(1101).Word(3).Long(250).Bytes()));
  EXPECT_EQ(int32_t{qo_Role->Arts[0].level}, 3);
  EXPECT_EQ(int32_t{qo_Role->Arts[0].experience}, 250);
  // Level 0 must not be taken as a sign to forget the art, so the id is checked as well.
  ASSERT_TRUE(Send(184, TFamilyBody(9).Word(1101).Word(0).Long(0).Bytes()));
  EXPECT_EQ(int32_t{qo_Role->Arts[0].artId}, 1101);
  EXPECT_EQ(int32_t{qo_Role->Arts[0].level}, 0);
  // The art is not learned through this message: the next place in the list keeps id 0.
  ASSERT_TRUE(Send(184, TFamilyBody(9).Word(2202).Word(5).Long(1).Bytes()));
  EXPECT_EQ(int32_t{qo_Role->Arts[1].artId}, 0);
  // Throws away the notices from the training messages, so the check for "focus chat" further down
  // sees its own calls only.
  Take();

  // 4: a money shower starts from its records; another is ignored while it runs.
  ClearCashGift();
  ASSERT_TRUE(Send(184, TFamilyBody(4).Byte(1).Word(kPastimeMeat).Word(100).Word(120).Bytes()));
  ASSERT_NE(qo_LetCashGift, nullptr);
  // The pointer is kept to prove that the second message neither replaced nor rebuilt the running
  // shower.
  TDox_LetCashGift* shower = qo_LetCashGift;
  // Two records against one before, so a wrongly restarted shower would also show in its number of
  // coins.
  ASSERT_TRUE(Send(
      184,
      TFamilyBody(4).Byte(1).Word(kPastimeMeat).Word(1).Word(2).Word(kPastimeMeat).Word(3).Word(4).Bytes()));
  EXPECT_EQ(qo_LetCashGift, shower);
  // Not started again with two coins (its one coin may have landed already on a slow machine).
  EXPECT_LE(shower->Coins.size(), 1u);
  // No shower outlives the test.
  TDirectDraw ddraw;
  TDirectDrawSurface surface{ddraw};
  // Small but real: stepping the shower draws as well and needs a surface to draw on.
  surface.SetSize(8, 8);
  ClearCashGift();
  // The pointer is checked after the clear and one more step, as stepping belongs to bringing the
  // shower to its end.
  StepAndDrawCashGift(0, 0, surface);
  EXPECT_EQ(qo_LetCashGift, nullptr);

  // Book practice: the study pointers take the work pointer; another kind only focuses the chat.
  cursor.cursorKind = 65;
  // Pointer kind 65 is one of the study pointers. The message has no data after its sub-code; it
  // sets the work value to 2 and turns targeting on without changing the pointer kind.
  ASSERT_TRUE(Send(184, TFamilyBody(7).Bytes()));
  EXPECT_EQ(cursor.workValue, 2);
  EXPECT_EQ(cursor.cursorKind, 65);
  EXPECT_TRUE(cursor.targeting);
  EXPECT_EQ(Take(), std::vector<std::string>{"focus chat"});

  // The weather switch is set and the map's overlay made.
  FreeMapWeather();
  ASSERT_TRUE(Send(184, TFamilyBody(164).Bytes()));
  // The switch is set whatever the map is; whether weather may show there is held apart in the
  // overlay's MapAllows.
  EXPECT_EQ(qo_SceneCtrl->WeatherOn, 1);
  ASSERT_NE(B_WeatherManager, nullptr);
  // Compared with the map rule itself, so the check holds for whichever scene the fixture starts
  // in.
  EXPECT_EQ(B_WeatherManager->MapAllows, IsWeatherMap(qo_SceneCtrl->SceneId) ? 1 : 0);
  // The overlay is a global and is freed here so that it does not stay for the tests that follow.
  FreeMapWeather();

  // The event pack's wait value is cleared by value 1 only.
  TLir_EventPack pack;
  // The pack is local to this test; the scope ends before it, as it is declared later.
  ScopedGlobal<TLir_EventPack> packScope{Lir_Event, &pack};
  pack.FWaitResult = 1;
  // Value 2 is a complete message too, but must leave the wait at 1; the clearing value 1 comes
  // after it, otherwise there would be nothing left to keep.
  ASSERT_TRUE(Send(184, TFamilyBody(176).Byte(2).Bytes()));
  EXPECT_EQ(pack.FWaitResult, 1);
  ASSERT_TRUE(Send(184, TFamilyBody(176).Byte(1).Bytes()));
  EXPECT_EQ(pack.FWaitResult, 0);
}

}  // namespace
