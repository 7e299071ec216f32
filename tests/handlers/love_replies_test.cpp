// Message 190 against the real persons, own character, pointer and question boxes, with the windows of
// later subsystems recorded: the notices of each sub-code, the love request's refusals and question, the
// couple's love records, the gun load with the command window's entry, the copy book, the person search
// marker, the answers sent back, and bodies cut short.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/walk_requests.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "hud/standard_dialogs.h"
#include "scene/scene_ctrl.h"
#include "services/amusement_services.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/organisation_services.h"
#include "shell/stage_ctrl.h"
#include "support/byte_builder.h"
#include "support/null_amusement_services.h"
#include "support/null_growth_services.h"
#include "support/null_organisation_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/cursor.h"

namespace {

// Delivers bodies of message 190 to a started world and compares the notices, the queued answers,
// the question boxes, the cursor, the own items and the window calls. Persons, role, cursor and
// scene are real objects, while the hud, the carriage ride and the growth, organisation and
// amusement services are replaced through scoped globals. Most sub-codes read the whole body
// before they act, so a cut body throws and changes nothing; the love records of sub-code 15 are
// applied one at a time. Notices and window calls pile up until a test clears them.
constexpr int32_t kLoveOwn = 500;
constexpr int32_t kLoveSpouse = 71001;
// Never added to the scene, so notices about this person come without a name or do not come at
// all.
constexpr int32_t kLoveStranger = 71002;
constexpr uint16_t kLoveScene = 1001;

class LoveRecordingHud : public NoticeRecordingHud {
 public:
  // Without a gun it returns false and leaves the caller's entry untouched.
  bool CurrentGunEntry(TGunEntry& entry) override {
    if (!hasGun) return false;
    entry = gun;
    return true;
  }
  void SetCurrentGunEntry(const TGunEntry& entry) override { gun = entry; }
  uint8_t StoredItemGrade() override { return 7; }
  bool hasGun = false;
  TGunEntry gun;
};

// The real persons' services with the carriage ride set by the test.
class LoveRecordingActors : public TPersonWalkServices {
 public:
  bool RidesCart() override { return riding; }
  bool riding = false;
};

// One object implements three services, with null bases for the rest, so that a single list
// collects the calls.
class LoveRecordingWindows : public TNullGrowthServices,
                             public TNullOrganisationServices,
                             public TNullAmusementServices {
 public:
  void OpenCopyBook(const std::vector<std::string>& names, const std::vector<uint16_t>& ids,
                    const std::vector<int32_t>& values, const std::string& title, int32_t mode) override {
    // Only the first id and value are logged; the empty checks keep an empty list from being
    // indexed.
    calls.push_back(Format("copy book %zu names, first id %u value %d, title '%s', mode %d", names.size(),
                           ids.empty() ? 0u : unsigned{ids[0]}, values.empty() ? 0 : values[0], title.c_str(),
                           mode));
  }
  // The names carry their index, so a notice shows which one was looked up: scene 9504 leads to
  // place5 and scene 9520 to village11.
  std::string PlaceName(int32_t index) override { return Format("place%d", index); }
  std::string VillageName(int32_t index) override { return Format("village%d", index); }
  void ShowSlotMachineResult(uint16_t value) override { calls.push_back(Format("slot machine %u", value)); }
  std::vector<std::string> calls;
};

class LoveRepliesTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kLoveOwn, kLoveScene);
    AddPerson(kLoveSpouse, "spouse");
  }
  // Hides the base method of the same name, which is why the call inside must be qualified. Read
  // and range errors pass through to the test, which can expect them.
  void Deliver(const std::string& body) { WorldHandlerTest::Deliver(190, body); }

  LoveRecordingHud hud;
  LoveRecordingActors actors;
  LoveRecordingWindows windows;
  ScopedGlobal<TActorServices> actorScope{ActorServices, &actors};
  ScopedGlobal<TGrowthServices> growth{GrowthServices, &windows};
  ScopedGlobal<TOrganisationServices> organisations{OrganisationServices, &windows};
  ScopedGlobal<TAmusementServices> amusements{AmusementServices, &windows};
};

TEST_F(LoveRepliesTest, EachSubCodeTellsThePlayerWhatItSays) {
  // The gun rows show how one word holds two numbers: 2068 is 5 × 4 + 2 × 1024, told as 5 bullets
  // remaining and 2 loaded before, and 4 is 1 × 4, told as 1 and 0. No current gun entry is set,
  // and the notices come all the same.
  const HandlerCase cases[] = {
      {"copy book without arts", Le8(1), {GB("未记录武功无法开启抄本")}},
      {"gun loaded",
       Le8(9) + Le16(58100) + Le16(2068) + Le8(1),
       {GB("装弹成功 目前剩余弹发") + "5" + GB(" 已装过弹发") + "2"}},
      {"gun unloaded",
       Le8(10) + Le16(58100) + Le16(4) + Le8(1),
       {GB("取弹成功 目前剩余弹发") + "1" + GB(" 已装过弹发") + "0"}},
      {"love refused by the partner",
       Le8(12) + Le32(kLoveSpouse) + Le8(2),
       {"spouse" + GB("感到很抱歉，无法接受你的请求")}},
      {"love refused by a stranger", Le8(12) + Le32(kLoveStranger) + Le8(2), {}},
      {"spouse wants a child", Le8(14) + Le32(kLoveSpouse) + Le8(1), {"spouse" + GB("回答要小孩")}},
      {"spouse wants none", Le8(14) + Le32(kLoveSpouse) + Le8(2), {"spouse" + GB("回答不要小孩")}},
      {"stranger's answer", Le8(14) + Le32(kLoveStranger) + Le8(1), {}},
      {"nobody found", Le8(17) + Le32(0), {GB("搜寻不到此人的下落")}},
      {"found overseas",
       Le8(17) + Le32(kLoveSpouse) + Le16(10305) + Le32(5) + Le32(6),
       {GB("你已成功找到") + "spouse" + GB("行踪  但此人正在海外 位置将不会显示于地图")}},
      {"found in a farm area",
       Le8(17) + Le32(kLoveSpouse) + Le16(9504) + Le32(5) + Le32(6),
       {GB("你已成功找到") + "spouse" + GB("行踪  此人正在") + "place5" + GB("的耕种区")}},
      {"found in a village",
       Le8(17) + Le32(kLoveSpouse) + Le16(9520) + Le32(5) + Le32(6),
       {GB("你已成功找到") + "spouse" + GB("行踪  此人正在") + "village11" + GB("的耕种区")}},
      {"found on the map",
       Le8(17) + Le32(kLoveStranger) + Le16(1001) + Le32(5) + Le32(6),
       {GB("你已成功找到") + GB("行踪  位置将显示于地图(用绿点表示)")}},
      {"unknown sub-code", Le8(99) + Le32(kLoveSpouse), {}},
  };
  // The list is compared as a whole, so it is cleared before each row; otherwise notices of
  // earlier rows would count against later ones.
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.name);
    hud.notices.clear();
    Deliver(c.body);
    EXPECT_EQ(hud.notices, c.notices);
  }
}

TEST_F(LoveRepliesTest, TheSearchMarkerHoldsTheFoundPlaceOrTheHiddenPoint) {
  // A fixed tick, so that the time stamped on the marker can be checked exactly.
  FrameTick = 777;
  Deliver(Le8(17) + Le32(kLoveSpouse) + Le16(1001) + Le32(320) + Le32(-40));
  EXPECT_EQ(qo_SceneCtrl->TrackAt, 777u);
  EXPECT_EQ(qo_SceneCtrl->TrackScene, 1001);
  EXPECT_EQ(qo_SceneCtrl->TrackX, 320);
  EXPECT_EQ(qo_SceneCtrl->TrackY, -40);
  Deliver(Le8(17) + Le32(kLoveSpouse) + Le16(9813) + Le32(320) + Le32(40));
  // The scene is stored as sent, but for 9813 the received point 320, 40 is replaced by -2000,
  // -2000.
  EXPECT_EQ(qo_SceneCtrl->TrackScene, 9813);
  EXPECT_EQ(qo_SceneCtrl->TrackX, -2000);
  EXPECT_EQ(qo_SceneCtrl->TrackY, -2000);
  // Cut inside the point: the marker stays as it was.
  EXPECT_THROW(Deliver(Le8(17) + Le32(kLoveSpouse) + Le16(1001) + Le32(1)), EReadError);
  // Scene 1001 had already been read when the body ran out, so the marker is written only once the
  // whole point is there.
  EXPECT_EQ(qo_SceneCtrl->TrackScene, 9813);
}

TEST_F(LoveRepliesTest, ALoveRequestIsRefusedInAComaOrACarriageAndAskedOtherwise) {
  // The coma test comes before the carriage test.
  actors.riding = true;
  // 31 counts as a coma and the 30 set further down does not. The ride is on as well, so getting
  // the coma notice proves which test comes first.
  qo_Role->Status[9] = 31;
  Deliver(Le8(11) + Le32(kLoveSpouse));
  EXPECT_EQ(hud.notices.back(), "spouse" + GB("邀你恩爱，但你昏迷中"));
  // Both refusals send 163/10 with 2; the consent below sends 1.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"A3 0A 02"});
  qo_Role->Status[9] = 30;
  Deliver(Le8(11) + Le32(kLoveStranger));
  EXPECT_EQ(hud.notices.back(), GB("邀你恩爱，但你在马车上"));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"A3 0A 02"});
  // Neither refusal has opened the question.
  EXPECT_FALSE(countdown.visible);
  actors.riding = false;
  hud.notices.clear();
  Deliver(Le8(11) + Le32(kLoveSpouse));
  EXPECT_TRUE(hud.notices.empty());
  EXPECT_TRUE(countdown.visible);
  // The box keeps the asker's id as its tag.
  EXPECT_EQ(countdown.integerTag, kLoveSpouse);
  // Four characters at two bytes each in the GB encoding make the eight bytes compared.
  EXPECT_EQ(countdown.text.substr(0, 8), GB("是否答应"));
  EXPECT_EQ(countdown.remainingSeconds, 10);
  countdown.Confirm();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"A3 0A 01"});
  // The child question answered no.
  Deliver(Le8(13));
  // The child question belongs to no person id, so the spouse's tag from the question before must
  // be gone.
  EXPECT_EQ(countdown.integerTag, 0);
  countdown.Cancel();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"A3 0C 02"});
}

TEST_F(LoveRepliesTest, LoveRecordsPairAndPartTheCoupleAndEndOnACutRecord) {
  // A carriage ride ignores every record.
  actors.riding = true;
  // A record is two person ids and a kind byte; 2 pairs the couple and 3 parts them.
  Deliver(Le8(15) + Le32(kLoveOwn) + Le32(kLoveSpouse) + Le8(2));
  EXPECT_FALSE(qo_Cursor->busy);
  EXPECT_EQ(own->EffectBits & 2, 0);
  actors.riding = false;
  Deliver(Le8(15) + Le32(kLoveOwn) + Le32(kLoveSpouse) + Le8(2));
  EXPECT_TRUE(qo_Cursor->busy);
  EXPECT_NE(own->EffectBits & 2, 0);
  // The spouse's pending question is withdrawn as the pair ends.
  std::vector<std::string> answers;
  // Stands for a question still waiting when the pair ends. Its callback must be called with false
  // and its own tag, giving "0 500".
  question.AskWithTag(kLoveOwn, "?",
                      [&answers](bool ok, int32_t tag) { answers.push_back(Format("%d %d", ok, tag)); });
  Deliver(Le8(15) + Le32(kLoveOwn) + Le32(kLoveSpouse) + Le8(3));
  EXPECT_EQ(answers, std::vector<std::string>{Format("0 %d", kLoveOwn)});
  EXPECT_EQ(hud.notices.back(), GB("对方结束爱的请求"));
  EXPECT_FALSE(qo_Cursor->busy);
  // A person aboard a ship while the own character is ashore ends the list.
  qo_ManManager->FindMan(kLoveSpouse)->OnDeck = 1;
  // The second record alone would make the cursor busy, as it did above. It stays free because the
  // first record, about the person on deck, stops the list.
  Deliver(Le8(15) + Le32(kLoveSpouse) + Le32(kLoveOwn) + Le8(2) + Le32(kLoveOwn) + Le32(kLoveSpouse) +
          Le8(2));
  EXPECT_FALSE(qo_Cursor->busy);
  // Brought ashore again so that the next records are not stopped for the same reason.
  qo_ManManager->FindMan(kLoveSpouse)->OnDeck = 0;
  // The first record is applied, the cut second one ends the handling.
  EXPECT_THROW(Deliver(Le8(15) + Le32(kLoveOwn) + Le32(kLoveSpouse) + Le8(2) + Le32(kLoveOwn)), EReadError);
  EXPECT_TRUE(qo_Cursor->busy);
  // A negative person id ends the handling too.
  EXPECT_THROW(Deliver(Le8(15) + Le32(-1) + Le32(kLoveSpouse) + Le8(3)), ERangeError);
  // Kind 3 would have freed the cursor, so it is still busy because the bad id was refused before
  // the record took effect.
  EXPECT_TRUE(qo_Cursor->busy);
}

TEST_F(LoveRepliesTest, TheHeartArmsTheLoveCursorOfTheOwnCharacterOnly) {
  Deliver(Le8(15) + Le32(kLoveSpouse) + Le32(kLoveOwn) + Le8(1));
  EXPECT_NE(qo_ManManager->FindMan(kLoveSpouse)->EffectBits & 2, 0);
  // The spouse's record must come first: once the own record has armed the cursor, this check
  // could no longer hold.
  EXPECT_NE(qo_Cursor->cursorKind, 61);
  Deliver(Le8(15) + Le32(kLoveOwn) + Le32(kLoveSpouse) + Le8(1));
  EXPECT_EQ(qo_Cursor->cursorKind, 61);
  EXPECT_TRUE(qo_Cursor->targeting);
  EXPECT_TRUE(static_cast<bool>(qo_Cursor->clickCallback));
}

TEST_F(LoveRepliesTest, TheGunChangesTheAmmunitionAndTheCurrentEntry) {
  // Two adds make two slots, so one load leaves one and the unload brings it back to two.
  qo_Role->AddItem(58214, 0, 200, 0);
  qo_Role->AddItem(58214, 0, 200, 0);
  qo_Role->AddItem(58100, 4, 1, 0);
  hud.hasGun = true;
  // Capacity 6 is the base for the free bullets: the word 2068 says 2 were loaded before, leaving
  // 6 - 2 = 4.
  hud.gun = {
      .item = 58100, .secondValue = 4, .grade = 1, .capacity = 6, .remainingBullets = 1, .freeBullets = 6};
  Deliver(Le8(9) + Le16(58101) + Le16(2068) + Le8(3));
  EXPECT_EQ(qo_Role->CountItemSlots(58214), 1);
  // The gun of the current entry is taken out and the one named in the message put in, with its
  // new second value and grade.
  EXPECT_EQ(qo_Role->CountItemSlots(58100), 0);
  EXPECT_EQ(qo_Role->CountItemVariant(58101, 2068, 3), 1);
  EXPECT_EQ(hud.gun.item, 58101);
  EXPECT_EQ(hud.gun.secondValue, 2068);
  EXPECT_EQ(hud.gun.grade, 3);
  EXPECT_EQ(hud.gun.remainingBullets, 5);
  EXPECT_EQ(hud.gun.freeBullets, 4);
  // More bullets loaded before than the gun holds: no free bullet, never a wrapped count.
  Deliver(Le8(10) + Le16(58101) + Le16(0x2000) + Le8(3));
  EXPECT_EQ(qo_Role->CountItemSlots(58214), 2);
  // 0x2000 is 8 × 1024, so 8 loaded before against a capacity of 6; the difference of -2 is held
  // at 0.
  EXPECT_EQ(hud.gun.freeBullets, 0);
  // Without a current entry only the ammunition changes.
  hud.hasGun = false;
  Deliver(Le8(9) + Le16(58102) + Le16(4) + Le8(3));
  EXPECT_EQ(qo_Role->CountItemSlots(58214), 1);
  // With no entry to exchange, the gun named in the message is not added either.
  EXPECT_EQ(qo_Role->CountItemSlots(58102), 0);
}

TEST_F(LoveRepliesTest, TheCopyBookOpensTheStudyWindowAndTellsTheServer) {
  // After the sub-code the body is a plain run of two-byte art ids, and its end is the end of the
  // list.
  Deliver(Le8(1) + Le16(1001) + Le16(1002));
  EXPECT_EQ(windows.calls,
            std::vector<std::string>{"copy book 2 names, first id 1001 value 100, title '', mode 2"});
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"24 05 02"});
  // Cut inside an art id: nothing opens.
  windows.calls.clear();
  // The first id is complete, yet nothing opens: all ids are read before the window is called.
  EXPECT_THROW(Deliver(Le8(1) + Le16(1001) + Le8(3)), EReadError);
  EXPECT_TRUE(windows.calls.empty());
}

TEST_F(LoveRepliesTest, SmallSubCodesReachTheirOwners) {
  Deliver(Le8(16) + Le16(321));
  EXPECT_EQ(windows.calls, std::vector<std::string>{"slot machine 321"});
  qo_Role->AddItem(58204, 0, 7, 0);
  Deliver(Le8(19));
  // The single message removes the whole stack of 7.
  EXPECT_EQ(qo_Role->CountItemSlots(58204), 0);
  Deliver(Le8(51) + Le16(58100) + Le16(9) + Le8(2));
  EXPECT_EQ(qo_Role->CountItemVariant(58100, 9, 2), 1);
  EXPECT_THROW(Deliver(Le8(51) + Le16(58100)), EReadError);
  // A body without even a sub-code is a read error, whereas an unknown sub-code is quietly
  // ignored.
  EXPECT_THROW(Deliver(""), EReadError);
}

TEST_F(LoveRepliesTest, TheInlaidPieceComesBack) {
  struct ItemResultCase {
    const char* name;
    std::string body;
    std::vector<std::string> notices;
    int32_t inlaid;  // copies of item 58100 (second value 9, grade 2) afterwards
  };
  const ItemResultCase cases[] = {
      {"inlay", Le8(50) + Le16(58100) + Le16(9) + Le8(2), {GB("武防镶嵌成功")}, 1},
      {"inlay cut short", Le8(50) + Le16(58100) + Le16(9), {}, 0},
  };
  for (const ItemResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes away the piece the previous row added; left in place, it would make the cut row count
    // 1 instead of 0.
    qo_Role->RemoveItem(58100, 9, 2, 0);
    hud.notices.clear();
    // Sub-code, item and second value make 1 + 2 + 2 = 5 bytes, which marks the row without a
    // grade; the complete body has 6.
    if (c.body.size() == 5) {
      EXPECT_THROW(Deliver(c.body), EReadError);  // cut inside the grade: nothing added, nothing told
    } else {
      Deliver(c.body);
    }
    EXPECT_EQ(hud.notices, c.notices);
    EXPECT_EQ(qo_Role->CountItemVariant(58100, 9, 2), c.inlaid);
  }
}

}  // namespace
