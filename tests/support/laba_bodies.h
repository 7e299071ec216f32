// Bodies of the server messages that drive the prize-ring slot machine and the poke board (event message
// 50) and the lotto exchange's rank counts (151/42), for tests and seeds. Cut gives the broken forms.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "support/family_body.h"

// 50/96: the machine opened (1) or why not (2, 3, 4); 50/97: the awarded prize (0: too few points);
// 50/98: the draw's result (1: the double succeeded) after an unused word.
TFamilyBody SlotMachineOpenedBody(uint8_t result);
TFamilyBody SlotMachinePrizeBody(uint16_t item);
TFamilyBody SlotMachineDrawBody(uint8_t result);
// 50/101: game value, serial and the squares, byte (c - 1) x 10 + (r - 1) for column c, row r.
TFamilyBody PokeBoardBody(uint16_t value, int32_t serial, const std::string& squares);
// 50/102: an unused word, the serial, column, row, the third counter (kept, not shown) and the two shown.
TFamilyBody PokeCountersBody(int32_t serial, uint8_t column, uint8_t row, uint8_t first, uint8_t second,
                             uint8_t third = 0);
// 50/103: an unused word, the serial, column, row, the result (2-4 a prize text, 5 too few points), the
// item won (0 none) and its count.
TFamilyBody PokeResultBody(int32_t serial, uint8_t column, uint8_t row, uint8_t result, uint16_t item,
                           uint8_t count);
// 50/104: the board ends.
TFamilyBody PokeEndedBody();
// 151/42: the four rank counts of the lotto exchange.
TFamilyBody LottoExchangeCountsBody(const std::array<int32_t, 4>& counts);
