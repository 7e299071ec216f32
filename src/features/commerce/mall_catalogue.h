// The mall's catalogue as its window pages it: the page table built from the catalogue (one entry per
// tab), the bulletin read from dat\MoxBulletin.dat, the featured items and the look-up of an item.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/role_sync.h"

inline constexpr char kMallBulletinFile[] = "dat\\MoxBulletin.dat";

constexpr int32_t kMallSeriesPerPage = 4;
constexpr int32_t kMallGoodsPerPage = 10;
constexpr int32_t kMallNoticesPerPage = 7;
// The page table keeps its counts in bytes: a larger count is taken as 255 (never cut modulo 256).
constexpr size_t kMallMostCounted = 255;
constexpr size_t kMallTitleBytes = 60;
// A notice text is cut into pieces of 38 bytes, each kept as a line of at most 39.
constexpr size_t kMallPieceBytes = 38;
constexpr size_t kMallLineBytes = 39;

// The pages of one series: the last goods page (0-based) and the goods count, both as bytes.
struct TMallSeriesPages {
  uint8_t lastGoodsPage = 0;
  uint8_t goodsCount = 0;
};

// One page-table entry. Entry 0 belongs to the bulletin tab: it has no series buttons, and its one
// series entry holds the last bulletin page. Entry k (k >= 1) belongs to bracket k - 1.
struct TMallPageEntry {
  uint8_t lastSeriesPage = 0;
  uint8_t seriesCount = 0;
  std::vector<TMallSeriesPages> series;
};

// The count as the page table keeps it, and the last 0-based page of that many rows, pages of
// `perPage` rows (0 for none).
uint8_t MallCountedByte(size_t count);
uint8_t MallLastPage(size_t count, int32_t perPage);

// The page-table entry of a bracket, and that of the bulletin tab for the notices.
TMallPageEntry MallBracketPages(const TMox_Bracket& bracket);
TMallPageEntry MallBulletinPages(size_t notices);

// The notices of the bulletin file's lines: lines before the one holding "公告项目" are ignored, empty
// lines skipped, the others cut at tabs into three fields. A first field that is not empty begins a
// notice titled by the second (cut to 60 bytes); the third is cut into 38-byte pieces, each non-empty
// piece a line of the last notice (none before the first notice). Byte cuts may split a character:
// the displayed texts drop the dangling byte (MallDisplayText).
std::vector<TMox_Bulletin> ParseMallBulletin(const std::vector<std::string>& lines);
// Replaces the bulletin with the notices of the file; false, the bulletin unchanged, when the file
// cannot be read.
bool ReadMallBulletinFile(const std::string& path, std::vector<TMox_Bulletin>& bulletin);

// A stored text as it is shown: without a lead byte that lost its second half to a byte cut.
std::string MallDisplayText(std::string_view text);

// The first goods with the item id in bracket, series and goods order (0-based indexes); false, and
// nothing written, when the catalogue holds none.
bool FindMallGoods(uint16_t item, int32_t& bracket, int32_t& series, int32_t& goods);

// The three featured item ids of the mall (0 for none), as the server last reported them.
extern std::array<uint16_t, 3> MallFeaturedItems;
