// The cross-server lobby's tables, ranking, server titles and server arts.
#include "battle/events/cross_server_lobby.h"

#include <algorithm>
#include <cstring>

#include "common/text_utils.h"

// Holds the lobby data of the run in one global object that messages fill and the windows read.
// Tables and the ranking sit in fixed arrays numbered from 1, while titles and arts sit in maps
// that gain a server's entry only when something is stored for it. Incoming records are raw bytes,
// so each store method checks lengths and ranges before it copies. Lookups that find nothing
// answer 0, an empty text or null.
TCrossServerLobby CrossServerLobby;

namespace {

// A length byte and `room` bytes at the front of `field`, as text cut to whole characters of `room`.
std::string LobbyFieldText(std::string_view field, size_t room) {
  // Clamping to the room keeps a large length byte from reaching into the next field: a byte of
  // 200 with room 15 takes 15 bytes. The field must not be empty.
  const size_t length = std::min<size_t>(static_cast<uint8_t>(field[0]), room);
  return std::string(WholeCharacterPrefix(field.substr(1, length), length));
}

int32_t LobbyLong(std::string_view bytes) {
  int32_t value = 0;
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

}  // namespace

int32_t TCrossServerLobby::FindTableOfOwner(int32_t ownerId) const {
  if (ownerId == 0) return 0;
  for (int32_t table = 1; table <= kTables; ++table) {
    if (Table(table).OwnerId == ownerId) return table;
  }
  return 0;
}

int32_t TCrossServerLobby::FirstFreeTable() const {
  for (int32_t table = 1; table <= kTables; ++table) {
    if (Table(table).OwnerId == 0) return table;
  }
  return 0;
}

void TCrossServerLobby::ClearTable(int32_t table) {
  Table(table) = TLobbyTable{};
}

bool TCrossServerLobby::ListTable(std::string_view record) {
  // Checked first because the reads below use fixed offsets up to 38. The names start at 4 and 20
  // (4 + 16), the counts at 37 (20 + 17).
  if (record.size() < kTableListRecord) return false;
  const int32_t number = FirstFreeTable();
  if (number == 0) return false;
  TLobbyTable& table = Table(number);
  table.OwnerId = LobbyLong(record);
  table.OwnerName.assign(LobbyFieldText(record.substr(4), 15));
  table.GameName.assign(LobbyFieldText(record.substr(20), 16));
  table.PlayerCount = static_cast<uint8_t>(record[37]);
  table.PlayerLimit = static_cast<uint8_t>(record[38]);
  return true;
}

int32_t TCrossServerLobby::StoreRanking(std::string_view records) {
  ranking_.fill(TLobbyRankingRecord{});
  // Only whole records count: 120 bytes hold two of 59, and the last 2 bytes are ignored.
  const size_t count = std::min<size_t>(records.size() / sizeof(TLobbyRankingRecord), kRankingRecords);
  if (count > 0) std::memcpy(ranking_.data(), records.data(), count * sizeof(TLobbyRankingRecord));
  return static_cast<int32_t>(count);
}

bool TCrossServerLobby::StoreServerTitles(int32_t server, std::string_view records) {
  if (!IsServer(server)) return false;
  std::array<std::string, kTitles>& titles = titles_[server];
  // Stops at title 139 or when fewer than 9 bytes are left. 30 bytes fill titles 101 to 103; later
  // titles keep their earlier text.
  for (int32_t title = kFirstServerTitle; title < kTitles && records.size() >= kTitleRecord; ++title) {
    titles[static_cast<size_t>(title)] = LobbyFieldText(records, kTitleRecord - 1);
    records.remove_prefix(kTitleRecord);
  }
  return true;
}

std::string TCrossServerLobby::ServerTitle(int32_t server, int32_t title) const {
  const auto found = titles_.find(server);
  if (found == titles_.end() || title < 0 || title >= kTitles) return {};
  return found->second[static_cast<size_t>(title)];
}

int32_t TCrossServerLobby::StoreServerArts(int32_t server, std::string_view records) {
  if (!IsServer(server)) return 0;
  int32_t stored = 0;
  for (; records.size() >= sizeof(TServerArtRecord); records.remove_prefix(sizeof(TServerArtRecord))) {
    TServerArtRecord art;
    std::memcpy(&art, records.data(), sizeof art);
    // The skip still advances, since the loop header removes the record. A repeated art number
    // replaces the earlier art but is counted again.
    if (art.ArtNumber < kFirstServerArt || art.ArtNumber > kLastServerArt) continue;
    arts_[server][art.ArtNumber] = art;
    ++stored;
  }
  return stored;
}

const TServerArtRecord* TCrossServerLobby::ServerArt(int32_t server, int32_t artNumber) const {
  const auto found = arts_.find(server);
  if (found == arts_.end()) return nullptr;
  const auto art = found->second.find(artNumber);
  // Points into the map, so it holds until Clear; storing the same art again changes the record
  // behind it.
  return art == found->second.end() ? nullptr : &art->second;
}

void TCrossServerLobby::Clear() {
  tables_.fill(TLobbyTable{});
  ranking_.fill(TLobbyRankingRecord{});
  titles_.clear();
  arts_.clear();
}
