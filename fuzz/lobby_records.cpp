// Fuzz target: the cross-server lobby's records. The input is a run of chunks, each a byte whose low two
// bits choose the reader (0 table list entries, 1 the ranking, 2 a server's titles, 3 a server's arts), a
// 16-bit server number, a 16-bit length and that many bytes; each chunk is read into one lobby. Names stay
// within their fields, the ranking within its 1000 records, titles from 101 within 140 and arts within
// 10001..12400.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/events/cross_server_lobby.h"
#include "fuzz_check.h"

namespace {

uint16_t LobbyFuzzWord(std::string_view bytes) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto lobby = std::make_unique<TCrossServerLobby>();
  lobby->Clear();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  while (input.size() >= 5) {
    const uint8_t reader = static_cast<uint8_t>(input[0]) & 3;
    const int32_t server = LobbyFuzzWord(input.substr(1));
    const std::string_view chunk = input.substr(5, LobbyFuzzWord(input.substr(3)));
    input.remove_prefix(5 + chunk.size());
    switch (reader) {
      case 0:
        for (std::string_view rest = chunk; rest.size() >= TCrossServerLobby::kTableListRecord;
             rest.remove_prefix(TCrossServerLobby::kTableListRecord)) {
          const int32_t free = lobby->FirstFreeTable();
          Check(lobby->ListTable(rest) == (free != 0));
          Check(free == 0 || lobby->Table(free).PlayerLimit == static_cast<uint8_t>(rest[38]));
        }
        break;
      case 1: {
        const int32_t stored = lobby->StoreRanking(chunk);
        Check(stored == static_cast<int32_t>(std::min<size_t>(chunk.size() / 59, 1000)));
        for (int32_t n = stored + 1; n <= TCrossServerLobby::kRankingRecords; ++n)
          Check(lobby->RankingRecord(n).Present == 0);
        break;
      }
      case 2:
        Check(lobby->StoreServerTitles(server, chunk) == TCrossServerLobby::IsServer(server));
        for (int32_t title = 0; title < TCrossServerLobby::kTitles; ++title) {
          const bool filled = !lobby->ServerTitle(server, title).empty();
          Check(!filled || title >= TCrossServerLobby::kFirstServerTitle);
          Check(lobby->ServerTitle(server, title).size() <= 8);
        }
        break;
      default: {
        const int32_t stored = lobby->StoreServerArts(server, chunk);
        Check(stored <= static_cast<int32_t>(chunk.size() / sizeof(TServerArtRecord)));
        Check(stored == 0 || TCrossServerLobby::IsServer(server));
        for (std::string_view rest = chunk; rest.size() >= 2;
             rest.remove_prefix(std::min<size_t>(24, rest.size()))) {
          const int32_t art = LobbyFuzzWord(rest);
          Check(lobby->ServerArt(server, art) == nullptr ||
                (art >= TCrossServerLobby::kFirstServerArt && art <= TCrossServerLobby::kLastServerArt));
        }
        break;
      }
    }
  }
  for (int32_t table = 1; table <= TCrossServerLobby::kTables; ++table) {
    const TLobbyTable& record = lobby->Table(table);
    Check(record.OwnerName.length <= 15 && record.GameName.length <= 16);
  }
  return 0;
}
