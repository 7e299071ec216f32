// The control panel's battle event counters: which row a battle's kind and number choose, and where and
// in which colours each row draws its texts (glyphs of noise, so that every character leaves ink).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "hud/control_form.h"
#include "platform/colours16.h"
#include "services/battle_services.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/null_battle_services.h"
#include "support/scoped_global.h"
#include "support/surface_pictures.h"
#include "support/test_dirs.h"

namespace {

TEST(EventCounterRows, TheKindAndTheBattleNumberChooseOneRow) {
  using R = TEventCounterRow;
  struct Case {
    int32_t kind;
    uint32_t event;
    R row;
  };
  const Case cases[] = {
      {5, 9605, R::None},          {5, 9606, R::PersonKills},  {5, 9613, R::PersonKills},
      {5, 9614, R::None},          {14, 211200, R::NpcKills},  {14, 211400, R::Score},
      {14, 251200, R::KillCount},  {14, 251301, R::KillCount}, {14, 251300, R::None},
      {14, 1713300, R::TimedText}, {14, 1713400, R::Escort},   {14, 1736404, R::EnemiesKilled},
      {14, 1736603, R::Torches},   {23, 0, R::SideScores},     {31, 77, R::SideScores},
      {25, 0, R::SectKills},       {26, 0, R::SkillLines},     {28, 1738999, R::None},
      {28, 1739000, R::Ranking},   {28, 1739600, R::Ranking},  {28, 1739601, R::None},
      {29, 0, R::Trees},           {13, 211200, R::None},      {0, 0, R::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EventCounterRowOf(c.kind, c.event), c.row) << c.kind << " " << c.event;
}

class CounterBattle : public TNullBattleServices {
 public:
  bool InBattle() override { return true; }
  int32_t BattleKind() override { return kind; }
  uint32_t BattleNumber() override { return number; }
  TBattleEventDisplay EventDisplay() override { return display; }
  int32_t kind = 0;
  uint32_t number = 0;
  TBattleEventDisplay display;
};

// The inked box of one colour on the screen.
struct InkBox {
  int32_t left = 800, top = 600, right = -1, bottom = -1;
  bool Inked() const { return right >= 0; }
};

class EventCounterDrawingTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteGlyphFiles(root_, 0, GlyphFontWriter(GlyphFontKind::Small).FillWithNoise(11),
                    GlyphFontWriter(GlyphFontKind::Large).FillWithNoise(12));
    OpenDisplay(root_);
    UsePictures({});
    CreateOwnRole(1);
    panel_ = std::make_unique<Tqo_ControlForm>();
  }
  void TearDown() override {
    panel_.reset();
    FreeOwnRole();
    CloseDisplay();
  }
  // The counters alone on a black screen, and the box each of the counters' text colours inked (the
  // outline of the styled texts left aside).
  std::map<uint16_t, InkBox> Draw(int32_t kind, uint32_t number) {
    battle_.kind = kind;
    battle_.number = number;
    display_.Surface().Fill(0);
    panel_->PaintEventCounters();
    std::map<uint16_t, InkBox> boxes;
    for (int32_t y = 0; y < 600; ++y) {
      for (int32_t x = 0; x < 800; ++x) {
        const uint16_t colour = Pixel(x, y);
        if (colour != kColourYellow && colour != kColourOrange && colour != kColourRed &&
            colour != kColourCyan)
          continue;
        InkBox& box = boxes[colour];
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
      }
    }
    return boxes;
  }

  ScratchDir root_;
  std::unique_ptr<Tqo_ControlForm> panel_;
  CounterBattle battle_;
  ScopedGlobal<TBattleServices> battleSlot_{BattleServices, &battle_};
};

// A text drawn at (x, y): its ink begins within a glyph of that point.
void ExpectTextAt(const InkBox& box, int32_t x, int32_t y, const std::string& what) {
  ASSERT_TRUE(box.Inked()) << what;
  EXPECT_GE(box.left, x) << what;
  EXPECT_LT(box.left, x + 12) << what;
  EXPECT_GE(box.top, y) << what;
  EXPECT_LT(box.top, y + 16) << what;
}

TEST_F(EventCounterDrawingTest, TheEscortRowShowsTheEscortedInOrangeAndTheKilledInRed) {
  battle_.display.escorted = 7;
  battle_.display.killed = 3;
  const std::map<uint16_t, InkBox> boxes = Draw(14, 1713400);
  ASSERT_EQ(boxes.size(), 2u);
  ExpectTextAt(boxes.at(kColourOrange), 260, 14, "成功护送");
  ExpectTextAt(boxes.at(kColourRed), 580, 14, "被杀死村民数量");
  EXPECT_LT(boxes.at(kColourOrange).right, 580) << "the escort line ends before the killed line";
  EXPECT_TRUE(SurfaceChecksumIs(display_.Surface(), 0x135a60d5d528b41fULL, "escort_counters"));
}

TEST_F(EventCounterDrawingTest, EachRowDrawsAtItsPlaceInItsColours) {
  qo_Role->PersonKillValue = 12;
  qo_Role->TitledValues[0] = {"first", 4};
  qo_Role->TitledValues[2] = {"third", 1};
  qo_Role->SectRanking[0] = {1, 9};
  qo_Role->ContestMarks.TopThree[1] = {.PersonId = 55, .Name = "second", .Score = 80};
  qo_Role->ContestMarks.TopThree[3].Score = 21;
  battle_.display = {
      .escorted = 0, .killed = 0, .kills = 17, .scores = {5, 6, 7}, .pickUps = 9, .livingNpcs = 4};
  struct Place {
    uint16_t colour;
    int32_t x, y;
    int32_t bottomBelow;  // the colour's ink ends above this y
  };
  struct Case {
    int32_t kind;
    uint32_t number;
    std::vector<Place> places;
  };
  // The kill value at (700, 14) heads the lists of kinds 5 and 25, which begin further left. Kind 5
  // lists the counted entries 1 and 3 (rows 214 and 242, 15 high), not the empty entries 4 and 5; kind
  // 25 all five entries, then the five sects from row 364; kind 28 the three ranks from row 5 and the
  // own score at row 53; kind 29 its large text at the mail switch's y (-160) + 550.
  const Case cases[] = {
      {5, 9606, {{kColourYellow, 600, 14, 257}}},
      {14, 251200, {{kColourRed, 580, 14, 29}}},
      {14, 1736404, {{kColourYellow, 700, 14, 29}}},
      {14, 1736603, {{kColourYellow, 634, 14, 29}}},
      {23, 0, {{kColourYellow, 120, 14, 29}, {kColourOrange, 350, 14, 29}, {kColourCyan, 580, 14, 29}}},
      {25, 0, {{kColourYellow, 650, 14, 435}}},
      {28, 1739000, {{kColourYellow, 10, 5, 68}}},
      {29, 0, {{kColourOrange, 596, 390, 414}}},
  };
  for (const Case& c : cases) {
    const std::map<uint16_t, InkBox> boxes = Draw(c.kind, c.number);
    const std::string what = Format("kind %d, battle %u", c.kind, c.number);
    EXPECT_EQ(boxes.size(), c.places.size()) << what;
    for (const Place& p : c.places) {
      ASSERT_TRUE(boxes.count(p.colour) == 1) << what << " colour " << p.colour;
      const InkBox& box = boxes.at(p.colour);
      EXPECT_GE(box.left, p.x) << what;
      EXPECT_LT(box.left, p.x + 12) << what;
      EXPECT_GE(box.top, p.y) << what;
      EXPECT_LT(box.top, p.y + 16) << what;
      EXPECT_LT(box.bottom, p.bottomBelow) << what;
    }
  }
}

TEST_F(EventCounterDrawingTest, ABattleWithoutCountersDrawsNothing) {
  EXPECT_TRUE(Draw(14, 999).empty());
  EXPECT_TRUE(Draw(5, 9600).empty());
}

}  // namespace
