// The greeting card window: placement, the random blessing per opening, the refusal while a card is
// open, the painted lines with empty lines keeping their place, and the closing click.
#include "scene/greeting_card.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/random_numbers.h"
#include "items/item_use.h"
#include "scene/scene_ctrl.h"
#include "shell/item_use_live.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

class GreetingCardTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The open card is global, and while one is open the next test could not open its own. It
    // closes while its window manager still exists.
    if (Zeb_ReadBeatifyCard != nullptr) Zeb_ReadBeatifyCard->Close();
    manager.FlushQueues();
  }
  Tqo_MenuHandler manager;
  // Declared after the manager and so destroyed before it: the global pointer is given back while
  // the manager is still alive.
  ScopedGlobal<Tqo_MenuHandler> cardManagerScope{qo_MenuHandler, &manager};
};

TEST_F(GreetingCardTest, OpensPlacedFocusedAndModalWithARandomBlessing) {
  RandSeed = 77;
  // The expected blessing is drawn ahead and the seed set back, so this holds only if opening the
  // card makes the same draw first.
  const int32_t expected = static_cast<int32_t>(Random(6)) + 1;
  RandSeed = 77;
  const int32_t windows = manager.WindowCount();
  ASSERT_TRUE(OpenGreetingCard());
  TZeb_ReadBeatifyCard* card = Zeb_ReadBeatifyCard;
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Blessing, expected);
  EXPECT_EQ((std::vector<int32_t>{card->left, card->top, card->width, card->height}),
            (std::vector<int32_t>{250, 140, 376, 251}));
  EXPECT_TRUE(card->visible);
  EXPECT_EQ(manager.WindowCount(), windows + 1);
  EXPECT_EQ(manager.focused, card);
  EXPECT_EQ(manager.modalWindow, card);

  // Using the item again changes nothing.
  EXPECT_FALSE(OpenGreetingCard());
  EXPECT_EQ(Zeb_ReadBeatifyCard, card);
  EXPECT_EQ(card->Blessing, expected);
  EXPECT_EQ(manager.WindowCount(), windows + 1);

  // The first click anywhere closes it.
  card->MouseDown({}, 0, 0);
  // The global pointer is empty as soon as the click returns, before the queues are flushed. From
  // here on card is only compared as an address and must not be followed.
  EXPECT_EQ(Zeb_ReadBeatifyCard, nullptr);
  EXPECT_EQ(manager.WindowCount(), windows);
  EXPECT_NE(manager.modalWindow, card);
  manager.FlushQueues();
}

TEST_F(GreetingCardTest, EachOpeningDrawsItsBlessing) {
  std::set<int32_t> seen;
  // Sixty openings make a missed blessing very unlikely: about 6 * (5 / 6)^60, or 0.01 percent.
  // The close and flush let the next opening succeed.
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(OpenGreetingCard());
    const int32_t blessing = Zeb_ReadBeatifyCard->Blessing;
    EXPECT_GE(blessing, 1);
    EXPECT_LE(blessing, 6);
    seen.insert(blessing);
    Zeb_ReadBeatifyCard->Close();
    manager.FlushQueues();
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(GreetingCardTest, LinesKeepTheirPlacesAndEmptyLinesStayEmpty) {
  struct Case {
    int32_t blessing;
    int32_t line;  // 1..7
    std::string text;
  };
  ASSERT_TRUE(OpenGreetingCard());
  TZeb_ReadBeatifyCard& card = *Zeb_ReadBeatifyCard;
  for (const Case& c : std::vector<Case>{{1, 1, GB("很高兴能与您在霁川中结下缘分")},
                                         {1, 3, ""},
                                         {1, 4, GB("学业进步 身体健康")},
                                         {4, 7, GB("事事都如意 样样都顺心")},
                                         {5, 6, ""},
                                         {6, 5, GB("新年行大运 发大财")},
                                         {6, 7, ""}}) {
    // The texts are worked out from Blessing when asked for, so one open card can show all the
    // cases.
    card.Blessing = c.blessing;
    const auto texts = card.PaintedTexts();
    const TGreetingCardText& t = texts[size_t(c.line - 1)];
    EXPECT_EQ(t.text, c.text) << c.blessing << "/" << c.line;
    EXPECT_EQ(t.x, 250 + 55);
    EXPECT_EQ(t.y, 140 + 22 * c.line + 18) << c.line;
    EXPECT_EQ(t.wrapWidth, 400);
    const TGreetingCardText& signature = texts.back();
    EXPECT_EQ(signature.text, GB("霁川列侠录敬贺"));
    EXPECT_EQ((std::vector<int32_t>{signature.x, signature.y, signature.wrapWidth}),
              (std::vector<int32_t>{480, 340, 200}));
  }
  card.Paint();  // no display: the texts are skipped without harm
}

// The greeting-card item in the live world: its row opens the card through the scene while none is
// open, and does nothing while one is.
TEST_F(GreetingCardTest, TheItemOpensTheCardThroughTheScene) {
  Tqo_SceneCtrl scene;
  // The item rules reach the card through this world, which is set up after the scene exists and
  // removed before the scene goes.
  InstallItemUseWorld();
  TItemUseWorld& world = *ItemUseWorld();
  const TItemRow* row = FindItemRow(FeatureRows(), 37125);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(world.GreetingCardOpen());
  TItemUse use(world, TUseSource::BagCell);
  use.item = 37125;
  EXPECT_EQ(row->rule(use, *row), TRowResult::Done);
  TZeb_ReadBeatifyCard* card = Zeb_ReadBeatifyCard;
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(world.GreetingCardOpen());
  EXPECT_EQ(manager.modalWindow, card);
  const int32_t blessing = card->Blessing;
  // The result is not checked: what counts is that the same card stays open with the same
  // blessing, so no second draw has reached it.
  row->rule(use, *row);
  EXPECT_EQ(Zeb_ReadBeatifyCard, card);
  EXPECT_EQ(card->Blessing, blessing);
  RemoveItemUseWorld();
}

}  // namespace
