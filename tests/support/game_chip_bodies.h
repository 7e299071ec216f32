// Bodies of the chip tables' messages of family 184 (tests, seeds and the end-to-end runs): chess-piece
// mahjong 186..197, the leaving notice 198 and the card table 199..206. Every field defaults to zero and
// the record lists to one zero record; Cut gives the broken forms.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/family_body.h"

// 186: the four seat ids in the server's order, turn seconds, coin kind, base stake, stake per point and
// table number (30 bytes a record).
struct TChessSeatsFixture {
  std::array<int32_t, 4> ids{};
  int32_t turnTime = 0;
  uint8_t coin = 0;
  int32_t baseStake = 0;
  int32_t perPoint = 0;
  uint8_t table = 0;
};
TFamilyBody ChessSeatsBody(const std::vector<TChessSeatsFixture>& records = {{}});
// 187: a new round.
TFamilyBody ChessRoundBody();
// Records of player ids: 188 (dealer), 191 (turn) and 203 (the card table's turn).
TFamilyBody PlayerIdsBody(uint8_t subCode, const std::vector<int32_t>& ids = {0});
// 189 and 201: player id and an 8-byte chip count (12 bytes a record).
struct TChipCountFixture {
  int32_t id = 0;
  int64_t chips = 0;
};
TFamilyBody ChipCountsBody(uint8_t subCode, const std::vector<TChipCountFixture>& records = {{}});
// 190: the own pieces; 194: the drawn piece.
TFamilyBody ChessDealBody(const std::vector<uint8_t>& pieces = {0, 0, 0, 0});
TFamilyBody ChessDrawnBody(uint8_t piece = 0);
// 192: winner, loser, pattern bits and total points (10 bytes a record).
struct TChessResultFixture {
  int32_t winner = 0;
  int32_t loser = 0;
  uint8_t bits = 0;
  uint8_t total = 0;
};
TFamilyBody ChessResultBody(const std::vector<TChessResultFixture>& records = {{}});
// Records of a player id and a byte: 193 (actions), 195 (discards), 197 and 206 (emotes).
struct TIdByteFixture {
  int32_t id = 0;
  uint8_t value = 0;
};
TFamilyBody IdBytesBody(uint8_t subCode, const std::vector<TIdByteFixture>& records = {{}});
// 196: player id, four pieces and the fifth (9 bytes a record).
struct TChessHandFixture {
  int32_t id = 0;
  std::array<uint8_t, 4> hand{};
  uint8_t fifth = 0;
};
TFamilyBody ChessRevealBody(const std::vector<TChessHandFixture>& records = {{}});
// 198: game (5 chess-piece mahjong, 6 cards), player id and reason (1 not enough chips, 2 left).
TFamilyBody TableLeaveBody(uint8_t game = 0, int32_t id = 0, uint8_t reason = 0);
// 199: the four seat ids, turn seconds, coin kind, stake per card and table number (26 bytes a record).
struct TCardSeatsFixture {
  std::array<int32_t, 4> ids{};
  int32_t turnTime = 0;
  uint8_t coin = 0;
  int32_t perCard = 0;
  uint8_t table = 0;
};
TFamilyBody CardSeatsBody(const std::vector<TCardSeatsFixture>& records = {{}});
// 200: the phase (1 new round, 2 play, 3 leave).
TFamilyBody CardStateBody(uint8_t phase = 0);
// 202: the turned card and the own cards.
TFamilyBody CardDealBody(uint8_t turned = 0, const std::vector<uint8_t>& cards = {0});
// 204: winner and amount won, then losers (id, cards left, multiplier, amount lost).
struct TCardLoserFixture {
  int32_t id = 0;
  uint8_t cardsLeft = 0;
  uint8_t multiplier = 0;
  int32_t lost = 0;
};
TFamilyBody CardResultBody(int32_t winner = 0, int32_t won = 0,
                           const std::vector<TCardLoserFixture>& losers = {{}});
// 205: a play (kind 1..6 with animation choice, key value, key suit and cards) or a pass (kind 7).
TFamilyBody CardPlayBody(int32_t id = 0, uint8_t kind = 0, uint8_t choice = 0, uint8_t value = 0,
                         uint8_t suit = 0, const std::vector<uint8_t>& cards = {0});
TFamilyBody CardPassBody(int32_t id = 0);

// One sample of every chip-table message by name ("chip-chess-…", "chip-card-…"), for a table that seats
// the own id and `other`.
std::vector<std::pair<std::string, TFamilyBody>> ChipTableSampleBodies(int32_t own, int32_t other);
