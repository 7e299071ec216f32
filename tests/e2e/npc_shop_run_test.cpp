// The NPC shop end to end: the own person enters the world on a map object whose event opens shop 5 (map
// effect 10), so the client sends message 9; the server's goods (the second priced 0) and the prices of
// an own item open the window (36/5/2). A goods cell clicked and Trade send one purchase (10), after
// which the close box does nothing until the next offer; the purchase reply is acknowledged (43); on the
// sell tab the offered slot clicked and Trade send one sale (50), whose reply removes the slot and sends
// the empty purchase list (10 alone); a fresh offer makes the shop closable, and the close box tells the
// server (36/5/1) and finishes the effect, so that the object under the own person fires again.
#include <algorithm>
#include <iterator>
#include <map>

#include "e2e/client_run_fixture.h"
#include "e2e/event_run_helpers.h"
#include "scene/event_pack.h"
#include "support/event_archive_writer.h"
#include "support/picture_entries.h"
#include "support/shop_bodies.h"

namespace {

constexpr uint16_t kShopRunNumber = 5;
constexpr int32_t kShopRunPrice = 300;
constexpr int32_t kShopRunOffer = 120;
constexpr uint8_t kShopRunGrade = 5;  // the uses byte of the first antidote stack
constexpr uint32_t kShopRunMoneyAfterPurchase = 700;
constexpr uint32_t kShopRunMoneyAfterSale = 820;

// The shop window lies at (50, 60) without border: screen points of the widgets' centres.
constexpr int32_t kShopX = 50, kShopY = 60;
std::string ShopRunPoint(int32_t x, int32_t y) {
  return Format("%d %d", kShopX + x, kShopY + y);
}
// A move to the point, then a click two ticks later.
std::string ShopRunClick(int32_t tick, int32_t x, int32_t y) {
  return Format("%d move ", tick) + ShopRunPoint(x, y) + Format("; %d click ", tick + 2) + ShopRunPoint(x, y);
}

std::string ShopRunSend(uint8_t type, const std::string& body) {
  return Format("send %u ", type) + ToHex(body) + "\n";
}

TEST_F(ClientRunTest, AShopOpenedByAMapEffectBuysSellsAndClosesAsTheServerAnswers) {
  const ScratchDir share(root / "share");
  const std::string entry = MapEntryName(kWorldEntryScene);
  WriteEntryPointObject(share, entry);
  EventScriptFixture script;
  script.events.push_back({.name = "shop", .status = 1, .effects = {0}});
  script.effects.push_back(TLir_Effect{.Kind = 10, .Code = kShopRunNumber});
  WritePackedArchive(share, "pic/EvtMrg3.mrg", {{entry, script.Bytes()}});
  // The buttons take the mouse over their pictures' opaque pixels: two frames each.
  constexpr uint16_t kSolid = 0x7BEF;
  std::vector<MrgFixtureEntry> pictures;
  for (const char* name : {"Buy002", "Buy004", "Buy004s", "Buy005", "Buy005s"})
    pictures.push_back({name, MakeHalvesPicture16Entry(56 * 2, 30, kSolid, kSolid)});
  pictures.push_back({"cls002", MakeHalvesPicture16Entry(16 * 2, 16, kSolid, kSolid)});
  WriteLoginScreen(share, ProgramFolder(), pictures);

  const std::string purchase =
      ToHex(Le8(10) + Le16(kWorldEntryAntidote) + Le16(0) + Le32(static_cast<uint32_t>(kShopRunPrice)));
  const std::string sale = ToHex(Le8(50) + Le16(kWorldEntryAntidote) + Le16(0) + Le8(kShopRunGrade) +
                                 Le32(static_cast<uint32_t>(kShopRunOffer)));
  const std::string offer = ShopOffersBody({{kWorldEntryAntidote, 0, kShopRunGrade, kShopRunOffer}});
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  // Strength enough to carry the goods (attribute 30; the load is five times the strength).
  scenario += ShopRunSend(123, Le8(30) + Le8(0) + Le32(200));
  scenario += "await-type 9\n";
  scenario +=
      ShopRunSend(9, ShopGoodsBody({{kWorldEntryAntidote, 0, kShopRunPrice}, {kWorldEntrySword, 0, 0}}));
  scenario += ShopRunSend(27, offer);
  scenario += "await 24 05 02\n";
  scenario += "await " + purchase + "\n";
  scenario += ShopRunSend(10, ShopBoughtBody({{0, kWorldEntryAntidote, 0, kShopRunMoneyAfterPurchase}}));
  scenario += "await 2B\n";
  scenario += "await " + sale + "\n";
  scenario +=
      ShopRunSend(52, ShopSoldBody({{0, kWorldEntryAntidote, 0, kShopRunGrade, kShopRunMoneyAfterSale}}));
  scenario += "await 0A\n";
  scenario += ShopRunSend(27, offer);
  scenario += "await 24 05 01\nawait-type 9\nwait 300\n" + EndOfLogin();

  // Goods cell 0 at (320, 128), Trade at (546, 327), the close box at (666, 46), the sell tab at
  // (150, 67), own-bag cell 0 at (72, 128); each step well after the server's answer to the one before.
  const std::string input = ShopRunClick(1500, 338, 146) + "; " + ShopRunClick(1520, 574, 342) + "; " +
                            ShopRunClick(1540, 674, 54) + "; " + ShopRunClick(2300, 178, 82) + "; " +
                            ShopRunClick(2310, 90, 146) + "; " + ShopRunClick(2320, 574, 342) + "; " +
                            ShopRunClick(3100, 674, 54);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "120000", "--save-state", out / "state.txt"});

  const auto entered = std::find(received.begin(), received.end(), "72");
  ASSERT_NE(entered, received.end()) << ::testing::PrintToString(received);
  std::vector<std::string> shop;
  std::copy_if(entered + 1, received.end(), std::back_inserter(shop), [](const std::string& m) {
    for (const char* type : {"09 ", "0A", "24 05", "2B", "32 "})
      if (m.rfind(type, 0) == 0) return true;
    return false;
  });
  // Message 9 names the shop before its sequence number and check byte; the close box pressed before
  // the fresh offer sent nothing; after the close the object fires again.
  ASSERT_EQ(shop.size(), 9u) << ::testing::PrintToString(received) << ReadFile(out / "chat.txt");
  EXPECT_EQ(shop[0].substr(0, 8), "09 05 00") << shop[0];
  EXPECT_EQ(HexBytes(shop[0]).size(), 1u + 2 + 4 + 1);
  EXPECT_EQ(shop[1], "24 05 02");
  EXPECT_EQ(shop[2], purchase);
  EXPECT_EQ(shop[3], "2B");
  EXPECT_EQ(shop[4], sale);
  EXPECT_EQ(shop[5], "0A");
  EXPECT_EQ(shop[6], "24 05 02");
  EXPECT_EQ(shop[7], "24 05 01");
  EXPECT_EQ(shop[8].substr(0, 8), "09 05 00");

  // The bought antidote came in and the sold stack left: bag 3 holds two antidotes; the money is the
  // sale reply's.
  std::map<std::string, std::string> lines = SavedStateLines(out / "state.txt");
  EXPECT_EQ(lines["money"], Format("%u", kShopRunMoneyAfterSale));
  EXPECT_EQ(lines["bag-filled"], "0 0 2 0 0");
  const std::string log = ErrorLogText();
  for (const char* type : {"message 9 ", "message 10 ", "message 27 ", "message 52 "})
    EXPECT_EQ(log.find(type), std::string::npos) << type << log;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

}  // namespace
