// Bodies of message 184's board-game messages (tests, seeds, the fuzz target and the end-to-end runs):
// Chinese chess 70..78, Go 100..106, Gobang 110..114 and a player leaving a board table (198). Every field
// defaults to zero; TFamilyBody's Cut gives the broken forms.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "support/family_body.h"

// Chinese chess, points as the first seat sees them.
TFamilyBody ChessMoveBody(uint8_t piece = 0, uint8_t from = 0, uint8_t to = 0, uint8_t captured = 0);  // 70
TFamilyBody ChessNoticeBody(uint8_t subCode);                            // 71, 72, 77, 78
TFamilyBody ChessDrawAnswerBody(uint8_t answer = 0);                     // 73
TFamilyBody ChessGameEndBody(int32_t playerId = 0, uint8_t reason = 0);  // 74
// 75: each seat's seconds used and moves made, the first seat's first.
TFamilyBody ChessClocksBody(uint16_t seconds0 = 0, uint8_t moves0 = 0, uint16_t seconds1 = 0,
                            uint8_t moves1 = 0);
TFamilyBody ChessNewGameBody(int32_t firstPlayerId = 0, int32_t score0 = 0, int32_t score1 = 0);  // 76

// Go (100..106) and Gobang (110..114); seats as sent, 1..2.
TFamilyBody GoNewGameBody(uint8_t firstMover = 0, int32_t score0 = 0, int32_t score1 = 0);  // 100
TFamilyBody GoMoveBody(uint8_t seat = 0, uint8_t colour = 0, uint8_t column = 0, uint8_t row = 0,
                       uint16_t seconds = 0);                                                   // 101
TFamilyBody GoCapturesBody(const std::vector<std::pair<uint8_t, uint8_t>>& points = {{0, 0}});  // 102
TFamilyBody GoPassBody(uint8_t seat = 0);                                                       // 103
// 104: with the answer byte unless `answer` is negative.
TFamilyBody GoStateBody(uint8_t seat = 0, uint8_t kind = 0, int answer = 0);
TFamilyBody GoResultBody();                                                                     // 105
TFamilyBody GoKoBody(uint8_t column = 0, uint8_t row = 0);                                      // 106
TFamilyBody GobangNewGameBody(uint8_t firstMover = 0, int32_t score0 = 0, int32_t score1 = 0);  // 110
TFamilyBody GobangMoveBody(uint8_t seat = 0, uint8_t colour = 0, uint8_t column = 0, uint8_t row = 0,
                           uint16_t seconds = 0);                                 // 111
TFamilyBody GobangWinnerBody(uint8_t seat = 0);                                   // 112
TFamilyBody GobangStateBody(uint8_t seat = 0, uint8_t kind = 0, int answer = 0);  // 113
TFamilyBody GobangResultBody();                                                   // 114

// 198: the table kind (1 Go, 2 Chinese chess, 4 Gobang), the player and the reason.
TFamilyBody BoardLeaveBody(uint8_t kind = 0, int32_t playerId = 0, uint8_t reason = 0);

// Every board-game body above once with sample values, for seeds and the fuzz target.
std::vector<std::pair<const char*, TFamilyBody>> BoardGameSampleBodies();
