// The boarded-pet list: game days between two clock points (month and year borrows, a clock behind),
// the values shown after boarding with their caps, the fee against the money, paging between the
// boarded pets, and the opening through the companion service.
#include "features/companions/pet_list_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_clock_texts.h"
#include "features/kit/companion_live.h"
#include "services/scene_services.h"
#include "support/catalogue_test.h"
#include "support/item_widget_fixture.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

// A point of the game clock: year, month 1..12, day 1..30.
uint32_t BoardClock(uint32_t year, uint32_t month, uint32_t day) {
  return year * 34560 + (month - 1) * 2880 + (day - 1) * 96;
}

// The scene's game date at a clock point.
class BoardScene : public TNullSceneServices {
 public:
  TGameDate GameDate() override {
    const TGameClockDate parts = GameTimeToDate(now);
    return TGameDate{static_cast<int32_t>(parts.year), static_cast<int32_t>(parts.month) - 1,
                     static_cast<int32_t>(parts.day) - 1, static_cast<int32_t>(now % 96 / 8),
                     static_cast<int32_t>(now % 8)};
  }
  uint32_t now = 0;
};

class PetListFormTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    scene.now = BoardClock(3, 6, 10) + 37;  // within the day: the quarters do not count
  }
  void TearDown() override {
    manager.FlushQueues();
    FreePetListForm();
    CatalogueTest::TearDown();
  }
  // Slot n (1..5) holds a boarded pet of the kind, boarded `days` game days before now.
  void Board(int32_t slot, int32_t kind, int32_t days, uint8_t tameness = 0, uint8_t mood = 60) {
    TPetRecord& pet = role.Pets[static_cast<size_t>(slot - 1)];
    pet.name = "AA";
    pet.inUse = 1;
    pet.tameness = tameness;
    pet.mood = mood;
    pet.boardingTime = static_cast<int32_t>(scene.now - static_cast<uint32_t>(days) * 96);
    role.PetKinds[static_cast<size_t>(slot - 1)] = kind;
  }
  Tfy_PetListForm& Open() {
    CompanionLive().OpenPetList();
    EXPECT_NE(fy_PetListForm, nullptr);
    return *fy_PetListForm;
  }

  TickerNotices notices;
  BoardScene scene;
  Tqo_MenuHandler manager;
  Tqo_Role role;
  ScopedGlobal<TSceneServices> sceneSlot{SceneServices, &scene};
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_MsgSender> senderSlot{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, &role};
};

TEST(PetListDays, GameDaysBorrowMonthsAndYearsAndAClockBehindGivesMinusOne) {
  struct Case {
    uint32_t boarded;
    uint32_t now;
    int32_t days;
  };
  const Case cases[] = {
      {BoardClock(2, 5, 28), BoardClock(2, 5, 28) + 95, 0}, {BoardClock(2, 5, 28), BoardClock(2, 6, 2), 4},
      {BoardClock(2, 5, 7), BoardClock(2, 5, 10), 3},       {BoardClock(0, 12, 30), BoardClock(1, 1, 1), 1},
      {BoardClock(1, 3, 1), BoardClock(3, 3, 1), 720},      {BoardClock(2, 6, 1), BoardClock(2, 5, 1), -1},
      {BoardClock(2, 5, 10), BoardClock(2, 5, 9), -1},
  };
  for (const Case& c : cases) EXPECT_EQ(BoardedDays(c.boarded, c.now), c.days) << c.boarded << " " << c.now;
}

TEST(PetListDays, TheBoardingDatePadsSingleDigits) {
  EXPECT_EQ(BoardingDateText(BoardClock(0, 5, 28)), Format(" 5%s28%s", GB("月").c_str(), GB("日").c_str()));
  EXPECT_EQ(BoardingDateText(BoardClock(4, 12, 3) + 50),
            Format("12%s 3%s", GB("月").c_str(), GB("日").c_str()));
}

TEST_F(PetListFormTest, ShownValuesRiseByTheDaysUpToTheirCaps) {
  struct Case {
    int32_t days;
    uint8_t value;
    int32_t cap;
    int32_t shown;
  };
  // Tameness caps at 50, mood at 65; a value at the cap or above stays as it is.
  const Case cases[] = {{3, 45, 50, 48},  {10, 45, 50, 50}, {10, 55, 50, 55}, {3, 60, 65, 63},
                        {40, 60, 65, 65}, {0, 20, 50, 20},  {70, 66, 65, 66}};
  for (const Case& c : cases) {
    Board(1, 52001, c.days);
    const uint32_t boarded = BoardingTimeOf(role.Pets[0]);
    const int32_t gain =
        c.cap == 50 ? Tfy_PetListForm::TamenessGain(boarded) : Tfy_PetListForm::MoodGain(boarded);
    EXPECT_EQ(Tfy_PetListForm::RaisedValue(c.value, gain, c.cap), c.shown) << c.days << " " << int{c.value};
  }
  Board(1, 52001, 3);
  EXPECT_EQ(Tfy_PetListForm::CollectFee(BoardingTimeOf(role.Pets[0])), 30);
  // A clock behind the boarding time: no fee, and nothing is taken from a value of 0.
  role.Pets[0].boardingTime = static_cast<int32_t>(scene.now + 30 * 96);
  const uint32_t ahead = BoardingTimeOf(role.Pets[0]);
  EXPECT_EQ(Tfy_PetListForm::CollectFee(ahead), -1);
  EXPECT_EQ(Tfy_PetListForm::RaisedValue(0, Tfy_PetListForm::TamenessGain(ahead), 50), 0);
}

// The emotion shown is that of the raised mood by the trade's rule: a mood above 100 is normal (0), not
// left to the slot's emotion byte.
TEST_F(PetListFormTest, TheEmotionShownFollowsTheRaisedMood) {
  const struct {
    uint8_t mood;
    int32_t days;
    uint8_t emotion;
  } cases[] = {{20, 5, 4}, {22, 0, 3}, {60, 3, 0}, {80, 0, 2}, {101, 0, 0}, {200, 5, 0}};
  for (const auto& c : cases) {
    Board(1, 52001, c.days, 0, c.mood);
    role.Pets[0].emotion = 4;
    EXPECT_EQ(Tfy_PetListForm::ShownEmotion(c.mood, BoardingTimeOf(role.Pets[0])), c.emotion)
        << int{c.mood} << " " << c.days;
  }
}

TEST_F(PetListFormTest, CollectingSendsTheSlotOnlyWhenTheMoneyCoversTheFee) {
  Board(1, 52001, 3);
  role.Money = 29;
  Tfy_PetListForm& form = Open();
  EXPECT_EQ(manager.modalWindow, &form);
  form.collectButton->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("银两不足,无法领取Q宝")});
  EXPECT_EQ(form.fee, 30);
  EXPECT_EQ(manager.modalWindow, nullptr);
  manager.FlushQueues();
  EXPECT_FALSE(form.visible) << "the window closes in both cases";

  role.Money = 30;
  Open().CollectClick();
  EXPECT_EQ(SentHex(), "97 0B 01");
  EXPECT_EQ(notices.texts.size(), 1u);
  // A clock behind the boarding time lets the request go out: the server decides.
  role.Money = 0;
  role.Pets[0].boardingTime = static_cast<int32_t>(scene.now + 96);
  Open().CollectClick();
  EXPECT_EQ(SentHex(), "97 0B 01");
}

TEST_F(PetListFormTest, PagingStaysWithinTheBoardedPetsAndFollowsTheirFigures) {
  Board(1, 52001, 1);
  Board(2, 52009, 2);
  role.Money = 100;
  Tfy_PetListForm& form = Open();
  EXPECT_EQ(form.boardedCount, 2);
  EXPECT_EQ(form.shownSlot, 1);
  EXPECT_EQ(form.figure, Tqo_Role::PetItemFigure(52001));
  form.previousButton->MouseDown({}, 0, 0);
  EXPECT_EQ(form.shownSlot, 1);
  form.nextButton->MouseDown({}, 0, 0);
  EXPECT_EQ(form.shownSlot, 2);
  EXPECT_EQ(form.figure, Tqo_Role::PetItemFigure(52009));
  form.PaintAndHitTest(manager);
  form.NextPet();
  EXPECT_EQ(form.shownSlot, 2);
  form.CollectClick();
  EXPECT_EQ(SentHex(), "97 0B 02");
  // Every opening starts again at slot 1.
  EXPECT_EQ(Open().shownSlot, 1);
  form.PreviousPet();
  EXPECT_EQ(form.shownSlot, 1);
}

TEST_F(PetListFormTest, AListWithoutPetsShowsNoFigureAndTheCancelCloses) {
  Tfy_PetListForm& form = Open();
  EXPECT_EQ(form.boardedCount, 0);
  EXPECT_EQ(form.figure, 0);
  form.NextPet();
  EXPECT_EQ(form.shownSlot, 1);
  form.cancelButton->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(manager.modalWindow, nullptr);
  manager.FlushQueues();
  EXPECT_FALSE(form.visible);
}

// The list drawn on the bench: the pet's name in large glyphs, centred in its box from x + 290.
class PetListDrawingTest : public ItemWidgetTest {
 protected:
  void TearDown() override {
    FreePetListForm();
    ItemWidgetTest::TearDown();
  }
  Tqo_Role role;
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, &role};
};

TEST_F(PetListDrawingTest, TheNameIsCentredInItsBox) {
  role.Pets[0].name = "AD";
  role.Pets[0].inUse = 1;
  role.PetKinds[0] = 52001;
  OpenPetListForm();
  ASSERT_NE(fy_PetListForm, nullptr);
  Frame();
  const int32_t x = fy_PetListForm->left;
  const int32_t y = fy_PetListForm->top;
  // Two bytes: (168 - 28) / 2 + 290 = 360.
  // The fixture's large glyphs of "AD" put ink in the first column of the text.
  const auto ink = PointsOf(0x07FF, x + 290, y + 270, 168, 30);
  ASSERT_FALSE(ink.empty());
  EXPECT_EQ(std::min_element(ink.begin(), ink.end())->first, x + 360);
  EXPECT_EQ(ink.front().second, y + 275);
  // An empty shown slot shows no values.
  role.Pets[0].inUse = 0;
  Frame();
  EXPECT_TRUE(PointsOf(0x07FF, x, y, 599, 422).empty());
}

}  // namespace
