// The event message's records written field by field.
#include "support/event_record_writers.h"

#include "support/family_body.h"

namespace {

// The record's bytes without the family body's sub-code byte.
std::string EventRecordBytes(const TFamilyBody& body) {
  // Safe because the TFamilyBody(subCode) constructor writes one byte first, so there is a byte to
  // drop and field offsets then count from zero.
  return body.Bytes().substr(1);
}

}  // namespace

// Keeps the leading byte that the other writers drop, since here it belongs to the record: 41
// bytes of head and 16 seats of 7 bytes make 153.
std::string LobbyTableRecord(const LobbyTableFixture& table) {
  TFamilyBody body(0);  // the family body's first byte stands for the reserved byte
  body.Byte(table.statusRule).Long(table.ownerId).Short(table.ownerName, 15).Short(table.gameName, 16);
  body.Byte(table.playerCount).Byte(table.playerLimit);
  // Runs over 16 seats whatever the fixture holds, which keeps the size constant: missing seats
  // become zeros and seats past the sixteenth are left out.
  for (size_t seat = 0; seat < 16; ++seat) {
    const LobbySeatFixture filled = seat < table.seats.size() ? table.seats[seat] : LobbySeatFixture{};
    body.Long(filled.id).Byte(filled.camp).Byte(filled.confirmed).Byte(filled.closed);
  }
  return body.Bytes();
}

// A name field takes its room plus a length byte, so 4 + 16 + 17 + 1 + 1 gives 39 bytes.
std::string LobbyListRecord(int32_t ownerId, const std::string& ownerName, const std::string& gameName,
                            uint8_t playerCount, uint8_t playerLimit) {
  return EventRecordBytes(TFamilyBody(0)
                              .Long(ownerId)
                              .Short(ownerName, 15)
                              .Short(gameName, 16)
                              .Byte(playerCount)
                              .Byte(playerLimit));
}

// Rank is four bytes wide here but two in LobbyScoreRecord, so the two records can't share a
// writer.
std::string LobbyPersonRecord(int32_t id, int32_t wins, int32_t losses, int32_t rank, uint16_t server,
                              const std::string& name) {
  return EventRecordBytes(
      TFamilyBody(0).Long(id).Long(wins).Long(losses).Long(rank).Word(server).Short(name, 15));
}

std::string LobbyScoreRecord(int32_t id, int32_t wins, int32_t losses, uint16_t rank) {
  return EventRecordBytes(TFamilyBody(0).Long(id).Long(wins).Long(losses).Word(rank));
}

// The name's length byte lands at offset 26 and its text at 27, as in LobbyHistoryRecord.
std::string LobbyRankingRecord(int32_t present, const std::string& name) {
  return EventRecordBytes(
      TFamilyBody(0).Long(present).Word(1).Short({}, 15).Long(0).Short(name, 16).Zeros(16));
}

// Same 59-byte layout as LobbyRankingRecord with present fixed at 1: rank at offset 22, wins at
// 43, losses at 47.
std::string LobbyHistoryRecord(const LobbyHistoryFixture& record) {
  return EventRecordBytes(TFamilyBody(0)
                              .Long(1)
                              .Word(0)
                              .Short(record.serverName, 15)
                              .Long(record.rank)
                              .Short(record.playerName, 16)
                              .Long(record.wins)
                              .Long(record.losses)
                              .Zeros(8));
}

std::string ServerTitleRecord(const std::string& title) {
  return EventRecordBytes(TFamilyBody(0).Short(title, 8));
}

// The seven raw digits are filler without a length byte, which puts the name's length byte at
// offset 9.
std::string ServerArtRecord(uint16_t artNumber, const std::string& name) {
  return EventRecordBytes(TFamilyBody(0).Word(artNumber).Raw("1234567").Short(name, 14));
}

std::string ReelRecord(uint8_t kind, uint16_t item, uint8_t count) {
  return EventRecordBytes(TFamilyBody(0).Byte(kind).Word(item).Byte(count));
}

// The constants 7 and 8 fill the first two longs, so `opened` starts at offset 8.
std::string BoxRankingRecord(uint32_t opened, const std::string& name, const std::string& serverName) {
  return EventRecordBytes(TFamilyBody(0).Long(7).Long(8).Long(opened).Short(name, 16).Short(serverName, 12));
}
