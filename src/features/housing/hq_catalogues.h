// The three piece catalogues of the organisation headquarters (A for the lower floor and sieges, B for
// the upper floor, C for the fixed-layout maps 9606-9613) with their stock, which catalogue serves a map,
// and the base kind of a piece kind in a catalogue (the four paired orientations included).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "common/game_texts.h"

// One catalogue entry: its name, the base kind and the number of variants (kinds base .. base +
// variants - 1), and the stock the server granted (int32: the server's 16-bit amounts never wrap here).
struct THqCatalogueEntry {
  RecordText Name{""};
  uint16_t BaseKind = 0;
  uint16_t Variants = 0;
  int32_t Stock = 0;
};

enum class THqCatalogue { A, B, C, None };

// A siege on a headquarters floor: battle kind 11, 13 or 15, or 12 when the battle's map is 9601-9603.
bool IsHqSiegeBattle(int32_t battleKind, uint32_t battleMap);
// The siege test for the battle that is running, false outside a battle.
bool InHqSiege();
// The catalogue of a map: A in a siege and on 9601-9605, C on 9606-9613, B on 97xx, None elsewhere.
THqCatalogue CatalogueOfMap(int32_t map, bool siege);
// The fixed-layout maps whose arrangements may be kept as templates.
bool IsTemplateMap(int32_t map);
// A headquarters map: number div 100 is 96 or 97.
bool IsHqMap(int32_t map);

class THqCatalogues {
 public:
  static constexpr size_t kEntriesA = 11;
  static constexpr size_t kEntriesB = 42;
  static constexpr size_t kFilledB = 34;
  static constexpr size_t kEntriesC = 9;

  THqCatalogues();

  // The entries of a catalogue (B with its 34 filled entries only); empty for None.
  std::span<THqCatalogueEntry> Entries(THqCatalogue catalogue);
  std::span<const THqCatalogueEntry> Entries(THqCatalogue catalogue) const;
  // Every stock back to 0.
  void ClearStock();

  // The base kind of the entry that holds `kind` in the catalogue: 3/35 -> 3 and 72/80 -> 72 in A and B,
  // 98/155 -> 98, 99/156 -> 99 and 100 -> 100 in C; otherwise the entry whose range holds it; 0 for none.
  uint16_t BaseKindOf(THqCatalogue catalogue, int32_t kind) const;
  // The first entry of the catalogue whose base kind is `base`; -1 for none.
  int32_t EntryOfBase(THqCatalogue catalogue, int32_t base) const;
  // The other orientation of the four paired kinds (3 <-> 35, 72 <-> 80, 98 -> 155, 99 -> 156, and back);
  // 0 for a kind without a pair.
  static int32_t PairedKind(int32_t kind);

 private:
  THqCatalogueEntry a_[kEntriesA];
  THqCatalogueEntry b_[kEntriesB];
  THqCatalogueEntry c_[kEntriesC];
};

// The catalogues of the headquarters scene (made on first use, stock 0).
THqCatalogues& HqCatalogues();
