// The battle director around a battle: the NPC battle requests (entry points, scene change, message 48),
// the memory check before a request, the numbered slots and the first battle frame's work.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "link/msg_sender.h"
#include "platform/exceptions.h"
#include "platform/machine_facts.h"
#include "scene/scene_ctrl.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "support/battle_test_director.h"
#include "support/catalogue_test.h"
#include "support/null_actor_services.h"
#include "support/null_growth_services.h"
#include "support/null_hud_services.h"
#include "support/null_shell_services.h"
#include "support/null_special_services.h"
#include "support/scene_fakes.h"
#include "support/scoped_global.h"

namespace {

// The memory the host reports, fixed for a test and restored after it.
class FixedMemory {
 public:
  // The initializer list copies the whole record before the body overwrites three of its fields,
  // so the saved copy holds the figures as they were before the test.
  FixedMemory(uint64_t physical, uint64_t virtualBytes) : saved_(Machine()) {
    Machine().availableMemoryFixed = true;
    Machine().availablePhysicalBytes = physical;
    Machine().availableVirtualBytes = virtualBytes;
  }
  // The whole record goes back, so figures a test writes straight into Machine() after
  // construction are undone as well.
  ~FixedMemory() { Machine() = saved_; }
  // A copy would write the saved record back a second time, at the end of its own lifetime, so
  // copying is ruled out.
  FixedMemory(const FixedMemory&) = delete;
  FixedMemory& operator=(const FixedMemory&) = delete;

 private:
  MachineFacts saved_;
};

// The own character: its map and the two entry items of the headquarters guards.
class RequestActors : public TNullActorServices {
 public:
  int32_t OwnMapNumber() override { return map; }
  // Answers yes to one form of question, comparison 0 with amount 1, and then just for the two
  // item numbers whose flag is set. A caller that asks with another comparison or amount gets
  // false, as if the role held neither item.
  bool TestItemCount(int32_t item, int32_t comparison, int32_t amount) override {
    return comparison == 0 && amount == 1 && ((item == 48038 && first) || (item == 48039 && second));
  }
  int32_t map = 0;
  bool first = false, second = false;
};

// The feature windows the requests open, as "WINDOW a b".
class OpenedWindows : public TNullSpecialFunctionServices {
 public:
  // The window's number comes first and each argument follows after a space, so a window opened
  // with {3, 11} is kept as its number and then " 3 11". The lines stay in the order of opening.
  void OpenFeatureWindow(TFeatureWindow window, const std::vector<int32_t>& args) override {
    std::string line = Format("%d", static_cast<int32_t>(window));
    for (int32_t a : args) line += Format(" %d", a);
    opened.push_back(line);
  }
  std::vector<std::string> opened;
};

// The stage controller's way of asking for a scene change: message 8 on the link.
class SceneChangeOnTheLink : public TNullShellServices {
 public:
  // Sending through the global sender puts the scene change into the same queue as message 48,
  // which lets a test check the order of the two.
  void RequestSceneChange(uint16_t map, uint16_t x, uint16_t y, uint8_t facing) override {
    qo_MsgSender->SendSceneChange(map, x, y, facing);
  }
};

// The order of the members matters. Memory is fixed before the director is built, and the scoped
// globals stand after the objects they point to. Members are destroyed in reverse, so each global
// gets its former value back before its fake goes away.
class DirectorRequestsTest : public CatalogueTest {
 protected:
  // The six kind and side bytes and the group of a queued message 48 (type, target, six bytes, group,
  // tag, two words, sequence, check); the target and the two words must be 0.
  static std::string RequestOf(const std::string& m) {
    // The fields from the type to the two words take 1 + 4 + 6 + 4 + 4 + 4 = 23 bytes, which
    // leaves 5 for the sequence and the check.
    EXPECT_EQ(m.size(), 28u);
    // EXPECT does not stop the function, so this return keeps the fixed offsets below from
    // reaching past the end of a short message. The empty text then fails the caller's comparison
    // too.
    if (m.size() != 28) return {};
    EXPECT_EQ(static_cast<uint8_t>(m[0]), 48);
    EXPECT_EQ(m.substr(1, 4), std::string(4, '\0'));
    // Bytes 19 to 22 are the two words. The tag before them, bytes 15 to 18, is passed over here
    // because it is drawn at random; the floor duel test fixes the draw and checks it.
    EXPECT_EQ(m.substr(19, 4), std::string(4, '\0'));
    std::string text;
    for (size_t i = 5; i < 11; ++i) text += Format("%d ", static_cast<uint8_t>(m[i]));
    uint32_t group = 0;
    // The lowest byte comes first. Group 9605 travels as 0x85 0x25 0 0, and 133 + 37 * 256 gives
    // 9605 again. The inner cast stops a char of 0x80 or more from being widened as a negative
    // number.
    for (size_t i = 0; i < 4; ++i) group |= static_cast<uint32_t>(static_cast<uint8_t>(m[11 + i])) << (8 * i);
    return text + Format("%u", group);
  }

  // Each figure is 67,108,864 bytes, far above the 4,000,000 the two must reach together, so a
  // request is refused for memory only where a test lowers them.
  FixedMemory memory_{64 << 20, 64 << 20};
  ScopedBattleDirector director_;
  RequestActors actors_;
  SceneFakeShell shell_;
  OpenedWindows windows_;
  Tqo_SceneCtrl scene_;
  TickerNotices notices_;
  ScopedGlobal<Tqo_MsgSender> senderSlot_{qo_MsgSender, &sender_};
  ScopedGlobal<TActorServices> actorSlot_{ActorServices, &actors_};
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  ScopedGlobal<TSpecialFunctionServices> windowSlot_{SpecialFunctionServices, &windows_};
  ScopedGlobal<Tqo_SceneCtrl> sceneSlot_{qo_SceneCtrl, &scene_};
};

TEST(DirectorEntryPointTest, EntryAreasByTypeAndMapInTheSceneChangesUnits) {
  struct Case {
    int32_t type, map;
    std::vector<int32_t> draws;
    TEntryPoint want;
  };
  // The division by 20 drops its remainder before the multiplication, so each value is a multiple
  // of 48. For type 1 on 9601, 1210 / 20 = 60 gives 2880, and 79 + 353 + 1185 = 1617, / 20 = 80,
  // gives 3840.
  const Case cases[] = {
      // Headquarters floor 9605, type 0 with both draws 0: (700 div 20) * 48 and
      // ((0 + 550 div 3 + 1185) div 20) * 48.
      {0, 9605, {0, 0}, {1680, 3264}},
      {1, 9601, {10, 79}, {(1210 / 20) * 48, ((79 + 1060 / 3 + 1185) / 20) * 48}},
      {2, 9606, {100, 40}, {576, 2976}},
      // Other maps; type 0 sets no second value there, which goes out as 0.
      {0, 9610, {499}, {(1199 / 20) * 48, 0}},
      {1, 6111, {10, 5}, {9120, 2976}},
      {2, 1801, {349, 79}, {(439 / 20) * 48, ((79 + 289 / 3 + 2700) / 20) * 48}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " on " << c.map);
    size_t next = 0;
    // The draws are handed out in the listed order and the limit asked for is ignored. One draw
    // too many makes at() throw.
    const TEntryPoint got = EntryPointOf(c.type, c.map, [&](int32_t) { return c.draws.at(next++); });
    // Catches the opposite error, a listed draw that was not used: type 0 on 9610 must draw once,
    // not twice.
    EXPECT_EQ(next, c.draws.size());
    EXPECT_EQ(got.First, c.want.First);
    EXPECT_EQ(got.Second, c.want.Second);
  }
}

TEST_F(DirectorRequestsTest, EachRequestChangesTheSceneThenAsksForItsBattle) {
  struct Case {
    const char* name;
    // A pointer to a member function lets one loop run all five requests. They must keep the same
    // signature, without arguments or result.
    void (TQM::*request)();
    int32_t map;
    std::string sceneMap;  // the scene change's map, empty: nothing may be sent
    std::string battle;
  };
  // The floor requests enter the map the person stands on and use its number as the group. The
  // summit requests enter 6111 from either map tried here, and their group is 6111 * 100 = 611100.
  // The last three cases stand on a map their request does not accept.
  const Case cases[] = {
      {"guard battle", &TQM::RequestGuardBattle, 9605, "9605", "1 2 1 5 0 5 9605"},
      {"floor battle", &TQM::RequestFloorBattle, 9613, "9613", "1 1 1 5 0 5 9613"},
      {"floor duel", &TQM::RequestFloorDuel, 9607, "9607", "1 1 1 5 0 6 9607"},
      {"summit battle", &TQM::JoinSummitBattle, 1801, "6111", "1 1 1 7 0 8 611100"},
      {"summit duel", &TQM::JoinSummitDuel, 9605, "6111", "1 1 1 7 0 6 611100"},
      {"guard battle off the floors", &TQM::RequestGuardBattle, 9600, "", ""},
      {"floor battle off the floors", &TQM::RequestFloorBattle, 9614, "", ""},
      {"floor duel off the floors", &TQM::RequestFloorDuel, 1801, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    actors_.map = c.map;
    shell_.requests.clear();
    // An accepted request leaves this at 1, so it is cleared for each case; otherwise a refused
    // case would see the value of the one before.
    scene_.BattleWait = 0;
    ((*director_).*c.request)();
    // Sent() hands over what was queued since the last call, so each case sees its own messages
    // only.
    const std::vector<std::string> sent = Sent();
    if (c.sceneMap.empty()) {
      EXPECT_TRUE(shell_.requests.empty());
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(scene_.BattleWait, 0);
      continue;
    }
    ASSERT_EQ(shell_.requests.size(), 1u);
    // The space is part of the comparison, so a longer map number that merely starts with these
    // digits does not pass.
    EXPECT_EQ(shell_.requests[0].substr(0, c.sceneMap.size() + 1), c.sceneMap + " ");
    EXPECT_EQ(shell_.requests[0].substr(shell_.requests[0].size() - 2), " 7");
    // The fixture's shell notes the scene change in its own list instead of sending it, so message
    // 48 is the one message on the link.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(RequestOf(sent[0]), c.battle);
    EXPECT_EQ(scene_.BattleWait, 1);
  }
  // A request refused because of the map stays silent; the notices belong to the memory check.
  EXPECT_TRUE(notices_.texts.empty());
}

TEST_F(DirectorRequestsTest, TheTalkWindowsJoinsGoThroughTheLiveServices) {
  // The live services come with the fixture's director. The test stops here if they are absent,
  // since the next steps call through the pointer.
  ASSERT_NE(BattleServices, nullptr);
  // Watching the summit battle asks for the summit's entry and battle.
  actors_.map = 1801;
  BattleServices->WatchSummitBattle();
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(RequestOf(sent[0]), "1 1 1 7 0 8 611100");
  ASSERT_EQ(shell_.requests.size(), 1u);
  EXPECT_EQ(shell_.requests[0].substr(0, 5), "6111 ");

  // The road fight: battle kind 3 with the two side values against the road group, the place kind
  // from the scene.
  BattleServices->StartRoadFight(14015, 1, 3);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::string request = RequestOf(sent[0]);
  EXPECT_EQ(request.substr(0, 6), "1 3 1 ") << request;
  // These ten characters cover the fifth and sixth bytes and the group, and the check before
  // covers the first three bytes. The fourth byte, the place kind, is left open because it depends
  // on the scene.
  EXPECT_EQ(request.substr(request.size() - 10), " 3 0 14015") << request;

  // The siege talk's attackers enter the hall's siege map directly (entry way 0, the last word of the
  // request), wherever the own person stands; the defenders and the spectators ask for nothing.
  shell_.requests.clear();
  // The own map is still 1801 from the summit part, so the 9608 in the scene change and in the
  // group can come only from the argument. The request has the same six bytes as a guard battle.
  BattleServices->JoinSiegeBattle(9608, TSiegeSide::Attack);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(RequestOf(sent[0]), "1 2 1 5 0 5 9608");
  ASSERT_EQ(shell_.requests.size(), 1u);
  EXPECT_EQ(shell_.requests[0].substr(0, 5), "9608 ");
  EXPECT_EQ(shell_.requests[0].substr(shell_.requests[0].size() - 2), " 7");
  for (TSiegeSide side : {TSiegeSide::Defend, TSiegeSide::Watch}) {
    BattleServices->JoinSiegeBattle(9608, side);
    EXPECT_TRUE(Sent().empty());
  }
  // Still the attackers' single scene change: the two calls in the loop added none.
  EXPECT_EQ(shell_.requests.size(), 1u);
}

// The combined-art invitation's question and where its answer goes.
class InvitationHud : public TNullHudServices {
 public:
  // The callback is kept, not called, so the test decides when and how the question is answered.
  // The parameters hide the fields of the same names, which is why two assignments need this->.
  void AskWithTag(int32_t tag, const std::string& question,
                  std::function<void(bool, int32_t)> answer) override {
    asked = question;
    this->tag = tag;
    this->answer = std::move(answer);
  }
  std::string asked;
  // Starts at -1 so that the expected tag 0 can come only from a real call.
  int32_t tag = -1;
  std::function<void(bool, int32_t)> answer;
};
class InvitationGrowth : public TNullGrowthServices {
 public:
  void SelfMadeInviteAnswered(bool ok) override { answers.push_back(ok); }
  std::vector<bool> answers;
};

TEST_F(DirectorRequestsTest, TheComboArtInvitationAsksAndHandsTheAnswerToTheSelfMadeArts) {
  InvitationHud hud;
  InvitationGrowth growth;
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
  ScopedGlobal<TGrowthServices> growthSlot{GrowthServices, &growth};
  BattleServices->AskComboArtInvitation(GB("请邀请合体技对象"));
  EXPECT_EQ(hud.asked, GB("请邀请合体技对象"));
  EXPECT_EQ(hud.tag, 0);
  // Calling an empty std::function throws, so the test stops here if no callback was handed over.
  ASSERT_TRUE(hud.answer);
  hud.answer(true, 0);
  // The same stored callback is used twice, to show that a refusal is passed on just like an
  // acceptance.
  hud.answer(false, 0);
  EXPECT_EQ(growth.answers, (std::vector<bool>{true, false}));
}

TEST_F(DirectorRequestsTest, AFloorDuelSendsTheSceneChangeToItsEntryThenTheBattleRequest) {
  SceneChangeOnTheLink link;
  ScopedGlobal<TShellServices> linkSlot{ShellServices, &link};
  // Each draw now gives 0, which fixes both the entry point and the tag of the request.
  director_->RequestDie = [](uint32_t) { return 0u; };
  const auto word = [](const std::string& m, size_t at) {
    // Low byte first: 1680 is 0x0690 and travels as 0x90 0x06, so 144 + 6 * 256 gives 1680. The
    // casts keep bytes from 0x80 up positive.
    return static_cast<uint8_t>(m[at]) | static_cast<uint8_t>(m[at + 1]) << 8;
  };
  // On floor 9605 the entry of type 0 with both draws 0; on 9610 type 0 has no second value: 0.
  for (const auto& [map, x, y] : {std::tuple{9605, 1680, 3264}, std::tuple{9610, 1680, 0}}) {
    SCOPED_TRACE(map);
    actors_.map = map;
    director_->RequestFloorDuel();
    const std::vector<std::string> sent = Sent();
    // Two messages are expected because the shell in this test sends the scene change on the link.
    // It must come first, with the battle request after it.
    ASSERT_EQ(sent.size(), 2u);
    // 08, sequence, map, x, y, facing (kind 7), check.
    const std::string& change = sent[0];
    // 1 type byte, 4 of sequence, three words, the facing and at least one check byte make 13, so
    // the offsets read below exist.
    ASSERT_GE(change.size(), 13u);
    EXPECT_EQ(static_cast<uint8_t>(change[0]), 8);
    EXPECT_EQ(word(change, 5), map);
    EXPECT_EQ(word(change, 7), x);
    EXPECT_EQ(word(change, 9), y);
    EXPECT_EQ(static_cast<uint8_t>(change[11]), 7);
    EXPECT_EQ(RequestOf(sent[1]), Format("1 1 1 5 0 6 %d", map));
    EXPECT_EQ(sent[1].substr(15, 4), std::string(4, '\0'));  // the random tag r(65535) drew 0
  }
}

TEST_F(DirectorRequestsTest, AGuardOffersTheEntryItemsTheRoleHoldsInsteadOfAsking) {
  actors_.map = 9602;
  struct Case {
    bool first, second;
    std::string opened;
  };
  const std::string pop = Format("%d", static_cast<int32_t>(TFeatureWindow::Pop5));
  // Both items give the arguments 3 11, the first alone 2 12 and the second alone 2 13. With
  // neither item the guard request goes out directly, as the guard battle case of the earlier test
  // shows.
  for (const Case& c : {Case{true, true, pop + " 3 11"}, Case{true, false, pop + " 2 12"},
                        Case{false, true, pop + " 2 13"}}) {
    SCOPED_TRACE(c.opened);
    actors_.first = c.first;
    actors_.second = c.second;
    windows_.opened.clear();
    director_->RequestGuardBattle();
    EXPECT_EQ(windows_.opened, std::vector<std::string>{c.opened});
    // The window takes the place of the request: neither the scene change nor message 48 may go
    // out while the player still has to choose.
    EXPECT_TRUE(shell_.requests.empty());
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(DirectorRequestsTest, ShortMemoryStopsEveryRequestAndTellsThePlayerOnce) {
  Machine().availablePhysicalBytes = 1'000'000;
  // Together with the physical figure this makes 3,999,999, one byte below the limit.
  Machine().availableVirtualBytes = 2'999'999;
  // A map the floor battle accepts, so the refusal below can come only from the memory check.
  actors_.map = 9605;
  director_->RequestFloorBattle();
  EXPECT_TRUE(shell_.requests.empty());
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(notices_.texts, std::vector<std::string>{GB(" 所剩记忆体不足")});
  // The summit key of the map events reaches the same director.
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::JoinSummitBattle, {});
  EXPECT_TRUE(Sent().empty());
  // One more notice for the second refused request: each attempt tells the player once, and a
  // repeated attempt tells again.
  EXPECT_EQ(notices_.texts.size(), 2u);

  // Now the sum is exactly 4,000,000, which is already enough, and the same key press goes
  // through.
  Machine().availableVirtualBytes = 3'000'000;
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::JoinSummitBattle, {});
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(RequestOf(sent[0]), "1 1 1 7 0 8 611100");
}

TEST_F(DirectorRequestsTest, TheMemoryCheckAddsBothFiguresAndIsOffDuringABattle) {
  struct Case {
    uint64_t physical, virtualBytes;
    bool report, inBattle, shortAnswer;
  };
  // The limit applies to the sum, not to either figure: 2,000,000 twice passes, while 3,999,999
  // beside 0 is short. During a battle even 0 and 0 count as enough.
  const Case cases[] = {
      {3'999'999, 0, true, false, true},
      {0, 3'999'999, false, false, true},
      {2'000'000, 2'000'000, true, false, false},
      {0, 0, true, true, false},
      // Figures far past 32 bits add without wrapping.
      {~uint64_t{0} / 2, ~uint64_t{0} / 2, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.physical << " + " << c.virtualBytes);
    Machine().availablePhysicalBytes = c.physical;
    Machine().availableVirtualBytes = c.virtualBytes;
    notices_.texts.clear();
    // ResetForBattle puts the director into a battle, which is what switches the check off.
    if (c.inBattle) director_->ResetForBattle();
    EXPECT_EQ(BattleServices->MemoryShort(c.report), c.shortAnswer);
    // The answer does not depend on the report flag; the flag decides only whether a shortage is
    // also shown as a notice.
    EXPECT_EQ(notices_.texts.size(), c.shortAnswer && c.report ? 1u : 0u);
    // Ends the battle of the case before. Otherwise the last case would get false because of the
    // battle and prove nothing about the sum.
    director_->DropBattleState();
  }
}

TEST(DirectorSlotsTest, SlotNumbersReachTheTypedPartsOfTheRecord) {
  TDirectorSlots slots;
  // A new table holds -1 in its seven entries, the value for no fighter, and not 0.
  for (int32_t entry = 1; entry <= 7; ++entry) EXPECT_EQ(slots.FighterEntry(entry), -1);
  // Slot numbers and their typed places, written through the numbers and read back by part.
  slots.SetValue(0, 10);
  // Fighter entry n has the number 83 + n, so entries 1 to 7 are 84 to 90 and 83 lies just before
  // them. Value v of effect record r has the number 91 + 6 * r + v: record 1 starts at 97, and
  // value 5 of record 4 is 120.
  slots.SetValue(83, 11);
  slots.SetValue(84, 12);
  slots.SetValue(90, 13);
  slots.SetValue(91, 14);
  slots.SetValue(97, 15);
  slots.SetValue(120, 16);
  slots.SetValue(124, 17);
  EXPECT_EQ(slots.Value(0), 10);
  EXPECT_EQ(slots.Value(83), 11);
  EXPECT_EQ(slots.FighterEntry(1), 12);
  EXPECT_EQ(slots.FighterEntry(7), 13);
  EXPECT_EQ(slots.EffectRecord(0).Values[0], 14);
  EXPECT_EQ(slots.EffectRecord(1).Values[0], 15);
  EXPECT_EQ(slots.EffectRecord(4).Values[5], 16);
  EXPECT_EQ(slots.Value(124), 17);
  // 124 is the highest number accepted. Numbers just past it and negative ones throw instead of
  // writing into a neighbouring part.
  for (int32_t noNumber : {-1, 125, 131, 132})
    EXPECT_THROW(slots.SetValue(noNumber, 1), ERangeError) << noNumber;
  // Reading an entry outside 1 to 7 gives -1, the same as an empty entry, whereas writing one
  // throws.
  EXPECT_EQ(slots.FighterEntry(0), -1);
  EXPECT_EQ(slots.FighterEntry(8), -1);
  EXPECT_THROW(slots.SetFighterEntry(8, 1), ERangeError);
  EXPECT_THROW(slots.EffectRecord(5), ERangeError);

  // The two parts have different empty values, 0 for effect records and -1 for the fighter table,
  // and clearing them leaves slot 83 with its 11.
  slots.ClearEffectRecords();
  slots.ClearFighterTable();
  EXPECT_EQ(slots.Value(97), 0);
  EXPECT_EQ(slots.Value(90), -1);
  EXPECT_EQ(slots.Value(83), 11);
}

TEST(DirectorSlotsTest, TheBattleStateReadsTheFighterTableAndEachBattleStartsItAgain) {
  ScopedBattleDirector director;
  director->Slots.SetFighterEntry(1, 40);
  director->Slots.SetFighterEntry(4, 41);
  director->Slots.EffectRecord(2).Values[3] = 9;
  ASSERT_NE(FightSurroundings, nullptr);
  EXPECT_EQ(FightSurroundings->DirectorSpecialSlot(84), 40);
  // 87 is fighter entry 4, as 83 + 4.
  EXPECT_EQ(FightSurroundings->DirectorSpecialSlot(87), 41);
  EXPECT_EQ(FightSurroundings->DirectorSpecialSlot(83), -1);
  // Slot 91 is the first effect value, so its -1 shows that this way of reading answers for the
  // fighter table only.
  EXPECT_EQ(FightSurroundings->DirectorSpecialSlot(91), -1);
  // A battle start empties the fighter table but keeps the effect records. Those are cleared when
  // the battle state is dropped, as the last check shows.
  director->ResetForBattle();
  EXPECT_EQ(FightSurroundings->DirectorSpecialSlot(84), -1);
  EXPECT_EQ(director->Slots.EffectRecord(2).Values[3], 9);
  director->DropBattleState();
  EXPECT_EQ(director->Slots.EffectRecord(2).Values[3], 0);
}

TEST(DirectorStartTest, TheStartClearsTheEventValuesAndTheDirectorsFlags) {
  ScopedBattleDirector director;
  director->TeamScores = {3, 4};
  director->EventScores = {5, 6, 7};
  director->EventDisplayBytes = {1, 2};
  director->EventDisplayWord = 8;
  director->EventValue = 9;
  director->EventWorkArea[23] = 1;
  director->BonusStep = director->SelfActingStepOff = director->StepCounter = director->TalkOn = 1;
  // The three event scores are read through three separate services, in order: 5, 6 and 7.
  EXPECT_EQ(BattleServices->DisplayCurrent(), 5);
  EXPECT_EQ(BattleServices->DisplayMaximum(), 6);
  EXPECT_EQ(BattleServices->BattleInnerForce(), 7);
  EXPECT_EQ(BattleServices->DirectorState(), 0);
  // Before a battle starts there are no effect values to look at, and the answer must be false
  // rather than a failure.
  EXPECT_FALSE(BattleServices->AttributeWeaponEffectActive());
  director->ResetForBattle();
  EXPECT_EQ(BattleServices->DirectorState(), 3);
  // The battle state's effect values answer the own character's rules.
  EXPECT_FALSE(BattleServices->AttributeWeaponEffectActive());
  EXPECT_FALSE(BattleServices->MartialDollEffectActive());
  // A single nonzero value in any place is meant to suffice; here the fourth one is set and the
  // others are left alone.
  QM_Fight->AttributeWeaponEffects[3] = 1;
  // A negative value counts as active, so the rule is "not 0" and not "above 0".
  QM_Fight->MartialDollEffect = -2;
  EXPECT_TRUE(BattleServices->AttributeWeaponEffectActive());
  EXPECT_TRUE(BattleServices->MartialDollEffectActive());
  EXPECT_EQ(director->TeamScores, (std::array<int32_t, 2>{}));
  EXPECT_EQ(director->EventScores, (std::array<int32_t, 3>{}));
  EXPECT_EQ(director->EventDisplayBytes, (std::array<uint8_t, 2>{}));
  EXPECT_EQ(director->EventDisplayWord, 0);
  EXPECT_EQ(director->EventValue, 0);
  EXPECT_EQ(director->EventWorkArea, (std::array<uint8_t, 24>{}));
  for (uint8_t flag :
       {director->BonusStep, director->SelfActingStepOff, director->StepCounter, director->TalkOn})
    EXPECT_EQ(flag, 0);
  // Set again by the start, so that the next step does the work of a first frame.
  EXPECT_EQ(director->FirstFrame, 1);
  // The battle state's messages reach the director's flags and counts.
  FightSurroundings->SetDirectorRosterChanged();
  FightSurroundings->SetDirectorLivingNpcs(3);
  // The fall takes one off the count set just before, 3 - 1 = 2, so the order of these two calls
  // matters.
  FightSurroundings->DirectorEnemyFell();
  EXPECT_EQ(director->RosterChanged, 1);
  EXPECT_EQ(director->LivingNpcs, 2);
}

TEST(DirectorMercenaryTest, TheOwnMercenaryTakesTheModeAndStartsItsBehaviourOver) {
  ScopedBattleDirector director;
  BattleServices->SetMercenaryMode(2);  // no battle: nothing
  director->ResetForBattle();
  TQM_Fight& fight = *QM_Fight;
  // A mercenary is the own one when its owner id equals the id in the first place of the first
  // camp.
  fight.CampOne[0].Id = 500;
  // A pattern that is easy to recognise: a copy still full of 0xEE was not touched.
  const std::array<uint8_t, 32> stale = [] {
    std::array<uint8_t, 32> bytes;
    bytes.fill(0xEE);
    return bytes;
  }();
  // Slot 3 belongs to somebody else, and slots 5 and 7 both belong to the own fighter. Slot 5 is
  // then marked as not in use, so the search has to go on to slot 7.
  for (const auto& [slot, owner] : {std::pair{3, 77}, {5, 500}, {7, 500}}) {
    Human& h = fight.CampTwo[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.OwnerId = owner;
    h.AiCopy = stale;
  }
  fight.CampTwo[5].InUse = 0;  // a mercenary no longer present is passed over

  BattleServices->SetMercenaryMode(2);
  EXPECT_EQ(fight.CampTwo[7].MercenaryMode, 2);
  // The behaviour record with the same index as the camp slot is copied byte for byte. bit_cast
  // compiles only while that record is exactly 32 bytes and trivially copyable.
  EXPECT_EQ(fight.CampTwo[7].AiCopy, std::bit_cast<decltype(stale)>(fight.AiRecords[7]));
  // Makes the check before it meaningful, as it would also hold if the record itself were full of
  // 0xEE.
  EXPECT_NE(fight.CampTwo[7].AiCopy, stale);
  for (int32_t other : {3, 5}) {
    EXPECT_EQ(fight.CampTwo[static_cast<size_t>(other)].MercenaryMode, 0) << other;
    EXPECT_EQ(fight.CampTwo[static_cast<size_t>(other)].AiCopy, stale) << other;
  }

  // Without an own mercenary nothing changes.
  fight.CampTwo[7].OwnerId = 0;
  fight.CampTwo[7].AiCopy = stale;
  // A different mode than before, so the 2 still found below shows that the call changed nothing.
  BattleServices->SetMercenaryMode(1);
  EXPECT_EQ(fight.CampTwo[7].MercenaryMode, 2);
  EXPECT_EQ(fight.CampTwo[7].AiCopy, stale);
}

TEST(DirectorFirstFrameTest, TheFirstFrameMarksTheCellsOfItsBattleOncePerBattle) {
  ScopedBattleDirector director;
  // The second round shows that dropping and starting a battle brings the first frame's work back.
  for (int battle = 0; battle < 2; ++battle) {
    SCOPED_TRACE(battle);
    director->BattleKind = 14;
    director->ResetForBattle();
    BattleServices->SetUpBattle(TBattleSetUp{.BattleKind = 14, .OpponentGroup = 1739900});
    // The start and the first layout have come.
    director->StartedFlag = director->RosterChanged = 1;
    director->StepBattle();
    EXPECT_EQ(QM_Fight->MarkerCounts[0], 36);
    for (int32_t i = 0; i < 36; ++i) {
      const CellMarker& m = QM_Fight->MarkerLists[0][static_cast<size_t>(i)];
      EXPECT_EQ(m.Used, 1);
      // Only the range 0 to 41 is fixed for the value; the cells themselves are checked exactly.
      EXPECT_GE(m.Value, 0);
      EXPECT_LE(m.Value, 41);
      // The 36 marks fill a square of 6 by 6, column by column, from (40, 37) to (45, 42). Mark 8,
      // for example, lies at 40 + 1 and 37 + 2, that is (41, 39).
      EXPECT_EQ(m.X, 40 + i / 6);
      EXPECT_EQ(m.Y, 37 + i % 6);
    }
    // Later frames add nothing.
    director->StepBattle();
    // A second run of the marking would show here as a count above 36.
    EXPECT_EQ(QM_Fight->MarkerCounts[0], 36);
    director->DropBattleState();
  }

  director->ResetForBattle();
  // The same battle kind with another group marks other cells: four in the second list and none in
  // the first.
  BattleServices->SetUpBattle(TBattleSetUp{.BattleKind = 14, .OpponentGroup = 1739700});
  director->StartedFlag = director->RosterChanged = 1;
  director->StepBattle();
  // Stops the test if the count is wrong, because the marks read below exist only when all four
  // were set.
  ASSERT_EQ(QM_Fight->MarkerCounts[1], 4);
  EXPECT_EQ(QM_Fight->MarkerLists[1][0].X, 35);
  EXPECT_EQ(QM_Fight->MarkerLists[1][0].Y, 32);
  EXPECT_EQ(QM_Fight->MarkerLists[1][3].X, 38);
  EXPECT_EQ(QM_Fight->MarkerLists[1][3].Y, 51);
  // The first list is empty again, so the 36 marks of the battles before did not carry over.
  EXPECT_EQ(QM_Fight->MarkerCounts[0], 0);
}

}  // namespace
