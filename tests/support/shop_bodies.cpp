// The NPC shop's server message bodies as the fixtures write them.
#include "support/shop_bodies.h"

#include "support/byte_builder.h"

std::string ShopGoodsBody(const std::vector<ShopGoodsRecord>& goods, uint8_t status) {
  // The status is written once, ahead of the records, so two goods make 1 + 2 * 8 = 17 bytes.
  std::string body = Le8(status);
  for (const ShopGoodsRecord& g : goods)
    body += Le16(g.item) + Le16(g.second) + Le32(static_cast<uint32_t>(g.price));
  return body;
}

std::string ShopOffersBody(const std::vector<ShopOfferRecord>& offers) {
  // No status or count goes in front, so an empty list gives an empty body.
  std::string body;
  for (const ShopOfferRecord& o : offers)
    body += Le16(o.item) + Le16(o.second) + Le8(o.grade) + Le32(static_cast<uint32_t>(o.price));
  return body;
}

std::string ShopBoughtBody(const std::vector<ShopBoughtRecord>& records) {
  std::string body;
  // Here the status belongs to each record, not to the body.
  for (const ShopBoughtRecord& r : records)
    body += Le8(r.status) + Le16(r.item) + Le16(r.second) + Le32(r.money);
  return body;
}

std::string ShopSoldBody(const std::vector<ShopSoldRecord>& records) {
  std::string body;
  for (const ShopSoldRecord& r : records)
    body += Le8(r.status) + Le16(r.item) + Le16(r.second) + Le8(r.grade) + Le32(r.money);
  return body;
}

std::string ShopBodyCutShort(const std::string& body) {
  // One goods record with its status is 9 bytes; the cut leaves 8, ending inside the price.
  return body.empty() ? body : body.substr(0, body.size() - 1);
}
