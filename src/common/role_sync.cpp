// The coin-exchange list, the mall catalogue and bulletins, and the requests and replies that fill them.
#include "common/role_sync.h"

#include <algorithm>

#include "common/message_fields.h"

std::vector<ExchangeEntry> CoinExchangeList;
std::vector<TMox_Bracket> MallCatalogue;
std::vector<TMox_Bulletin> MallBulletins;

namespace {

constexpr uint8_t kSyncRequestType = 193;
constexpr uint8_t kSyncRequestFamily = 6;
constexpr uint8_t kExchangeListRequest = 1;
constexpr uint8_t kMallCatalogueRequest = 2;

// The fewest bytes one element of each list takes in a reply: an exchange pair or mall entry is two
// words; a category or series is at least an empty string16 and a count word.
constexpr int32_t kMinElementBytes = 4;

// A count from the reply, capped by the number of elements the bytes still unread could hold, so that
// a damaged or hostile reply can never make the client allocate more than the reply carries.
size_t CappedCount(uint32_t count, const TNetCommon_Read& reader) {
  return std::min<size_t>(count, static_cast<size_t>(reader.BytesLeft() / kMinElementBytes));
}

std::string BuildRequest(uint8_t which) {
  TNetCommon_Write& writer = *SharedMessageWriter;
  writer.Clear();
  writer.AddCodeByte(kSyncRequestType);
  writer.AddCodeByte(kSyncRequestFamily);
  writer.AddCodeByte(which);
  return writer.GetText();
}

}  // namespace

int32_t ExchangeListCount() {
  return static_cast<int32_t>(CoinExchangeList.size());
}

void TRole_SyncInfo::Reset() {
  ExchangeListReceived = false;
  MallCatalogueReceived = false;
}

void TRole_SyncInfo::BuildExchangeListRequest(std::string& text) const {
  text = BuildRequest(kExchangeListRequest);
}

void TRole_SyncInfo::BuildMallCatalogueRequest(std::string& text) const {
  text = BuildRequest(kMallCatalogueRequest);
}

// Resizing keeps the fields the windows own in the entries that remain; new entries start as zeros.
void TRole_SyncInfo::ReadExchangeList(const std::string& body) {
  if (body.empty()) return;
  TNetCommon_Read& reader = *SharedMessageReader;
  reader.SetText(body, 1);
  const uint16_t count = reader.ReadWord();
  CoinExchangeList.resize(CappedCount(count, reader), ExchangeEntry{});
  for (ExchangeEntry& entry : CoinExchangeList) {
    entry.itemId = reader.ReadWord();
    entry.price = reader.ReadWord();
  }
  ExchangeListReceived = true;
}

void TRole_SyncInfo::ReadMallCatalogue(const std::string& body) {
  if (body.empty()) return;
  TNetCommon_Read& reader = *SharedMessageReader;
  reader.SetText(body, 1);
  const uint8_t categories = reader.ReadByte();
  MallCatalogue.resize(CappedCount(categories, reader));
  for (TMox_Bracket& category : MallCatalogue) {
    category.name.assign(reader.ReadString16());
    const uint16_t seriesCount = reader.ReadWord();
    category.series.resize(CappedCount(seriesCount, reader));
    for (TMox_Series& series : category.series) {
      series.name.assign(reader.ReadString16());
      const uint16_t entryCount = reader.ReadWord();
      series.entries.resize(CappedCount(entryCount, reader));
      for (MallEntry& entry : series.entries) {
        entry.itemId = reader.ReadWord();
        entry.price = reader.ReadWord();
      }
    }
  }
  MallCatalogueReceived = true;
}
