// Bodies of message 186 for the ship control window's crew model (tests, seeds and the end-to-end runs).
// Every field defaults to zero; TFamilyBody::Cut gives the cut-short copy.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "support/family_body.h"

// One (index 1..8, value) supply record of 186/33, 41.
struct SupplyRecordFixture {
  uint8_t index = 0;
  uint16_t value = 0;
};

// 186/16: the answer of an invited person.
TFamilyBody CrewInviteAnswerBody(int32_t personId = 0, uint8_t answer = 0);
// 186/18, 19: a person boards or leaves; 186/26: the own character leaves the ship.
TFamilyBody CrewBoardsBody(int32_t personId = 0);
TFamilyBody CrewLeavesBody(int32_t personId = 0);
TFamilyBody OwnLeavesShipBody();
// 186/20: the job result and (id, job) records.
TFamilyBody CrewJobsBody(uint8_t result = 0, const std::vector<std::pair<int32_t, uint8_t>>& jobs = {});
// 186/21, 22, 54: passed to the window, which does nothing with them.
TFamilyBody CrewIgnoredBody(uint8_t subCode);
// 186/23: the own ship's course, point and facing.
TFamilyBody ShipCourseBody(uint16_t course = 0, uint16_t x = 0, uint16_t y = 0, uint8_t facing = 0);
// 186/24: a mast's angle.
TFamilyBody MastAngleBody(uint8_t mast = 0, uint16_t angle = 0);
// 186/25: the voyage starts (1) or ends.
TFamilyBody VoyageBody(uint8_t flag = 0);
// 186/31: persons aboard; 186/32: (job, id) records.
TFamilyBody CrewAboardBody(const std::vector<int32_t>& ids = {});
TFamilyBody CrewSlotJobsBody(const std::vector<std::pair<uint8_t, int32_t>>& jobs = {});
// 186/33: the supplies; 186/41: the money and the supplies.
TFamilyBody SuppliesBody(const std::vector<SupplyRecordFixture>& records = {});
TFamilyBody SuppliesBoughtBody(int32_t money = 0, const std::vector<SupplyRecordFixture>& records = {});
// 186/43: a repairer's repair and the new durability.
TFamilyBody ShipRepairedByBody(int32_t personId = 0, uint16_t durability = 0);
// 186/50: a gun reloads with a time code.
TFamilyBody GunReloadBody(uint8_t gun = 0, uint8_t timeCode = 0);
// 186/61: the wind angle.
TFamilyBody WindBody(uint16_t angle = 0);
// 186/70, 71, 72: the anchor, sails and rowing flags.
TFamilyBody AnchorFlagBody(uint8_t flag = 0);
TFamilyBody SailsFlagBody(uint8_t flag = 0);
TFamilyBody RowingFlagBody(uint8_t flag = 0);
// 186/73: the supply window of mode 3 with its body.
TFamilyBody AidSupplyBody(const std::vector<SupplyRecordFixture>& records = {});
// 186/74: provisions, sailors, readout, durability.
TFamilyBody ShipStatusBody(uint16_t provisions = 0, uint16_t sailors = 0, uint8_t readout = 0,
                           uint16_t durability = 0);
// 186/76: the six ammunition counts.
TFamilyBody AmmunitionBody(const std::array<uint16_t, 6>& counts = {});
// 186/81: a crew member's deck point.
TFamilyBody DeckPointBody(int32_t personId = 0, uint16_t x = 0, uint16_t y = 0);
