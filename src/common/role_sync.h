// The catalogues the server sends on request (coin-exchange list, mall catalogue, mall bulletins) and
// TRole_SyncInfo, which requests them once and reads the server's replies into them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/short_string.h"

#pragma pack(push, 1)
// One entry of the coin-exchange list (27 bytes). The reply fills the item id and the price; the other
// bytes belong to the exchange window and start as 0.
struct ExchangeEntry {
  uint8_t windowHead[2];
  uint16_t itemId;
  uint8_t windowData[21];
  uint16_t price;  // in exchange coins; the entry's last field
};
#pragma pack(pop)
static_assert(sizeof(ExchangeEntry) == 27);
static_assert(offsetof(ExchangeEntry, itemId) == 2);
static_assert(offsetof(ExchangeEntry, price) == 25);

// One item of a mall series: the item id and the second 16-bit value (its price) that the mall window
// reads.
struct MallEntry {
  uint16_t itemId = 0;
  uint16_t price = 0;
};

struct TMox_Series {
  ShortString<30> name{};
  std::vector<MallEntry> entries;
};

// One mall category.
struct TMox_Bracket {
  ShortString<30> name{};
  std::vector<TMox_Series> series;
};

// One notice of the mall bulletin, filled by the mall window from its bulletin file.
struct TMox_Bulletin {
  ShortString<60> title{};
  std::vector<ShortString<39>> lines;
};

// The shared tables: empty until the server's replies (or the mall window's bulletin file) fill them.
extern std::vector<ExchangeEntry> CoinExchangeList;
extern std::vector<TMox_Bracket> MallCatalogue;
extern std::vector<TMox_Bulletin> MallBulletins;

// The number of entries in CoinExchangeList.
int32_t ExchangeListCount();

// Remembers which catalogue has arrived, builds the two requests and reads the two replies. Owned by
// the own character object. Requests are built with SharedMessageWriter and replies read with
// SharedMessageReader, so StartMessageFields must have run.
class TRole_SyncInfo {
 public:
  TRole_SyncInfo() = default;  // Create: both flags false
  void Reset();

  // The 3-byte requests 193, 6, 1 (coin-exchange list) and 193, 6, 2 (mall catalogue); the caller
  // queues the text on the link.
  void BuildExchangeListRequest(std::string& text) const;
  void BuildMallCatalogueRequest(std::string& text) const;

  // Reply body: word n, then n times (word item id, word price). An empty body changes nothing.
  void ReadExchangeList(const std::string& body);
  // Reply body: byte c, then per category string16 title and word s, per series string16 title and
  // word e, per entry two words. An empty body changes nothing.
  void ReadMallCatalogue(const std::string& body);

  bool ExchangeListReceived = false;
  bool MallCatalogueReceived = false;
};
