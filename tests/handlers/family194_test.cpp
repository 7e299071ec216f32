// Message 194, the sea headquarters: the windows that read its bodies, the layout editor's actions, the
// holy beast's feeding and the zone's bonus levels; and the holy beasts' pictures by stage and level.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/view/map_ctrl.h"
#include "common/errors.h"
#include "common/format.h"
#include "features/kit/high_level_skill.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "shell/contest_tables.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/null_sea_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

constexpr uint8_t kHeadquartersType = 194;

// Plays the headquarters windows: the two flags answer whether a window is open, and calls keeps
// the exact bytes handed over, so a test sees that the sub-code was taken off first.
class HeadquartersRecorder : public TNullSeaServices {
 public:
  bool DepotWindowOpen() override { return depotOpen; }
  void RefreshDepotWindow(const std::string& body) override { calls.push_back("depot " + ToHex(body)); }
  void LoadWaterGateWindow(const std::string& body) override { calls.push_back("water gate " + ToHex(body)); }
  bool FeedingWindowOpen() override { return feedingOpen; }
  void RefreshFeedingWindow(const std::string& body) override { calls.push_back("feeding " + ToHex(body)); }
  void OpenSeaZoneEditor(const std::string& facilities) override {
    calls.push_back("editor " + ToHex(facilities));
  }

  bool depotOpen = false;
  bool feedingOpen = false;
  std::vector<std::string> calls;
};

class Family194Test : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 100);
    // The levels are static and outlive a test, so they are cleared before and after each one.
    // Otherwise the bonus test would depend on the order of the tests.
    Tmav_HighLevelSkill::ZoneBonusLevels = {};
  }
  void TearDown() override {
    Tmav_HighLevelSkill::ZoneBonusLevels = {};
    WorldHandlerTest::TearDown();
  }

  // Notices recorded by this hud begin with a number, which is why the contribution notice is
  // expected with "2 " in front.
  NoticeRecordingHud hud{true};
  HeadquartersRecorder sea;
  // Each scope follows the object it points to and is therefore destroyed first.
  ScopedGlobal<TSeaServices> seaScope{SeaServices, &sea};
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  Tqo_MessageForm messageBox;
  ScopedGlobal<Tqo_MessageForm> messageScope{qo_MessageForm, &messageBox};
};

TEST_F(Family194Test, WindowsReadTheirBodiesAndTheStageKeepsTheFeedingWithOrWithoutOne) {
  // The same sub-code serves two windows. With the depot closed the body goes to the water gate,
  // and once the depot is open it goes there instead.
  ASSERT_TRUE(Send(kHeadquartersType, TFamilyBody(2).Byte(7).Word(9).Bytes()));
  sea.depotOpen = true;
  ASSERT_TRUE(Send(kHeadquartersType, TFamilyBody(2).Byte(8).Bytes()));
  // The kind is the first byte and the total the last long; the -1 between them must end up in
  // neither. The feeding window is closed, so only the stage takes the values.
  ASSERT_TRUE(Send(kHeadquartersType, TFamilyBody(4).Byte(3).Long(-1).Long(12345).Bytes()));
  EXPECT_EQ(h.stage->FeedBeastKind, 3);
  EXPECT_EQ(h.stage->FeedTotal, 12345);
  sea.feedingOpen = true;
  ASSERT_TRUE(Send(kHeadquartersType, TFamilyBody(4).Byte(5).Long(0).Long(1).Bytes()));
  EXPECT_EQ(h.stage->FeedBeastKind, 5) << "the stage keeps the level while the window shows it";
  EXPECT_EQ(h.stage->FeedTotal, 1);
  // Four sends but three calls: the feeding that came while its window was closed was not passed
  // on.
  EXPECT_EQ(sea.calls, (std::vector<std::string>{"water gate 07 09 00", "depot 08",
                                                 "feeding 05 00 00 00 00 01 00 00 00"}));

  // A feeding body cut before its total keeps the kind read before.
  sea.feedingOpen = false;
  // The total has only two of its four bytes. The kind was stored before that read failed, so the
  // stage now holds the new kind 6 beside the old total 1.
  EXPECT_FALSE(Send(kHeadquartersType, TFamilyBody(4).Byte(6).Long(0).Word(1).Bytes()));
  EXPECT_EQ(h.stage->FeedBeastKind, 6);
  EXPECT_EQ(h.stage->FeedTotal, 1);
}

TEST_F(Family194Test, TheLayoutEditorOpensAtTheHeadquartersWithTheKeptFacilities) {
  // The length is given because a plain C string would end at the zero byte. With the nine fives
  // this makes 11 bytes, and the zero has to reach the editor.
  commands.seaZoneEquipment = std::string("\x01\x00", 2) + std::string(9, '\x05');
  ASSERT_TRUE(Send(kHeadquartersType, TFamilyBody(3).Byte(1).Bytes()));
  EXPECT_EQ(qo_MapCtrl->ViewX, 6900);
  EXPECT_EQ(qo_MapCtrl->ViewY, 3700);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smSeaZoneEditing);
  // The facilities come from the command form, since the message itself holds nothing but its
  // action.
  EXPECT_EQ(sea.calls, std::vector<std::string>{"editor " + ToHex(commands.seaZoneEquipment)});

  const struct {
    std::string body;
    std::string box;
  } boxes[] = {
      {TFamilyBody(3).Byte(2).Byte(0).Word(12).Bytes(), "12" + GB("正在布置中!")},
      {TFamilyBody(3).Byte(3).Bytes(), GB("布置总坛失败")},
      {TFamilyBody(3).Byte(4).Bytes(), GB("布置总坛成功")},
  };
  for (const auto& c : boxes) {
    // Cleared before each send, so that a text can only come from the case being tested.
    messageBox.text.clear();
    ASSERT_TRUE(Send(kHeadquartersType, c.body)) << ToHex(c.body);
    EXPECT_EQ(messageBox.text, c.box);
  }
  messageBox.text.clear();
  // Action 2 needs a byte and a word; with half the word there it fails and opens no box. The
  // unknown action 9 is accepted, also without a box.
  EXPECT_FALSE(Send(kHeadquartersType, TFamilyBody(3).Byte(2).Byte(0).Byte(1).Bytes()));
  EXPECT_TRUE(Send(kHeadquartersType, TFamilyBody(3).Byte(9).Bytes()));
  EXPECT_TRUE(messageBox.text.empty());
}

TEST_F(Family194Test, ContributionsAreToldAndBonusLevelsTakeTheirCodes) {
  ASSERT_TRUE(Send(kHeadquartersType, TFamilyBody(5).Long(250).Bytes()));
  EXPECT_EQ(hud.TakeNotices(), "2 " + GB("此次贡献喂养值:") + "250|");
  // The codes come in pairs of position and level, with positions counted from 1. (1, 2) and (4,
  // 7) are stored, while 9 lies beyond the four entries and is dropped, giving 2, 0, 0, 7.
  ASSERT_TRUE(
      Send(kHeadquartersType, TFamilyBody(6).Byte(1).Byte(2).Byte(9).Byte(5).Byte(4).Byte(7).Bytes()));
  EXPECT_EQ(Tmav_HighLevelSkill::ZoneBonusLevels, (std::array<uint8_t, 4>{2, 0, 0, 7}));
  // A lone code after the pairs is ignored.
  EXPECT_TRUE(Send(kHeadquartersType, TFamilyBody(6).Byte(2).Byte(3).Byte(3).Bytes()));
  // Only the second entry changed: a message updates the positions it names and leaves the others
  // as they were.
  EXPECT_EQ(Tmav_HighLevelSkill::ZoneBonusLevels, (std::array<uint8_t, 4>{2, 3, 0, 7}));
  // Half a long cannot be read, so the call fails before it could announce an amount.
  EXPECT_FALSE(Send(kHeadquartersType, TFamilyBody(5).Word(1).Bytes()));
  EXPECT_TRUE(hud.TakeNotices().empty());
  EXPECT_FALSE(Send(kHeadquartersType, "")) << "no sub-code";
  EXPECT_TRUE(Send(kHeadquartersType, TFamilyBody(7).Long(1).Bytes())) << "no row: ignored";
}

TEST(HolyBeastPicture, FollowsStageAndLevel) {
  // Each case starts from picture 1, so an expected 1 means that no picture fits and the old one
  // stays, as for beast 5 at stage 40 or beast 7 at stage 1 with level 6.
  const struct {
    int32_t beast;
    uint8_t stage;
    uint8_t level;
    int32_t picture;  // from an old picture 1
  } cases[] = {
      {1, 0, 9, 41051}, {5, 0, 0, 41052},        {8, 0, 3, 41393}, {2, 3, 4, 44029},
      {1, 1, 0, 44000}, {5, 39, 0, 44000 + 250}, {5, 40, 1, 1},    {2, 255, 255, 1},
      {7, 1, 1, 41392}, {7, 1, 3, 41395},        {6, 2, 5, 41397}, {7, 1, 6, 1},
  };
  for (const auto& c : cases) {
    // Fresh tables for each case; guards set by an earlier beast would otherwise still be present
    // and break the zone loop.
    TContestTables tables;
    // Beasts are numbered from 1 and the array from 0, so beast 8 is at index 7.
    auto& beast = tables.HolyBeasts[static_cast<size_t>(c.beast - 1)];
    beast = {c.stage, c.level, 0, 1};
    UpdateHolyBeastLook(tables, c.beast);
    EXPECT_EQ(beast.picture, c.picture) << c.beast << " " << int(c.stage) << " " << int(c.level);
    // The zone's headquarters guards wear the beast's look; the other zones' entries stay absent.
    for (int32_t zone = 1; zone <= TContestTables::kHqGuards; ++zone) {
      const TContestTables::THqGuard& guard = tables.HqGuards[static_cast<size_t>(zone - 1)];
      EXPECT_EQ(guard.present, zone == c.beast ? 1 : 0) << c.beast << " zone " << zone;
      // The guard gets the resulting picture even where it did not change, so a case without a
      // fitting picture expects figure 1.
      EXPECT_EQ(guard.figure, zone == c.beast ? c.picture : 0) << c.beast << " zone " << zone;
    }
  }
  TContestTables tables;
  // 0 and 9 lie just outside the valid numbers 1 to 8; both must throw rather than touch a
  // neighbouring entry.
  EXPECT_THROW(UpdateHolyBeastLook(tables, 0), ERangeError);
  EXPECT_THROW(UpdateHolyBeastLook(tables, 9), ERangeError);
}

}  // namespace
