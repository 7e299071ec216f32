// The server's simple event sub-codes (message 50): the probes and their fixed answers, the result
// tickers, the own values and tables they set (fixed blocks cut short keep the rest), the event battle
// request, the art requirement windows, the feature lists they open, the busy mark with its refusal,
// the scene variant, the look bytes, the account points line, the deletion notice and its choice, and
// the sub-codes that are ignored; cut bodies end the handling.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "battle/battle_director.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "handlers/event_deletion_notice.h"
#include "handlers/event_probe_answers.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "hud/list_form.h"
#include "services/growth_services.h"
#include "services/input_router.h"
#include "services/list_window_services.h"
#include "shell/stage_ctrl.h"
#include "support/art_table_writers.h"
#include "support/byte_builder.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/null_growth_services.h"
#include "support/null_list_window_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

using EventCodeRequirementWindow = TGrowthServices::TArtRequirementWindow;

// Puts the numeric arguments in front of the text, so one string comparison covers the whole call:
// "12 -1 1 " is kind 12, value -1, links checked.
class EventCodeHud : public NoticeRecordingHud {
 public:
  void AddChatLine(const std::string& text, uint8_t kind, int32_t value, bool checkLinks) override {
    chat.push_back(Format("%u %d %d ", unsigned{kind}, value, checkLinks ? 1 : 0) + text);
  }
  std::vector<std::string> chat;
};

// One object serves both service interfaces and logs into a single list, so a test can compare
// list openings and requirement entries together. The two flags decide which requirement windows
// the handler is told exist.
class EventCodeWindows : public TNullListWindowServices, public TNullGrowthServices {
 public:
  void ShowFeatureChoiceList(int32_t skip, int32_t kind, const std::string& payload) override {
    calls.push_back(Format("list %d %d [", skip, kind) + ToHex(payload) + "]");
  }
  bool ArtRequirementWindowExists(EventCodeRequirementWindow window) override {
    return window == EventCodeRequirementWindow::SkillPoints ? skillPoints : offlineStudy;
  }
  void SetArtRequirement(EventCodeRequirementWindow window, int32_t entry,
                         const TArtRequirement& r) override {
    calls.push_back(Format("%s %d: %u %u %u",
                           window == EventCodeRequirementWindow::SkillPoints ? "points" : "study", entry,
                           unsigned{r.artId}, unsigned{r.level}, r.amount));
  }
  bool skillPoints = false;
  bool offlineStudy = false;
  std::vector<std::string> calls;
};

// The targeting handler's clicks; every other event is dropped.
class EventCodeRouter : public TInputRouter {
 public:
  void MouseDown(Tqo_MenuHandler&, TMouseButton, TShiftState, int32_t, int32_t) override {}
  void MouseUp(Tqo_MenuHandler&, TMouseButton, TShiftState, int32_t, int32_t) override {}
  void MouseMove(Tqo_MenuHandler&, TShiftState, int32_t, int32_t) override {}
  void DblClick(Tqo_MenuHandler&) override {}
  void KeyDown(Tqo_MenuHandler&, uint16_t, TShiftState) override {}
  void KeyUp(Tqo_MenuHandler&, uint16_t, TShiftState) override {}
  void CharInput(Tqo_MenuHandler&, char) override {}
  // Keeps button and shift as plain numbers and reports the click as handled. Since the other
  // events are dropped, the list holds action clicks alone.
  bool HandleActionClick(Tqo_MenuHandler&, TMouseButton button, TShiftState shift, int32_t x,
                         int32_t y) override {
    clicks.push_back(Format("%d %u %d %d", static_cast<int>(button), unsigned{shift}, x, y));
    return true;
  }
  void OpenLobbyByNpc(Tqo_MenuHandler&, int32_t) override {}
  void ApplyTargetClick(Tqo_Cursor&, TMouseButton, TShiftState, int32_t, int32_t) override {}
  void CancelTargetAction(Tqo_Cursor&) override {}
  std::vector<std::string> clicks;
};

// Replaces the globals these sub-codes reach with local objects and windows that only record. Each
// object is declared before its scope, so the scope is destroyed first.
class ServerEventCodesTest : public WorldHandlerTest {
 public:
  void SetUp() override { StartWorld(hud, kWorldOwnId, 1); }
  void TearDown() override {
    // A deletion notice may still be showing when a test ends, so it is closed before the base
    // class takes the world down.
    if (form.Showing) form.CloseList();
    WorldHandlerTest::TearDown();
  }
  bool Send50(const std::string& body) { return Send(50, body); }
  // Everything the last messages did that a test can see: tickers, chat lines, window calls and what was
  // queued, each list emptied.
  struct Seen {
    std::vector<std::string> notices, chat, calls, sent;
  };
  Seen Take() {
    // The lists are copied before being cleared, so the result stays whole while the next message
    // starts from nothing.
    Seen seen{hud.notices, hud.chat, windows.calls, h.TakeQueued()};
    hud.notices.clear();
    hud.chat.clear();
    windows.calls.clear();
    return seen;
  }

  EventCodeHud hud;
  EventCodeWindows windows;
  ScopedGlobal<TListWindowServices> listScope{ListWindowServices, &windows};
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &windows};
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  EventCodeRouter router;
  ScopedGlobal<TInputRouter> routerScope{InputRouter, &router};
  Tqo_ControlForm panel;
  ScopedGlobal<Tqo_ControlForm> panelScope{qo_ControlForm, &panel};
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  TDox_Form form;
  ScopedGlobal<TDox_Form> formScope{Dox_Form, &form};
  TQM director;
  ScopedGlobal<TQM> directorScope{QM, &director};
  // Holds a single art, 2709 named "Dragon", with matching attributes. The art notices in the case
  // table take their name from it.
  TVO_KFManager catalogue{{MakeArtName(2709, "Dragon")}, {}, {MakeArtAttributes({.art = 2709})}};
  ScopedGlobal<TVO_KFManager> catalogueScope{KFManager, &catalogue};
};

// An empty list is an expectation too: the message must cause nothing of that kind.
struct EventCodeCase {
  const char* name;
  std::string body;
  std::vector<std::string> notices;
  std::vector<std::string> sent;
  std::vector<std::string> calls;
};

TEST_F(ServerEventCodesTest, ProbesAnswerResultsTellAndListsOpen) {
  // The first hex byte is the sub-code, so "0D" is 13 and "4E" is 78. Rows come in groups that try
  // the values with an effect and then a value next to them, or a missing byte, that must do
  // nothing. "75 95" is sub-code 117 with just the low byte of 2709 (95 0A), so no notice appears.
  // The experience amount 4000000000 is above the signed 32-bit limit, so it shows the field is
  // read as unsigned. "72 09" opens its list without passing the 09 on, while "5E" and "64" hand
  // their remaining bytes over.
  const EventCodeCase cases[] = {
      {"right answer", HexBytes("0D 01"), {GB("答对了")}, {}, {}},
      {"wrong answer", HexBytes("0D 02"), {GB("答错了")}, {}, {}},
      {"verdict probe", HexBytes("0D 03"), {}, {ToHex(VerdictProbeAnswer())}, {}},
      {"other verdict", HexBytes("0D 04"), {}, {}, {}},
      {"verdict missing", HexBytes("0D"), {}, {}, {}},
      {"probe 26", HexBytes("1A"), {}, {"53 14"}, {}},
      {"probe 27", HexBytes("1B 77"), {}, {"12 F2"}, {}},
      {"presence probe", HexBytes("1C"), {}, {ToHex(PresenceProbeAnswer())}, {}},
      {"probe 29", HexBytes("1D"), {}, {"16 00"}, {}},
      {"busy probe", HexBytes("52 02"), {}, {ToHex(BusyProbeAnswer())}, {}},
      {"scene variant probe", HexBytes("5B 03"), {}, {"31 09 05"}, {}},
      {"prize list", HexBytes("48 01"), {}, {}, {"list 0 26 []"}},
      {"prize refused", HexBytes("48 02"), {GB("资格不符")}, {}, {}},
      {"prize taken", HexBytes("48 03"), {GB("已领过奖品..")}, {}, {}},
      {"prize other", HexBytes("48 04"), {}, {}, {}},
      {"attribute first", HexBytes("4E 01"), {GB("设定成功")}, {}, {}},
      {"attribute six", HexBytes("4E 06"), {GB("合成失败")}, {}, {}},
      {"attribute last", HexBytes("4E 0C"), {GB("西域")}, {}, {}},
      {"attribute zero", HexBytes("4E 00"), {}, {}, {}},
      {"attribute thirteen", HexBytes("4E 0D"), {}, {}, {}},
      {"mall bought", HexBytes("5F 01"), {GB("购买成功")}, {}, {}},
      {"mall crowded", HexBytes("5F 05"), {GB("商城购买人数太拥挤了，请等待")}, {}, {}},
      {"mall bad item", HexBytes("5F 08"), {GB("物品信息有误")}, {}, {}},
      {"mall nine", HexBytes("5F 09"), {}, {}, {}},
      {"points wrong kind", HexBytes("63 04"), {GB("物品种类不对")}, {}, {}},
      {"points five", HexBytes("63 05"), {}, {}, {}},
      {"exchange done", HexBytes("7D 00"), {GB("兑换成功！")}, {}, {}},
      {"exchange bad item", HexBytes("7D 02"), {GB("物品信息有误")}, {}, {}},
      {"exchange three", HexBytes("7D 03"), {}, {}, {}},
      {"exchange missing", HexBytes("7D"), {}, {}, {}},
      {"item list with payload", HexBytes("5E 01 02 03"), {}, {}, {"list 0 13 [01 02 03]"}},
      {"item list empty", HexBytes("5E"), {}, {}, {"list 0 13 []"}},
      {"reward list", HexBytes("64 AA"), {}, {}, {"list 0 16 [AA]"}},
      {"exchange list", HexBytes("72 09"), {}, {}, {"list 0 30 []"}},
      {"art gained", TFamilyBody(117).Word(2709).Bytes(), {GB("获得武功:") + "Dragon"}, {}, {}},
      {"art gained cut", HexBytes("75 95"), {}, {}, {}},
      {"art experience",
       TFamilyBody(118).Word(2709).Long(4000000000LL).Bytes(),
       {GB("得到:") + "Dragon  " + GB("经验值:") + "4000000000"},
       {},
       {}},
      {"art experience cut", TFamilyBody(118).Word(2709).Word(1).Bytes(), {}, {}, {}},
  };
  for (const EventCodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The return value is left unchecked, because the table mixes whole and cut bodies; the
    // effects are what count here.
    Send50(c.body);
    const Seen seen = Take();
    EXPECT_EQ(seen.notices, c.notices);
    EXPECT_EQ(seen.sent, c.sent);
    EXPECT_EQ(seen.calls, c.calls);
  }
}

TEST_F(ServerEventCodesTest, IgnoredSubCodesChangeNothing) {
  // Marker values are planted in two places that other sub-codes write, so a wrongly routed body
  // would disturb them.
  qo_Role->Events.BattleCarryValue = 17;
  qo_Role->Arts[0].artId = 600;
  for (const int code : {30, 73, 76, 80, 89, 122, 124, 126, 127, 128, 129, 131, 200, 255}) {
    SCOPED_TRACE(code);
    // The code is printed as two hex digits, 30 becoming "1E", and followed by nine bytes, so a
    // handler that did read fields would find data. Ignoring a sub-code still counts as handling
    // it, hence true.
    EXPECT_TRUE(Send50(HexBytes(Format("%02X 01 02 03 04 05 06 07 08 09", code))));
    const Seen seen = Take();
    EXPECT_TRUE(seen.notices.empty() && seen.chat.empty() && seen.calls.empty() && seen.sent.empty());
  }
  EXPECT_EQ(qo_Role->Events.BattleCarryValue, 17);
  const uint16_t art = qo_Role->Arts[0].artId;  // a packed field: read by value
  EXPECT_EQ(art, 600);
}

TEST_F(ServerEventCodesTest, OwnValuesAreSetAndShortBlocksKeepTheRest) {
  Tqo_Role& role = *qo_Role;
  TOwnEventValues& v = role.Events;
  // 0xBEEF is above 0x7FFF, so a signed reading of the word would not compare equal.
  ASSERT_TRUE(Send50(TFamilyBody(25).Word(0xBEEF).Bytes()));
  ASSERT_TRUE(Send50(TFamilyBody(39).Word(777).Bytes()));
  // Sub-code 42 carries no value; its arrival alone sets the arena mark.
  ASSERT_TRUE(Send50(HexBytes("2A")));
  ASSERT_TRUE(Send50(HexBytes("2B 01 02 03 04 05")));
  ASSERT_TRUE(Send50(TFamilyBody(44).Word(321).Bytes()));
  ASSERT_TRUE(Send50(TFamilyBody(70).Word(20).Bytes()));
  ASSERT_TRUE(Send50(HexBytes("79 03")));
  EXPECT_EQ(v.BattleCarryValue, 0xBEEF);
  EXPECT_EQ(v.SpoilsGold, 777);
  EXPECT_EQ(v.ArenaMark, 1);
  EXPECT_EQ(role.ResistancePoints, (std::array<uint8_t, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(role.ResistancePointsLeft, 321);
  EXPECT_EQ(panel.ArtCapacity, 20);
  EXPECT_EQ(h.stage->MoneyHighUnits, 3);
  // Fields cut short change nothing.
  for (const std::string& cut :
       {HexBytes("19 01"), HexBytes("2B 09 09 09 09"), HexBytes("2C"), HexBytes("46 07"), HexBytes("79")}) {
    // In order: half a word, four of five bytes, no word, half a word and no byte. Each is refused
    // before anything is stored.
    EXPECT_FALSE(Send50(cut)) << ToHex(cut);
  }
  EXPECT_EQ(v.BattleCarryValue, 0xBEEF);
  // Still 1 although four 09 bytes arrived, so the five points are taken as a unit. The arts table
  // and the combatant values below accept partial blocks instead.
  EXPECT_EQ(role.ResistancePoints[0], 1);
  EXPECT_EQ(role.ResistancePointsLeft, 321);
  EXPECT_EQ(panel.ArtCapacity, 20);
  EXPECT_EQ(h.stage->MoneyHighUnits, 3);

  // The learnt-arts table: a whole block replaces it, a short one only its front.
  std::string arts(450, '\0');
  // The pattern repeats every 251 bytes, so a block copied to a wrong offset would hardly match.
  for (size_t i = 0; i < arts.size(); ++i) arts[i] = static_cast<char>(i % 251);
  ASSERT_TRUE(Send50(TFamilyBody(24).Raw(arts).Bytes()));
  EXPECT_EQ(std::memcmp(role.Arts.data(), arts.data(), arts.size()), 0);
  // Ten bytes overwrite the first ten of the table and the message still succeeds; the other 440
  // must keep the pattern.
  ASSERT_TRUE(Send50(TFamilyBody(24).Raw(std::string(10, '\x7F')).Bytes()));
  EXPECT_EQ(std::memcmp(role.Arts.data(), std::string(10, '\x7F').data(), 10), 0);
  EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(role.Arts.data()) + 10, arts.data() + 10, 440), 0);
  // A longer block stops at the table's end.
  ASSERT_TRUE(Send50(TFamilyBody(24).Raw(arts).Raw("xyz").Bytes()));

  // The combatant values: ten pairs; a cut block only the pairs it holds.
  TFamilyBody values(93);
  // The ids have a nonzero upper half so that a partial overwrite can be seen. Pair 2 starts as id
  // 0x00A503EA with value 14.
  for (uint32_t i = 1; i <= 10; ++i) values.Long(0x00A50000 + 1000 + i).Long(i * 7);
  ASSERT_TRUE(Send50(values.Bytes()));
  EXPECT_EQ(panel.CombatantValues[9].id, 0x00A50000u + 1010u);
  EXPECT_EQ(panel.CombatantValues[9].value, 70u);
  // One whole pair and two bytes of the next. Those two bytes replace the low half of 0x00A503EA,
  // which gives 0x00A5FFFF, and the value 14 is not reached.
  ASSERT_TRUE(Send50(TFamilyBody(93).Long(55).Long(66).Word(0xFFFF).Bytes()));
  EXPECT_EQ(panel.CombatantValues[0].id, 55u);
  EXPECT_EQ(panel.CombatantValues[0].value, 66u);
  EXPECT_EQ(panel.CombatantValues[1].id, 0x00A5FFFFu) << "the pair cut short keeps its old high bytes";
  EXPECT_EQ(panel.CombatantValues[1].value, 14u);
}

TEST_F(ServerEventCodesTest, TheNoDropModeFollowsItsByteAndRefusesDrops) {
  Tqo_StageCtrl& stage = *h.stage;
  ASSERT_TRUE(Send50(HexBytes("47 01")));
  EXPECT_TRUE(stage.NoDropMode);
  EXPECT_TRUE(stage.DropLocked());
  // Byte 3 does not lift the mode; it takes byte 2 to do that.
  ASSERT_TRUE(Send50(HexBytes("47 03")));
  EXPECT_TRUE(stage.NoDropMode);
  ASSERT_TRUE(Send50(HexBytes("47 02")));
  EXPECT_FALSE(stage.DropLocked());
}

TEST_F(ServerEventCodesTest, EventBattleGroupsAskForTheirOpponents) {
  struct {
    uint8_t group;
    uint32_t opponents;
  } const asked[] = {{1, 12021}, {4, 12021}, {5, 12022}, {24, 12026}};
  for (const auto& c : asked) {
    SCOPED_TRACE(int{c.group});
    // The seed is set twice to predict the tag: the test draws it first, then rewinds so that the
    // handler draws the same number. This holds only while the tag is the first random number the
    // handler takes.
    RandSeed = 12345;
    const uint32_t tag = Random(99999);
    RandSeed = 12345;
    ASSERT_TRUE(Send50(TFamilyBody(22).Byte(c.group).Bytes()));
    const std::vector<std::string> sent = h.TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    // Type, no target, the six kind and side bytes, the opponent group, the tag and two zero words.
    const std::string fields = "30 00 00 00 00 01 01 00 03 00 00 " + ToHex(Le32(c.opponents)) + " " +
                               ToHex(Le32(tag)) + " 00 00 00 00";
    // Compares the front of the message only, so bytes after the listed fields are not pinned
    // down.
    EXPECT_EQ(sent[0].substr(0, fields.size()), fields);
  }
  // Values just outside 1..24 and the largest byte are accepted as messages but ask for no battle.
  for (const uint8_t group : {0, 25, 255}) {
    ASSERT_TRUE(Send50(TFamilyBody(22).Byte(group).Bytes()));
    EXPECT_TRUE(h.TakeQueued().empty()) << int{group};
  }
}

TEST_F(ServerEventCodesTest, ArtRequirementsFillTheFirstWindowThatExistsUpToFiftyEntries) {
  TFamilyBody two(23);
  // A record is art, level and amount, eight bytes in all. The three trailing bytes begin a third
  // one: B9 0B is 3001, 07 becomes level 7 and the absent amount reads as 0.
  two.Word(3001).Word(5).Long(90000).Word(3002).Word(6).Long(1).Raw(HexBytes("B9 0B 07"));
  ASSERT_TRUE(Send50(two.Bytes()));
  EXPECT_TRUE(Take().calls.empty()) << "neither window exists";

  windows.offlineStudy = true;
  ASSERT_TRUE(Send50(two.Bytes()));
  EXPECT_EQ(Take().calls,
            (std::vector<std::string>{"study 0: 3001 5 90000", "study 1: 3002 6 1", "study 2: 3001 7 0"}))
      << "a cut record reads its missing bytes as zero";

  // Both windows exist from here on, and the entries go to the skill points window alone.
  windows.skillPoints = true;
  TFamilyBody many(23);
  // Two records more than the limit: entries 0 to 49 are written, the last being art 149 with
  // amount 49, and the message still succeeds.
  for (uint32_t i = 0; i < 52; ++i) many.Word(100 + i).Word(1).Long(i);
  ASSERT_TRUE(Send50(many.Bytes()));
  const std::vector<std::string> calls = Take().calls;
  ASSERT_EQ(calls.size(), 50u);
  EXPECT_EQ(calls.front(), "points 0: 100 1 0");
  EXPECT_EQ(calls.back(), "points 49: 149 1 49");
}

TEST_F(ServerEventCodesTest, TheBusyMarkNeedsLongOnlineTimeAndOtherBytesEndIt) {
  TOwnEventValues& v = qo_Role->Events;
  // One below the threshold, so the mark is refused; 1200 is the first value that allows it.
  h.stage->OnlineTimeValue = 1199;
  ASSERT_TRUE(Send50(HexBytes("52 01")));
  EXPECT_EQ(v.BusyMark, 0);
  h.stage->OnlineTimeValue = 1200;
  ASSERT_TRUE(Send50(HexBytes("52 01")));
  EXPECT_EQ(v.BusyMark, 1);
  EXPECT_TRUE(router.clicks.empty());
  // Byte 7 stands for the values that end the mark. Ending it also passes a right click at 0, 0 to
  // the input router, which setting it did not do.
  ASSERT_TRUE(Send50(HexBytes("52 07")));
  EXPECT_EQ(v.BusyMark, 0);
  EXPECT_EQ(router.clicks, std::vector<std::string>{"1 16 0 0"}) << "a right click, the right button held";
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(ServerEventCodesTest, TheSceneVariantFlagIsSetAndCleared) {
  ASSERT_TRUE(Send50(HexBytes("5B 01")));
  EXPECT_EQ(director.ScriptedOpening, 1);
  // Byte 2 leaves the flag as it was, so the value stays 1 until byte 0 clears it.
  ASSERT_TRUE(Send50(HexBytes("5B 02")));
  EXPECT_EQ(director.ScriptedOpening, 1);
  ASSERT_TRUE(Send50(HexBytes("5B 00")));
  EXPECT_EQ(director.ScriptedOpening, 0);
}

TEST_F(ServerEventCodesTest, LookBytesReachKnownPlayersOnly) {
  AddPerson(7001, "first");
  AddPerson(7002, "second");
  Tqo_Player& first = *qo_PlayerManager->FindPlayer(7001);
  Tqo_Player& second = *qo_PlayerManager->FindPlayer(7002);
  ASSERT_TRUE(
      Send50(TFamilyBody(109).Word(9).Long(7001).Byte(5).Long(9999).Byte(6).Long(7002).Byte(7).Bytes()));
  // In sub-code 109 the leading word 9 does not match the three records that follow, and they are
  // read regardless. The unknown id in the middle is passed over without stopping the third.
  EXPECT_EQ(first.LookByte, 5);
  EXPECT_EQ(second.LookByte, 7);
  EXPECT_EQ(qo_PlayerManager->FindPlayer(9999), nullptr) << "an unknown player is not added";
  ASSERT_TRUE(Send50(TFamilyBody(110).Long(7001).Byte(4).Bytes()));
  EXPECT_EQ(first.LookByte, 4);
  // The id is there but its look byte is missing, so the second player keeps 7.
  EXPECT_FALSE(Send50(TFamilyBody(110).Long(7002).Bytes()));
  EXPECT_EQ(second.LookByte, 7);
}

TEST_F(ServerEventCodesTest, AccountPointsAreKeptAndToldInTheChatLog) {
  ASSERT_TRUE(Send50(TFamilyBody(111).Long(1234).Bytes()));
  EXPECT_EQ(qo_Role->Events.Points, 1234u);
  // The points line goes to the chat log as kind 12 with value -1 and link checking on.
  EXPECT_EQ(hud.chat, std::vector<std::string>{"12 -1 1 " + GB("系统讯息: 剩下点数:") + "1234" +
                                               GB("    可玩期限：永久免费")});
  // Three of the four bytes arrive, so the stored points stay at 1234.
  EXPECT_FALSE(Send50(HexBytes("6F 01 02 03")));
  EXPECT_EQ(qo_Role->Events.Points, 1234u);
}

TEST_F(ServerEventCodesTest, ADeletionNoticeShowsSixRowsAndItsFourthCancelsTheDeletion) {
  ASSERT_TRUE(Send50(TFamilyBody(123).Double(0).Bytes()));
  EXPECT_EQ(commands.DeletionTime, 0);
  EXPECT_FALSE(form.Showing) << "a zero time only stores it";

  // The whole part counts days from 1899-12-30 and the fraction is the time of day: 0.75 of 24
  // hours is 18:00.
  const double when = 46372.75;  // 2026-12-16 18:00
  // Set to another value first, so the check after the message proves that the message wrote the
  // time.
  commands.DeletionTime = 1;
  ASSERT_TRUE(Send50(TFamilyBody(123).Double(when).Bytes()));
  EXPECT_EQ(commands.DeletionTime, when);
  ASSERT_TRUE(form.Showing);
  EXPECT_EQ(form.Mode, 1);
  EXPECT_EQ(manager.modalWindow, &form);
  EXPECT_EQ((std::vector<int32_t>{form.left, form.top, form.width, form.height}),
            (std::vector<int32_t>{280, 140, 326, 295}));
  EXPECT_EQ(form.FramePicture, "cwugon2");
  EXPECT_EQ(form.Title, GB("您的角色将于下列时间被删除"));
  EXPECT_EQ(form.Heading1, "2026-12-16");
  // Centres the ten characters of the date at four pixels per character to each side: 163 - 40 =
  // 123.
  EXPECT_EQ(form.Heading1Left, 326 / 2 - 4 * 10);
  EXPECT_EQ((std::vector<int32_t>{form.TitleTop, form.Heading1Top, form.TitleColor, form.Heading1Color,
                                  form.LineColor}),
            (std::vector<int32_t>{60, 90, 2113, 2113, 31}));
  // Six rows are present but only the third and fourth have text; the blank ones still count when
  // a row is chosen.
  EXPECT_EQ(form.Lines, (std::vector<std::string>{"", "", GB("1.我已了解角色即将被删除"),
                                                  GB("2.我要取消删角设定"), "", ""}));
  ASSERT_TRUE(form.OnChoose);
  // Tries the rows other than the fourth, including the "understood" row 3, and none may send
  // anything.
  for (const int32_t row : {1, 2, 3, 5, 6}) form.OnChoose(row);
  EXPECT_TRUE(h.TakeQueued().empty());
  form.OnChoose(kDeletionNoticeCancelRow);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 C3"});

  // A time that is no date is kept but shows nothing; a cut time changes nothing.
  form.CloseList();
  // The time is stored before it is found to be no date, so the message fails yet DeletionTime
  // changes. The form was closed just before, so Showing would reveal a new opening.
  EXPECT_FALSE(Send50(TFamilyBody(123).Double(1e300).Bytes()));
  EXPECT_FALSE(form.Showing);
  EXPECT_FALSE(Send50(TFamilyBody(123).Double(when).Cut(1)));
  // Still 1e300 and not the valid time, which shows that a body with seven of the eight bytes
  // writes nothing.
  EXPECT_EQ(commands.DeletionTime, 1e300);
}

}  // namespace
