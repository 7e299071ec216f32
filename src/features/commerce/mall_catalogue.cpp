// The mall's page table, bulletin file reader and catalogue look-up.
#include "features/commerce/mall_catalogue.h"

#include <algorithm>

#include "common/errors.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "platform/streams.h"

// Turns mall data into what its pages need: page counts for brackets and bulletins, notices read
// from a text file, and the position of an item in MallCatalogue. Counts pass through
// MallCountedByte, so page numbers and entry counts agree on the same upper limit.
// ReadMallBulletinFile loads the lines and hands them to ParseMallBulletin, which needs no file
// itself.
std::array<uint16_t, 3> MallFeaturedItems{};

namespace {

// The first three tab-separated fields of a line; missing ones are empty.
std::array<std::string_view, 3> MallLineFields(std::string_view line) {
  std::array<std::string_view, 3> fields{};
  for (std::string_view& field : fields) {
    const size_t tab = line.find('\t');
    // Without a tab, find returns npos and substr takes the whole rest, which becomes the last
    // field filled.
    field = line.substr(0, tab);
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  return fields;
}

}  // namespace

// Limits the count before narrowing it; a bare cast would turn 256 into 0.
uint8_t MallCountedByte(size_t count) {
  return static_cast<uint8_t>(std::min(count, kMallMostCounted));
}

// Page numbers start at 0: with 10 per page, 10 entries end on page 0 and 11 on page 1. `perPage`
// must not be 0.
uint8_t MallLastPage(size_t count, int32_t perPage) {
  const uint8_t counted = MallCountedByte(count);
  return counted == 0 ? 0 : static_cast<uint8_t>((counted - 1) / perPage);
}

TMallPageEntry MallBracketPages(const TMox_Bracket& bracket) {
  TMallPageEntry entry;
  entry.seriesCount = MallCountedByte(bracket.series.size());
  entry.lastSeriesPage = MallLastPage(bracket.series.size(), kMallSeriesPerPage);
  entry.series.reserve(entry.seriesCount);
  // Stops at the limited count, so entry.series holds exactly seriesCount elements.
  for (size_t j = 0; j < entry.seriesCount; ++j) {
    const size_t goods = bracket.series[j].entries.size();
    entry.series.push_back({MallLastPage(goods, kMallGoodsPerPage), MallCountedByte(goods)});
  }
  return entry;
}

TMallPageEntry MallBulletinPages(size_t notices) {
  TMallPageEntry entry;
  entry.series.push_back({MallLastPage(notices, kMallNoticesPerPage), 0});
  return entry;
}

std::vector<TMox_Bulletin> ParseMallBulletin(const std::vector<std::string>& lines) {
  std::vector<TMox_Bulletin> bulletin;
  bool begun = false;
  const std::string& marker = GB("公告项目");
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (line.find(marker) != std::string::npos) {
      // A later marker line discards the notices gathered so far, so only those after the last
      // marker remain.
      begun = true;
      bulletin.clear();
      continue;
    }
    if (!begun) continue;
    const auto fields = MallLineFields(line);
    // A filled first field opens a notice; an empty one continues the notice above, so a line of
    // two tabs and text just adds that text.
    if (!fields[0].empty()) {
      TMox_Bulletin notice;
      notice.title.assign(fields[1].substr(0, kMallTitleBytes));
      bulletin.push_back(std::move(notice));
    }
    if (bulletin.empty()) continue;
    // The step is limited to what is left, since remove_prefix past the end is undefined.
    for (std::string_view rest = fields[2]; !rest.empty();
         rest.remove_prefix(std::min(rest.size(), kMallPieceBytes))) {
      ShortString<kMallLineBytes> piece{};
      piece.assign(rest.substr(0, kMallPieceBytes));
      bulletin.back().lines.push_back(piece);
    }
  }
  return bulletin;
}

bool ReadMallBulletinFile(const std::string& path, std::vector<TMox_Bulletin>& bulletin) {
  std::vector<std::string> lines;
  try {
    lines = ReadTextLines(path);
  } catch (const EInOutError&) {
    // `bulletin` is assigned only after a successful read, so the caller keeps its old notices
    // here.
    return false;
  }
  bulletin = ParseMallBulletin(lines);
  return true;
}

std::string MallDisplayText(std::string_view text) {
  return std::string(WholeCharacterPrefix(text, text.size()));
}

// The first match in bracket, series and goods order wins for an item listed twice. When nothing
// matches, the three outputs are left untouched.
bool FindMallGoods(uint16_t item, int32_t& bracket, int32_t& series, int32_t& goods) {
  for (size_t b = 0; b < MallCatalogue.size(); ++b) {
    const std::vector<TMox_Series>& allSeries = MallCatalogue[b].series;
    for (size_t s = 0; s < allSeries.size(); ++s) {
      const std::vector<MallEntry>& entries = allSeries[s].entries;
      for (size_t g = 0; g < entries.size(); ++g) {
        if (entries[g].itemId != item) continue;
        bracket = static_cast<int32_t>(b);
        series = static_cast<int32_t>(s);
        goods = static_cast<int32_t>(g);
        return true;
      }
    }
  }
  return false;
}
