// Bodies of message 50 for the choice pop-up and the famous-clan battle windows (tests, seeds and the fuzz
// target): the slot table (31), the answers to opening (32) and joining (33), joins and refusals (34),
// leaves (35), the battlefield (36), the match closed (37), the spoils money (39) and the ranking answers
// (86 kinds 1-3). Every field defaults to zero; TFamilyBody's Cut gives the broken forms.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/family_body.h"

// One 9-byte record of the slot table: slot, opener id, three camp counts, started byte.
struct TFamousSlotRecord {
  uint8_t slot = 0;
  int32_t opener = 0;
  uint8_t camps[3] = {};
  uint8_t started = 0;
};
std::string FamousSlotRecordBytes(const TFamousSlotRecord& record);

TFamilyBody FamousSlotTableBody(const std::vector<TFamousSlotRecord>& records = {});
// 32: kind 1 with the slot and seconds; kinds 2 and 3 alone.
TFamilyBody FamousOpenedBody(uint8_t kind = 0, uint8_t slot = 0, uint16_t seconds = 0);
// 33: slot, seconds, then (person id, camp) records.
TFamilyBody FamousCampsBody(uint8_t slot = 0, uint16_t seconds = 0,
                            const std::vector<std::pair<int32_t, uint8_t>>& members = {});
// 34: kind 1 with the person and camp; kinds 2 and 3 alone.
TFamilyBody FamousJoinedBody(uint8_t kind = 0, int32_t id = 0, uint8_t camp = 0);
TFamilyBody FamousLeftBody(int32_t id = 0);
TFamilyBody FamousBattlefieldBody(uint16_t scene = 0);
TFamilyBody FamousClosedBody();
TFamilyBody SpoilsMoneyBody(uint16_t money = 0);
// 86 kind 1: the date-time in days and the opponent; kind 2: the lines; kind 3: editions held and queried
// and the lines.
TFamilyBody RankingNextMatchBody(double days = 0, const std::string& opponent = {});
TFamilyBody RankingBestEightBody(const std::vector<std::string>& lines = {});
TFamilyBody RankingEditionBody(uint16_t held = 0, uint16_t queried = 0,
                               const std::vector<std::string>& lines = {});
