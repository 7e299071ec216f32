// The automatic practice choice window: which learnt arts each kind lists (lowest levels, the twice-listed
// art, the self-castration bar), the stored choices that preselect, the clicks that choose, clear and
// refuse, the message and stored choices of OK, and the practice window that follows every way out.
#include "features/growth/points/auto_practice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/growth/martial/practice_window.h"
#include "hud/command_menu.h"
#include "hud/dialog_buttons.h"
#include "services/growth_services.h"
#include "shell/live_command_world.h"
#include "support/art_table_writers.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/null_growth_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

// Counts the requests for the practice window instead of opening one, so a test can check that
// each way out of the choice window asks for it once.
class AutoPracticeGrowth : public TNullGrowthServices {
 public:
  void OpenPracticeWindow() override { ++practiceOpened; }
  int32_t practiceOpened = 0;
};

class AutoPracticeTest : public CatalogueTest {
 protected:
  void TearDown() override {
    // A test may end with the window still open. It is closed while the manager and the other
    // members it works with exist.
    if (Zeb_ThreeTurnRoleWugon != nullptr) Zeb_ThreeTurnRoleWugon->CloseForm();
    manager.FlushQueues();
    CatalogueTest::TearDown();
  }
  // Fills the next free record and raises the count with it; the record's other fields keep their
  // defaults.
  void Hold(uint16_t art, uint16_t level) {
    role.Arts[role.ArtCount].artId = art;
    role.Arts[role.ArtCount].level = level;
    ++role.ArtCount;
  }
  TZeb_ThreeTurnRoleWugon& Open() {
    OpenThreeTurnRoleWugon();
    return *Zeb_ThreeTurnRoleWugon;
  }
  // A press on row `row` of kind `kind` (0..2).
  void Press(int32_t kind, int32_t row) {
    static constexpr int32_t kColumnX[] = {100, 290, 480};
    TZeb_ThreeTurnRoleWugon& form = *Zeb_ThreeTurnRoleWugon;
    // Rows are 20 high and start 70 below the window's top; the 8 puts the press inside the row.
    // Row 1 of kind 0 is pressed at left + 100, top + 98.
    form.MouseDown({}, form.left + kColumnX[kind], form.top + 70 + 20 * row + 8);
  }

  Tqo_Role role;
  Tqo_CommandForm commands;
  TickerNotices notices;
  Tqo_MenuHandler manager;
  AutoPracticeGrowth growth;
  TVO_KFManager catalogue{
      {MakeArtName(5501, "Sky"), MakeArtName(4029, "Deep"), MakeArtName(4247, "Wall")}, {}, {}};
  // The scopes are declared after the objects they point to. Members are destroyed in reverse
  // order, so each scope ends before its object does.
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &growth};
  ScopedGlobal<TVO_KFManager> catalogueScope{KFManager, &catalogue};
};

TEST_F(AutoPracticeTest, EachKindListsTheLearntArtsItOffersFromTheirLowestLevel) {
  Hold(5500, 341);  // lowest 342
  Hold(5501, 342);
  Hold(5509, 349);  // lowest 350
  Hold(5503, 350);
  Hold(4027, 200);  // twice in the table, listed once
  Hold(1201, 300);  // no kind offers it
  Hold(4247, 400);
  Hold(3827, 270);
  role.Arts[20] = {0, 250, 0, 2202};  // beyond the art count: every record is read
  const TZeb_ThreeTurnRoleWugon& form = Open();
  // The lowest level itself counts: 5501 at 342 and 5503 at 350 are in, while 5500 at 341 and 5509
  // at 349 each miss by one.
  EXPECT_EQ(form.lists[0].arts, (std::vector<uint16_t>{5501, 5503}));
  EXPECT_EQ(form.lists[0].levels, (std::vector<uint16_t>{342, 350}));
  EXPECT_EQ(form.lists[0].names[0], "Sky");
  EXPECT_EQ(form.lists[1].arts, (std::vector<uint16_t>{4027, 2202}));
  EXPECT_EQ(form.lists[2].arts, (std::vector<uint16_t>{4247, 3827}));
  for (const auto& list : form.lists) EXPECT_EQ(list.selection, TZeb_ThreeTurnRoleWugon::kNoSelection);
}

TEST_F(AutoPracticeTest, ASelfCastratedRoleSeesNoBarredArt) {
  for (uint16_t art : {4023, 4024, 4025, 4026, 4027, 4028, 4029, 4030, 4031, 3843, 2202}) Hold(art, 200);
  for (uint16_t art : {3827, 4010, 4018, 4019, 4020, 4021, 4247}) Hold(art, 300);
  // The flag alone makes the difference for 4027 and 3827: the test above lists both at levels no
  // higher than these, with the flag unset.
  role.SelfFlag = 1;
  const TZeb_ThreeTurnRoleWugon& form = Open();
  EXPECT_EQ(form.lists[1].arts, (std::vector<uint16_t>{4029, 4030, 3843}));
  EXPECT_EQ(form.lists[2].arts, (std::vector<uint16_t>{4010, 4247}));
}

TEST_F(AutoPracticeTest, TheStoredChoicesPreselectWhileTheirArtsAreListed) {
  Hold(5501, 400);
  Hold(5503, 400);
  Hold(4029, 200);
  commands.eventValues.words = {5503, 4030, 0};  // as message 169/116 stores them; 4030 is not held
  const TZeb_ThreeTurnRoleWugon& form = Open();
  // The stored value is an art id and the selection a row: 5503 is the second art listed, so row
  // 1.
  EXPECT_EQ(form.lists[0].selection, 1);
  EXPECT_EQ(form.lists[1].selection, TZeb_ThreeTurnRoleWugon::kNoSelection);
  EXPECT_EQ(form.lists[2].selection, TZeb_ThreeTurnRoleWugon::kNoSelection);
}

TEST_F(AutoPracticeTest, ClicksChooseClearAndRefuseFinishedArts) {
  Hold(5501, 400);
  Hold(5503, 500);  // finished
  Hold(4029, 200);
  Hold(4247, 399);
  TZeb_ThreeTurnRoleWugon& form = Open();
  Press(0, 0);
  EXPECT_EQ(form.lists[0].selection, 0);
  Press(0, 1);
  EXPECT_EQ(form.lists[0].selection, 0) << "a finished art changes nothing";
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("该武功等级已达上限..")});
  // Each kind keeps its own selection, so these presses leave the choice of kind 0 alone.
  Press(1, 0);
  Press(2, 0);
  EXPECT_EQ(form.lists[1].selection, 0);
  EXPECT_EQ(form.lists[2].selection, 0);
  Press(1, 0);
  EXPECT_EQ(form.lists[1].selection, TZeb_ThreeTurnRoleWugon::kNoSelection) << "the chosen row again clears";
  Press(1, 1);  // below the last row of kind 2
  Press(2, 5);
  EXPECT_EQ(form.lists[1].selection, TZeb_ThreeTurnRoleWugon::kNoSelection);
  EXPECT_EQ(form.lists[2].selection, 0);

  const uint32_t keptTick = FrameTick;
  // A known tick, so that the stamp stored by OK can be compared exactly. FrameTick is global and
  // is put back below for the tests that follow.
  FrameTick = 777000;
  form.okButton->onClick(form.okButton, 0);
  // Three words, low byte first, one for each kind: 5501 is 0x157D and 4247 is 0x1097. The kind
  // without a choice still sends its zero, which keeps the others in place.
  EXPECT_EQ(SentHex(), "31 5B 7D 15 00 00 97 10");  // 5501, 0, 4247
  EXPECT_EQ(commands.AutoPracticeArts(), (std::array<uint16_t, 3>{5501, 0, 4247}));
  EXPECT_EQ(commands.AutoPracticeStamp, 777000u);
  FrameTick = keptTick;
  EXPECT_EQ(Zeb_ThreeTurnRoleWugon, nullptr);
  EXPECT_FALSE(manager.modal);
  EXPECT_EQ(growth.practiceOpened, 1) << "the practice window follows";
}

TEST_F(AutoPracticeTest, NoChoiceSendsZerosAndTheCloseBoxSendsNothing) {
  Hold(5501, 400);
  commands.AutoPracticeArts() = {5501, 0, 0};
  commands.AutoPracticeStamp = 5;
  // A pointer, not a reference, because it is set again for the second window below.
  TZeb_ThreeTurnRoleWugon* form = &Open();
  form->closeBox->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(Zeb_ThreeTurnRoleWugon, nullptr);
  EXPECT_FALSE(manager.IsRegistered(form));
  EXPECT_EQ(growth.practiceOpened, 1);
  // Closing by the box leaves the stored stamp alone, though the practice window is still asked
  // for.
  EXPECT_EQ(commands.AutoPracticeStamp, 5u);

  form = &Open();
  // The stored 5501 comes up chosen, and a press on the chosen row clears it. That leaves OK with
  // no choice at all.
  Press(0, 0);  // clears the preselected art
  form->Confirm();
  EXPECT_EQ(SentHex(), "31 5B 00 00 00 00 00 00");
  EXPECT_EQ(commands.AutoPracticeArts(), (std::array<uint16_t, 3>{0, 0, 0}));
  // With no art chosen the stamp becomes 0, replacing the 5 set at the start.
  EXPECT_EQ(commands.AutoPracticeStamp, 0u);
  EXPECT_EQ(growth.practiceOpened, 2);
}

TEST_F(AutoPracticeTest, ThePracticeCommandOfAThirdRebirthRoleOpensTheChoice) {
  InstallLiveCommandWorld();
  commands.RunCommand(3001);
  EXPECT_EQ(Zeb_ThreeTurnRoleWugon, nullptr);
  // Without the third rebirth the command opened the practice window, which holds further commands back.
  ASSERT_NE(Dox_DrillWugon, nullptr);
  // The practice window has to be gone before the second command, or that command would be held
  // back and the test would say nothing about the rebirth.
  Dox_DrillWugon->CloseForm();
  manager.FlushQueues();
  // This role field is what switches command 3001 from the practice window to the choice window.
  role.ResistanceMaxRaised = 1;
  commands.RunCommand(3001);
  ASSERT_NE(Zeb_ThreeTurnRoleWugon, nullptr);
  EXPECT_TRUE(manager.IsRegistered(Zeb_ThreeTurnRoleWugon));
  EXPECT_TRUE(manager.modal);
  // The installed command world is global, so it is taken out again before the next test.
  SetLiveCommandWorld(nullptr);
}

}  // namespace
