// The mahjong table's scoring: the greedy split of the concealed tiles into sets and a pair, and the
// patterns with their tai that a winning hand of fourteen tiles scores (a 13-tile game with flowers).
#include <algorithm>
#include <vector>

#include "common/game_texts.h"
#include "features/games/mahjong_table.h"

namespace {

// The pattern names by code: 13 bytes each, the tai right-aligned before "台".
constinit const TextTable<0, TZEB_Mj::kPatternCodes> MahjongPatternNames{
    "庄  家    1台", "自  摸    1台", "风  牌    1台", "花  牌    1台", "三元牌    1台", "海底捞月  1台",
    "杠上开花  1台", "断么九    1台", "一杯口    1台", "三色同顺  1台", "平  胡    2台", "一条龙    2台",
    "三暗刻    2台", "七对子    2台", "混全带么  2台", "双杯口    2台", "全求      2台", "三色同刻  2台",
    "碰碰胡    4台", "小三元    4台", "混一色    4台", "纯全带么  4台", "混老头    8台", "清一色    8台",
    "大三元   13台", "小四喜   13台", "大花胡   13台", "四暗刻   13台", "字一色   13台", "国士无双 13台",
    "绿一色   13台", "九莲宝灯 13台", "清老头   13台", "大车轮   13台", "地  胡   13台", "天  胡   13台",
    "大四喜   13台", "流  局       ", "门  清    1台"};

// The groups the pattern tests look at.
constexpr size_t kScoredGroups = 5;
constexpr size_t kGroupSlots = 7;

constexpr std::array<uint8_t, 13> kNineGates{1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9};
constexpr std::array<uint8_t, 13> kThirteenOrphans{1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};
constexpr std::array<uint8_t, 11> kGreenTiles{12, 13, 14, 16, 18, 22, 23, 24, 26, 28, 36};

using Group = TZEB_Mj::Group;

bool IsSet(const Group& g) {
  return g.kind == TZEB_Mj::kPong || g.kind == TZEB_Mj::kDiscardKong || g.kind == TZEB_Mj::kConcealedKong;
}

bool IsChowGroup(const Group& g) {
  return g.kind == TZEB_Mj::kChow;
}

// A pair, pong or kong.
bool IsSameTiles(const Group& g) {
  return g.kind == TZEB_Mj::kPair || IsSet(g);
}

bool IsTerminal(int32_t tile) {
  return tile == 1 || tile == 9 || tile == 11 || tile == 19 || tile == 21 || tile == 29;
}

// A chow is stored by its lowest tile, so the chows that hold a 1 or a 9 start at 1 or 7 of a
// suit: 17 stands for 17, 18, 19.
bool IsTerminalChow(int32_t tile) {
  return tile == 1 || tile == 7 || tile == 11 || tile == 17 || tile == 21 || tile == 27;
}

// The suit of a group tile for the flush tests: 0 characters, 1 bamboo, 2 dots, 3 honours.
int32_t GroupSuit(int32_t tile) {
  return std::min(tile / 10, 3);
}

// Fourteen sorted tiles pair up (0, 1), (2, 3) … (12, 13).
bool PairsUp(const std::vector<uint8_t>& tiles) {
  if (tiles.size() != static_cast<size_t>(TZEB_Mj::kHandTiles)) return false;
  for (size_t p = 0; p < tiles.size(); p += 2) {
    if (tiles[p] != tiles[p + 1]) return false;
  }
  return true;
}

// The sorted tiles follow the thirteen-tile template with one extra tile anywhere: up to the first
// mismatch a tile equals the template at its position, from there on the template one position back.
bool MatchesWithExtraTile(const std::vector<uint8_t>& tiles, const std::array<uint8_t, 13>& pattern) {
  if (tiles.size() != static_cast<size_t>(TZEB_Mj::kHandTiles)) return false;
  bool shifted = false;
  // Places 0 and 13 are left to the callers, which test front() and back() first. With kNineGates
  // and an extra 5, place 7 holds 5 where the template has 6; from there each tile is compared
  // with the entry before it, and this 5 matches entry 6. The extra tile must therefore repeat a
  // template tile.
  for (size_t p = 1; p <= 12; ++p) {
    if (!shifted && tiles[p] == pattern[p]) continue;
    shifted = true;
    if (tiles[p] != pattern[p - 1]) return false;
  }
  return true;
}

// Three groups at increasing positions of the kind test with tiles t, t + 10, t + 20 (t below 10).
template <typename KindTest>
bool MixedTriple(const std::array<Group, kGroupSlots>& groups, KindTest test) {
  for (size_t a = 0; a < kScoredGroups; ++a) {
    if (!test(groups[a]) || groups[a].tile >= 10) continue;
    for (size_t b = a + 1; b < kScoredGroups; ++b) {
      if (!test(groups[b]) || groups[b].tile != groups[a].tile + 10) continue;
      for (size_t c = b + 1; c < kScoredGroups; ++c) {
        if (test(groups[c]) && groups[c].tile == groups[a].tile + 20) return true;
      }
    }
  }
  return false;
}

}  // namespace

const std::string& TZEB_Mj::PatternName(int32_t code) {
  return MahjongPatternNames[code];
}

// Notes the pattern as two-digit text and adds its points to the running total. The points also
// stand in the name table's text, so a change of value has to be made in both places.
void TZEB_Mj::AddPattern(int32_t code, int32_t points, int32_t& tai) {
  Patterns.push_back(TileText(code));
  tai += points;
}

// Takes the lowest tile of the sorted span, tries it as a pong, then in a chow, then as the pair,
// and recurses on the rest with the next group slot. Groups are recorded only on the way back from
// a split that worked, so a failed try leaves no entry. The first split found wins: 1 1 1 2 2 2 3
// 3 3 becomes three pongs, not three chows.
bool TZEB_Mj::DecomposeTiles(std::span<const uint8_t> t, int32_t n, int32_t g) {
  const auto record = [this, g](uint8_t kind, uint8_t tile) {
    if (g >= 0 && g < static_cast<int32_t>(kGroupSlots)) Groups[static_cast<size_t>(g)] = Group{kind, tile};
  };
  if (n < 0 || static_cast<size_t>(n) > t.size()) return false;
  if (n == 0) return true;
  if (n == 2) {
    if (t[0] != t[1]) return false;
    record(kPair, t[0]);
    return true;
  }
  // The count alone tells whether a pair is still due. Taking the pair leaves a multiple of three,
  // so a second one cannot be taken.
  const bool setsOnly = n == 3 || n == 6 || n == 9 || n == 12;
  const bool withPair = n == 5 || n == 8 || n == 11 || n == 14;
  if (!setsOnly && !withPair) return false;
  // A failed rest sends the tile on to the other tries. For 2 2 2 3 4 the pong leaves 3 4, which
  // is no pair, so the chow 2 3 4 and the pair 2 2 are found instead.
  if (t[0] == t[1] && t[1] == t[2] && DecomposeTiles(t.subspan(3), n - 3, g + 1)) {
    record(kPong, t[0]);
    return true;
  }
  // Honours form no chows. A chow cannot run into the next suit either, because no tile has code
  // 10, 20 or 30.
  if (t[0] < 30) {
    int32_t i = -1;
    for (int32_t p = 1; p < n; ++p) {
      if (t[static_cast<size_t>(p)] == t[0] + 1) {
        i = p;
        break;
      }
    }
    int32_t j = -1;
    for (int32_t p = n - 1; i > 0 && p > i; --p) {
      if (t[static_cast<size_t>(p)] == t[0] + 2) {
        j = p;
        break;
      }
    }
    if (i > 0 && j > 0) {
      std::vector<uint8_t> rest;
      for (int32_t p = 1; p < n; ++p) {
        if (p != i && p != j) rest.push_back(t[static_cast<size_t>(p)]);
      }
      if (DecomposeTiles(rest, n - 3, g + 1)) {
        record(kChow, t[0]);
        return true;
      }
    }
  }
  if (withPair && t[0] == t[1] && DecomposeTiles(t.subspan(2), n - 2, g + 1)) {
    record(kPair, t[0]);
    return true;
  }
  return false;
}

// Returns whether the concealed tiles and melds make a winning hand. Melds fill the first slots of
// Groups and the split of the concealed tiles follows; the pattern tests read those groups, or the
// flat tile list where single tiles matter. tai and Patterns are only added to, so the caller sets
// their starting state.
bool TZEB_Mj::ScoreHand(std::span<const uint8_t> handTiles, int32_t count,
                        const std::array<uint8_t, kMaxMelds>& kinds,
                        const std::array<uint8_t, kMaxMelds>& meldTiles, int32_t& tai, uint8_t flags) {
  count = std::clamp(count, 0, static_cast<int32_t>(handTiles.size()));
  // The number of melds follows from the concealed count: 8 tiles give (14 - 8) / 3 = 2.
  const size_t w = std::min<size_t>(static_cast<size_t>(std::max(0, (kHandTiles - count) / 3)), 4);
  Groups.fill(Group{});
  for (size_t i = 0; i < w; ++i) Groups[i] = Group{kinds[i], meldTiles[i]};
  std::vector<uint8_t> concealed(handTiles.begin(), handTiles.begin() + count);
  std::sort(concealed.begin(), concealed.end());
  const bool standard = DecomposeTiles(concealed, count, static_cast<int32_t>(w));

  if (standard) {
    int32_t concealedPongs = 0;
    for (size_t i = 0; i < kScoredGroups; ++i) {
      // Slots from w on come from the concealed tiles, so a pong there counts as concealed. A
      // concealed kong sits among the melds and is known by its kind.
      if ((Groups[i].kind == kPong && i >= w) || Groups[i].kind == kConcealedKong) ++concealedPongs;
    }
    if (concealedPongs == 4) AddPattern(27, 13, tai);
    if (concealedPongs == 3) AddPattern(12, 2, tai);
  }

  // The whole hand as single tiles. A kong adds three like a pong, so a complete hand comes to
  // fourteen, the length PairsUp and MatchesWithExtraTile insist on.
  std::vector<uint8_t> tiles = concealed;
  for (size_t i = 0; i < w; ++i) {
    const uint8_t tile = meldTiles[i];
    if (kinds[i] == kChow) {
      tiles.insert(tiles.end(), {tile, static_cast<uint8_t>(tile + 1), static_cast<uint8_t>(tile + 2)});
    } else if (kinds[i] == kPair) {
      tiles.insert(tiles.end(), 2, tile);
    } else {
      tiles.insert(tiles.end(), 3, tile);
    }
  }
  std::sort(tiles.begin(), tiles.end());
  if ((flags & 1) != 0) AddPattern(0, 1, tai);
  if ((flags & 2) != 0) AddPattern(1, 1, tai);

  if (!standard) {
    if (count != kHandTiles) return false;
    if (tiles.front() > 21 && tiles.back() < 29 && PairsUp(tiles)) {
      AddPattern(33, 13, tai);
      return true;
    }
    if (PairsUp(tiles)) {
      AddPattern(13, 2, tai);
      return true;
    }
    if (tiles.front() == 1 && tiles.back() == 37 && MatchesWithExtraTile(tiles, kThirteenOrphans)) {
      AddPattern(29, 13, tai);
      return true;
    }
    return false;
  }

  const std::span<const Group> scored(Groups.data(), kScoredGroups);
  int32_t lastPair = 0;
  for (const Group& g : scored) {
    if (g.kind == kPair) lastPair = g.tile;
  }

  // Dragons.
  const auto dragons = std::count_if(scored.begin(), scored.end(),
                                     [](const Group& g) { return IsSet(g) && g.tile >= 35 && g.tile <= 37; });
  if (dragons == 3) {
    AddPattern(24, 13, tai);
  } else if (lastPair >= 35 && lastPair <= 37 && dragons == 2) {
    AddPattern(19, 4, tai);
  } else {
    for (int32_t i = 0; i < dragons; ++i) AddPattern(4, 1, tai);
  }

  // All simples.
  const bool simples = std::none_of(scored.begin(), scored.end(), [](const Group& g) {
    return (IsSameTiles(g) && IsTerminal(g.tile)) || (IsChowGroup(g) && IsTerminalChow(g.tile)) ||
           (g.tile >= 31 && g.tile <= 39);
  });
  if (simples) AddPattern(7, 1, tai);

  if (MixedTriple(Groups, IsChowGroup)) AddPattern(9, 1, tai);
  if (MixedTriple(Groups, IsSet)) AddPattern(17, 2, tai);

  // Terminal or honour in every group.
  int32_t honourGroups = 0;
  int32_t terminalChows = 0;
  bool allTerminal = true;
  for (const Group& g : scored) {
    // A split without a pair, such as twelve concealed tiles in four sets, leaves a slot empty,
    // which must not clear allTerminal.
    if (g.kind == 0) continue;
    if (IsSameTiles(g) && g.tile >= 31) {
      ++honourGroups;
    } else if (IsChowGroup(g) && IsTerminalChow(g.tile)) {
      ++terminalChows;
    } else if (!(IsSameTiles(g) && IsTerminal(g.tile))) {
      allTerminal = false;
    }
  }
  // One of four patterns at most is given. Pongs of 1, 9, 21 and 31 with a pair of 29 count one
  // honour group and no chow, which is code 22 for 8 tai.
  if (allTerminal) {
    if (honourGroups == 0 && terminalChows == 0) {
      AddPattern(32, 13, tai);
    } else if (terminalChows == 0) {
      AddPattern(22, 8, tai);
    } else if (honourGroups == 0) {
      AddPattern(21, 4, tai);
    } else {
      AddPattern(14, 2, tai);
    }
  }

  // Flushes.
  std::array<int32_t, 4> suits{};
  for (const Group& g : scored) ++suits[static_cast<size_t>(GroupSuit(g.tile))];
  const int32_t suitsUsed =
      static_cast<int32_t>(std::count_if(suits.begin(), suits.begin() + 3, [](int32_t n) { return n > 0; }));
  // suits counts groups, the pair included. {4, 0, 0, 1} is one suit with an honour group and
  // gives code 20; {5, 0, 0, 0} gives code 23.
  if (suits[3] == 5) {
    AddPattern(28, 13, tai);
  } else if (suitsUsed == 1 && suits[3] == 0) {
    AddPattern(23, 8, tai);
  } else if (suitsUsed == 1) {
    AddPattern(20, 4, tai);
  }

  // Looks at every tile because a group keeps only its first one: the chow 16 17 18 would pass by
  // its 16 although 17 is not green.
  if (std::all_of(tiles.begin(), tiles.end(), [](uint8_t tile) {
        return std::find(kGreenTiles.begin(), kGreenTiles.end(), tile) != kGreenTiles.end();
      })) {
    AddPattern(30, 13, tai);
  }

  // Winds.
  const auto winds = std::count_if(scored.begin(), scored.end(),
                                   [](const Group& g) { return IsSet(g) && g.tile >= 31 && g.tile <= 34; });
  if (winds == 4) {
    AddPattern(36, 13, tai);
  } else if (lastPair >= 31 && lastPair <= 34 && winds == 3) {
    AddPattern(25, 13, tai);
  }

  const bool nineGates = tiles.front() == 1 && tiles.back() == 9 && MatchesWithExtraTile(tiles, kNineGates);
  if (nineGates) AddPattern(31, 13, tai);
  if (!nineGates) {
    const auto hasChow = [&scored](int32_t tile) {
      return std::any_of(scored.begin(), scored.end(),
                         [tile](const Group& g) { return IsChowGroup(g) && g.tile == tile; });
    };
    for (int32_t suit = 0; suit < 30; suit += 10) {
      if (hasChow(suit + 1) && hasChow(suit + 4) && hasChow(suit + 7)) AddPattern(11, 2, tai);
    }
  }

  // Seven pairs that also split into sets, such as 2 2 3 3 4 4 5 5 6 6 7 7 8 8, take the standard
  // path and get code 13 here.
  if (count == kHandTiles && PairsUp(tiles)) AddPattern(13, 2, tai);

  // Pure double chows.
  int32_t doubles = 0;
  // Equal chows count when they are neighbours or have one pong between them. Matched groups are
  // skipped, so none serves twice: four equal chows give two doubles, not three. The p < 3 test
  // keeps p + 2 within the scored groups.
  for (size_t p = 0; p <= 3; ++p) {
    if (IsChowGroup(Groups[p]) && IsChowGroup(Groups[p + 1]) && Groups[p].tile == Groups[p + 1].tile) {
      ++doubles;
      ++p;
    } else if (p < 3 && IsChowGroup(Groups[p]) && Groups[p + 1].kind == kPong && IsChowGroup(Groups[p + 2]) &&
               Groups[p + 2].tile == Groups[p].tile) {
      ++doubles;
      p += 2;
    }
  }
  if (doubles >= 2) AddPattern(15, 2, tai);
  if (doubles == 1) AddPattern(8, 1, tai);

  const auto chows = std::count_if(scored.begin(), scored.end(), IsChowGroup);
  // A fully concealed hand without chows has four concealed pongs and already got code 27.
  if (chows == 0 && count < kHandTiles) AddPattern(18, 4, tai);
  if (chows == 4 && count == kHandTiles) AddPattern(10, 2, tai);
  return true;
}
