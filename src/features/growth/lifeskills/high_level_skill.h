// The advanced-skill model Tmav_HighLevelSkill as far as the composition lists need it: whether one of the
// character's practised advanced skills has a family and grade at a level. The model's practised-skill
// entries belong to the growth feature; until it keeps them, no entry is held and every answer is false.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One entry of the restorable-item list as the list stored it: the item, its attribute word, its bag slot
// and its restore value.
struct TRestoreEntry {
  uint16_t item = 0;
  uint16_t attributeWord = 0;
  uint8_t slot = 0;
  uint16_t restoreValue = 0;
};

// One of the porter's three entries: the item it deposits, with the second value and grade of the piece.
struct TPorterEntry {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
};

class Tmav_HighLevelSkill {
 public:
  // --- model tick (model_tick.cpp): the model's step, once per main-loop tick while the character is in
  // the world; the practice repetition it runs (skill_practice.cpp).
  static void Tick();
  static void StepPractice();
  // --- end model tick
  // True when one of the 16 practised-skill entries has the grade and the family (families 21, 22 and 23
  // stand for kinds 1, 2 and 3; families 20 and 24 match by grade alone) and at least the level.
  static bool HasSkillAtLevel(int32_t family, int32_t grade, int32_t level);
  // --- event codes: the model's 17 timed entries of 9 bytes, zeroed when the link moves to its second
  // socket.
  static constexpr size_t kTimedEntryBytes = 17 * 9;
  static inline std::array<uint8_t, kTimedEntryBytes> TimedEntries{};
  // --- end event codes

  // --- uselists: the prospect and restore choices of the advanced skill's lists.
  // The prospect list's choice (row from 1): 160/1 with the command window's pending tool (item, attribute
  // word, bag slot) and the resource its base gives for the row; the head bytes alone for other tools.
  static void ProspectChoose(int32_t row);
  // The restorable-item list's choice (row from 1): the entry row - 1 becomes the chosen one and 160/8
  // goes out with its item, attribute word, slot and restore value; a row outside the entries: nothing.
  static void RestoreChoose(int32_t row);
  // The restorable-item list's entries, as the list stored them, and the chosen one (-1 none).
  static inline std::vector<TRestoreEntry> RestoreEntries;
  static inline int32_t ChosenRestoreEntry = -1;
  // --- end uselists

  // --- looks: the timed states of food, drink and the proficiency doubling (1 while they run).
  static inline uint8_t BreadFullness = 0;
  static inline uint8_t WaterFullness = 0;
  static inline uint8_t ProficiencyDoubling = 0;
  // --- end looks
  // --- lottery: the defence pills 1..4 (their start ticks, 0 = not active), the sun, moon and star
  // defence totals that pills 1..3 raise, the study doubling pill's expiry (a date-time) with the tick of
  // its notice, and the start tick of the 17 timed effects (1..17) kept in TimedEntries: per entry a
  // 16-bit value, a 16-bit value, a byte and the 32-bit start tick (0 = not active).
  static constexpr int32_t kDefencePills = 4;
  static constexpr int32_t kTimedEffects = 17;
  static inline std::array<uint32_t, kDefencePills> PillTicks{};
  static inline std::array<int32_t, 3> DefenceTotals{};
  static inline double StudyPillExpiry = 0;
  static inline uint32_t StudyPillNoticeTick = 0;
  // Effect 1..17's start tick, and its tick set; ClearTimedEffect empties the whole entry.
  static uint32_t TimedEffectTick(int32_t effect);
  static void SetTimedEffectTick(int32_t effect, uint32_t tick);
  static void ClearTimedEffect(int32_t effect);
  // --- end lottery
  // --- advanced skills: the work, restore, repair and gold stove state the server's messages keep.
  // The own character repairs for someone else (RepairerFlag) and a repair is under way (RepairBusy);
  // whether a hired servant works the gold stove and the servant's level 1..4 (its rounds left and the
  // work under way are the life skills' StoveRounds and WorkActive below).
  static inline uint8_t RepairerFlag = 0;
  static inline uint8_t RepairBusy = 0;
  static inline uint8_t StoveServant = 0;
  static inline uint8_t StoveServantLevel = 0;
  // --- end advanced skills
  // --- sea zone: the headquarters zone's four bonus levels (message 194/6): the bonus totals add 100 x
  // level 1 to the sun defence, 100 x level 2 to the moon defence, 100 x level 3 to the star defence
  // and 50 x level 4 to the fourth bonus.
  static inline std::array<uint8_t, 4> ZoneBonusLevels{};
  // --- end sea zone
  // --- life skills: the work loop's state as the life-skill messages and the battle start change it.
  // WorkActive is non-zero while the work loop runs (cleared when vitality runs low), WorkState its byte;
  // AdvancedManual is set while a manual for levels 71..100 is in use (the training cap is then 99, else 70).
  // The work item's name and the tick its notice was posted last (the loop reposts "<name> 使用中" every
  // 600,000 ms while the tick is not 0). StoveRounds: the automatic gold-stove rounds left (0 none).
  static inline int32_t WorkActive = 0;
  static inline uint8_t WorkState = 0;
  static inline uint8_t AdvancedManual = 0;
  static inline std::string WorkItemName;
  static inline uint32_t WorkItemNoticeTick = 0;
  static inline int32_t StoveRounds = 0;
  // --- end life skills
  // --- storage: the logistics centre's and money house's lists. Each list holds the entries the server
  // actually sent (at most its capacity), the names beside them.
  struct TStoredCount {
    uint32_t item = 0;
    uint16_t count = 0;
  };
  static constexpr size_t kMoneyHouseEntries = 100;
  static constexpr size_t kGrantorEntries = 500;
  static constexpr size_t kGrantorNames = 20;
  static constexpr size_t kGranteeNames = 5;
  static inline std::vector<TStoredCount> MoneyHouseItems;
  static inline std::vector<std::string> MoneyHouseNames;
  // The players who authorised the own character (short strings of up to 16 bytes).
  static inline std::vector<std::string> GrantorNames;
  // The player whose logistics centre the grantor list shows, and its items.
  static inline uint32_t GrantorId = 0;
  static inline std::vector<TStoredCount> GrantorItems;
  static inline std::vector<std::string> GrantorItemNames;
  // The players the own character authorised (empty texts for free places).
  static inline std::array<std::string, kGranteeNames> GranteeNames{};
  // Set by the logistics menu before the grantee request: 1 add, 2 remove, 3 view.
  static inline uint8_t GranteeMode = 0;
  // The item and the amount a deposit or withdrawal moves, set by the amount question.
  static inline uint32_t StoreItemId = 0;
  static inline uint16_t StoreAmount = 0;
  // --- end storage
  // --- model tick: the porter's automatic deposits (its three entries, the tick of its last round, 0
  // while no porter is hired, and its mode: 1 deposits to the bank with message 34, others to the safe
  // box with 153/37), the tick each defence timer's end was last asked for (0 none since its start), the
  // server's bonus levels read from a body of (code, level) pairs, and the tables the tick walks.
  static constexpr int32_t kPorterEntries = 3;
  static inline std::array<TPorterEntry, kPorterEntries> PorterEntries{};
  static inline uint32_t PorterTick = 0;
  static inline uint8_t PorterMode = 0;
  static inline std::array<uint32_t, kDefencePills> PillEndRequestTicks{};
  // Codes 1..4 set ZoneBonusLevels 1..4, other codes are skipped; a lone byte after the pairs is ignored.
  static void ApplyBonusLevels(std::string_view body);
  // The porter hired (its tick set), and the porter dismissed: tick, entries and mode cleared.
  static bool PorterHired();
  static void ClearPorterState();
  // How long effect 1..17 runs (0 for effect 13, which runs to StudyPillExpiry), whether its end is told
  // to the server, and the notice of its end (empty for effects 14 and 15, which post none).
  struct TTimedEffectRow {
    uint32_t durationMs = 0;
    bool sendsEnd = false;
    bool postsNotice = false;
    const char* notice = "";
  };
  static const TTimedEffectRow& TimedEffectRow(int32_t effect);
  // --- end model tick
};
