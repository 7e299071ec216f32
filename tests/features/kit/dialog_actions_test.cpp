// The item and command dialog answers: the auction look-up's refusals, its "0" and its remembered-name
// file (rewritten whole, a known name left in place), the hunt by exact name, the paid art record, the
// self-challenge's messages and the self-made art requirement table.
#include "features/kit/dialog_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "hud/command_menu.h"
#include "hud/hud_windows.h"
#include "hud/lookup_input.h"
#include "hud/standard_dialogs.h"
#include "media/resource_root.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "scene/scene_ctrl.h"
#include "services/growth_services.h"
#include "support/catalogue_test.h"
#include "support/given_record.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/lookup_fixtures.h"
#include "support/null_growth_services.h"
#include "support/null_own_person_link.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/cursor.h"
#include "ui/editor.h"

namespace {
// The tests call the Ask and Answer functions behind the item and command dialogs directly,
// without drawing a dialog. DialogHud stands in for the HUD: it keeps a question and its callback,
// so a test can give the answer itself, and it collects the notices. Outcomes are read from the
// sent messages, those notices, the remembered-name file and the fields of the command window,
// cursor and role. The globals the code reaches through are pointed at local objects, mostly by
// ScopedGlobal.
constexpr uint16_t kLookSword = 11005;
constexpr uint16_t kLookBound = 11006;  // transfer class 9
constexpr int32_t kHuntTarget = 5001;

// The own person's record as the own role sees it: its name.
class HuntOwnLink : public TNullOwnPersonLink {
 public:
  std::string Name() override { return "me"; }
};

// The test sets open to steer what the code sees, and closed counts the calls. Closing does not
// clear open.
class DialogGrowthFake : public TNullGrowthServices {
 public:
  bool SelfMadeWindowOpen() override { return open; }
  void CloseSelfMadeWindow() override { ++closed; }
  bool open = false;
  int32_t closed = 0;
};

class DialogHud : public TickerNotices {
 public:
  // Keeps the answer instead of calling it, so one question can be answered several times, with no
  // first and then with yes.
  void AskWithTag(int32_t tag, const std::string& question,
                  std::function<void(bool, int32_t)> answer) override {
    asked = question;
    askedTag = tag;
    pending = std::move(answer);
  }
  std::string asked;
  int32_t askedTag = -1;
  std::function<void(bool, int32_t)> pending;
};

class DialogActionsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    // The base is set up first and torn down last, so the sender pointer is cleared before the
    // base's own clean-up.
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    items.Add({.id = kLookSword, .kind = 1, .name = "sword"});
    items.Add({.id = kLookBound, .kind = 1, .transferClass = 9, .name = "bound"});
    items.Add({.id = 11007, .kind = 1, .name = "sword"});  // a second record of the same name
  }
  void TearDown() override {
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  std::string LookUpFile() const { return ResolvePath(folder.Path(), "prlfile\\LookUpItem.txt"); }
  std::string FileText(const std::string& name) const {
    const std::vector<uint8_t> bytes = ReadWholeFile(name);
    return std::string(bytes.begin(), bytes.end());
  }

  ItemTableFixture items;
  DialogHud hud;
  ScratchDir folder;
  // Taken when the fixture is built, before a test points ClientRoot at the scratch folder. The
  // tests that do so put it back at their end.
  std::string savedRoot = ClientRoot;
  // Declared after hud, so it is destroyed first and the global lets go of hud while that still
  // exists.
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
};

TEST_F(DialogActionsTest, TheFirstRecordOfAnExactNameIsFound) {
  // Two records carry this name, and the index is that of the one added first. The comparison is
  // exact: a trailing blank or another case finds nothing.
  EXPECT_EQ(ItemRecordOfName("sword"), 1);
  EXPECT_EQ(ItemRecordOfName("sword "), -1);
  EXPECT_EQ(ItemRecordOfName("Sword"), -1);
}

TEST_F(DialogActionsTest, TheLookUpRefusesUnknownAndUnauctionableItemsAndZeroCancels) {
  ClientRoot = folder.Path();
  struct Case {
    bool ok;
    std::string text;
    std::string sent;
    std::string notice;
  };
  // The blanks around the zero are ignored and item 0 is sent, but a blank after a name makes it
  // unknown. The sword goes out as FD 2A, which is 11005 with the low byte first, so the later
  // record 11007 is not taken.
  const Case cases[] = {
      {false, "sword", "", ""},
      {true, "", "", ""},
      {true, "  0 ", "94 11 00 00", ""},
      {true, "sword ", "", GB("无此物品")},
      {true, "bound", "", GB("所查询的物品是不可拍卖的")},
      {true, "sword", "94 11 FD 2A", ""},
  };
  for (const Case& c : cases) {
    // The notices pile up in the fake, so they are cleared for each row.
    hud.texts.clear();
    AnswerItemLookUp(c.ok, c.text);
    EXPECT_EQ(SentHex(), c.sent.empty() ? "" : ToHex(HexBytes(c.sent))) << c.text;
    EXPECT_EQ(hud.texts, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.text;
  }
  // Only the found name was remembered; the missing file was made.
  EXPECT_EQ(FileText(LookUpFile()), "sword\r\n");
  ClientRoot = savedRoot;
}

TEST_F(DialogActionsTest, ARememberedNameGoesFirstUnlessTheFileHoldsIt) {
  ClientRoot = folder.Path();
  // Five bytes over the 30 that a remembered line keeps.
  const std::string long35(35, 'x');
  WriteLookUpItems(folder, {"bow", long35});
  RememberLookUpItem("sword");
  // The file is written anew: the name first, then the lines read, each cut to 30 bytes.
  EXPECT_EQ(FileText(LookUpFile()), "sword\r\nbow\r\n" + std::string(30, 'x') + "\r\n");
  // No temporary file may stay beside the list after the rewrite.
  EXPECT_FALSE(FileExists(ResolvePath(folder.Path(), "prlfile\\LookUpItem.tmp")));
  RememberLookUpItem("bow");
  EXPECT_EQ(FileText(LookUpFile()), "sword\r\nbow\r\n" + std::string(30, 'x') + "\r\n") << "not moved up";
  EXPECT_EQ(ReadLookUpItems(), (std::vector<std::string>{"sword", "bow", std::string(30, 'x')}));
  ClientRoot = savedRoot;
}

TEST_F(DialogActionsTest, HuntingTakesTheFirstExactNameAndNeverTheOwnOne) {
  Tqo_ManManager men;
  Tqo_PlayerManager players;
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_ManManager> menScope{qo_ManManager, &men};
  ScopedGlobal<Tqo_PlayerManager> playersScope{qo_PlayerManager, &players};
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  HuntOwnLink ownLink;
  ScopedGlobal<TOwnPersonLink> linkScope{OwnPersonLink, &ownLink};
  CreateOwnRole(10);
  men.EnterScene(100, 100);
  // The first name differs in case alone and is passed over. Of the two exact matches the earlier
  // one wins: 5001 goes out as 89 13 00 00.
  Given(players.GetPlayer(players.AddPlayer(4000))).SetName("bob");
  Given(players.GetPlayer(players.AddPlayer(kHuntTarget))).SetName("Bob");
  Given(players.GetPlayer(players.AddPlayer(5002))).SetName("Bob");
  // These three fields fill the end of the hunt message: 48036 as A4 BB, 0x0102 as 02 01, and 03.
  commands.pendingItemId = 48036;
  commands.pendingItemValue = 0x0102;
  commands.pendingItemGrade = 3;
  // The own name and a cancelled dialog both end silently, without even the notice that an unknown
  // name gets.
  AnswerHuntName(true, "me");
  AnswerHuntName(false, "Bob");
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(hud.texts.empty());
  AnswerHuntName(true, "BOB");
  EXPECT_EQ(hud.texts, std::vector<std::string>{"BOB" + GB("不在线上...")});
  EXPECT_TRUE(Sent().empty());
  AnswerHuntName(true, "Bob");
  EXPECT_EQ(SentHex(), ToHex(HexBytes("9E 57 89 13 00 00 A4 BB 02 01 03")));
  men.LeaveScene();
  FreeOwnRole();
}

TEST_F(DialogActionsTest, ArtRecordAndSelfChallengeSendTheirMessages) {
  // The price appears in the question and the answer's tag, but the message sent on yes does not
  // carry it.
  AskArtRecord(15000);
  EXPECT_EQ(hud.asked, GB("记录武功要花银两") + "15000" + GB("，要记录吗？"));
  hud.pending(false, 15000);
  EXPECT_TRUE(Sent().empty());
  hud.pending(true, 15000);
  EXPECT_EQ(SentHex(), ToHex(HexBytes("98 05")));

  DialogGrowthFake growth;
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &growth};
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  Tqo_SceneCtrl scene;
  ScopedGlobal<Tqo_SceneCtrl> sceneScope{qo_SceneCtrl, &scene};
  // Set apart from the challenge's 3, so the later checks show that neither answer overwrites it.
  commands.selfMade.setNumber = 2;
  AskSelfChallenge(3);
  EXPECT_EQ(hud.askedTag, 3);
  hud.pending(false, 3);
  // Unlike the art record, a refusal here sends a message of its own.
  EXPECT_EQ(SentHex(), ToHex(HexBytes("96 0A")));
  EXPECT_EQ(growth.closed, 0) << "no window to close";
  growth.open = true;
  hud.pending(false, 3);
  EXPECT_EQ(growth.closed, 1);
  EXPECT_EQ(commands.selfMade.setNumber, 2) << "a refusal keeps the set number";
  // Discards the second refusal's message; otherwise the accepted answer would show three messages
  // instead of two.
  Sent();
  // The accepted challenge's art kind code is kept by the command window.
  hud.pending(true, 3);
  EXPECT_EQ(commands.selfMade.weaponClass, 15);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(ToHex(sent[0]), ToHex(HexBytes("96 0D 03")));
  // 48: target 0, the six bytes, opponent group 11002, then the random tag and the rest.
  EXPECT_EQ(ToHex(sent[1].substr(0, 15)), ToHex(HexBytes("30 00 00 00 00 01 01 00 09 01 03 FA 2A 00 00")));
  EXPECT_EQ(commands.selfMade.setNumber, 2) << "the set number stays the creation's";
  EXPECT_EQ(scene.BattleWait, 1) << "the scene waits for the test fight";
  // The codes do not rise with the kinds: 1 gives 14, 2 gives 12 and 3 gives 15, the value seen in
  // weaponClass above. Kind 5 has none and gives 0.
  const int32_t kinds[] = {0, 1, 2, 3, 4, 11, 5};
  const uint8_t codes[] = {11, 14, 12, 15, 13, 18, 0};
  for (size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(SelfChallengeArtCode(kinds[i]), codes[i]);
}

TEST_F(DialogActionsTest, TheWishTakesThirtyTwoBytesAndArmsItsPointerAndTheFireworkComesBackOnCancel) {
  Tqo_TextInputForm input;
  Tqo_Cursor cursor;
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<Tqo_Cursor> cursorScope{qo_Cursor, &cursor};
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  CreateOwnRole(10);
  qo_Role->QuickBar[2] = QuickBarEntry{58108, 0, 1, 1, 0, 0, 0};

  // Asking raises the editor's limit to 32. An accepted text or a cancel puts it back to 16, while
  // a blank answer leaves it.
  AskWishText();
  EXPECT_EQ(input.Editor().maxLength, 32);
  // Blanks are the bytes up to 32 and the double-byte blank.
  for (const std::string& blanks :
       {std::string("   "), std::string("\t \t"), GB("　　"), " " + GB("　") + "\n"}) {
    AnswerWishText(true, blanks);
    EXPECT_EQ(input.Editor().maxLength, 32) << "only blanks: nothing, the limit stays";
    EXPECT_EQ(cursor.cursorKind, 0);
    EXPECT_TRUE(commands.fireworkText.empty());
  }
  // Names the quick-bar entry that the accepted wish uses up, so it is set before the answer.
  cursor.quickBarIndex = 2;
  // 31 single bytes and a double-byte character across byte 32: the whole character is left out.
  AnswerWishText(true, std::string(31, 'a') + GB("许愿"));
  EXPECT_EQ(commands.fireworkText, std::string(31, 'a'));
  EXPECT_EQ(qo_Role->QuickBar[2].item, 0);
  // The pointer is armed by its kind alone, with no click callback set.
  EXPECT_EQ(cursor.cursorKind, 58);
  EXPECT_FALSE(cursor.clickCallback);
  EXPECT_EQ(input.Editor().maxLength, 16);
  AskWishText();
  AnswerWishText(false, "");
  EXPECT_EQ(input.Editor().maxLength, 16);

  // The firework's Cancel fills the quick-bar entry it was used from again.
  cursor.quickBarIndex = 5;
  AnswerFireworkText(false, "");
  const QuickBarEntry& entry = qo_Role->QuickBar[5];
  EXPECT_EQ(entry.item, 37012);
  EXPECT_EQ(entry.uses, 200);
  EXPECT_EQ(entry.present, 1);
  // The wish and the firework share fireworkText, so the text left by the wish shows that the
  // empty OK changed nothing.
  AnswerFireworkText(true, "");
  EXPECT_TRUE(commands.fireworkText == std::string(31, 'a')) << "OK without a text does nothing";
  FreeOwnRole();
}

// The result is the number of the first unmet column, or 0 when the set is met. The values are
// lowered from the last column towards the first and not restored, so each new result also shows
// that an earlier column is named before a later one: 6, then 5, then 2.
TEST(SelfMadeRequirements, TheFirstUnmetColumnOfTheSetIsNamed) {
  Tqo_Role role;
  role.CombatExperience = 12'000'000;
  role.BasicSkills[5].level = 90;
  role.Fame = 6'000;
  role.WorldExperience = 4'000;
  role.Insight = 60;
  role.LearningPoints = 65'200;
  EXPECT_EQ(CheckSelfMadeSet(role, 1), 0);
  EXPECT_EQ(CheckSelfMadeSet(role, 2), 4) << "jianghu experience";
  EXPECT_EQ(CheckSelfMadeSet(role, 3), 1) << "battle experience comes first";
  // One below the 65,200 that just met set 1.
  role.LearningPoints = 65'199;
  EXPECT_EQ(CheckSelfMadeSet(role, 1), 6);
  role.Insight = 44;
  EXPECT_EQ(CheckSelfMadeSet(role, 1), 5);
  role.BasicSkills[5].level = 59;
  EXPECT_EQ(CheckSelfMadeSet(role, 1), 2);
  // There is no set 0 or 4. Both give 1 although this battle experience satisfies set 1, so a 1
  // can also mean a set number out of range.
  EXPECT_EQ(CheckSelfMadeSet(role, 0), 1);
  EXPECT_EQ(CheckSelfMadeSet(role, 4), 1);
}

}  // namespace
