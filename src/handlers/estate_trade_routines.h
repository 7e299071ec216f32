// Message 188's routines of the house shops and the house services, which lie outside estate_trade.cpp
// (its rows name them), and the reading helpers that the three estate trade files share. Each routine
// reads the body after the sub-code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handlers/body_reader.h"
#include "handlers/handler_context.h"

// A money, amount, fee or price field that the model keeps unsigned: a negative value raises ERangeError.
uint32_t ReadEstateAmount(TBodyReader& reader);
// The own role's money.
uint32_t EstateMoney();
void SetEstateMoney(uint32_t money);
// The name of the item's definition.
std::string EstateItemName(uint16_t item);
// A permit list's names: length-byte texts up to the end of the body (188/7 and 187/9).
std::vector<std::string> ReadPermitNames(TBodyReader& reader);

// House shops and purchase orders (estate_shop_messages.cpp).
void EstatePurchaseOrders(TBodyReader& reader);     // 17
void EstateOrderPosted(TBodyReader& reader);        // 18
void EstateOrderCancelled(TBodyReader& reader);     // 19
void EstateShopInUse(TBodyReader& reader);          // 20, 25
void EstateSoldToOrder(TBodyReader& reader);        // 21
void EstateSaleToOrderFailed(TBodyReader& reader);  // 22
void EstateOrderFilled(TBodyReader& reader);        // 23
void EstateShopGoods(TBodyReader& reader);          // 24
void EstateGoodOnSale(TBodyReader& reader);         // 26
void EstateGoodWithdrawn(TBodyReader& reader);      // 27
void EstatePurchaseDone(TBodyReader& reader);       // 28
void EstatePurchaseFailed(TBodyReader& reader);     // 29
void EstateGoodsBought(TBodyReader& reader);        // 30

// House services, the porter and the safe box (house_service_messages.cpp).
void HouseBoardFee(TBodyReader& reader);                              // 38
void HouseRestFee(TBodyReader& reader);                               // 39
void HouseBoardPriceSet(TBodyReader& reader);                         // 40
void HouseBedPriceSet(TBodyReader& reader);                           // 41
void HouseRestPaid(TBodyReader& reader);                              // 42
void HouseBoardPaid(TBodyReader& reader);                             // 43
void HouseSafeBox(TBodyReader& reader);                               // 44
void HousePorterDelivery(THandlerContext& ctx, TBodyReader& reader);  // 45
