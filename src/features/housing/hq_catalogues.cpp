// The headquarters piece catalogues: their entries as the scene fills them, the choice of catalogue by
// map and siege, and the look-up of a kind's base kind.
#include "features/housing/hq_catalogues.h"

#include <algorithm>

#include "common/ranges.h"
#include "services/battle_services.h"

// Chooses which of three piece catalogues serves a map and translates between piece kinds, base
// kinds and entry positions. CatalogueOfMap takes the siege flag, which InHqSiege can supply, and
// its result is what Entries, BaseKindOf and EntryOfBase expect. The constructor fills in names,
// base kinds and variant counts and leaves the stock at 0. HqCatalogues hands out one shared
// object, so stock written through it is seen by every user of it.
bool IsHqSiegeBattle(int32_t battleKind, uint32_t battleMap) {
  return battleKind == 11 || battleKind == 13 || battleKind == 15 ||
         (battleKind == 12 && battleMap >= 9601 && battleMap <= 9603);
}

bool InHqSiege() {
  if (BattleServices == nullptr || !BattleServices->InBattle()) return false;
  return IsHqSiegeBattle(BattleServices->BattleKind(), BattleServices->BattleNumber());
}

bool IsTemplateMap(int32_t map) {
  return Within(map, 9606, 9613);
}

bool IsHqMap(int32_t map) {
  return map / 100 == 96 || map / 100 == 97;
}

THqCatalogue CatalogueOfMap(int32_t map, bool siege) {
  // The siege test comes first, so map 9701 gives A in a siege and B otherwise. Map 9650 passes
  // IsHqMap but matches no range here and gives None.
  if (siege || Within(map, 9601, 9605)) return THqCatalogue::A;
  if (IsTemplateMap(map)) return THqCatalogue::C;
  if (map / 100 == 97) return THqCatalogue::B;
  return THqCatalogue::None;
}

THqCatalogues::THqCatalogues()
    : a_{{{"石墙"}, 1, 1},      {{"木墙"}, 2, 1},      {{"木制箭塔"}, 12, 1}, {{"石制箭塔"}, 13, 1},
         {{"木制城门"}, 76, 1}, {{"石制城门"}, 78, 1}, {{"幡"}, 42, 2},       {{"武器架"}, 36, 2},
         {{"木箭坑"}, 79, 1},   {{"火龙阵"}, 85, 1},   {{"落石海"}, 87, 1}},
      b_{{{"万岳字画"}, 4, 2},    {{"苍松字画"}, 29, 2},   {{"枫红字画"}, 31, 2}, {{"万花朝宗毯"}, 26, 1},
         {{"格子地毯"}, 27, 1},   {{"龙凤呈祥毯"}, 28, 1}, {{"虎皮地毯"}, 14, 4}, {{"棕熊皮地毯"}, 18, 4},
         {{"黑熊皮地毯"}, 22, 4}, {{"长形屏风"}, 38, 2},   {{"横形屏风"}, 40, 2}, {{"单人床"}, 33, 2},
         {{"双人床"}, 3, 2},      {{"矮几"}, 65, 1},       {{"茶几"}, 91, 1},     {{"长桌"}, 68, 2},
         {{"大理石长桌"}, 70, 2}, {{"圆桌"}, 66, 1},       {{"方桌"}, 91, 1},     {{"竹制方桌"}, 67, 1},
         {{"圆椅"}, 50, 1},       {{"方椅"}, 51, 4},       {{"石制长椅"}, 59, 2}, {{"木制长椅"}, 61, 2},
         {{"太师椅"}, 55, 4},     {{"龙椅"}, 63, 2},       {{"无锁柜子"}, 73, 2}, {{"有锁柜子"}, 72, 2},
         {{"幡"}, 42, 2},         {{"旗帜"}, 44, 2},       {{"落地花瓶"}, 92, 1}, {{"落地烛"}, 8, 1},
         {{"威风八面"}, 46, 2},   {{"气震山河"}, 48, 2}},
      c_{{{"石墙"}, 98, 2},    {{"木柱"}, 99, 2},    {{"箭塔"}, 100, 1},
         {{"火箭塔"}, 101, 1}, {{"冰箭塔"}, 102, 1}, {{"毒气柱"}, 103, 1},
         {{"喷火柱"}, 104, 1}, {{"石门"}, 78, 1},    {{"石柱"}, 1, 1}} {}

std::span<THqCatalogueEntry> THqCatalogues::Entries(THqCatalogue catalogue) {
  switch (catalogue) {
    case THqCatalogue::A:
      return a_;
    case THqCatalogue::B:
      // The 8 places after the filled ones have base kind 0; with them included, EntryOfBase for
      // base 0 would give 34 instead of -1.
      return std::span<THqCatalogueEntry>(b_, kFilledB);
    case THqCatalogue::C:
      return c_;
    case THqCatalogue::None:
      break;
  }
  return {};
}

std::span<const THqCatalogueEntry> THqCatalogues::Entries(THqCatalogue catalogue) const {
  // The cast holds as long as the other overload only builds a span and writes to no member.
  return const_cast<THqCatalogues*>(this)->Entries(catalogue);
}

void THqCatalogues::ClearStock() {
  for (THqCatalogue catalogue : {THqCatalogue::A, THqCatalogue::B, THqCatalogue::C}) {
    for (THqCatalogueEntry& entry : Entries(catalogue)) entry.Stock = 0;
  }
  // The loop above reaches only the 34 filled entries of B; this one covers all 42.
  for (THqCatalogueEntry& entry : b_) entry.Stock = 0;
}

uint16_t THqCatalogues::BaseKindOf(THqCatalogue catalogue, int32_t kind) const {
  switch (catalogue) {
    case THqCatalogue::C:
      // The ranges in C overlap: entry 98 spans 98-99 and entry 99 spans 99-100, so the loop below
      // would give 98 for kind 99 and 99 for kind 100. Kinds 155 and 156 lie in no range at all.
      if (kind == 98 || kind == 155) return 98;
      if (kind == 99 || kind == 156) return 99;
      if (kind == 100) return 100;
      break;
    case THqCatalogue::A:
    case THqCatalogue::B:
      // Kinds 35 and 80 lie in no entry's range, so the pairs are answered before the search.
      if (kind == 3 || kind == 35) return 3;
      if (kind == 72 || kind == 80) return 72;
      break;
    case THqCatalogue::None:  // no catalogue: no kinds of their own
      break;
  }
  for (const THqCatalogueEntry& entry : Entries(catalogue)) {
    // The first match wins, so entry order matters: in B, kind 73 gives 73 because that entry
    // stands before 72, whose range is 72-73. Kind 53 falls in 51-54 and gives 51.
    if (entry.Variants > 0 && kind >= entry.BaseKind && kind <= entry.BaseKind + entry.Variants - 1)
      return entry.BaseKind;
  }
  return 0;
}

int32_t THqCatalogues::EntryOfBase(THqCatalogue catalogue, int32_t base) const {
  const std::span<const THqCatalogueEntry> entries = Entries(catalogue);
  for (size_t i = 0; i < entries.size(); ++i) {
    // Base 91 occurs twice in B, at positions 14 and 18; the answer is 14.
    if (entries[i].BaseKind == base) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t THqCatalogues::PairedKind(int32_t kind) {
  switch (kind) {
    case 3:
      return 35;
    case 35:
      return 3;
    case 72:
      return 80;
    case 80:
      return 72;
    case 98:
      return 155;
    case 155:
      return 98;
    case 99:
      return 156;
    case 156:
      return 99;
    default:
      return 0;
  }
}

THqCatalogues& HqCatalogues() {
  static THqCatalogues catalogues;
  return catalogues;
}
