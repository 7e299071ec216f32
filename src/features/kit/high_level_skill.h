// The advanced life-skill model Tmav_HighLevelSkill: the one object, present while the character is in the
// world, that holds what the work in resource areas, the practice with books and items and the timed
// effects need between two server messages; the skill, tool, reach and vitality checks over the own
// role's eleven life skills and sixteen advanced skills; the work cycle and the targeted tool use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/growth_services.h"

class Tqo_Man;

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

// skillwin: the advanced equipment bonus totals beside the three defences: sun, moon and star attack, the
// attack and defence sums (codes 47 and 48), ice attack and ice defence.
struct TBonusTotals {
  std::array<int32_t, 3> attack{};
  int32_t attackSum = 0;
  int32_t defenceSum = 0;
  int32_t iceAttack = 0;
  int32_t iceDefence = 0;
};

class Tmav_HighLevelSkill {
 public:
  // --- model tick (model_tick.cpp): the model's step, once per main-loop tick while the character is in
  // the world; the practice repetition it runs (skill_practice.cpp).
  static void Tick();
  static void StepPractice();
  // --- end model tick
  // True when one of the 16 advanced-skill entries has the kind and at least the points, and the grade of
  // the grade code: codes 21, 22 and 23 stand for grades 1, 2 and 3, codes 20 and 24 accept any grade.
  static bool HasSkillAtLevel(int32_t gradeCode, int32_t kind, int32_t points);

  // --- model: the model's life, its record and its skill checks, work cycle and practice.
  // Created (work state 1, every timer, total and flag 0) when the world stage begins, freed with the
  // scene controller; Present tells whether it exists.
  static void Create();
  static void Free();
  static inline bool Present = false;
  // The state the pending-action record, the chat panel and the HUD read (the one copy): the practice
  // tick (actionStart, 0 = no practice), the practice mode (actionByte: 0 advanced-skill book, 2
  // life-skill practice), the life-book id (restoreItem), the life-skill practice index (restoreKind),
  // the practice band (restoreGrade), the practice entry (workingSkill, position + 1), the last updated
  // entry (flashSkill, position + 1) and its tick (flashStart). The chat panel's copies of the practice
  // (workingValue, workMode, practiceItem, workIndex) follow them every tick.
  static inline THighSkillState State{};
  // The work state: 1 idle (at creation), 0 a resource work runs or its tool is armed, 2 a seed is being
  // planted, 3 a farming item action is under way.
  static inline uint8_t WorkCycleState = 1;
  // The running work: its resource-area kind (1 wood, 2 fish, 3 mine, 4 the owner's own action) and the
  // area worked.
  static inline uint8_t CurrentWorkKind = 0;
  static inline uint16_t CurrentWorkTarget = 0;
  // Set by the targeted tool use when the own character is the patient (RepairerFlag is the initiator).
  static inline uint8_t SelfRepairFlag = 0;
  // The porter: 0 none, 1 delivers to the bank, 2 to the safe box; the tick of its last deposit (0 = no
  // porter hired); the own character has a safe box.
  static inline uint8_t PorterMode = 0;
  static inline uint32_t PorterTick = 0;
  static inline uint8_t HasSafeBoxFlag = 0;
  // The hunters' quick-encounter switch (non-zero = on).
  static inline int32_t QuickEncounter = 0;

  // The level of an advanced skill's points: 0 for none, 1..6 below 30, 7..28 up to 95, 29 for 96..99
  // and above 100, 30 for exactly 100.
  static int32_t LevelOfPoints(int32_t points);
  // An entry of the kind and grade with points whose level is at least the required level.
  static bool HasSkillLevel(int32_t requiredLevel, uint8_t kind, uint8_t grade);
  static bool HasSkillPoints(uint8_t gradeCode, uint8_t kind, uint16_t points) {
    return HasSkillAtLevel(gradeCode, kind, points);
  }
  // The advanced skill the gathering tool needs is held.
  static bool HasSkillForTool(uint16_t tool);
  // The practice of the life skill that the special tool (45401..45440) serves has been taken up.
  static bool HasSkillForSpecialTool(uint16_t tool);
  static bool ToolMatchesAreaKind(uint16_t tool, uint8_t areaKind);
  // The screen point lies within the reach of the tool in hand from the own person.
  static bool IsWithinWorkReach(int32_t x, int32_t y);
  // Vitality of at least 30 - (attribute 30 + attribute 36) / 8.
  static bool HasEnergyForWork();
  // The first bag-3 slot of the tool: its second value and grade, also made the current tool's.
  static bool FindBagTool(uint16_t tool, uint16_t& secondValue, uint8_t& grade);
  // The first 2 and 4 bytes of a text, low byte first (0 for the bytes that are missing).
  static uint16_t ReadWord(const std::string& bytes);
  static int32_t ReadLong(const std::string& bytes);
  // The definition record of an item id in the item table; 0 when the item has no definition (no table,
  // an unmapped id or a record above 30,000).
  static int32_t DefinedItemRecord(uint16_t item);
  // Fragment items (56000..56999) in bag 3: mode 1 more than 14, mode 2 at least 20.
  static bool CountFragments(int32_t mode);
  static int32_t CountBagItem(uint16_t item);
  // At least 20 bag-3 slots hold items 57001..57499.
  static bool HasTwentyCollection();

  // The work cycle (160/4 with action 1 start, 2 continue, 3 stop).
  static void SetWorkState(uint8_t state);
  static void StartWork(uint8_t kind, uint16_t target, uint16_t tool, uint16_t secondValue, uint8_t grade);
  static void ContinueWork(uint8_t kind, uint16_t target, uint16_t tool, uint16_t secondValue, uint8_t grade);
  static void StopWork(uint8_t kind, uint16_t target, uint16_t tool, uint16_t secondValue, uint8_t grade);
  // A work cycle's result (189/6 after its sub-code): item (2), count (1), grade, kind, points (1 each),
  // experience (4).
  static void ApplyWorkResult(const std::string& body);
  // The armed click of a repairing tool on a person: 160/11 with the person and the command window's tool.
  static void TargetPersonWithTool();
  static void TargetPerson(const Tqo_Man* person);

  // Practice with books and items (skill_practice.cpp).
  struct TPracticeBook {
    uint8_t kind = 0;
    uint8_t grade = 0;
    int32_t level = 0;
  };
  // The kind, grade and level of an advanced-skill practice book; false for other ids.
  static bool PracticeBookOf(uint16_t book, TPracticeBook& out);
  // The points a book of the level fits: (level - 1) x 10 < points <= level x 10.
  static bool BookFitsPoints(int32_t level, int32_t points);
  // A life practice book's life skill (kind 1..11, 0 outside 63182..63511), its number (id - 1) mod 10
  // and its repetition interval in ms.
  static int32_t LifeBookSkillKind(uint16_t book);
  static int32_t LifeBookNumber(uint16_t book);
  static uint32_t LifeBookInterval(uint16_t book);
  // The practice level fits the book's number: books 1..9 fit level / 10 + 1, book 0 fits 90..99.
  static bool LifeBookFitsLevel(int32_t number, int32_t practiceLevel);
  static void StartBookPractice(uint16_t book);
  static void StartLifeSkillPractice(uint16_t item);
  static bool CheckLifeSkillItem(uint16_t item);
  static void StartLifeBookPractice(uint16_t book);
  static bool CheckLifeBookPractice(uint16_t book);
  // A practice step's result (189/19 after its sub-code): item (2), second value (2), count (1), then,
  // from 12 bytes on, grade, kind, points (1 each) and experience (4).
  static void ApplyPracticeResult(const std::string& body);
  // The practice composition of the composition window is waiting for its answer.
  static inline bool PracticeCompositionPending = false;
  // --- end model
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
  // Effect 1..17 taken by an item: the item's id, second value and grade, and its start tick.
  static void StartTimedEffect(int32_t effect, uint16_t item, uint16_t secondValue, uint8_t grade,
                               uint32_t tick);
  // --- end lottery
  // --- advanced skills: the work, restore, repair and gold stove state the server's messages keep.
  // The own character repairs for someone else (RepairerFlag) and a repair is under way (RepairBusy);
  // whether a hired servant works the gold stove and the servant's level 1..4 (its rounds left and the
  // work under way are the life skills' StoveRounds below and the model's State).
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
  // --- life skills: what the life-skill messages keep beside the running practice (whose tick and mode
  // are State.actionStart and State.actionByte, ended by those messages and the battle start).
  // AdvancedManual is set while a manual for levels 71..100 is in use (the training cap is then 99, else 70).
  // The work item's name and the tick its notice was posted last (the loop reposts "<name> 使用中" every
  // 600,000 ms while the tick is not 0). StoveRounds: the automatic gold-stove rounds left (0 none).
  static inline uint8_t AdvancedManual = 0;
  static inline std::string WorkItemName;
  static inline uint32_t WorkItemNoticeTick = 0;
  static inline int32_t StoveRounds = 0;
  // --- end life skills
  // --- repair: the repair was started with one of the special repair tools (45416, 45436), whose
  // self-repair needs the practice level of the item's life skill; cleared by a cancelled repair.
  static inline uint8_t RepairSpecialTool = 0;
  // The merchant tool 58641 was used: the gold stove then refines 144 units without asking.
  static inline uint8_t MerchantToolInUse = 0;
  // --- end repair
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
  // --- model tick: the porter's automatic deposits (its three entries; PorterTick and PorterMode above:
  // mode 1 deposits to the bank with message 34, others to the safe box with 153/37), the server's bonus
  // levels read from a body of (code, level) pairs, and the tables the tick walks.
  static constexpr int32_t kPorterEntries = 3;
  static inline std::array<TPorterEntry, kPorterEntries> PorterEntries{};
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
  // --- permits: the resource area whose permit list the owner opened last (189/9), and the armed click
  // after the permit window's authorise button (permit_worker_form.cpp): the person under the mouse is
  // authorised for that area with 160/3, unless already permitted or all four slots are used.
  static inline uint16_t PermitAreaId = 0;
  static void AuthoriseWorker();
  static void AuthoriseWorkerOn(const Tqo_Man* person);
  // --- end permits
  // --- skillwin: the advanced equipment bonus totals (gear_bonus.cpp) and the prospecting and restoring
  // choice lists (prospect_lists.cpp).
  // The totals besides the sun, moon and star defences, which are DefenceTotals 0..2 (the defence pills
  // raise those directly while they run).
  static inline TBonusTotals Bonus{};
  // Every total 0, the defences included.
  static void ClearBonusTotals();
  // The eight sun, moon, star and sum totals recomputed from the nine equipment slots, the full sets,
  // the owned charm items, the two current arts, the defence timers and the bonus levels. Mode 0 adds the
  // pieces' attribute words, mode 1 subtracts them.
  static void RecalcGearBonuses(uint8_t mode);
  // The ice attack and ice defence recomputed (the built name of RecalcIceBonuses).
  static void RecalcWorkBonuses();
  // The sun, moon and star bonuses that a piece's attribute word carries: P bits 12-15, S bits 8-11,
  // F bits 4-7 and the tier in bits 2-3; weapons (kind below 10) raise attacks, armour (10..17) defences.
  static void ApplyAttributeWord(uint16_t item, uint16_t word, uint8_t mode);
  static void AddArtAndTimerBonuses();
  // The bonus a battle formation's skill adds to the panel by the role's value of that skill.
  static int32_t BuffSkillBonus(uint16_t skill);
  // The ten lines of the inventory window's bonus panel at (x, y): layout 1 is the large frame, the
  // flag whether the frame's extension button shows.
  static void DrawBonusPanel(int32_t x, int32_t y, uint8_t layout, bool secondFlag);
  // A work-bonus item (58396 sun, 58397 moon, 58398 star defence, 37147 ice defence) gained or lost.
  static void AdjustWorkItemBonus(uint16_t item, int32_t change);
  // The prospecting list of a (kind, grade) at the level of the first advanced-skill entry of that kind
  // and grade; the restorable items of a restoring tool in bags 1 and 2 (RestoreEntries).
  static void ShowProspectChoices(uint8_t kind, uint8_t grade);
  static void ShowRestorableItems(uint16_t tool, uint16_t secondValue, uint8_t grade);
  static constexpr size_t kMostRestoreEntries = 501;
  // --- end skillwin
};
