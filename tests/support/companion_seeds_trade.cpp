// Seeds of the server messages of the player trade (31-35, 188/93, 172/51).
#include "support/second_level_seeds.h"
#include "support/trade_bodies.h"

// Builds the trade bodies as plain strings and enters them under the message types, mostly in
// pairs of a whole body and one without its last byte. The cuts rely on a body that is not empty,
// since size() - 1 would wrap on an empty one and cut nothing.
std::vector<ServerMessageSeed> PlayerTradeSeeds() {
  const std::string open = TradeOpenBody(9, 1);
  const std::string item =
      TradeItemBody({.trader = 9, .action = 1, .item = 101, .secondValue = 2, .grade = 1});
  // Serves the cut form only; the whole money seed is built separately with the amount -1.
  const std::string money = TradeMoneyBody(9, 500);
  const std::string points = TradePointsBody(9, 40);
  const std::string coins = TradeCoinsBody(9, 70);
  // The bare forms differ by type: 35 gets an empty body, while 188 and 172 keep their first byte.
  return {
      OneMessageSeed("trade_open", 31, open),
      OneMessageSeed("trade_open_cut", 31, open.substr(0, open.size() - 1)),
      OneMessageSeed("trade_partner_item", 32, item),
      OneMessageSeed("trade_partner_item_cut", 32, item.substr(0, item.size() - 1)),
      OneMessageSeed("trade_money_negative", 33, TradeMoneyBody(9, -1)),
      OneMessageSeed("trade_money_cut", 33, money.substr(0, money.size() - 1)),
      OneMessageSeed("trade_final_question", 35, std::string(1, '\4')),
      OneMessageSeed("trade_state_bare", 35, ""),
      OneMessageSeed("trade_points", 188, points),
      OneMessageSeed("trade_points_cut", 188, points.substr(0, points.size() - 1)),
      OneMessageSeed("trade_points_bare", 188, TradePointsBody().substr(0, 1)),
      OneMessageSeed("trade_coins", 172, coins),
      OneMessageSeed("trade_coins_cut", 172, coins.substr(0, coins.size() - 1)),
      OneMessageSeed("trade_coins_bare", 172, TradeCoinsBody().substr(0, 1)),
  };
}
