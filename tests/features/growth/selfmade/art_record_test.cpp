// The learnt-arts record from message 184/5: known arts become rows with their names and levels, the
// others go back in one 152/181, twelve rows show ten at a time and scroll, a click selects a row, the
// levels end at x 224, an empty record only tells so, an open window ignores the next record, and the
// title is drawn with the large glyphs.
#include "features/growth/selfmade/art_record.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "features/growth/growth_live.h"
#include "hud/dialog_buttons.h"
#include "support/art_table_writers.h"
#include "support/family_body.h"
#include "support/large_title_bench.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

class ArtRecordTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 100);
    h.TakeQueued();
  }
  void TearDown() override {
    if (Dox_RecordWugon != nullptr) Dox_RecordWugon->CloseForm();
    manager.FlushQueues();
    WorldHandlerTest::TearDown();
  }
  void Know(std::initializer_list<uint16_t> arts) {
    size_t slot = 0;
    for (const uint16_t art : arts) qo_Role->Arts[slot++].artId = art;
  }
  static std::string Record(const std::vector<std::pair<uint16_t, uint16_t>>& pairs) {
    TFamilyBody body(5);
    for (const auto& [art, level] : pairs) body.Word(art).Word(level);
    return body.Bytes();
  }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &GrowthLive()};
  TVO_KFManager catalogue{
      {MakeArtName(2709, "Dragon"), MakeArtName(1201, "Palm"), MakeArtName(3301, "Sword")}, {}, {}};
  ScopedGlobal<TVO_KFManager> catalogueScope{KFManager, &catalogue};
};

TEST_F(ArtRecordTest, KnownArtsAreListedAndTheOthersSentBack) {
  Know({2709, 3301});
  ASSERT_TRUE(Send(184, Record({{2709, 100}, {1201, 7}, {3301, 5}})));
  ASSERT_NE(Dox_RecordWugon, nullptr);
  TDox_RecordWugon& window = *Dox_RecordWugon;
  EXPECT_EQ(window.names, (std::vector<std::string>{"Dragon", "Sword"}));
  EXPECT_EQ(window.levels, (std::vector<int32_t>{100, 5}));
  EXPECT_EQ(window.itemCount, 2);
  EXPECT_EQ(window.visibleCount, 2);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 B5 B1 04"});
  EXPECT_TRUE(window.visible);
  EXPECT_TRUE(manager.modal);

  // While it is open another record changes nothing.
  ASSERT_TRUE(Send(184, Record({{1201, 1}})));
  EXPECT_EQ(window.itemCount, 2);
  EXPECT_TRUE(h.TakeQueued().empty());

  // A click on the second row selects it; a click beside the rows selects nothing new.
  window.MouseDown({}, window.left + 20, window.top + 70 + 21 + 3);
  EXPECT_EQ(window.selectedItem, 1);
  window.MouseDown({}, window.left + 230, window.top + 70 + 3);
  EXPECT_EQ(window.selectedItem, 1);
  window.closeBox->onClick(nullptr, 0);
  EXPECT_EQ(Dox_RecordWugon, nullptr);
}

TEST_F(ArtRecordTest, TwelveKnownArtsShowTenRowsAndScroll) {
  std::vector<std::pair<uint16_t, uint16_t>> pairs;
  for (uint16_t i = 0; i < 12; ++i) {
    qo_Role->Arts[i].artId = static_cast<uint16_t>(4000 + i);
    pairs.emplace_back(4000 + i, i);
  }
  ASSERT_TRUE(Send(184, Record(pairs) + "\x01"));
  ASSERT_NE(Dox_RecordWugon, nullptr);
  TDox_RecordWugon& window = *Dox_RecordWugon;
  EXPECT_EQ(window.itemCount, 12) << "a lone trailing byte is no pair";
  EXPECT_EQ(window.visibleCount, 10);
  EXPECT_TRUE(h.TakeQueued().empty());
  window.ScrollDown();
  window.ScrollDown();
  window.ScrollDown();
  EXPECT_EQ(window.firstItem, 2);
  EXPECT_EQ(window.RowAt(window.left + 20, window.top + 70 + 21 * 9 + 1), 11);
}

TEST_F(ArtRecordTest, AnEmptyRecordOnlyTellsSo) {
  ASSERT_TRUE(Send(184, TFamilyBody(5).Bytes()));
  EXPECT_EQ(Dox_RecordWugon, nullptr);
  EXPECT_EQ(hud.TakeNotices(), GB("目前没有任何武功记录") + "|");
}

class ArtRecordTitleTest : public LargeTitleBench {};

TEST_F(ArtRecordTitleTest, TheTitleUsesTheLargeGlyphs) {
  OpenWithTitle(GB("目前武功记录"));
  TDox_RecordWugon window;
  window.Paint();
  EXPECT_EQ(InkOf(0x001F, window.left + 55, window.top + 15),
            (std::vector<std::pair<int32_t, int32_t>>{{23, 23}}));
}

}  // namespace
