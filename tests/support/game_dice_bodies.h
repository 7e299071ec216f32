// Bodies of the dice tables' messages (tests, seeds and the end-to-end runs): 154 opening a table, 155 the
// single table's result and 171/1-10 driving the team dice table. Every field defaults to zero; Cut gives
// the broken forms.
#pragma once

#include <cstdint>

#include "support/family_body.h"

// 154/1 the single table, 154/3 the team table.
TFamilyBody DiceTableOpenBody(uint8_t table = 0);
// 155: the three dice and the own money after the round.
TFamilyBody DiceResultBody(uint8_t first = 0, uint8_t second = 0, uint8_t third = 0, int32_t money = 0);
// 171/1 a player confirmed, 171/2 a player left: the person id.
TFamilyBody TeamDicePersonBody(uint8_t subCode = 0, int32_t personId = 0);
// 171/3: a throw of the person.
TFamilyBody TeamDiceThrowBody(int32_t personId = 0, uint8_t first = 0, uint8_t second = 0);
// 171/4 the stake, 171/5 the own money after the round.
TFamilyBody TeamDiceValueBody(uint8_t subCode = 0, int32_t value = 0);
// 171/6 the own turn, 171/7 called off, 171/8 waiting for the throws, 171/9 round over: no fields.
TFamilyBody TeamDiceSignalBody(uint8_t subCode = 0);
// 171/10: the answer to a changed stake, the stake behind an answer of 1.
TFamilyBody TeamDiceRestakeBody(uint8_t answer = 0, int32_t stake = 0);
