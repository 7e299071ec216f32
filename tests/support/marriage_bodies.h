// Bodies of message 174 for the marriage tests and seeds, each starting with its sub-code: the booking
// grid (1 and 16: base time, then per entry the slot byte and the 36-byte wedding record), the booking
// answer (2), the prize result (3), the invitation report (4), the proposal (5), the card's arrival (8),
// the listed prizes (9) and the card (10). Fields left out are zero.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/family_body.h"

// One wedding: its time, booker and three prize items. A `nameLength` of -1 writes the name's size;
// another value claims that length in the record's length byte (as a damaged record can).
struct TWeddingRecordFields {
  int32_t time = 0;
  std::string name;
  std::array<uint16_t, 3> prizes{};
  int nameLength = -1;
};
// The 36-byte record: time, length byte and 16 name bytes, three prizes of item and 3 zero bytes.
std::string WeddingRecordBytes(const TWeddingRecordFields& record);

struct TWeddingBookingFields {
  uint8_t slot = 1;
  TWeddingRecordFields record;
};
TFamilyBody WeddingBookingBody(uint8_t subCode, int32_t baseTime,
                               const std::vector<TWeddingBookingFields>& entries);
TFamilyBody WeddingBookedBody(uint16_t result);
TFamilyBody WeddingPrizeResultBody(uint8_t result);
TFamilyBody InvitationReportBody(uint8_t result, const std::vector<std::string>& names);
TFamilyBody ProposalBody(int32_t proposerId);
TFamilyBody InvitationArrivedBody(int32_t senderId);

struct TWeddingPrizeFields {
  uint16_t item = 0;
  uint16_t attribute = 0;
  uint8_t uses = 0;
};
// Entries of 5 bytes each (three at most in a sound body; a test may write more).
TFamilyBody WeddingPrizeListBody(const std::vector<TWeddingPrizeFields>& prizes);
TFamilyBody InvitationCardBody(const TWeddingRecordFields& record);
