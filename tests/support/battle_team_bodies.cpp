// Bodies of message 252 written field by field, least significant byte first.
#include "support/battle_team_bodies.h"

namespace {

// Only the codes that the builders below fix themselves and that have a name here; other builders
// take the code from the caller or write it as a plain number.
constexpr uint8_t kStart = 4, kWalk = 22, kArt = 24, kUnit = 35;
// The heroes and the unit of the writer bodies.
constexpr int32_t kWriterHero = 1001, kWriterOther = 1002, kWriterUnit = 100100000 + 60328;

// Starts a writer without a sub-code, for blocks that are put inside another body through Raw.
TFamilyBody Blockless() {
  return TFamilyBody::Plain();
}

// The order id, A, B, C is fixed. Items are written only on request, so a start body leaves out
// e.items even when the entry has some.
std::string HeroEntryBytes(const TTeamHeroEntry& e, bool withItems) {
  TFamilyBody out = Blockless();
  out.Long(e.id).Raw(TeamHeroBlockA(e.a)).Raw(TeamHeroBlockB(e.b)).Raw(TeamHeroBlockC(e.c));
  if (withItems) out.Raw(TeamHeroBlockI(e.items));
  return out.Bytes();
}

// Handles widths of 1, 2 and 4 bytes; any other width gives an empty string. Le(500, 4) gives F4
// 01 00 00, and Le(-3, 2) gives FD FF.
std::string Le(int64_t value, int bytes) {
  TFamilyBody out = Blockless();
  if (bytes == 1) out.Byte(static_cast<uint32_t>(value));
  if (bytes == 2) out.Word(static_cast<uint32_t>(value));
  if (bytes == 4) out.Long(value);
  return out.Bytes();
}

}  // namespace

// Both loops over the 16-bit fields write whole arrays, so the block's length follows the array
// sizes in TTeamHeroA. A negative bonus keeps its two's complement form: -1 becomes FF FF.
std::string TeamHeroBlockA(const TTeamHeroA& a) {
  TFamilyBody out = Blockless();
  out.Byte(a.level).Byte(a.heroKind).Byte(a.team).Byte(a.sight).Word(a.tempo).Zeros(2);
  for (const uint16_t v : a.base) out.Word(v);
  for (const int16_t v : a.bonuses) out.Word(static_cast<uint16_t>(v));
  out.Long(a.experience).Long(a.experienceMax).Long(a.gold);
  for (const uint8_t v : a.skillLevels) out.Byte(v);
  out.Byte(a.allAbility).Byte(a.freePoints);
  return out.Bytes();
}

std::string TeamHeroBlockB(const TTeamHeroB& b) {
  return Blockless().Long(b.hp).Long(b.hpMax).Long(b.mp).Long(b.mpMax).Bytes();
}

// Column comes before row, then four zero bytes, 8 bytes in all. Cell (50, 40) gives 32 00 28 00
// and the zeros.
std::string TeamHeroBlockC(const TTeamHeroC& c) {
  return Blockless().Word(c.column).Word(c.row).Zeros(4).Bytes();
}

// Always 12 slots of 6 bytes, 72 in all: missing states are filled with default ones and states
// past the twelfth are dropped. Kind 1, id 4080 and effect index 3 give 01 F0 0F 03 00 00.
std::string TeamHeroBlockS(const std::vector<TTeamHeroState>& states) {
  TFamilyBody out = Blockless();
  for (size_t i = 0; i < 12; ++i) {
    const TTeamHeroState s = i < states.size() ? states[i] : TTeamHeroState{};
    out.Byte(s.kind).Word(s.stateId).Byte(s.effectIndex).Zeros(2);
  }
  return out.Bytes();
}

// Always 6 slots of 3 bytes, 18 in all, filled up or shortened like the states. Item 73 with count
// 1 gives 49 00 01.
std::string TeamHeroBlockI(const std::vector<TTeamHeroBlockItem>& items) {
  TFamilyBody out = Blockless();
  for (size_t i = 0; i < 6; ++i) {
    const TTeamHeroBlockItem item = i < items.size() ? items[i] : TTeamHeroBlockItem{};
    out.Word(item.item).Byte(item.count);
  }
  return out.Bytes();
}

TFamilyBody TeamHeroChosenBody(int32_t id, uint8_t noticeKind, uint8_t npcKind) {
  TFamilyBody out(2);
  out.Long(id).Byte(noticeKind).Byte(npcKind);
  return out;
}

// Entries follow without a count, 5 bytes each, so their number can only come from the body's
// length. Two entries make 10 bytes after the mode.
TFamilyBody TeamListBody(uint8_t mode, const std::vector<std::pair<int32_t, uint8_t>>& entries) {
  TFamilyBody out(3);
  out.Byte(mode);
  for (const auto& [id, kind] : entries) out.Long(id).Byte(kind);
  return out;
}

// Shares sub-code 3 with TeamListBody under the fixed mode 3. Here each team has a count byte in
// front, because the first list's end could not be found otherwise; a team can hold at most 255
// entries.
TFamilyBody TeamTwoListsBody(const std::vector<std::pair<int32_t, uint8_t>>& first,
                             const std::vector<std::pair<int32_t, uint8_t>>& second) {
  TFamilyBody out(3);
  out.Byte(3);
  for (const auto* team : {&first, &second}) {
    out.Byte(static_cast<uint32_t>(team->size()));
    for (const auto& [id, kind] : *team) out.Long(id).Byte(kind);
  }
  return out;
}

TFamilyBody TeamStartBody(uint8_t mode, const std::vector<TTeamHeroEntry>& heroes) {
  TFamilyBody out(kStart);
  out.Byte(mode);
  for (const TTeamHeroEntry& e : heroes) out.Raw(HeroEntryBytes(e, false));
  return out;
}

// Unlike the start body, each entry includes its item block and there is no mode byte. Codes 36
// and 37 share this layout.
TFamilyBody TeamRejoinBody(uint8_t subCode, const std::vector<TTeamHeroEntry>& heroes) {
  TFamilyBody out(subCode);
  for (const TTeamHeroEntry& e : heroes) out.Raw(HeroEntryBytes(e, true));
  return out;
}

// No count or length is written, so the caller must give each entry the exact bytes its sub-code
// uses. An empty string leaves just the id, as for codes 30 and 45.
TFamilyBody TeamEntriesBody(uint8_t subCode, const std::vector<std::pair<int32_t, std::string>>& entries) {
  TFamilyBody out(subCode);
  for (const auto& [id, bytes] : entries) out.Long(id).Raw(bytes);
  return out;
}

TFamilyBody TeamWalkBody(int32_t id, uint16_t fromColumn, uint16_t fromRow, uint16_t toColumn,
                         uint16_t toRow) {
  TFamilyBody out(kWalk);
  out.Long(id).Word(fromColumn).Word(fromRow).Word(toColumn).Word(toRow);
  return out;
}

TFamilyBody TeamArtBody(int32_t id, uint16_t art, uint16_t column, uint16_t row, uint16_t targetColumn,
                        uint16_t targetRow) {
  TFamilyBody out(kArt);
  out.Long(id).Word(art).Word(column).Word(row).Word(targetColumn).Word(targetRow);
  return out;
}

// Makes 20 bytes, with the current value at offset 0 and the maximum at offset 8. Code 35 ends
// with this block and code 38 sends it after the id, so a change here affects both.
std::string TeamUnitStatus(int32_t hp, int32_t hpMax) {
  return Blockless().Long(hp).Zeros(4).Long(hpMax).Zeros(8).Bytes();
}

// Column and row are single bytes here, unlike the words of the walk and art bodies, so a unit's
// cell cannot go past 255.
TFamilyBody TeamUnitBody(int32_t id, uint8_t team, uint8_t column, uint8_t row, int32_t hp, int32_t hpMax,
                         int32_t owner) {
  TFamilyBody out(kUnit);
  out.Long(id).Byte(team).Byte(column).Byte(row).Byte(0).Byte(0).Byte(5).Long(owner).Raw(
      TeamUnitStatus(hp, hpMax));
  return out;
}

// TeamBattleSeeds turns each name into a seed name, so names must stay distinct. It sends every
// body after a list with ids 1001 and 1002, the same ids as the two heroes used here.
std::vector<std::pair<std::string, TFamilyBody>> TeamBattleWriterBodies() {
  constexpr int32_t kHero = kWriterHero, kOther = kWriterOther, kUnitId = kWriterUnit;
  const TTeamHeroEntry hero{.id = kHero,
                            .a = {.level = 1, .heroKind = 1, .team = 1, .sight = 8, .freePoints = 1},
                            .b = {100, 100, 50, 50},
                            .c = {50, 40},
                            .items = {{73, 1}}};
  // Gives both heroes the same bytes, so these messages hold two records. The namespace constants
  // are used because the lambda captures nothing, and kHero would need a capture when bound to a
  // reference.
  auto entries = [](uint8_t sub, const std::string& bytes) {
    return TeamEntriesBody(sub, {{kWriterHero, bytes}, {kWriterOther, bytes}});
  };
  std::vector<std::pair<std::string, TFamilyBody>> bodies = {
      {"team-nothing-0", TFamilyBody(0)},
      {"team-nothing-1", TFamilyBody(1)},
      {"team-hero-chosen", TeamHeroChosenBody(kHero, 1, 2)},
      {"team-list-append", TeamListBody(1, {{kHero, 1}, {kOther, 2}})},
      {"team-list-two", TeamTwoListsBody({{kHero, 1}}, {{kOther, 2}})},
      {"team-start", TeamStartBody(1, {hero})},
      {"team-block-a", entries(5, TeamHeroBlockA({.level = 2, .team = 1}))},
      {"team-block-s", entries(6, TeamHeroBlockS({{1, 4080, 3}, {2, 32000, 9}}))},
      {"team-block-b", entries(7, TeamHeroBlockB({80, 100, 40, 50}))},
      {"team-hp", entries(8, Le(60, 4))},
      {"team-mp", entries(9, Le(30, 4))},
      {"team-gold", entries(10, Le(500, 4))},
      {"team-block-i", entries(11, TeamHeroBlockI({{43, 1}, {44, 200}}))},
  };
  // Codes 12 to 16 share one layout of two words per hero, the first negative here to cover the
  // sign.
  for (uint8_t sub = 12; sub <= 16; ++sub)
    bodies.emplace_back("team-bonus-" + std::to_string(sub), entries(sub, Le(-3, 2) + Le(0, 2)));
  bodies.emplace_back("team-experience", entries(17, Le(900, 4)));
  bodies.emplace_back("team-experience-max", entries(18, Le(1000, 4)));
  bodies.emplace_back("team-sight", entries(19, Le(9, 1)));
  bodies.emplace_back("team-tempo", entries(20, Le(120, 2)));
  bodies.emplace_back("team-skill-level", entries(21, Le(1, 1) + Le(2, 1) + Le(0, 1)));
  bodies.emplace_back("team-walk", TeamWalkBody(kOther, 50, 40, 51, 41));
  bodies.emplace_back("team-item-number", TeamEntriesBody(23, {{kHero, Le(1, 1) + Le(73, 2)}}));
  bodies.emplace_back("team-art", TeamArtBody(kHero, 4118, 50, 40, 52, 42));
  bodies.emplace_back("team-nothing-25", TeamEntriesBody(25, {{kHero, Le(1, 2) + Le(2, 4)}}));
  bodies.emplace_back("team-item-slot", TeamEntriesBody(26, {{kHero, Le(2, 1) + Le(44, 2) + Le(200, 1)}}));
  // The chained calls work on a temporary, and emplace_back builds its own element from it before
  // the statement ends.
  bodies.emplace_back("team-cell-items", TFamilyBody(27).Word(73).Word(50).Word(41).Byte(1));
  bodies.emplace_back("team-pick-up", TeamEntriesBody(28, {{kHero, Le(73, 2) + Le(50, 2) + Le(41, 2)}}));
  bodies.emplace_back("team-automatic", TFamilyBody(29).Byte(1));
  bodies.emplace_back("team-leave", TeamEntriesBody(30, {{kOther, ""}}));
  bodies.emplace_back("team-ground-effect", TFamilyBody(31).Word(50).Word(41).Word(4086).Byte(3));
  bodies.emplace_back("team-ground-effect-off", TFamilyBody(32).Word(50).Word(41).Word(4086));
  bodies.emplace_back("team-attack", TeamEntriesBody(33, {{kHero, Le(51, 2) + Le(41, 2) + Le(2, 1)}}));
  bodies.emplace_back("team-set-cell", TeamEntriesBody(34, {{kHero, Le(52, 2) + Le(42, 2)}}));
  bodies.emplace_back("team-unit", TeamUnitBody(kUnitId, 2, 60, 45, 3000, 3000));
  bodies.emplace_back("team-rejoin", TeamRejoinBody(36, {hero}));
  bodies.emplace_back("team-join", TeamRejoinBody(37, {hero}));
  bodies.emplace_back("team-unit-hp", TeamEntriesBody(38, {{kUnitId, TeamUnitStatus(1500, 3000)}}));
  // Two records of 7 bytes each, with no count before them.
  bodies.emplace_back(
      "team-ground-effects",
      TFamilyBody(39).Word(50).Word(41).Word(4102).Byte(1).Word(51).Word(41).Word(4158).Byte(2));
  // A body of size 1 or less gets no cut copy in TeamBattleSeeds, so code-only messages like this
  // are sent whole.
  bodies.emplace_back("team-steps", TFamilyBody(40));
  bodies.emplace_back("team-levels", entries(41, Le(2, 1) + Le(1, 1)));
  bodies.emplace_back("team-reenter", TFamilyBody(42).Word(50).Word(40).Byte(0));
  // The zeros are made by count because a string literal would end at its first zero byte. With
  // the last byte, 12 bytes follow the id.
  bodies.emplace_back("team-unit-effects", TeamEntriesBody(43, {{kUnitId, std::string(11, '\0') + '\x05'}}));
  bodies.emplace_back("team-markers", entries(44, Le(60, 2) + Le(30, 2) + Le(1, 1)));
  bodies.emplace_back("team-miss", TeamEntriesBody(45, {{kHero, ""}}));
  // After the id come 1 byte, 4 bytes and an item block of six default slots, 23 bytes in all.
  bodies.emplace_back("team-table-order",
                      TeamEntriesBody(46, {{kHero, Le(1, 1) + Le(300, 4) + TeamHeroBlockI()}}));
  bodies.emplace_back("team-clear", TFamilyBody(47));
  bodies.emplace_back("team-watch", TFamilyBody(48));
  bodies.emplace_back("team-skill-slot", TFamilyBody(49).Byte(1));
  // Same two-word layout as codes 12 to 16.
  for (uint8_t sub = 50; sub <= 54; ++sub)
    bodies.emplace_back("team-shifted-bonus-" + std::to_string(sub), entries(sub, Le(5546, 2) + Le(0, 2)));
  // Codes 0 to 54 each have at least one body above, and 55 is the first number without one.
  bodies.emplace_back("team-unknown", TFamilyBody(55).Byte(1));
  return bodies;
}
