// Message 188's land and house transactions (buying, building, selling, authorising, signboards, doors,
// renting, taxes and loan instalments), and the rows of the house shops and house services whose
// routines lie in estate_shop_messages.cpp and house_service_messages.cpp.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_furniture.h"
#include "features/housing/house_trade.h"
#include "handlers/body_reader.h"
#include "handlers/estate_trade_routines.h"
#include "handlers/second_level_rows.h"
#include "media/item_table_view.h"
#include "scene/scene_ctrl.h"
#include "services/battle_services.h"
#include "services/housing_services.h"
#include "services/ticker.h"

uint32_t ReadEstateAmount(TBodyReader& reader) {
  return static_cast<uint32_t>(reader.NonNegativeLong());
}

uint32_t EstateMoney() {
  return qo_Role != nullptr ? qo_Role->Money : 0;
}

void SetEstateMoney(uint32_t money) {
  if (qo_Role != nullptr) qo_Role->Money = money;
}

std::string EstateItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

std::vector<std::string> ReadPermitNames(TBodyReader& reader) {
  std::vector<std::string> names;
  ReadRecordsUntilEmpty(reader, [&names](TBodyReader& r) { names.push_back(r.Named("name").ShortText()); });
  return names;
}

namespace {

bool EstateInBattle() {
  return BattleServices != nullptr && BattleServices->InBattle();
}

// The text of a result value from its row; a value without a row gives the empty line.
std::string EstateResultText(uint8_t result, std::initializer_list<std::pair<uint8_t, const char*>> rows) {
  for (const auto& [value, text] : rows) {
    if (value == result) return Utf8ToGb(text);
  }
  return {};
}

// A sale to the system: the amounts paid to the player and into the bank told, the money after it set.
void SoldToSystem(const std::string& head, uint32_t toPlayer, uint32_t toBank, uint32_t money) {
  PostTicker(head + Format("%u", toPlayer) + GB("两加到你身上") + Format("%u", toBank) + GB("两加到钱庄"));
  SetEstateMoney(money);
}

// 1: a plot was bought.
void PlotBought(TBodyReader& reader) {
  reader.Skip(3);
  const uint8_t result = reader.Byte();
  const uint32_t money = ReadEstateAmount(reader);
  if (result == 1) {
    PostTicker(GB("此空地已经被你买起来了"));
    SetEstateMoney(money);
  } else {
    PostTicker(GB("买地失败"));
  }
}

// 2: a house was built.
void HouseBuilt(TBodyReader& reader) {
  reader.Skip(4);
  const uint8_t result = reader.Byte();
  const uint32_t money = ReadEstateAmount(reader);
  PostTicker(EstateResultText(result, {{0, "此空地已经被你建造房屋了"},
                                       {1, "此空地不属于你的"},
                                       {2, "此房屋款式不能在此空地建造 请注意家的种类及家的方向"},
                                       {3, "你的金钱不足, 购买失败"},
                                       {4, "房屋已经存在"}}));
  if (result == 0) SetEstateMoney(money);
}

// 3: a house was sold to the system; the amounts stand in the body only after result 0. The attribute
// window is discarded so that its next use makes it anew.
void HouseSoldToSystem(TBodyReader& reader) {
  reader.Skip(2);
  const uint8_t result = reader.Byte();
  if (result != 0) {
    PostTicker(EstateResultText(result, {{1, "你不是屋主 交易失败"}, {2, "此屋出租中...... 交易失败"}}));
    return;
  }
  const uint32_t toPlayer = ReadEstateAmount(reader);
  const uint32_t toBank = ReadEstateAmount(reader);
  const uint32_t money = ReadEstateAmount(reader);
  SoldToSystem(GB("你的房屋已成功卖给系统  "), toPlayer, toBank, money);
  if (HousingServices != nullptr) HousingServices->DiscardHouseAttributes();
}

// 4 and 5: a person's authorisation given or taken back.
void PersonAuthorised(TBodyReader& reader, bool given) {
  reader.Skip(2);
  const uint8_t result = reader.Byte();
  const std::string name = reader.Rest();
  std::string text;
  const std::string& verb = given ? GB("授权给") : GB("取消授权给");
  if (result == 1) text = verb + name + GB("成功");
  if (result == 2) text = verb + name + (given ? GB("失败(满额)") : GB("失败(此人未被授权)"));
  if (result == 3) text = GB("查无此人或此人不在线上");
  PostTicker(text);
}

void AuthorisationGiven(TBodyReader& reader) {
  PersonAuthorised(reader, true);
}

void AuthorisationTaken(TBodyReader& reader) {
  PersonAuthorised(reader, false);
}

// 6: every authorisation taken back.
void AllAuthorisationsTaken(TBodyReader& reader) {
  reader.Skip(2);
  PostTicker(GB("你已经取消授权给所有人"));
}

// 7: the authorised persons of the house, with the organisation's mark; the names are read whole before
// the list window is made.
void AuthorisedList(TBodyReader& reader) {
  reader.Skip(2);
  const bool organisation = reader.Named("organisation mark").Byte() == 1;
  const std::vector<std::string> names = ReadPermitNames(reader);
  THousingServices* windows = HousingServices;
  if (windows == nullptr) return;
  windows->OpenPermitList();
  if (organisation) windows->SetPermitOrganisationMark();
  for (const std::string& name : names) windows->AddPermitName(name);
  windows->ShowPermitList();
}

// 8: the organisation's authorisation given or taken back.
void OrganisationAuthorised(TBodyReader& reader) {
  reader.Skip(2);
  PostTicker(EstateResultText(reader.Byte(), {{1, "授权给组织成功"}, {2, "取消授权给组织成功"}}));
}

// 9: a signboard was hung.
void SignboardHung(TBodyReader& reader) {
  static constexpr std::array<const char*, 6> kSignNames = {"门派招牌",   "武器店招牌", "杂货店招牌",
                                                            "防具店招牌", "木工所招牌", "食堂招牌"};
  reader.Skip(2);
  const uint8_t sign = reader.Byte();
  std::string text;
  if (sign == 0) text = GB("你的家目前没有放置招牌");
  if (sign >= 1 && static_cast<size_t>(sign) <= kSignNames.size())
    text = GB("招牌放置成功, 目前的招牌是") + Utf8ToGb(kSignNames[sign - 1]);
  PostTicker(text);
}

// 10: a door opened or closed; odd scenes are the first floor's door, even ones the second floor's.
void DoorChanged(TBodyReader& reader) {
  reader.Skip(2);
  const uint8_t state = reader.Byte();
  Tmav_homeHandle& handle = HomeHandle();
  const uint16_t scene = qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneId : 0;
  const bool firstFloor = scene % 2 == 1;
  if (handle.currentHouse >= 0 && static_cast<size_t>(handle.currentHouse) < handle.houses.size()) {
    Rmav_EmptySpace& house = handle.houses[static_cast<size_t>(handle.currentHouse)];
    (firstFloor ? house.firstDoor : house.secondDoor) = state;
  }
  if (state == 1) PostTicker(firstFloor ? GB("你已经把1楼房子的门打开") : GB("你已经把2楼房子的门打开"));
  if (state == 2) PostTicker(firstFloor ? GB("你已经把1楼房子的门关闭") : GB("你已经把2楼房子的门关闭"));
  SelectHouseOfCurrentMap(handle, scene);
  HouseDrawer().door = handle.currentSecondDoor;
}

// 11 and 35: an offer to rent the player's house (kind 0) or to sell the player a plot (kind 1); offers
// that arrive in a battle are dropped.
void ShowEstateOffer(uint8_t kind, int32_t sceneOrMap, int32_t personId, uint32_t price, uint8_t plot) {
  if (EstateInBattle()) return;
  HomeHandle().offerKind = kind;
  if (HousingServices != nullptr)
    HousingServices->ShowTradeOffer(sceneOrMap, personId, static_cast<int32_t>(price), plot);
}

void RentOffered(TBodyReader& reader) {
  const uint16_t scene = reader.Word();
  const int32_t personId = reader.Long();
  const uint32_t price = ReadEstateAmount(reader);
  ShowEstateOffer(0, scene, personId, price, 0);
}

void PlotOffered(TBodyReader& reader) {
  const uint16_t map = reader.Word();
  const uint8_t plot = reader.Byte();
  const int32_t sellerId = reader.Long();
  const uint32_t price = ReadEstateAmount(reader);
  ShowEstateOffer(1, map, sellerId, price, plot);
}

// 12: the answer to the player's rent offer; the rent is added to the money (at most the largest
// amount the money holds).
void RentAnswered(TBodyReader& reader) {
  reader.Skip(4);
  const uint32_t rent = ReadEstateAmount(reader);
  if (reader.Byte() == 1) {
    PostTicker(GB("租贷人已同意 此房屋已租贷成功"));
    SetEstateMoney(static_cast<uint32_t>(std::min<uint64_t>(uint64_t{EstateMoney()} + rent, UINT32_MAX)));
  } else {
    PostTicker(GB("租贷人已拒绝 此房屋已租贷失败"));
  }
}

// 13: the house cannot be rented out.
void RentRefused(TBodyReader& reader) {
  reader.Skip(2);
  PostTicker(EstateResultText(reader.Byte(), {{1, "你不是屋主 无法出租此屋"},
                                              {2, "此屋已经出租 无法出租此屋"},
                                              {3, "屋主尚未清空家俱 无法出租此屋"},
                                              {4, "屋主尚未缴清房贷 无法出租此屋"}}));
}

// 14: a loan instalment paid; the instalments left are kept whatever the result.
void InstalmentPaid(TBodyReader& reader) {
  reader.Skip(2);
  const uint8_t result = reader.Byte();
  const uint8_t left = reader.Named("instalments left").Byte();
  HomeHandle().remainingInstalments = left;
  std::string text = EstateResultText(result, {{1, "你不是屋主 交易失败"},
                                               {2, "你的金钱不足, 缴税失败"},
                                               {3, " 无法提前付款 交易失败"},
                                               {4, "已经付清"}});
  if (result == 0) text = GB("你的房税贷已成功缴纳贷款期数剩") + Format("%u", left) + GB("期");
  PostTicker(text);
}

// 15: house tax paid; result 3 names the game clock's date, each counted from 1.
void HouseTaxPaid(TBodyReader& reader) {
  reader.Skip(2);
  const uint8_t result = reader.Byte();
  std::string text = EstateResultText(result, {{0, "你的房税贷已成功缴纳"},
                                               {1, "你不是屋主 交易失败"},
                                               {2, "你的金钱不足, 缴贷失败"},
                                               {4, "房贷尚未缴完前 不用缴税"}});
  if (result == 3) {
    std::array<int32_t, 5> date{};  // year, month, day, period, quarter
    if (const Tqo_SceneCtrl* clock = qo_SceneCtrl) {
      date = {clock->ClockYear, clock->ClockMonth, clock->ClockDay, clock->ClockPeriod, clock->ClockStep};
    }
    const auto shown = [&date](size_t i) { return Format("%d", date[i] + 1); };
    text = GB("今天日期: ") + shown(0) + GB("年") + shown(1) + GB("月") + shown(2) + GB("日") + shown(3) +
           GB("时") + shown(4) + GB("刻") + GB(" 无法提前付款 交易失败");
  }
  PostTicker(text);
}

// 32: a plot was sold to the system; the amounts stand in the body only after result 1.
void PlotSoldToSystem(TBodyReader& reader) {
  reader.Skip(3);
  const uint8_t result = reader.Byte();
  if (result != 1) {
    PostTicker(EstateResultText(result, {{2, "你的空地卖给系统失败"}}));
    return;
  }
  const uint32_t money = ReadEstateAmount(reader);
  const uint32_t toPlayer = ReadEstateAmount(reader);
  const uint32_t toBank = ReadEstateAmount(reader);
  SoldToSystem(GB("你的空地已成功卖给系统  "), toPlayer, toBank, money);
}

// 36: the answer to the player's offer to sell a plot.
void PlotSaleAnswered(TBodyReader& reader) {
  const int32_t buyerId = reader.Long();
  const uint32_t money = ReadEstateAmount(reader);
  const uint8_t answer = reader.Byte();
  const std::string buyer = PlayerNameOf(buyerId);
  if (answer == 1) {
    PostTicker(buyer + GB("已同意 此空地已成功卖出"));
    SetEstateMoney(money);
  } else {
    PostTicker(buyer + GB("对方已拒绝 此空地卖出失败"));
  }
}

// 37: land tax paid.
void LandTaxPaid(TBodyReader& reader) {
  reader.Skip(3);
  PostTicker(EstateResultText(reader.Byte(), {{0, "你已成功缴纳地税"},
                                              {1, "非地主 缴纳地税失败"},
                                              {2, "你的金钱不足 缴纳地税失败"},
                                              {3, "无法提前预缴"}}));
}

constexpr TSubCodeRow kEstateTradeRows[] = {
    {1, "PlotBought", 0, AfterSubCode<PlotBought>},
    {2, "HouseBuilt", 0, AfterSubCode<HouseBuilt>},
    {3, "HouseSoldToSystem", 0, AfterSubCode<HouseSoldToSystem>},
    {4, "AuthorisationGiven", 0, AfterSubCode<AuthorisationGiven>},
    {5, "AuthorisationTaken", 0, AfterSubCode<AuthorisationTaken>},
    {6, "AllAuthorisationsTaken", 0, AfterSubCode<AllAuthorisationsTaken>},
    {7, "AuthorisedList", 0, AfterSubCode<AuthorisedList>},
    {8, "OrganisationAuthorised", 0, AfterSubCode<OrganisationAuthorised>},
    {9, "SignboardHung", 0, AfterSubCode<SignboardHung>},
    {10, "DoorChanged", 0, AfterSubCode<DoorChanged>},
    {11, "RentOffered", 0, AfterSubCode<RentOffered>},
    {12, "RentAnswered", 0, AfterSubCode<RentAnswered>},
    {13, "RentRefused", 0, AfterSubCode<RentRefused>},
    {14, "InstalmentPaid", 0, AfterSubCode<InstalmentPaid>},
    {15, "HouseTaxPaid", 0, AfterSubCode<HouseTaxPaid>},
    {17, "PurchaseOrders", 0, AfterSubCode<EstatePurchaseOrders>},
    {18, "OrderPosted", 0, AfterSubCode<EstateOrderPosted>},
    {19, "OrderCancelled", 0, AfterSubCode<EstateOrderCancelled>},
    {20, "ShopInUse", 0, AfterSubCode<EstateShopInUse>},
    {21, "SoldToOrder", 0, AfterSubCode<EstateSoldToOrder>},
    {22, "SaleToOrderFailed", 0, AfterSubCode<EstateSaleToOrderFailed>},
    {23, "OrderFilled", 0, AfterSubCode<EstateOrderFilled>},
    {24, "ShopGoods", 0, AfterSubCode<EstateShopGoods>},
    {25, "ShopInUse", 0, AfterSubCode<EstateShopInUse>},
    {26, "GoodOnSale", 0, AfterSubCode<EstateGoodOnSale>},
    {27, "GoodWithdrawn", 0, AfterSubCode<EstateGoodWithdrawn>},
    {28, "PurchaseDone", 0, AfterSubCode<EstatePurchaseDone>},
    {29, "PurchaseFailed", 0, AfterSubCode<EstatePurchaseFailed>},
    {30, "GoodsBought", 0, AfterSubCode<EstateGoodsBought>},
    {32, "PlotSoldToSystem", 0, AfterSubCode<PlotSoldToSystem>},
    {35, "PlotOffered", 0, AfterSubCode<PlotOffered>},
    {36, "PlotSaleAnswered", 0, AfterSubCode<PlotSaleAnswered>},
    {37, "LandTaxPaid", 0, AfterSubCode<LandTaxPaid>},
    {38, "BoardFee", 0, AfterSubCode<HouseBoardFee>},
    {39, "RestFee", 0, AfterSubCode<HouseRestFee>},
    {40, "BoardPriceSet", 0, AfterSubCode<HouseBoardPriceSet>},
    {41, "BedPriceSet", 0, AfterSubCode<HouseBedPriceSet>},
    {42, "RestPaid", 0, AfterSubCode<HouseRestPaid>},
    {43, "BoardPaid", 0, AfterSubCode<HouseBoardPaid>},
    {44, "SafeBox", 0, AfterSubCode<HouseSafeBox>},
    {45, "PorterDelivery", 0, AfterSubCode<HousePorterDelivery>},
};

}  // namespace

std::span<const TSubCodeRow> EstateTradeRows() {
  return kEstateTradeRows;
}
