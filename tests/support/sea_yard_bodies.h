// Bodies of message 186 for the shipyard's layout editor (tests, seeds and the end-to-end runs). Every
// field defaults to zero; the texts are GB.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/family_body.h"

// One layout slot of 186/4: slot, part id, durability.
struct YardSlotFixture {
  uint8_t slot = 0;
  uint8_t partId = 0;
  uint8_t durability = 0;
};

// One bench of 186/5: bench, worker id, part id.
struct YardBenchFixture {
  uint8_t bench = 0;
  int32_t workerId = 0;
  uint8_t partId = 0;
};

// 186/1: the new ship's result.
TFamilyBody YardResultBody(uint8_t result = 0);
// 186/2: a captain asks to hire the own person for a part.
TFamilyBody YardHireBody(int32_t captainId = 0, uint8_t partId = 0, uint32_t salary = 0, uint8_t shipSlot = 0,
                         uint8_t hireCode = 0);
// 186/3: a hired player's answer.
TFamilyBody YardHireAnswerBody(uint8_t answer = 0, int32_t playerId = 0);
// 186/4: the yard opens with the ship's slot, class, name and layout.
TFamilyBody YardEnterBody(uint8_t shipSlot = 0, uint8_t shipClass = 0, const std::string& name = {},
                          const std::vector<YardSlotFixture>& slots = {});
// 186/5: the benches.
TFamilyBody YardBenchesBody(const std::vector<YardBenchFixture>& benches = {});
// 186/6: the stock as (part id, durability) pairs.
TFamilyBody YardStockBody(const std::vector<std::pair<uint8_t, uint8_t>>& parts = {});
// 186/7: a worker starts a part at a bench; 186/8: leaves it; 186/9: finishes it.
TFamilyBody YardBenchStartBody(int32_t workerId = 0, uint8_t bench = 0, uint8_t partId = 0);
TFamilyBody YardBenchLeftBody(int32_t workerId = 0, uint8_t bench = 0);
TFamilyBody YardBenchDoneBody(int32_t workerId = 0, uint8_t bench = 0, uint8_t durability = 0);
// 186/10: a part thrown away with its refund.
TFamilyBody YardDiscardedBody(int32_t refund = 0, uint8_t slot = 0, uint8_t partId = 0,
                              uint8_t durability = 0);
// 186/11: a part installed in a slot.
TFamilyBody YardInstalledBody(uint8_t slot = 0, uint8_t partId = 0, uint8_t durability = 0);
// 186/12: the yard closes for the others; 186/13: the done button's verdict.
TFamilyBody YardClosedBody();
TFamilyBody YardFinishedBody(uint8_t result = 0);
// 186/40: the answer to taking a part out of a slot.
TFamilyBody YardTakeOutBody(uint8_t slot = 0, uint8_t result = 0);
