// Seeds of message 188's land and house transactions, house shops, purchase orders and house services:
// each sub-code whole, cut by a byte and as the sub-code alone.
#include <utility>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

// Keeps one table of bodies for message 188 and derives the shortened forms in a single loop, so a
// new sub-code is covered by adding a row.
std::vector<ServerMessageSeed> EstateTradeSeeds() {
  constexpr uint8_t kEstateType = 188;
  // Several rows carry two records so that a cut spoils just the second: "order_list" holds 3,
  // 45401, 15, 300 and then 13, 1, 1, 1, and its cut seed still has the first one complete. Others
  // hold edge values, such as the -1 in "plot_sale_answer" or the zero word and byte in the second
  // entry of "shop_goods".
  const std::vector<std::pair<const char*, TFamilyBody>> bodies = {
      {"plot_bought", TFamilyBody(1).Word(0).Byte(0).Byte(1).Long(800)},
      {"house_built", TFamilyBody(2).Zeros(4).Byte(0).Long(90)},
      {"house_sold", TFamilyBody(3).Word(0).Byte(0).Long(120).Long(30).Long(620)},
      {"authorised", TFamilyBody(4).Word(0).Byte(1).Text("friend")},
      {"unauthorised", TFamilyBody(5).Word(0).Byte(2).Text("friend")},
      {"all_unauthorised", TFamilyBody(6).Word(0)},
      {"authorised_list", TFamilyBody(7).Word(0).Byte(1).Counted("ann").Counted("bo")},
      {"organisation", TFamilyBody(8).Word(0).Byte(1)},
      {"signboard", TFamilyBody(9).Word(0).Byte(3)},
      {"door", TFamilyBody(10).Word(0).Byte(2)},
      {"rent_offer", TFamilyBody(11).Word(2103).Long(5001).Long(70)},
      {"rent_answer", TFamilyBody(12).Long(0).Long(300).Byte(1)},
      {"rent_refused", TFamilyBody(13).Word(0).Byte(4)},
      {"instalment", TFamilyBody(14).Word(0).Byte(0).Byte(3)},
      {"house_tax", TFamilyBody(15).Word(0).Byte(3)},
      {"order_list", TFamilyBody(17).Byte(3).Word(45401).Word(15).Long(300).Byte(13).Word(1).Word(1).Long(1)},
      {"order_posted", TFamilyBody(18).Byte(1).Byte(5).Word(45401).Word(12).Long(140)},
      {"order_cancelled", TFamilyBody(19).Byte(5).Long(860)},
      {"shop_in_use", TFamilyBody(20).Long(5001)},
      {"sold_to_order", TFamilyBody(21).Long(640)},
      {"sale_failed", TFamilyBody(22).Byte(1)},
      {"order_filled", TFamilyBody(23).Long(5001).Word(45401).Word(4).Long(120)},
      {"shop_goods",
       TFamilyBody(24).Word(45007).Word(3).Byte(4).Long(250).Word(45401).Word(0).Byte(0).Long(9)},
      {"shop_in_use_2", TFamilyBody(25).Long(5001)},
      {"good_on_sale", TFamilyBody(26).Byte(1).Byte(0).Word(45401).Word(6).Byte(2).Long(40)},
      {"good_withdrawn", TFamilyBody(27).Zeros(6)},
      {"purchase_done", TFamilyBody(28)},
      {"purchase_failed", TFamilyBody(29).Byte(1).Byte(2).Zeros(5).Byte(31).Zeros(5)},
      {"goods_bought", TFamilyBody(30).Long(5001).Long(777).Word(45401).Word(0).Byte(0)},
      {"plot_sold", TFamilyBody(32).Word(0).Byte(0).Byte(1).Long(650).Long(100).Long(50)},
      {"plot_offer", TFamilyBody(35).Word(21003).Byte(5).Long(5001).Long(1000)},
      {"plot_sale_answer", TFamilyBody(36).Long(5001).Long(-1).Byte(1)},
      {"land_tax", TFamilyBody(37).Word(0).Byte(0).Byte(2)},
      {"board_fee", TFamilyBody(38).Long(25)},
      {"rest_fee", TFamilyBody(39).Long(0)},
      {"board_price", TFamilyBody(40).Long(30).Byte(1)},
      {"bed_price", TFamilyBody(41).Long(30).Byte(2)},
      {"rest_paid", TFamilyBody(42).Byte(1).Long(320)},
      {"board_paid", TFamilyBody(43).Byte(1).Long(60)},
      {"safe_box", TFamilyBody(44)},
      {"porter", TFamilyBody(45).Word(28007)},
  };
  std::vector<ServerMessageSeed> seeds;
  // Binds by reference, so the bodies are read in place and the seeds come out in table order.
  for (const auto& [name, body] : bodies) {
    const std::string prefix = std::string("estate_trade_") + name;
    seeds.push_back(OneMessageSeed(prefix, kEstateType, body.Bytes()));
    // The size includes the sub-code. "purchase_done" and "safe_box" have nothing after it, so
    // they give only the whole seed: a cut would leave no sub-code, and the empty form would be a
    // repeat.
    if (body.Size() > 1) {
      // Takes one byte off the end. Where the last field is a long, as in "plot_bought", that
      // field is left incomplete; where the single field is one byte, as in "sale_failed", the
      // result equals the empty form below.
      seeds.push_back(OneMessageSeed(prefix + "_cut", kEstateType, body.Cut(1)));
      seeds.push_back(OneMessageSeed(prefix + "_empty", kEstateType, body.Empty()));
    }
  }
  return seeds;
}
