// Bodies of the card recharge result (146) as the server sends them: the result code, the points and the
// card's number behind a 2-byte length.
#pragma once

#include <cstdint>
#include <string>

std::string CardRechargeResultBody(uint8_t code, int32_t points, const std::string& cardNumber);
