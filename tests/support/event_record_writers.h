// Records of the server's event message for tests, seeds and fuzz inputs: the cross-server lobby's table
// (153 bytes), table list entry (39), person data (34), score (14), ranking (59), server title (9) and
// server art (24); the key boxes' reel (4) and box ranking entry (42). Names go into their fixed fields
// as a length byte and the text padded with zeros.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One place of a lobby table: person id, camp (1 or 2), confirmed, closed.
struct LobbySeatFixture {
  int32_t id = 0;
  uint8_t camp = 0;
  uint8_t confirmed = 0;
  uint8_t closed = 0;
};

struct LobbyTableFixture {
  uint8_t statusRule = 0;
  int32_t ownerId = 0;
  std::string ownerName;
  std::string gameName;
  uint8_t playerCount = 0;
  uint8_t playerLimit = 16;
  // Seats 1.. in order; the rest of the 16 stay empty.
  std::vector<LobbySeatFixture> seats;
};
std::string LobbyTableRecord(const LobbyTableFixture& table);
std::string LobbyListRecord(int32_t ownerId, const std::string& ownerName, const std::string& gameName,
                            uint8_t playerCount, uint8_t playerLimit);
std::string LobbyPersonRecord(int32_t id, int32_t wins, int32_t losses, int32_t rank, uint16_t server,
                              const std::string& name);
std::string LobbyScoreRecord(int32_t id, int32_t wins, int32_t losses, uint16_t rank);
// A history record: present (non-zero) and the player name; the other fields zero.
std::string LobbyRankingRecord(int32_t present, const std::string& name);
// A history record with every field the history window reads.
struct LobbyHistoryFixture {
  std::string serverName;
  int32_t rank = 0;
  std::string playerName;
  int32_t wins = 0;
  int32_t losses = 0;
};
std::string LobbyHistoryRecord(const LobbyHistoryFixture& record);
std::string ServerTitleRecord(const std::string& title);
std::string ServerArtRecord(uint16_t artNumber, const std::string& name);
// A reel record: kind, item id, count.
std::string ReelRecord(uint8_t kind, uint16_t item, uint8_t count);
std::string BoxRankingRecord(uint32_t opened, const std::string& name, const std::string& serverName);
