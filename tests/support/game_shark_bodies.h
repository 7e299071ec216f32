// Bodies of message 172's pet shark sub-codes (tests, seeds and the end-to-end runs): the 74-byte record
// (14), the training and play counts (15, 19), satiety (16, 18), the shark gone (17, 21), the name (20),
// the attributes (22), an item's result (38) and the two values (39, 40). Every field defaults to zero.
// Cut gives the broken forms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/family_body.h"
#include "support/horse_records.h"

TFamilyBody SharkRecordBody(const TSharkRecordFields& fields = {});
// 15 with the trainings of today, 19 with the games of today.
TFamilyBody SharkTrainedBody(uint8_t subCode = 15, uint16_t degree = 0, uint8_t today = 0,
                             uint8_t points = 0);
TFamilyBody SharkSatietyBody(uint8_t satiety = 0);
TFamilyBody SharkFedBody(uint8_t satiety = 0, double value = 0);
// 17 or 21.
TFamilyBody SharkGoneBody(uint8_t subCode = 17);
TFamilyBody SharkNameBody(const std::string& name = {});
TFamilyBody SharkAttributesBody(uint8_t strength = 0, uint8_t speed = 0, uint8_t stamina = 0,
                                uint8_t burst = 0, uint8_t points = 0);
TFamilyBody SharkItemResultBody(uint8_t result = 0);
// 39 or 40.
TFamilyBody SharkValueBody(uint8_t subCode = 39, double value = 0);

// --- The race lobby (23..35) and the race (28..37).
struct TSharkRaceTableFields {
  uint16_t number = 0;
  uint8_t racing = 0;
  int32_t hostId = 0;
  uint8_t players = 0;
  uint8_t limit = 0;
  uint8_t stakeKind = 0;
  int32_t stake = 0;
};
struct TSharkRaceSeatFields {
  int32_t playerId = 0;
  std::string sharkName;
  int nameLength = -1;  // the length byte when it claims more than the name
  uint16_t wins = 0;
  uint16_t losses = 0;
  uint8_t ready = 0;
};
// The 14-byte table record.
std::string SharkRaceTableBytes(const TSharkRaceTableFields& fields = {});
// 23: the count (as given) and the records.
TFamilyBody SharkRaceListBody(uint16_t count = 0, const std::vector<TSharkRaceTableFields>& tables = {});
// 25: one table.
TFamilyBody SharkRaceTableBody(const TSharkRaceTableFields& table = {});
// 29: the table and five seats (missing seats empty).
TFamilyBody SharkRaceSeatsBody(const TSharkRaceTableFields& table = {},
                               const std::vector<TSharkRaceSeatFields>& seats = {});
// 34 or 35 with a table number.
TFamilyBody SharkRaceNumberBody(uint8_t subCode = 34, uint16_t number = 0);
// The sub-codes without a body (24, 26, 27, 30).
TFamilyBody SharkRaceBareBody(uint8_t subCode = 24);

struct TSharkRacerFields {
  uint8_t lane = 0;
  int32_t roleId = 0;
  uint8_t colour = 0;
  double speed = 0;
};
struct TSharkProgressFields {
  int32_t roleId = 0;
  double speed = 0;
  uint8_t segment = 0;
  uint16_t distance = 0;
};
struct TSharkResultFields {
  int32_t roleId = 0;
  uint16_t wins = 0;
  uint16_t losses = 0;
};
// 28: the three segment kinds and the racers.
TFamilyBody SharkRaceStartBody(uint8_t kind1 = 0, uint8_t kind2 = 0, uint8_t kind3 = 0,
                               const std::vector<TSharkRacerFields>& racers = {});
TFamilyBody SharkRaceProgressBody(const std::vector<TSharkProgressFields>& records = {});
TFamilyBody SharkRaceResultBody(const std::vector<TSharkResultFields>& records = {});
// 31 (quits) or 36 (jump) with a role id.
TFamilyBody SharkRacerBody(uint8_t subCode = 31, int32_t roleId = 0);
TFamilyBody SharkRaceBiteBody(int32_t attacker = 0, int32_t victim = 0);
