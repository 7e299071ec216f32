// Seeds of the server messages of the buy stall, house shop, permission list and chooser board: the
// stall's orders (188/17, also thirteen of them), posted and withdrawn orders (18, 19), the shop's
// listing (24, also thirty-one goods), listed and withdrawn goods (26, 27), purchase done and refused
// (28, 29), the house's and a piece's permit lists (188/7, 187/9) and the paid board (188/43); each
// whole, cut short by one byte and as the sub-code alone.
#include <string>
#include <vector>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

constexpr uint8_t kShopsEstate = 188;
constexpr uint8_t kShopsFurniture = 187;

void AddShopSeeds(std::vector<ServerMessageSeed>& seeds, const std::string& name, uint8_t type,
                  const TFamilyBody& body) {
  seeds.push_back(OneMessageSeed("shops_" + name, type, body.Bytes()));
  seeds.push_back(OneMessageSeed("shops_" + name + "_short", type, body.Cut(1)));
  seeds.push_back(OneMessageSeed("shops_" + name + "_subcode", type, body.Empty()));
}

}  // namespace

std::vector<ServerMessageSeed> HousingShopSeeds() {
  TFamilyBody thirteen(17);
  for (uint8_t slot = 1; slot <= 13; ++slot) thirteen.Byte(slot).Word(11001).Word(2).Long(100);
  TFamilyBody manyGoods(24);
  for (int i = 0; i < 31; ++i) manyGoods.Word(11001).Word(0).Byte(1).Long(50);
  std::vector<ServerMessageSeed> seeds;
  AddShopSeeds(seeds, "stall_orders", kShopsEstate,
               TFamilyBody(17).Byte(1).Word(11001).Word(5).Long(300).Byte(12).Word(12001).Word(1).Long(9));
  AddShopSeeds(seeds, "stall_orders_thirteen", kShopsEstate, thirteen);
  AddShopSeeds(seeds, "stall_order_posted", kShopsEstate,
               TFamilyBody(18).Byte(1).Byte(3).Word(11001).Word(5).Long(700));
  AddShopSeeds(seeds, "stall_order_withdrawn", kShopsEstate, TFamilyBody(19).Byte(3).Long(900));
  AddShopSeeds(seeds, "shop_goods", kShopsEstate,
               TFamilyBody(24).Word(11001).Word(2).Byte(3).Long(250).Word(12001).Word(0).Byte(0).Long(9));
  AddShopSeeds(seeds, "shop_goods_many", kShopsEstate, manyGoods);
  AddShopSeeds(seeds, "shop_good_listed", kShopsEstate,
               TFamilyBody(26).Byte(1).Byte(0).Word(11001).Word(2).Byte(3).Long(250));
  AddShopSeeds(seeds, "shop_good_withdrawn", kShopsEstate, TFamilyBody(27).Zeros(6));
  AddShopSeeds(seeds, "shop_purchase_done", kShopsEstate, TFamilyBody(28));
  AddShopSeeds(seeds, "shop_purchase_failed", kShopsEstate,
               TFamilyBody(29).Byte(1).Byte(2).Word(11001).Word(0).Byte(0).Byte(31).Zeros(5));
  AddShopSeeds(seeds, "house_permits", kShopsEstate, TFamilyBody(7).Word(0).Byte(1).Byte(2).Raw("ab"));
  AddShopSeeds(seeds, "piece_permits", kShopsFurniture, TFamilyBody(9).Byte(3).Byte(0).Byte(1).Raw("c"));
  AddShopSeeds(seeds, "board_paid", kShopsEstate, TFamilyBody(43).Byte(1).Long(5000));
  return seeds;
}
