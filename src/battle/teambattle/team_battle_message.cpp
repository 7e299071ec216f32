// Message 252: the sub-code dispatcher and the branches that keep the hero table current (team lists,
// hero blocks, values, skill levels, items, markers); the combatant branches are in
// team_battle_combatants.cpp.
#include "battle/teambattle/team_battle_message.h"

#include <algorithm>
#include <cstring>

#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/presentation/effect_pictures.h"
#include "battle/teambattle/hero_definitions.h"
#include "battle/teambattle/panel_hooks.h"
#include "battle/teambattle/team_battle_branches.h"
#include "battle/teambattle/team_battle_entry.h"
#include "battle/teambattle/team_battle_heroes.h"
#include "battle/teambattle/team_battle_world.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/ranges.h"
#include "common/state_file.h"

// Decodes the body of message 252 and applies it to the hero table, the panel, the world and the
// fighters. HandleTeamBattleMessage is the way in; DispatchTeamBattleMessage wraps the body in a
// TTeamBody, takes the first byte as the sub-code and runs one branch. A branch reads its fields
// in message order, finds the record by person id, writes it and then tells the panel, shop or QM
// copy about the change. Reading past the end throws ERangeError, and entries applied before that
// point stay applied. The map tests, marker steps and panel binding at the top are shared helpers.
bool IsHeroChoiceMap(int32_t map) {
  return map == 17004 || map == 17174 || map == 17175 || Within(map, 17316, 17333) ||
         Within(map, 17347, 17356);
}

// Decides whether sub-code 46 is obeyed at all and whether BindPanelToOwnHero also loads the
// learnt skill levels.
bool IsSecondFamilyMap(int32_t map) {
  return Within(map, 17011, 17090);
}

// Returns -1 when the cell belongs to no shop. Kind 0 is a real shop, so callers must not test the
// result for zero. On map 17129, column 75 row 52 gives kind 4, while column 75 row 72 gives -1
// because that shop ends at column 74.
int32_t ShopKindAt(int32_t map, int32_t column, int32_t row) {
  struct ShopCells {
    int32_t map, firstColumn, lastColumn, firstRow, lastRow, kind;
  };
  static constexpr ShopCells kShops[] = {{17001, 73, 74, 43, 45, 0}, {17129, 71, 74, 72, 72, 3},
                                         {17129, 71, 75, 52, 52, 4}, {17128, 37, 41, 51, 51, 3},
                                         {17128, 37, 41, 75, 75, 4}, {17339, 78, 82, 43, 44, 5},
                                         {17341, 80, 84, 42, 43, 6}};
  for (const ShopCells& s : kShops)
    if (s.map == map && Within(column, s.firstColumn, s.lastColumn) && Within(row, s.firstRow, s.lastRow))
      return s.kind;
  return -1;
}

// Goes from fighter index (from 0) to HeroNo (from 1), then to the record's HeroKind and its
// figure. A fighter with HeroNo 8 whose record 8 has HeroKind 1 gives 10684. The result is 0 for a
// bad index, a fighter without a hero record or a hero not chosen yet. The figures in the table
// fit in 16 bits, so the cast loses nothing.
uint16_t TeamBattleFigureOfEntry(const TQM_Fight& fight, int32_t entry) {
  if (entry < 0 || entry >= TQM_Fight::kFighterSize) return 0;
  const int32_t hero = fight.Fighters[static_cast<size_t>(entry)].HeroNo;
  if (!Within(hero, 1, kTeamBattleHeroCount)) return 0;
  return static_cast<uint16_t>(HeroFigure(TeamBattleHeroes[static_cast<size_t>(hero - 1)].HeroKind));
}

// --- TTeamBody

uint8_t TTeamBody::Byte() {
  Need(1);
  return static_cast<uint8_t>(bytes_[pos_++]);
}

// Low byte first: bytes 34 12 (hex) give 0x1234. Both bytes are checked for before the position
// moves, so a failed read consumes nothing.
uint16_t TTeamBody::Word() {
  Need(2);
  const auto lo = static_cast<uint8_t>(bytes_[pos_]);
  const auto hi = static_cast<uint8_t>(bytes_[pos_ + 1]);
  pos_ += 2;
  return static_cast<uint16_t>(lo | (hi << 8));
}

// Each char goes through uint8_t first; where char is signed, a byte such as 0xFF would otherwise
// be sign-extended and set all the higher bits. Bytes 10 27 00 00 (hex) give 10000, and four FF
// bytes give -1. The caller must supply four readable bytes.
int32_t LeInt32(const char* bytes) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << (8 * i);
  return static_cast<int32_t>(v);
}

int32_t TTeamBody::Int() {
  return LeInt32(Take(4));
}

// Returns a pointer into the body itself and not a copy, so it can be used only while the body's
// bytes stay unchanged.
const char* TTeamBody::Take(size_t n) {
  Need(n);
  const char* at = bytes_.data() + pos_;
  pos_ += n;
  return at;
}

// Every read passes through here before it touches the bytes. It compares against what is left
// instead of adding to the position, so a large count can't wrap round.
void TTeamBody::Need(size_t n) const {
  if (Left() < n) throw ERangeError(Format("team battle message: %zu bytes needed, %zu left", n, Left()));
}

// --- shared steps

std::optional<int32_t> OwnHeroRecord() {
  const int32_t record = TeamBattleHeroOfId(TeamBattleWorld().OwnPersonId());
  if (record == 0) return std::nullopt;
  return record;
}

// Rebuilds QM's copy of the hero's item cells from the table, which stays the source. The copy is
// reset first, so nothing from an earlier item survives. Only the item id and a used flag are
// carried over, not the count. Call it after the record's items have been changed; without QM or
// with a record outside 1..14 it does nothing.
void MirrorHeroItems(int32_t record) {
  if (QM == nullptr || !Within(record, 1, kTeamBattleHeroCount)) return;
  const TeamBattleHero& hero = TeamBattleHeroAt(record);
  THeroRecord& shown = QM->HeroRecords[static_cast<size_t>(record - 1)];
  shown = {};
  for (size_t i = 0; i < hero.Items.size(); ++i) {
    shown.Slots[i].Used = hero.Items[i].ItemId != 0 ? 1 : 0;
    shown.Slots[i].Item = hero.Items[i].ItemId;
  }
}

void SetMemberMarker(int32_t id, int32_t column, int32_t row, int32_t map) {
  TTeamBattlePanelHooks& panel = TeamBattlePanel();
  TTeamMemberMarkers* markers = panel.Exists() ? panel.MemberMarkers() : nullptr;
  if (markers == nullptr) return;
  // The person's own entry is looked for before a free one, so a repeated message moves the marker
  // instead of taking a second entry.
  auto it = std::find_if(markers->begin(), markers->end(),
                         [&](const TeamMemberMarker& m) { return m.PersonId == id; });
  if (it == markers->end())
    it = std::find_if(markers->begin(), markers->end(),
                      [](const TeamMemberMarker& m) { return m.PersonId == 0; });
  if (it == markers->end()) return;  // all seven in use by others: the entry is dropped
  it->PersonId = id;
  it->MapX = column;
  it->MapY = row;
  it->MapNumber = map;
  // The panel numbers its markers from 1, the array from 0.
  panel.PlaceMemberMarker(static_cast<int32_t>(it - markers->begin()) + 1);
}

void ClearMemberMarker(int32_t id) {
  TTeamBattlePanelHooks& panel = TeamBattlePanel();
  TTeamMemberMarkers* markers = panel.Exists() ? panel.MemberMarkers() : nullptr;
  if (markers == nullptr) return;
  // Runs through the whole list without stopping at the first match, and has the panel place each
  // emptied marker again.
  for (size_t m = 0; m < markers->size(); ++m) {
    if ((*markers)[m].PersonId != id) continue;
    (*markers)[m] = {};
    panel.PlaceMemberMarker(static_cast<int32_t>(m) + 1);
  }
}

// Expects a record of 1..14. Both hero numbers of the panel are set before anything is checked
// against the table, and on maps 17011..17090 TeamBattleHeroAt throws for any other number.
void BindPanelToOwnHero(int32_t record, bool loadPictures) {
  TTeamBattlePanelHooks& panel = TeamBattlePanel();
  if (!panel.Exists()) return;
  panel.SetDisplayedHero(static_cast<uint8_t>(record));
  panel.SetOwnHero(static_cast<uint8_t>(record));
  panel.LoadHeroSkills();
  if (IsSecondFamilyMap(TeamBattleWorld().OwnMapNumber())) {
    const TeamBattleHero& hero = TeamBattleHeroAt(record);
    for (uint8_t skill = 1; skill <= 4; ++skill) {
      const uint8_t level = hero.SkillLevels[skill - 1];
      // Only learnt levels 2..5 are loaded one by one; for levels 0 and 1 the LoadHeroSkills call
      // above is all that happens.
      if (level >= 2 && level <= 5) panel.LoadSkillLevel(skill, level);
    }
  }
  panel.SetCommandMode(0);
  if (!loadPictures) return;
  if (QM != nullptr && QM_Fight != nullptr && QM_Fight->WarKind == 19) LoadTwelvePicturesInto(QM->Slots);
}

namespace {

// 2: a player has chosen a hero. Nothing at all changes for a player the directory does not hold.
void HeroChosen(TTeamBody& in) {
  // The two kinds are used separately: the first gives the name in the notice, the second the NPC
  // to hide. The notice can therefore name the random hero (kind 0) while a particular NPC
  // disappears. A second kind outside 1..51 looks up as 0 and hides nothing.
  const int32_t id = in.Int();
  const uint8_t noticeKind = in.Byte();
  const uint8_t npcKind = in.Byte();
  TTeamBattleWorld& world = TeamBattleWorld();
  const std::optional<std::string> name = world.PlayerName(id);
  if (!name) return;
  world.PostTicker(*name + GB(" 选择了 ") + " " + HeroName(noticeKind), 0);
  if (IsHeroChoiceMap(world.OwnMapNumber())) {
    if (const int32_t kind = HeroSelectionNpcKind(npcKind); kind != 0) world.HideSceneNpcOfKind(kind);
  }
  if (id == world.OwnPersonId()) world.SetOwnHeroChosen(true);
}

// Reads its five bytes before testing the record, so a dropped entry still leaves the reader at
// the start of the next one. Only the id and kind are written; the record's other fields keep
// their values.
void PutTeamEntry(TTeamBody& in, int32_t record) {
  const int32_t id = in.Int();
  const uint8_t kind = in.Byte();
  if (!Within(record, 1, kTeamBattleHeroCount)) return;  // past the table: read and dropped
  TeamBattleHero& hero = TeamBattleHeroAt(record);
  hero.PersonId = id;
  hero.HeroKind = kind;
}

// Returns 0 when the table is full, which PutTeamEntry treats as an entry to drop.
int32_t FirstFreeRecord() {
  for (int32_t n = 1; n <= kTeamBattleHeroCount; ++n)
    if (TeamBattleHeroAt(n).PersonId == 0) return n;
  return 0;
}

// 3: the team lists.
void TeamLists(TTeamBody& in) {
  // Modes 1 and 4 append: each entry goes to the first record still free, so heroes already listed
  // stay where they are. Mode 3 carries two counted lists, placed from record 1 and from record 8
  // whatever those records held. With counts 2 and 3 it fills records 1, 2, 8, 9 and 10. For other
  // modes the rest of the message is ignored.
  const uint8_t mode = in.Byte();
  if (mode == 1 || mode == 4) {
    while (!in.Empty()) PutTeamEntry(in, FirstFreeRecord());
  } else if (mode == 3) {
    for (const int32_t first : {1, 8}) {
      const uint8_t count = in.Byte();
      for (int32_t i = 0; i < count; ++i) PutTeamEntry(in, first + i);
    }
  }
}

// The entries of 5, 6, 7, 10..18 and 50..54: an id that names no hero record takes only its 4 bytes.
template <typename Apply>
void ForEachHeroEntry(TTeamBody& in, Apply apply) {
  // The callback must read exactly the bytes that follow the id, since the next id is read from
  // wherever it stops.
  while (!in.Empty()) {
    const int32_t record = TeamBattleHeroOfId(in.Int());
    if (record != 0) apply(record, TeamBattleHeroAt(record));
  }
}

// The number is the field's place in the sub-codes 12..16: 0 damage, 1 armour, 2 strength, 3
// agility, 4 intelligence.
void SetBonus(TeamBattleHero& hero, int32_t which, int16_t value) {
  // Assigned field by field: the record is packed, so no reference to a field may be taken.
  switch (which) {
    case 0:
      hero.DamageBonus = value;
      break;
    case 1:
      hero.ArmourBonus = value;
      break;
    case 2:
      hero.StrengthBonus = value;
      break;
    case 3:
      hero.AgilityBonus = value;
      break;
    default:
      hero.IntelligenceBonus = value;
      break;
  }
}

// 12..16 (a signed value as is) and 50..54 (the value + 60000 modulo 65536, read as signed).
void Bonuses(TTeamBody& in, uint8_t sub) {
  const bool shifted = sub >= 50;
  // 50..54 name strength, agility, intelligence, damage, armour.
  static constexpr int32_t kShiftedFields[] = {2, 3, 4, 0, 1};
  const int32_t which = shifted ? kShiftedFields[sub - 50] : sub - 12;
  ForEachHeroEntry(in, [&](int32_t, TeamBattleHero& hero) {
    const uint16_t raw = in.Word();
    in.Take(2);
    // The sum is cut to 16 bits before it is read as signed. For sub-codes 50..54 a raw 5536 means
    // 0: 5546 + 60000 = 65546 becomes 10, and 5531 + 60000 = 65531 becomes -5.
    SetBonus(hero, which, static_cast<int16_t>(shifted ? static_cast<uint16_t>(raw + 60000) : raw));
  });
}

// Each entry is seven bytes and is read whole before any test, so an unknown hero or a bad slot
// skips just that entry. Slots 1..4 set a skill level and slot 5 sets AllAbilityPoints; both also
// bring the new free points. The panel loads a level only for the own hero's slots 1..4.
void SkillLevel(TTeamBody& in) {
  const int32_t ownId = TeamBattleWorld().OwnPersonId();
  while (!in.Empty()) {
    const int32_t id = in.Int();
    const uint8_t slot = in.Byte();
    const uint8_t level = in.Byte();
    const uint8_t free = in.Byte();
    const int32_t record = TeamBattleHeroOfId(id);
    if (record == 0 || !Within(slot, 1, 5)) continue;
    TeamBattleHero& hero = TeamBattleHeroAt(record);
    if (slot <= 4)
      hero.SkillLevels[slot - 1] = level;
    else
      hero.AllAbilityPoints = level;
    hero.FreePoints = free;
    if (id == ownId && slot <= 4 && TeamBattlePanel().Exists()) TeamBattlePanel().LoadSkillLevel(slot, level);
  }
}

// 23: in GM mode, a notice when the hero's item in the slot is another one.
void CheckItemNumber(TTeamBody& in) {
  const int32_t id = in.Int();
  const uint8_t slot = in.Byte();
  const uint16_t item = in.Word();
  const int32_t record = TeamBattleHeroOfId(id);
  if (!TeamBattleWorld().GmMode() || record == 0 || !Within(slot, 1, 6)) return;
  if (TeamBattleHeroAt(record).Items[slot - 1].ItemId != item)
    TeamBattleWorld().PostTicker(GB("物品号码不对"), 1);
}

// 26: one item slot of a hero; the shop's sell grid follows the own hero's.
void ItemSlot(TTeamBody& in) {
  const int32_t id = in.Int();
  const uint8_t slot = in.Byte();
  const uint16_t item = in.Word();
  const uint8_t count = in.Byte();
  const int32_t record = TeamBattleHeroOfId(id);
  if (record == 0 || !Within(slot, 1, 6)) return;
  HeroItemSlot& cell = TeamBattleHeroAt(record).Items[slot - 1];
  TTeamBattleWorld& world = TeamBattleWorld();
  const bool own = id == world.OwnPersonId();
  // The shop is told before the cell is overwritten, because it needs the old item id and count.
  // Emptying a cell that is already empty reports nothing.
  if (item == 0 && own && cell.ItemId != 0) world.ShopItemRemoved(cell.ItemId, cell.Count);
  cell.ItemId = item;
  // An empty cell always gets count 0, whatever count the message carried.
  cell.Count = item == 0 ? 0 : count;
  if (item >= 1 && own) world.ShopItemAdded(item, count);
  // Comes last, since it copies from the cell written just above.
  MirrorHeroItems(record);
}

// 41: level and free points; a rise of the own hero starts one level-up effect.
void Levels(TTeamBody& in) {
  const int32_t ownId = TeamBattleWorld().OwnPersonId();
  while (!in.Empty()) {
    const int32_t id = in.Int();
    const uint8_t level = in.Byte();
    const uint8_t free = in.Byte();
    const int32_t record = TeamBattleHeroOfId(id);
    if (record == 0) continue;
    TeamBattleHero& hero = TeamBattleHeroAt(record);
    // Compared before the new level is stored; after the assignment the rise could no longer be
    // seen. Going from level 3 to 5 in one entry notes one effect, not two.
    if (id == ownId && level > hero.Level && QM != nullptr) NoteLevelUpEffect();
    hero.Level = level;
    hero.FreePoints = free;
  }
}

// The map arrives as a one-byte offset from 17000, so 11 means map 17011 and nothing above 17255
// can be named.
void MemberMarkers(TTeamBody& in) {
  while (!in.Empty()) {
    const int32_t id = in.Int();
    const uint16_t column = in.Word();
    const uint16_t row = in.Word();
    const uint8_t offset = in.Byte();
    SetMemberMarker(id, column, row, 17000 + offset);
  }
}

// 46: on maps 17011..17090, the hero table rewritten in message order (at most 14 entries; more are
// read and dropped).
void HeroTableInOrder(TTeamBody& in) {
  TTeamBattleWorld& world = TeamBattleWorld();
  const int32_t map = world.OwnMapNumber();
  if (!IsSecondFamilyMap(map)) return;
  // Counts the entries read, so the place in the message decides the record and any earlier holder
  // is overwritten. Records beyond the last entry keep their contents.
  int32_t record = 0;
  int32_t own = 0;
  while (!in.Empty()) {
    const int32_t id = in.Int();
    const uint8_t kind = in.Byte();
    const int32_t gold = in.Int();
    const char* items = in.Take(kHeroBlockI.Size);
    // Tested after all 27 bytes of the entry have been read, which keeps the reader in step while
    // surplus entries are dropped.
    if (++record > kTeamBattleHeroCount) continue;
    TeamBattleHero& hero = TeamBattleHeroAt(record);
    hero.PersonId = id;
    hero.HeroKind = kind;
    hero.Gold = gold;
    CopyHeroBlock(hero, kHeroBlockI, items);
    MirrorHeroItems(record);
    // Id 0 marks a free record, so it must not match an own person id that is still 0.
    if (id != 0 && id == world.OwnPersonId()) own = record;
  }
  TTeamBattlePanelHooks& panel = TeamBattlePanel();
  if (own == 0 || !panel.Exists()) return;
  panel.SetOwnHero(static_cast<uint8_t>(own));
  panel.SetDisplayedHero(static_cast<uint8_t>(own));
  if (map == 17011) {
    LoadTeamBattleDataFiles();
    panel.LoadHeroSkills();
  }
}

// The slot is turned into the skill currently active in it, and an empty result notes nothing.
void SkillUsedFromSlot(TTeamBody& in) {
  const uint8_t slot = in.Byte();
  TTeamBattlePanelHooks& panel = TeamBattlePanel();
  if (!panel.Exists() || !Within(slot, 1, 4)) return;
  if (const std::optional<int32_t> skill = panel.ActiveSkillOfSlot(slot)) panel.NoteSkillUsed(*skill);
}

// In the block cases Take runs before CopyHeroBlock is entered, so a message that ends too early
// throws with that record still untouched. The follow-up calls come after the copy and find the
// new bytes in the record.
void HeroValues(TTeamBody& in, uint8_t sub) {
  switch (sub) {
    case 5:
      ForEachHeroEntry(in, [&](int32_t record, TeamBattleHero& hero) {
        CopyHeroBlock(hero, kHeroBlockA, in.Take(kHeroBlockA.Size));
        TakeHeroTeam(record);
      });
      break;
    case 6:
      ForEachHeroEntry(in, [&](int32_t record, TeamBattleHero& hero) {
        CopyHeroBlock(hero, kHeroBlockS, in.Take(kHeroBlockS.Size));
        TTeamBattlePanelHooks& panel = TeamBattlePanel();
        // Icons are rebuilt only for the hero on display; the states of the others are just
        // stored.
        if (panel.Exists() && panel.DisplayedHero() == record)
          panel.RebuildStateIcons(static_cast<uint8_t>(record));
      });
      break;
    case 7:
      ForEachHeroEntry(in, [&](int32_t record, TeamBattleHero& hero) {
        CopyHeroBlock(hero, kHeroBlockB, in.Take(kHeroBlockB.Size));
        TakeHeroLife(record);
      });
      break;
    case 10:
      ForEachHeroEntry(in, [&](int32_t, TeamBattleHero& hero) { hero.Gold = in.Int(); });
      break;
    case 11:
      ForEachHeroEntry(in, [&](int32_t record, TeamBattleHero& hero) {
        CopyHeroBlock(hero, kHeroBlockI, in.Take(kHeroBlockI.Size));
        MirrorHeroItems(record);
      });
      break;
    case 17:
      ForEachHeroEntry(in, [&](int32_t, TeamBattleHero& hero) { hero.Experience = in.Int(); });
      break;
    case 18:
      ForEachHeroEntry(in, [&](int32_t, TeamBattleHero& hero) { hero.ExperienceMax = in.Int(); });
      break;
    default:
      Bonuses(in, sub);
      break;
  }
}

// The fighters as a watched run compares them: id, side, cell, life, off-field and watching flags and the
// effect flags set, of every fighter in use of both camps.
std::string FightersText() {
  if (QM_Fight == nullptr) return "none";
  std::string text;
  for (const std::array<Human, TQM_Fight::kCampSize>* camp : {&QM_Fight->CampOne, &QM_Fight->CampTwo}) {
    for (const Human& h : *camp) {
      if (h.InUse == 0) continue;
      text += Format("%d %d %d,%d %d/%d %d%d", h.Id, h.Side, h.CellX, h.CellY, h.Life, h.MaxLife, h.Down,
                     h.Hidden);
      for (size_t flag = 1; flag < h.EffectFlags.size(); ++flag)
        if (h.EffectFlags[flag] != 0) text += Format(" e%zu", flag);
      text += ';';
    }
    text += '|';
  }
  return text;
}

// The sub-code's branch; returns the sub-code.
uint8_t DispatchTeamBattleMessage(std::string& body) {
  // An empty body already throws here, when the sub-code is read. Bytes that a branch leaves
  // unread are ignored.
  TTeamBody in(body);
  const uint8_t sub = in.Byte();
  switch (sub) {
    case 2:
      HeroChosen(in);
      break;
    case 3:
      TeamLists(in);
      break;
    case 4:
      TeamBattleStart(in);
      break;
    case 5:
    case 6:
    case 7:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
      HeroValues(in, sub);
      break;
    case 8:
      LifeValues(in);
      break;
    case 9:
      InnerForceValues(in);
      break;
    case 19:
    case 20:
      StepValues(in, sub);
      break;
    case 21:
      SkillLevel(in);
      break;
    case 22:
      Walks(in);
      break;
    case 23:
      CheckItemNumber(in);
      break;
    case 24:
      ArtUse(in);
      break;
    case 26:
      ItemSlot(in);
      break;
    case 27:
      ItemsOnCells(in);
      break;
    case 28:
      ItemPickedUp(in);
      break;
    case 29:
      AutomaticMode(in);
      break;
    case 30:
      CombatantLeaves(in);
      break;
    case 31:
    case 39:
      PlaceGroundEffects(in, sub == 39);
      break;
    case 32:
      RemoveGroundEffect(in);
      break;
    case 33:
      PlainAttack(in);
      break;
    case 34:
      SetOntoCell(in);
      break;
    case 35:
      UnitEnters(in);
      break;
    case 36:
    case 37:
      HeroesJoin(in, sub == 36);
      break;
    case 38:
      UnitLives(in);
      break;
    case 40:
      RestartOwnSteps();
      break;
    case 41:
      Levels(in);
      break;
    case 42:
      OwnHeroReenters(in);
      break;
    case 43:
      UnitEffectFlags(in);
      break;
    case 44:
      MemberMarkers(in);
      break;
    case 45:
      Miss(in);
      break;
    case 46:
      HeroTableInOrder(in);
      break;
    case 47:
      // The table and QM's item copy are emptied together, so that no items stay shown for records
      // that are free again.
      ClearTeamBattleHeroes();
      if (QM != nullptr) QM->HeroRecords = {};
      break;
    case 48:
      OwnHeroWatches();
      break;
    case 49:
      SkillUsedFromSlot(in);
      break;
    default:  // 0, 1, 25 and 55..255 carry nothing the client keeps
      break;
  }
  return sub;
}

}  // namespace

// With no state file named, the message is dispatched directly and the cost of the snapshots is
// avoided. If the branch throws, the exception passes through to the caller and no state line is
// noted.
void HandleTeamBattleMessage(std::string& body) {
  if (SaveStateFile.empty()) {
    DispatchTeamBattleMessage(body);
    return;
  }
  // Watched runs keep, for each sub-code, whether its last message changed the hero table or the
  // fighters, and the panel's command mode after it.
  const std::array<TeamBattleHero, kTeamBattleHeroCount> heroes = TeamBattleHeroes;
  // Both snapshots must be taken before the dispatch, which changes the table and fighters in
  // place.
  const std::string fighters = FightersText();
  const uint8_t sub = DispatchTeamBattleMessage(body);
  // A byte comparison is exact here because the records are packed and have no padding with
  // undefined contents.
  const bool heroesSame = std::memcmp(heroes.data(), TeamBattleHeroes.data(), sizeof(heroes)) == 0;
  // The key holds the sub-code, so different sub-codes get separate lines. Mode -1 stands for no
  // panel.
  NoteStateLine(Format("team-252-%d", sub),
                Format("heroes %s fighters %s mode %d", heroesSame ? "same" : "changed",
                       fighters == FightersText() ? "same" : "changed",
                       TeamBattlePanel().Exists() ? TeamBattlePanel().CommandMode() : -1));
}
