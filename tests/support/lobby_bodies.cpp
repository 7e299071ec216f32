// The game-table lobby's server message bodies.
#include "support/lobby_bodies.h"

namespace {

// Builds the lobby's message bodies by chaining writes onto a TFamilyBody opened with the
// sub-code. Table entries are layered: LobbyEntryFields writes the part from the state on,
// LobbyEntryBytes puts the table number before it and the seat ids after it, and the page list
// joins such entries without a count. LobbyTableOpenedBody takes the fields alone, because one
// host id stands there in place of the seats.
size_t LobbyFixtureSeats(uint8_t kind) {
  if (kind == 1 || kind == 2 || kind == 4) return 2;
  if (kind == 3 || kind == 5 || kind == 6) return 4;
  return 0;
}

}  // namespace

std::string LobbyEntryFields(uint8_t kind, const LobbyEntryFixture& entry) {
  TFamilyBody body = TFamilyBody::Plain();
  body.Byte(entry.state).Byte(entry.timeLimit);
  if (kind == 1 || kind == 2 || kind == 4) body.Byte(entry.currency).Long(entry.chips);
  if (kind == 5 || kind == 6) body.Byte(entry.currency).Byte(entry.stakeChoice);
  // A textLength of 0 or more is sent instead of the real size while the text still goes out
  // whole, so a test can announce a length that does not match: "abc" with textLength 9 sends 9,
  // then three bytes.
  body.Byte(entry.textLength >= 0 ? static_cast<uint32_t>(entry.textLength) : entry.text.size())
      .Text(entry.text);
  return body.Bytes();
}

std::string LobbyEntryBytes(uint8_t kind, const LobbyEntryFixture& entry) {
  TFamilyBody body = TFamilyBody::Plain();
  body.Byte(entry.table).Raw(LobbyEntryFields(kind, entry));
  // The kind, not the size of entry.seats, sets how many ids are written: kind 1 given three ids
  // writes the first two, kind 3 given one id writes it and three zeros.
  for (size_t seat = 0; seat < LobbyFixtureSeats(kind); ++seat)
    body.Long(seat < entry.seats.size() ? entry.seats[seat] : 0);
  return body.Bytes();
}

TFamilyBody LobbyPageListBody(uint8_t kind, const std::vector<LobbyEntryFixture>& entries) {
  TFamilyBody body(32);
  for (const LobbyEntryFixture& entry : entries) body.Raw(LobbyEntryBytes(kind, entry));
  return body;
}

TFamilyBody LobbySetupAnswerBody(int32_t ownerId, uint8_t result) {
  TFamilyBody body(33);
  body.Zeros(2).Long(ownerId).Byte(result);
  return body;
}

TFamilyBody LobbyTableOpenedBody(uint8_t kind, const LobbyEntryFixture& entry, int32_t hostId) {
  TFamilyBody body(35);
  body.Byte(1).Byte(kind).Byte(entry.table).Raw(LobbyEntryFields(kind, entry)).Long(hostId);
  return body;
}

TFamilyBody LobbyOpenRefusedBody() {
  TFamilyBody body(35);
  body.Byte(0);
  return body;
}

TFamilyBody LobbyJoinAnswerBody(uint8_t result) {
  TFamilyBody body(36);
  body.Byte(result);
  return body;
}

TFamilyBody LobbySeatBody(uint8_t subCode, uint8_t kind, uint8_t table, int32_t playerId) {
  TFamilyBody body(subCode);
  body.Byte(kind).Byte(table).Long(playerId);
  return body;
}

TFamilyBody LobbyTableBody(uint8_t subCode, uint8_t kind, uint8_t table) {
  TFamilyBody body(subCode);
  body.Byte(kind).Byte(table);
  return body;
}

TFamilyBody LobbyPlayersBody(uint8_t kind, const std::vector<int32_t>& ids) {
  TFamilyBody body(41);
  body.Byte(kind);
  for (const int32_t id : ids) body.Long(id);
  return body;
}

TFamilyBody LobbyPlayerChangeBody(uint8_t kind, int32_t playerId, uint8_t flag,
                                  const std::vector<int32_t>& more) {
  TFamilyBody body(42);
  body.Byte(kind).Long(playerId).Byte(flag);
  for (const int32_t id : more) body.Long(id);
  return body;
}
