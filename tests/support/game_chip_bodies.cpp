// The chip tables' message bodies.
#include "support/game_chip_bodies.h"

namespace {

// Appends the bytes without a count and returns the body it was given, so that callers can end
// with it.
TFamilyBody& Bytes(TFamilyBody& body, const std::vector<uint8_t>& bytes) {
  for (uint8_t b : bytes) body.Byte(b);
  return body;
}

}  // namespace

// Records follow one another with no count in front, each 16 + 4 + 1 + 4 + 4 + 1 = 30 bytes. The
// order of the ids is kept as given.
TFamilyBody ChessSeatsBody(const std::vector<TChessSeatsFixture>& records) {
  TFamilyBody body(186);
  for (const TChessSeatsFixture& r : records) {
    for (int32_t id : r.ids) body.Long(id);
    body.Long(r.turnTime).Byte(r.coin).Long(r.baseStake).Long(r.perPoint).Byte(r.table);
  }
  return body;
}

TFamilyBody ChessRoundBody() {
  return TFamilyBody(187);
}

// One builder for three sub-codes, as their records are alike; an empty list gives the sub-code
// alone.
TFamilyBody PlayerIdsBody(uint8_t subCode, const std::vector<int32_t>& ids) {
  TFamilyBody body(subCode);
  for (int32_t id : ids) body.Long(id);
  return body;
}

TFamilyBody ChipCountsBody(uint8_t subCode, const std::vector<TChipCountFixture>& records) {
  TFamilyBody body(subCode);
  for (const TChipCountFixture& r : records) {
    // The 64-bit count goes out as two four-byte halves, the low one first: 5000 is written as
    // 5000 then 0, and 0x100000002 as 2 then 1. The casts keep the bits, so a low half above
    // 0x7FFFFFFF passes through as a negative number.
    body.Long(r.id)
        .Long(static_cast<int32_t>(r.chips & 0xFFFFFFFF))
        .Long(static_cast<int32_t>(r.chips >> 32));
  }
  return body;
}

TFamilyBody ChessDealBody(const std::vector<uint8_t>& pieces) {
  TFamilyBody body(190);
  // Bytes returns a reference to the local body, so the return value is copied from it before the
  // local ends.
  return Bytes(body, pieces);
}

TFamilyBody ChessDrawnBody(uint8_t piece) {
  return std::move(TFamilyBody(194).Byte(piece));
}

TFamilyBody ChessResultBody(const std::vector<TChessResultFixture>& records) {
  TFamilyBody body(192);
  // The pattern bits are written as given, and so is the total, which is not worked out from them.
  // The sample's 0x25 sets bits 0, 2 and 5.
  for (const TChessResultFixture& r : records) body.Long(r.winner).Long(r.loser).Byte(r.bits).Byte(r.total);
  return body;
}

TFamilyBody IdBytesBody(uint8_t subCode, const std::vector<TIdByteFixture>& records) {
  TFamilyBody body(subCode);
  for (const TIdByteFixture& r : records) body.Long(r.id).Byte(r.value);
  return body;
}

TFamilyBody ChessRevealBody(const std::vector<TChessHandFixture>& records) {
  TFamilyBody body(196);
  for (const TChessHandFixture& r : records) {
    body.Long(r.id);
    for (uint8_t piece : r.hand) body.Byte(piece);
    // The fifth piece is written even when it is 0, which keeps the record at 4 + 4 + 1 = 9 bytes.
    // The sample hand ends in the bytes 1, 2, 3, 5, 5.
    body.Byte(r.fifth);
  }
  return body;
}

TFamilyBody TableLeaveBody(uint8_t game, int32_t id, uint8_t reason) {
  return std::move(TFamilyBody(198).Byte(game).Long(id).Byte(reason));
}

TFamilyBody CardSeatsBody(const std::vector<TCardSeatsFixture>& records) {
  TFamilyBody body(199);
  for (const TCardSeatsFixture& r : records) {
    for (int32_t id : r.ids) body.Long(id);
    // One stake here against two in ChessSeatsBody, so a record is four bytes shorter and the
    // table number comes earlier.
    body.Long(r.turnTime).Byte(r.coin).Long(r.perCard).Byte(r.table);
  }
  return body;
}

TFamilyBody CardStateBody(uint8_t phase) {
  return std::move(TFamilyBody(200).Byte(phase));
}

// The turned card goes first, so the sample's 13 own cards make 14 bytes after the sub-code.
TFamilyBody CardDealBody(uint8_t turned, const std::vector<uint8_t>& cards) {
  TFamilyBody body(202);
  body.Byte(turned);
  return Bytes(body, cards);
}

TFamilyBody CardResultBody(int32_t winner, int32_t won, const std::vector<TCardLoserFixture>& losers) {
  TFamilyBody body(204);
  // The winner's part is written once, ahead of the losers' records of 4 + 1 + 1 + 4 = 10 bytes.
  // The amount won is taken as given and not summed from the losses.
  body.Long(winner).Long(won);
  for (const TCardLoserFixture& r : losers) body.Long(r.id).Byte(r.cardsLeft).Byte(r.multiplier).Long(r.lost);
  return body;
}

// The four bytes after the id are written for any kind; the cards follow without a count, so the
// sample with two cards has 4 + 4 + 2 = 10 bytes after the sub-code.
TFamilyBody CardPlayBody(int32_t id, uint8_t kind, uint8_t choice, uint8_t value, uint8_t suit,
                         const std::vector<uint8_t>& cards) {
  TFamilyBody body(205);
  body.Long(id).Byte(kind).Byte(choice).Byte(value).Byte(suit);
  return Bytes(body, cards);
}

// Shares sub-code 205 with a play but stops after the kind. CardPlayBody with kind 7 would not
// give this form, since it also writes choice, value and suit.
TFamilyBody CardPassBody(int32_t id) {
  return std::move(TFamilyBody(205).Long(id).Byte(7));
}

// Sub-codes 198 and 205 appear twice, once for each game and once for play and pass. The own id
// sits second in the chess seats and third in the card seats, so neither sample has it in first
// place.
std::vector<std::pair<std::string, TFamilyBody>> ChipTableSampleBodies(int32_t own, int32_t other) {
  return {
      {"chip-chess-seats", ChessSeatsBody({{{other, own, 3, 4}, 20, 1, 100, 50, 7}})},
      {"chip-chess-round", ChessRoundBody()},
      {"chip-chess-dealer", PlayerIdsBody(188, {own})},
      {"chip-chess-chips", ChipCountsBody(189, {{own, 5000}, {other, 70}})},
      {"chip-chess-deal", ChessDealBody({1, 2, 3, 9, 14})},
      {"chip-chess-turn", PlayerIdsBody(191, {other, own})},
      {"chip-chess-result", ChessResultBody({{own, other, 0x25, 3}})},
      {"chip-chess-actions", IdBytesBody(193, {{own, 2}, {other, 1}})},
      {"chip-chess-drawn", ChessDrawnBody(5)},
      {"chip-chess-discards", IdBytesBody(195, {{other, 9}, {own, 4}})},
      {"chip-chess-reveal", ChessRevealBody({{own, {1, 2, 3, 5}, 5}})},
      {"chip-chess-emotes", IdBytesBody(197, {{other, 3}})},
      {"chip-chess-leaving", TableLeaveBody(5, other, 1)},
      {"chip-card-leaving", TableLeaveBody(6, own, 2)},
      {"chip-card-seats", CardSeatsBody({{{3, other, own, 4}, 15, 2, 10, 7}})},
      {"chip-card-state", CardStateBody(1)},
      {"chip-card-chips", ChipCountsBody(201, {{own, 900}})},
      {"chip-card-deal", CardDealBody(4, {3, 14, 27, 40, 1, 2, 5, 6, 7, 8, 9, 10, 11})},
      {"chip-card-turn", PlayerIdsBody(203, {own})},
      {"chip-card-result", CardResultBody(own, 300, {{other, 5, 4, 100}})},
      {"chip-card-play", CardPlayBody(other, 2, 0, 11, 4, {13, 52})},
      {"chip-card-pass", CardPassBody(other)},
      {"chip-card-emotes", IdBytesBody(206, {{other, 9}})},
  };
}
