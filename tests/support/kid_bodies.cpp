// Body writers of the child directory, item and work messages (191).
#include "support/kid_bodies.h"

#include <algorithm>

#include "support/byte_builder.h"

// Child messages are built by appending little-endian fields to a byte string in a fixed order.
// The travel message joins whole records behind a count, the item and equipment messages share one
// entry writer, and the rest are a sub-code, a child id and at most one value.
std::string KidTravelRecord(const KidTravelFixture& kid) {
  std::string out;
  PutLe32(out, static_cast<uint32_t>(kid.id));
  PutLe8(out, kid.model);
  PutLe8(out, kid.sex);
  PutLe16(out, kid.look1);
  PutLe16(out, kid.look2);
  PutLe16(out, kid.look3);
  // The cut comes before the length byte, so a 20-byte name is written as length 16 and the filler
  // size below can't wrap.
  const std::string name = kid.name.substr(0, 16);
  PutLe8(out, static_cast<uint32_t>(name.size()));
  out += name;
  // Filler keeps the record at 35 bytes: 12 before the name, 17 for its length and text, 6 after.
  out.append(16 - name.size(), '\0');
  PutLe8(out, kid.state);
  PutLe16(out, kid.routeCode);
  PutLe8(out, kid.secondsWalked);
  PutLe16(out, kid.figureId);
  return out;
}

std::string KidTravelMessage(const std::vector<KidTravelFixture>& kids) {
  std::string out = Le8(101) + Le16(static_cast<uint32_t>(kids.size()));
  for (const KidTravelFixture& kid : kids) out += KidTravelRecord(kid);
  return out;
}

namespace {

void PutKidItem(std::string& out, const KidItemFixture& item) {
  PutLe16(out, item.item);
  PutLe16(out, item.secondValue);
  PutLe8(out, item.grade);
}

}  // namespace

std::string KidItemsMessage(uint8_t subCode, const std::vector<KidItemFixture>& items) {
  // No count is written, so two items give 1 + 2 x 5 = 11 bytes.
  std::string out = Le8(subCode);
  for (const KidItemFixture& item : items) PutKidItem(out, item);
  return out;
}

std::string KidEquipmentMessage(uint8_t subCode, int32_t childId, const KidItemFixture& item, uint8_t slot) {
  std::string out = Le8(subCode) + Le32(static_cast<uint32_t>(childId));
  PutKidItem(out, item);
  PutLe8(out, slot);
  return out;
}

std::string KidStateMessage(int32_t childId, uint8_t state) {
  return Le8(76) + Le32(static_cast<uint32_t>(childId)) + Le8(state);
}

std::string KidIdMessage(uint8_t subCode, int32_t childId) {
  return Le8(subCode) + Le32(static_cast<uint32_t>(childId));
}

std::string KidRouteMessage(int32_t childId, uint16_t routeCode) {
  return Le8(83) + Le32(static_cast<uint32_t>(childId)) + Le16(routeCode);
}
