// The mall's server messages: 93/9/2 replaces the catalogue and opens the mall with its request (a later
// one rebuilds the pages of the open mall; a cut one keeps what it read), and 172/52 names the featured
// items as well as filling the shark record's three values.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/role_sync.h"
#include "features/commerce/commerce_live.h"
#include "features/commerce/mall_catalogue.h"
#include "features/commerce/mall_store.h"
#include "shell/stage_ctrl.h"
#include "support/family_body.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/window_manager.h"

namespace {

// One bracket "B" of one series "S" holding the goods (item id, price).
std::string MallCatalogueBody(const std::vector<std::pair<uint16_t, uint16_t>>& goods) {
  TFamilyBody body(9);
  body.Byte(2).Byte(1).Word(1).Raw("B").Word(1).Word(1).Raw("S").Word(static_cast<uint32_t>(goods.size()));
  for (const auto& [item, price] : goods) body.Word(item).Word(price);
  return body.Bytes();
}

class MallMessagesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (Mox_store != nullptr) {
      if (qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(Mox_store);
      delete Mox_store;
    }
    MallCatalogue.clear();
    MallBulletins.clear();
    MallFeaturedItems = {};
  }
  StageHarness h;
  ScopedGlobal<TCommerceServices> commerceScope{CommerceServices, &CommerceLive()};
};

TEST_F(MallMessagesTest, TheCatalogueIsStoredAndTheMallOpensWithItsPages) {
  h.TakeQueued();
  h.stage->Dispatch(93, MallCatalogueBody({{500, 30}, {501, 40}}));
  ASSERT_EQ(MallCatalogue.size(), 1u);
  EXPECT_EQ(MallCatalogue[0].name.str(), "B");
  ASSERT_EQ(MallCatalogue[0].series.size(), 1u);
  EXPECT_EQ(MallCatalogue[0].series[0].entries.size(), 2u);
  EXPECT_EQ(MallCatalogue[0].series[0].entries[1].price, 40);
  ASSERT_NE(Mox_store, nullptr);
  EXPECT_TRUE(Mox_store->visible);
  EXPECT_TRUE(Mox_store->loaded);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 77"});

  // A later catalogue rebuilds the pages of the existing mall; a cut one keeps the goods it holds whole.
  std::vector<std::pair<uint16_t, uint16_t>> many(11, {502, 5});
  h.stage->Dispatch(93, MallCatalogueBody(many));
  EXPECT_EQ(Mox_store->pageTable[1].series[0].lastGoodsPage, 1);
  const std::string body = MallCatalogueBody(many);
  h.stage->Dispatch(93, body.substr(0, body.size() - 1));
  EXPECT_EQ(MallCatalogue[0].series[0].entries.size(), 10u);
  EXPECT_EQ(Mox_store->pageTable[1].series[0].lastGoodsPage, 0);
}

TEST_F(MallMessagesTest, TheSharkRecordsThreeValuesNameTheFeaturedItems) {
  const TFamilyBody featured = TFamilyBody(52).Word(500).Word(0).Word(777);
  h.stage->Dispatch(172, featured.Bytes());
  EXPECT_EQ(MallFeaturedItems, (std::array<uint16_t, 3>{500, 0, 777}));
  EXPECT_EQ(h.stage->SharkTrailingValues, (std::array<uint16_t, 3>{500, 0, 777}));
}

}  // namespace
