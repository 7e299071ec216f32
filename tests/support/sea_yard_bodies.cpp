// Bodies of message 186 for the shipyard's layout editor.
#include "support/sea_yard_bodies.h"

// The constructor takes the sub-code of 186 and each chained call appends one field, so the order
// of the calls is the order on the wire.
TFamilyBody YardResultBody(uint8_t result) {
  TFamilyBody body(1);
  body.Byte(result);
  return body;
}

// Eleven bytes follow the sub-code: 4 for the captain, 1 for the part, 4 for the salary and 1 each
// for the slot and the code.
TFamilyBody YardHireBody(int32_t captainId, uint8_t partId, uint32_t salary, uint8_t shipSlot,
                         uint8_t hireCode) {
  TFamilyBody body(2);
  body.Long(captainId).Byte(partId).Long(salary).Byte(shipSlot).Byte(hireCode);
  return body;
}

TFamilyBody YardHireAnswerBody(uint8_t answer, int32_t playerId) {
  TFamilyBody body(3);
  body.Byte(answer).Long(playerId);
  return body;
}

// The name goes out counted because the slot records follow it; without its length a reader
// couldn't tell where they begin.
TFamilyBody YardEnterBody(uint8_t shipSlot, uint8_t shipClass, const std::string& name,
                          const std::vector<YardSlotFixture>& slots) {
  TFamilyBody body(4);
  body.Byte(shipSlot).Byte(shipClass).Counted(name);
  // No count precedes the records: each takes 3 bytes and the list runs to the body's end, so two
  // slots add 6 bytes and an empty layout none.
  for (const YardSlotFixture& slot : slots) body.Byte(slot.slot).Byte(slot.partId).Byte(slot.durability);
  return body;
}

// Each bench takes 6 bytes, again without a count. The bench comes before the worker here, the
// reverse of 186/7 to 186/9.
TFamilyBody YardBenchesBody(const std::vector<YardBenchFixture>& benches) {
  TFamilyBody body(5);
  for (const YardBenchFixture& bench : benches)
    body.Byte(bench.bench).Long(bench.workerId).Byte(bench.partId);
  return body;
}

TFamilyBody YardStockBody(const std::vector<std::pair<uint8_t, uint8_t>>& parts) {
  TFamilyBody body(6);
  for (const auto& [partId, durability] : parts) body.Byte(partId).Byte(durability);
  return body;
}

TFamilyBody YardBenchStartBody(int32_t workerId, uint8_t bench, uint8_t partId) {
  TFamilyBody body(7);
  body.Long(workerId).Byte(bench).Byte(partId);
  return body;
}

TFamilyBody YardBenchLeftBody(int32_t workerId, uint8_t bench) {
  TFamilyBody body(8);
  body.Long(workerId).Byte(bench);
  return body;
}

TFamilyBody YardBenchDoneBody(int32_t workerId, uint8_t bench, uint8_t durability) {
  TFamilyBody body(9);
  body.Long(workerId).Byte(bench).Byte(durability);
  return body;
}

// After the 4-byte refund come slot, part and durability in the order of a layout record of 186/4.
TFamilyBody YardDiscardedBody(int32_t refund, uint8_t slot, uint8_t partId, uint8_t durability) {
  TFamilyBody body(10);
  body.Long(refund).Byte(slot).Byte(partId).Byte(durability);
  return body;
}

TFamilyBody YardInstalledBody(uint8_t slot, uint8_t partId, uint8_t durability) {
  TFamilyBody body(11);
  body.Byte(slot).Byte(partId).Byte(durability);
  return body;
}

TFamilyBody YardClosedBody() {
  return TFamilyBody(12);
}

TFamilyBody YardFinishedBody(uint8_t result) {
  TFamilyBody body(13);
  body.Byte(result);
  return body;
}

TFamilyBody YardTakeOutBody(uint8_t slot, uint8_t result) {
  TFamilyBody body(40);
  body.Byte(slot).Byte(result);
  return body;
}
