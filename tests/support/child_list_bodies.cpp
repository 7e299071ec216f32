// Body writers of the child and ship choice lists.
#include "support/child_list_bodies.h"

#include <cstring>

#include "support/byte_builder.h"

namespace {

std::string DoubleBytes(double value) {
  std::string bytes(8, '\0');
  // Copies the double's bytes as they lie in memory, so their order is that of the machine running
  // the tests.
  std::memcpy(bytes.data(), &value, 8);
  return bytes;
}

}  // namespace

std::string PregnancyDatesPayload(double start, double birth) {
  return DoubleBytes(start) + DoubleBytes(birth);
}

std::string PregnancyDatesMessage(double start, double birth) {
  return Le8(63) + PregnancyDatesPayload(start, birth);
}

std::string GuardianChoiceMessage() {
  return Le8(64);
}

std::string ShipOfferPayload(uint8_t kind, const std::string& name,
                             const std::vector<ShipEquipmentFixture>& equipment, int32_t nameLength) {
  // A given nameLength changes only the length byte; the name is still written whole. "Junk" with
  // length 9 thus announces five bytes more than the name has, and a reader would take them from
  // the equipment.
  std::string bytes =
      Le8(kind) +
      Le8(static_cast<uint32_t>(nameLength < 0 ? static_cast<int32_t>(name.size()) : nameLength)) + name;
  // The pieces have no count; their number follows from the bytes left, three each.
  for (const ShipEquipmentFixture& piece : equipment)
    bytes += Le8(0) + Le8(piece.kind) + Le8(piece.durability);
  return bytes;
}

std::string ShipOfferMessage(uint8_t kind, const std::string& name,
                             const std::vector<ShipEquipmentFixture>& equipment) {
  return Le8(107) + ShipOfferPayload(kind, name, equipment);
}
