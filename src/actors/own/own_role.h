// Tqo_Role, the own character record: attributes, balances, the five bags, equipment, waist pack, quick
// bar, martial arts and skills, with the readers of the state messages (30, 29, 159), the bag
// operations, counts and compaction, and the attributes by code.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "actors/own/contest_marks.h"
#include "actors/own/event_values.h"
#include "actors/own/role_records.h"
#include "actors/own/stall_goods.h"
#include "common/k_time.h"
#include "common/role_sync.h"
#include "services/companion_services.h"

// One entry of the control panel's list.
struct ControlPanelListEntry {
  int32_t id = 0;
  int32_t value = 0;
};

#pragma pack(push, 1)
// One entry of the practised-skill table.
struct PractisedSkillEntry {
  uint8_t tier;
  uint8_t skillKind;
  uint16_t value;
  uint8_t extra[4];
};
static_assert(sizeof(PractisedSkillEntry) == 8);
// One entry of the item count table.
struct ItemCountEntry {
  uint16_t item;
  uint16_t count;
};
static_assert(sizeof(ItemCountEntry) == 4);
// One racer of the contest messages.
struct RacerEntry {
  int32_t personId;
  uint8_t value;
  uint8_t horseKind;  // 0..5
};
static_assert(sizeof(RacerEntry) == 6);
#pragma pack(pop)

class TRoleBodyCursor;
class Tqo_Mem8bit;

class Tqo_Role {
 public:
  // Create: every value 0 except the feature byte (1); the effect timers, the companion timer and the
  // sync-info object made, the sync-info tables reset.
  Tqo_Role();
  Tqo_Role(const Tqo_Role&) = delete;
  Tqo_Role& operator=(const Tqo_Role&) = delete;

  // --- The record, field groups in their declared order ---------------------------------------------
  uint16_t BaseLoad = 0;            // code 53
  uint32_t ChangeClock = 0;         // last equipment change or waist-pack put
  uint32_t LearningPointClock = 0;  // last automatic conversion of learning points
  uint8_t AimedItemUses = 0;        // the item aimed with the item-target pointer
  uint8_t AimedToolUses = 0;        // the composition tool aimed with the composition pointer
  uint8_t SceneFlag = 0;
  // Base attributes.
  uint8_t Agility = 0;       // 35
  uint8_t Strength = 0;      // 30
  uint8_t Courage = 0;       // 31
  uint8_t Insight = 0;       // 32
  uint8_t Fortune = 0;       // 33
  uint8_t Composure = 0;     // 34
  uint8_t Constitution = 0;  // 36
  uint8_t SelfFlag = 0;      // 37: 1 = self-castrated
  // Condition bytes.
  uint8_t Satiety = 0;           // 52
  uint8_t Thirst = 0;            // 54
  uint8_t PkValue = 0;           // 56
  uint8_t Sex = 0;               // 64
  uint8_t SchoolSkillLevel = 0;  // 73
  // Point balances.
  uint32_t CoinBalance = 0;
  uint32_t GamePoints = 0;
  // Partner favour and small values.
  uint8_t Partner1Favour = 0;   // 82
  uint8_t Partner2Favour = 0;   // 84
  uint8_t InnerForceValue = 0;  // 175
  uint8_t ArtCount = 0;         // 180, at most 50 records in use
  uint8_t FactionRank = 0;      // 230
  uint8_t Profession = 0;       // 231
  uint8_t RecommendValue = 0;   // 250
  uint8_t RecommendRight = 0;   // 251
  // The contents table of the kit item 58099: 65 entries of item id and count.
  struct TKitEntry {
    uint16_t item = 0;
    uint16_t count = 0;
  };
  std::array<TKitEntry, 65> KitContents{};
  void ClearKitContents() { KitContents.fill(TKitEntry{}); }
  uint8_t Code238 = 0;
  uint8_t Code239 = 0;
  uint8_t Code245 = 0;
  // Work and action state.
  uint8_t WorkState = 0;     // 2 = working at a spot
  uint8_t AutoWorkMode = 0;  // 0 none, 1..4
  uint8_t WorkAreaIndex = 0;
  uint8_t LastFilledBag = 0;  // 1..4, the bag the last AddItem filled
  uint8_t OwnFactionByte = 0;
  uint8_t PetByte = 0;
  uint8_t EnergyCountdown = 0;
  uint8_t ToolKind = 0;
  uint8_t FeatureByte = 1;
  std::array<uint8_t, 2> RaceMarkerFrames{};
  uint8_t RaceValue = 0;
  uint8_t RaceSpeed = 0;       // 0..10
  uint8_t RaceRoute = 0;       // 1..4
  uint8_t RaceCheckpoint = 0;  // 1..75
  uint8_t PendingForceByte = 0;
  // The pending item of a use waiting for its window (the golden key's chest: 37333), and the
  // NPC-school membership flag that the NPC-school art study needs.
  uint16_t PendingItem = 0;
  uint8_t NpcSchoolMember = 0;
  uint8_t StallByte = 0;
  uint8_t FriendWindowByte = 0;
  std::array<uint8_t, 2> PracticeCounters{};
  std::array<uint8_t, 2> SecondLevelBytes{};
  // Aimed value words.
  uint16_t AimedItemValueWord = 0;
  uint16_t AimedToolValueWord = 0;
  // Pool values.
  uint16_t Energy = 0;          // 22
  uint16_t MaxSpirit = 0;       // 25
  uint16_t Spirit = 0;          // 26
  uint16_t MaxEnergy = 0;       // 21
  uint16_t LearningPoints = 0;  // 40
  // Equipment strengths.
  int32_t WeaponStrength = 0;  // 47
  int32_t ArmourStrength = 0;  // 48
  // Loads and counters.
  uint16_t Load = 0;           // 50, as the server keeps it
  uint16_t MedicineTaken = 0;  // 51
  uint16_t CharacterWindowValue = 0;
  uint16_t ReadingArtLevel = 0;     // 170
  uint16_t SecondSpecialLevel = 0;  // 172
  uint16_t CarriageNumber = 0;
  // Work spot.
  uint16_t WorkSpotX = 0;
  uint16_t WorkSpotY = 0;
  int16_t AutoWorkMaterial = 0;
  int16_t AutoWorkTool = 0;
  uint16_t ToolItem = 0;
  std::array<uint16_t, 4> ContestWords{};
  std::array<int32_t, 2> EventValues{};
  std::array<ControlPanelListEntry, 8> ControlPanelList{};
  // Balances and experience.
  uint32_t CombatExperience = 0;  // 43
  uint32_t Money = 0;             // 60
  int32_t LotteryValue = 0;       // the last bought lottery ticket's value
  // The good-mentor recommendations: received less given (message 145).
  int32_t MentorRecommendCount = 0;
  uint32_t Fame = 0;             // 61
  uint32_t WorldExperience = 0;  // 68
  uint32_t Code252 = 0;
  uint32_t Code253 = 0;
  uint32_t Code254 = 0;
  uint32_t Code255 = 0;
  uint32_t Code247 = 0;
  uint32_t Code248 = 0;
  uint32_t Code249 = 0;
  // Action rate window.
  uint32_t ActionWindowStart = 0;
  uint32_t RaceMarkerClock = 0;
  // Alignment values (sent with 2000 added).
  int16_t GoodEvil = 0;         // 69
  int16_t MartialTendency = 0;  // 80
  uint32_t OwnId = 0;
  // The distance the own person walked (pixels; a jump counts 1000).
  uint32_t WalkedDistance = 0;
  uint32_t AimedItemId = 0;
  uint32_t AimedToolId = 0;
  // Pools and powers.
  int32_t Attack = 0;                   // 41
  int32_t MaxHealth = 0;                // 23
  int32_t Health = 0;                   // 24
  int32_t InnerForce = 0;               // 27
  int32_t MaxInnerForce = 0;            // 28
  int32_t Defence = 0;                  // 42
  int32_t MartialAttack = 0;            // 44
  int32_t HiddenAttack = 0;             // 45
  int32_t HealingPower = 0;             // 46
  int32_t KillingAura = 0;              // 55
  int32_t EntryPoint = 0;               // 57
  int32_t Bounty = 0;                   // 58
  int32_t Master = 0;                   // 66
  int32_t Spouse = 0;                   // 67
  int32_t SchoolSkillExperience = 0;    // 74
  int32_t Partner1 = 0;                 // 81
  int32_t Partner2 = 0;                 // 83
  int32_t ReadingArtExperience = 0;     // 171
  int32_t SecondSpecialExperience = 0;  // 173
  int32_t Code246 = 0;
  int32_t ClosingValue = 0;  // the last value of the attribute block
  // Feature values.
  int32_t ShipCartValue = 0;
  int32_t ActionCount = 0;
  int32_t WorkAreaValue = 0;
  int32_t SecondLevelValue = 0;
  int32_t CommandValue = 0;
  int32_t TournamentValue = 0;
  std::array<int32_t, 3> RaceValues{};
  int32_t SceneReadyValue = 0;  // 0 or 750
  std::array<double, 2> WeddingValues{};
  // Flags.
  uint8_t DisplayEffectFlag = 0;  // the guard smoke: bit 64 of the own person's status flags
  uint8_t RaceFlag = 0;
  uint8_t SecondRaceFlag = 0;
  uint8_t SprintFlag = 0;
  // --- The horse race's own values besides the race table (Racers), the race value, switches A
  // (RaceFlag) and B (SecondRaceFlag) and the sprint: the race mode, flags C and D, and the stamina that
  // each field message of a race takes 300 from.
  uint8_t RaceMode = 0;
  uint8_t RaceFlagC = 0;
  uint8_t RaceFlagD = 0;
  int32_t RaceStamina = 0;
  // --- end horse race
  uint8_t ContestFlag = 0;  // set by the server's contest message; clicks in scene 6457 wait for it
  // The kill counters the contest messages set, shown by the kill-count line of the event battles of
  // kind 13 (first), 15 (second) and 26 (third).
  std::array<uint16_t, 3> ContestKillCounts{};
  // The stall good last asked about: the stall owner's id and the good's stall slot.
  uint32_t StallGoodKey = 0;
  int32_t StallGoodSlot = 0;
  // Login block, eight bytes as the attribute block carries them: the character's birthday, which the
  // character window shows from byte 4 (the month) and byte 5 (the day, signed).
  std::array<uint8_t, 8> LoginBlock{};
  // Own horse as the horse messages send it.
  uint8_t HorseCopyByte = 0;
  uint8_t HorseKind = 0;  // kind + 1; 0 = no horse
  std::string HorseName;  // up to 10 characters
  uint32_t HorseLife = 0;
  uint16_t HorseStamina = 0;
  uint16_t HorseMaxStamina = 0;
  uint8_t HorseAttack = 0;
  // Trailing values of the enter-world message.
  uint8_t EnterWorldByte = 0;
  double EnterWorldValue = 0;
  uint16_t DailyLoginWord = 0;
  int32_t LoginGiftValue = 0;
  uint32_t EffectSwitches = 0;
  uint8_t WorkCursorState = 0;  // 5 = shown
  uint8_t SceneByte = 0;
  // Bags 1..5 (index 0 = bag 1), equipment slots 1..9 (index 0 = slot 1; slot 6 the weapon), waist
  // pack, quick bar.
  std::array<Bag, kBagCount> Bags{};
  std::array<EquipSlot, kEquipSlots> Equipment{};
  std::array<WaistPackEntry, kWaistPackEntries> WaistPack{};
  std::array<QuickBarEntry, kQuickBarEntries> QuickBar{};
  // Bag counters: the total of filled slots, and per bag its filled slots and used length.
  int32_t TotalCount = 0;
  std::array<int32_t, kBagCount> BagFilled{};
  std::array<int32_t, kBagCount> BagLength{};
  // Feature values of the stall price, furnace, battle and contest windows.
  uint16_t StallPriceWord = 0;
  int32_t StallPriceValue = 0;
  std::array<uint8_t, 2> FurnaceBytes{};
  int32_t FurnaceValue = 0;
  uint8_t BattleByte = 0;
  int32_t BattleValue = 0;
  // The special battle: set at battle start by the battle's kind and group unless the lock holds it.
  uint8_t SpecialBattleFlag = 0;
  uint8_t SpecialBattleLock = 0;
  // Effect timers of the items 28202 "煞气不减丹" (1200 s), the training pill 28203 and the inner-force
  // training pill 28204 (7200 s each); made stopped, started when the item's effect begins.
  std::array<KTime, 3> EffectTimers{};
  // The battle-state timer (300 s), started and stopped by the challenge messages.
  KTime BattleStateTimer;
  // The sect skill's automatic charge (50/7 on, 50/8 off) and the controlled fighter's gauge interval
  // kept while it runs (1 when none is kept).
  bool AutoCharge = false;
  int32_t SavedChargeValue = 1;
  // Automatic use of the two training pills while the own person stays in the training cave.
  bool AutoTrainingPill = false;
  bool AutoInnerTrainingPill = false;
  // The money lock (1 = locked): while it is on the bank is not opened and the portable bank not used.
  uint8_t MoneyLock = 0;
  // The portable bank: set when item 48012 or 48015 opens the bank from bag-3 slot PortableBankSlot;
  // while set, every bank request first uses that item. Cleared by the deposit window's close box and
  // when bag 3 no longer holds either item.
  uint8_t PortableBankFlag = 0;
  int32_t PortableBankSlot = 0;
  // The storage bag (item 58276) holds items: set by the withdraw window and the server's storage news.
  bool StorageBagUsed = false;
  // The medicine box is the materials store (ItemCounts): 65 entries of item id (0 empty) and amount, as
  // the server delivers them. The first entry holding the item, -1 when none.
  int32_t MedicineBoxSlotOf(uint16_t item) const {
    for (int32_t i = 0; i < static_cast<int32_t>(ItemCounts.size()); ++i) {
      if (ItemCounts[static_cast<size_t>(i)].item == item) return i;
    }
    return -1;
  }
  bool MedicineBoxEmpty() const {
    for (const ItemCountEntry& entry : ItemCounts) {
      if (entry.item != 0) return false;
    }
    return true;
  }
  // A switch byte the server delivers with the own character: on, the card offer window keeps a copy of
  // its offer and gets a resend button.
  uint8_t ServerExtraSwitch = 0;
  int32_t StallValue = 0;
  // Status values 0..27; index 9 is the stun counter.
  std::array<int16_t, kStatusValues> Status{};
  std::array<uint16_t, kArtClasses> EquippedArts{};         // codes 85..99
  std::array<BasicSkillRecord, kArtClasses> BasicSkills{};  // codes 100..129
  std::array<ArtRecord, kArtRecords> Arts{};                // records 0 .. ArtsInUse()-1 are in use
  std::array<LifeSkillRecord, kLifeSkills> LifeSkills{};    // codes 190..211
  std::array<PractisedSkillEntry, 16> PractisedSkills{};
  std::array<ItemCountEntry, 65> ItemCounts{};
  // --- leisure: the medicine chest's contents (ItemCounts) have been received from the server (184/151);
  // until then a deposit into the chest asks for them first.
  bool ItemCountsReceived = false;
  int32_t LeisureValue = 0;
  // --- end leisure
  // Companion area (its records belong to the companions): the current mercenary (1..4) and
  // the current pet (1..5), each 0 for none, with the five pets' kinds and records.
  uint8_t CurrentMercenary = 0;
  struct MercenaryRecord {
    int32_t id = 0;    // the kind id 43001..43010
    std::string name;  // at most 10 bytes
    uint16_t level = 0;
    int32_t experience = 0;
    int32_t qi = 0;
    int32_t maxQi = 0;
    uint8_t mode = 0;  // the action mode in battle
    uint8_t used = 0;  // 1 while the slot holds a mercenary
  };
  std::array<MercenaryRecord, 4> Mercenaries{};  // mercenaries 1..4
  uint8_t CurrentPet = 0;
  std::array<int32_t, 5> PetKinds{};  // the kind of pet 1..5
  std::array<TPetRecord, 5> Pets{};   // pets 1..5, the kind aside in PetKinds
  std::unique_ptr<TRole_SyncInfo> SyncInfo;
  KTime CompanionTimer;
  std::array<RacerEntry, 7> Racers{};  // racers 1..7

  // --- Art in use, work at a spot and the waist pack ----------------------------------------------
  // The martial art in use (the character's state word 36), whose learnt record the art results of
  // message 143 update.
  uint16_t ArtInUse = 0;

  // The waist pack's seven places (0..6). A put-in moves the bag slot's item into the place at once
  // (place state 22 until the server confirms) and asks the server (message 152/14); an item the place
  // held goes back into the bags in state 5 (152/15). Put-ins share the equipment's change clock: at
  // most one in 500 ms. Refusals are ticker notices; a place above 6, a bag outside 1..4 or a slot
  // above 514 does nothing.
  static constexpr uint8_t kWaistPackPutState = 22;
  void PutIntoWaistPack(int32_t place, int32_t bag, int32_t bagSlot);
  void TakeFromWaistPack(int32_t place);
  void ConfirmWaistPackPut(uint16_t item, uint16_t valueWord, uint8_t uses);
  // A place written as the server says; its bag byte is the bag the last AddItem filled.
  void SetWaistPackEntry(uint16_t item, uint16_t valueWord, uint8_t uses, uint8_t state, int32_t place);
  bool WaistPackHasItems() const;

  // Work at a spot: the click of the work pointer on the map starts the work (work state 2, work
  // pointer state 5, the work mode of the aimed tool); each ended piece of work continues it with the
  // same tool or material at the same spot until they run out or the player cancels.
  static constexpr uint8_t kWorkCursorShown = 5;
  void OnWorkTargetClick();
  // The work at the spot ends: work state and work pointer state 0 (the scene tick no longer steps the
  // work areas for it).
  void EndSpotWork() {
    WorkState = 0;
    WorkCursorState = 0;
  }
  // Start kind 1 (material work) or 2 (tool work): true when a cycle was started.
  bool StartAutoWork(int32_t startKind);
  void RepeatWork();
  void ContinueAutoWork(bool goOn);
  // The aimed item's marked slot goes back to normal (state 17 for a work material, else 4).
  void ReleaseAimedItem();

  // --- What the character windows show beside the values above; the server's handlers fill them --
  uint8_t HeadNumber = 0;  // values above 127 lose 127
  uint8_t LifelongDisciple = 0;
  int32_t PlayerMasterFlag = 0;  // the master is a player (schools 0 and 100 and above)
  std::string SpouseName;
  std::string MasterName;
  std::string PartnerName;  // 合体对象
  uint8_t Teamwork = 0;     // 配合度
  uint8_t Rapport = 0;      // 默契值
  // The partner (合体对象) by id; the month-fee flag that the chat line's channel rules test; the
  // combined-art flag of a self-made art in the making.
  int32_t PartnerId = 0;
  uint8_t MonthFeeFlag = 0;
  uint8_t ComboArtFlag = 0;
  uint32_t AmusementCoins = 0;  // 娱乐币
  // Combat experience beyond 32 bits: the count of 2,000,000,000 units on top of CombatExperience.
  uint8_t CombatExperienceOverflow = 0;
  int32_t OfficialTitle = 0;    // index 0..10
  int32_t KnowledgePoints = 0;  // 学识点数
  uint16_t PracticePoints = 0;  // 修练点数
  uint16_t CommerceLevel = 0;   // 经商之道
  int32_t CommerceExperience = 0;
  uint8_t AlchemyLevel = 0;  // 炼金术
  int32_t AlchemyExperience = 0;
  // Pregnancy start and next possible conception (date and time as a day count; 0 = none).
  double PregnancyStart = 0;
  double NextConception = 0;
  // The anti-poison texts the server's handler writes while the effects last (common and item poison).
  std::string CommonPoisonResistText;
  std::string ItemPoisonResistText;
  // The item-poison grade and the poison amount the battle's status labels show.
  uint16_t ItemPoisonGrade = 0, PoisonAmount = 0;
  // The five resistance point bytes (bleeding, confusion, paralysis, inner wounds, common poison), the
  // points left and the raised-maximum flag (250 in place of 210).
  std::array<uint8_t, 5> ResistancePoints{};
  uint16_t ResistancePointsLeft = 0;
  uint8_t ResistanceMaxRaised = 0;
  // The advanced-skill entries with a kind byte other than 0.
  int32_t CountAdvancedSkills() const;
  // Whether the own school may use the art in a school-contest battle (the school rules of MayEquipArt).
  bool MayUseArtInSchoolContest(uint16_t artId) const { return MayEquipArt(artId); }

  // The art records in use: the art count, which the server sends as a byte, never beyond the 50
  // records.
  int32_t ArtsInUse() const { return ArtCount < kArtRecords ? ArtCount : kArtRecords; }

  // --- contest notices: the values message 169 sets. The person-mark value (124), two further values
  // (126, 128) and the person-kill value (人斩值); the ring (item id, value, byte); three values kept at
  // 400, 404 and 408; W1..W7 of the list-window features; five titled values (entries 1..5).
  uint16_t Value124 = 0, Value126 = 0, Value128 = 0, PersonKillValue = 0;
  uint16_t RingItemId = 0, RingValue = 0;
  uint8_t RingByte = 0;
  int32_t Value400 = 0;
  uint8_t Value404 = 0;
  int32_t Value408 = 0;
  std::array<uint16_t, 7> FeatureWords{};
  struct TitledValue {
    std::string text;
    uint16_t value = 0;
  };
  std::array<TitledValue, 5> TitledValues{};
  // --- end contest notices
  // --- notices: the notice family (message 93) writes the kill tally into PersonKillValue and the
  // person ranking into TitledValues (entries 1..5: name, value), as the contest notices do; beside them
  // the sect ranking (entries 1..5: sect code, value) and whether the daily login gift window has been
  // offered (once while the character plays).
  struct SectRankEntry {
    uint8_t sectCode = 0;
    uint16_t value = 0;
  };
  std::array<SectRankEntry, 5> SectRanking{};
  bool DailyGiftOffered = false;
  // --- end notices

  // --- Own person and player record --------------------------------------------------------------
  void SetOwnId(uint32_t id) { OwnId = id; }
  std::string GetOwnName() const;
  uint16_t GetFactionId() const;
  uint16_t GetOrgId() const;
  uint16_t GetPartyId() const;
  void SetFactionId(uint16_t id);
  void SetOrgId(uint16_t id);
  void SetPartyId(uint16_t id);
  // Spirit, health, energy and inner force to their maxima; every status value but index 17 to 0.
  void RestoreToMaximum();
  // The own person's horse from the horse fields (kind byte 0: removed).
  void ShowMount();
  // The own person has a horse and the map keeps no horses: the scene change stables it.
  bool MustStableHorse(int32_t mapNumber) const;
  // Reports the pointer's work-timer mode to the server (message 160, sub-code 32): the state (1 start,
  // 2 continue, 3 stop), the pointer's work-timer mode and value, and the aimed item's id, value word
  // and uses byte (zeros in mode 4); state 3 then resets the pointer's mode and value.
  static constexpr uint8_t kCursorModeSubCode = 32;
  void ReportCursorMode(uint8_t state);
  // The advanced-skill tools of a resource-area kind: 1 wood the axes, 2 fish the rods, 3 mine the
  // picks; no tool fits another kind.
  static bool ToolFitsAreaKind(uint16_t tool, uint8_t areaKind);
  // The tool in hand (ToolItem) suits the pointer's advanced-skill work: it fits the area kind of the
  // pointer's work-timer mode. `kind` and `value` receive the pointer's work-timer mode and value, which
  // the work then goes on with; without a pointer nothing fits.
  bool CheckWorkTool(uint8_t& kind, uint8_t& value) const;
  // Empties the five bags and their counters, the quick bar and the equipment (the waist pack stays).
  void ClearBags();

  // --- State messages ------------------------------------------------------------------------------
  // Message 30 after the handler took the scene number and the own-entry record out: bag list,
  // equipment list, attribute block and trailing fields.
  void LoadEnterWorld(std::string_view body);
  // Message 29 after the person id, the four values and the own-entry record: bag list, attributes.
  void LoadBagsAndAttributes(std::string_view body);
  // Message 159: the own-entry record (50 bytes) and the attribute block.
  void LoadAttributes(std::string_view body);

  // The attribute lists, entry by entry until the body ends, each value a flag byte (non-zero:
  // unsigned) and a 32-bit number: message 123 (code, value) through SetAttribute, 114 (code, index,
  // value) through SetIndexedAttribute, 118 (table code, index, kind, value) through SetSkillField. An
  // entry cut short raises EReadError and a value that does not fit its field ERangeError; the entries
  // before it stay applied.
  void ApplyAttributeList(std::string_view body);
  void ApplyIndexedAttributeList(std::string_view body);
  void ApplySkillFieldList(std::string_view body);

  // --- Bag slots and item placement ----------------------------------------------------------------
  // The bag (1..5) of an item by its definition's kind byte; 0 when it has none.
  static int32_t BagOfItem(uint16_t item);
  Bag& BagAt(int32_t bag) { return Bags[static_cast<size_t>(bag - 1)]; }
  const Bag& BagAt(int32_t bag) const { return Bags[static_cast<size_t>(bag - 1)]; }
  EquipSlot& EquipAt(int32_t slot) { return Equipment[static_cast<size_t>(slot - 1)]; }
  const EquipSlot& EquipAt(int32_t slot) const { return Equipment[static_cast<size_t>(slot - 1)]; }

  bool AddItem(uint16_t item, uint16_t valueWord, uint8_t uses, uint8_t state);
  // Up to `count` pieces, each as AddItem adds it; the first piece that finds no room ends the adding (the
  // rest could find none either). Answers the pieces added.
  int64_t AddItems(uint16_t item, uint16_t valueWord, uint8_t uses, uint8_t state, int64_t count);
  bool RemoveItem(uint16_t item, uint16_t valueWord, uint8_t uses, uint8_t state);
  void RemoveItems(uint16_t item, uint16_t valueWord, uint8_t uses, uint8_t state, int32_t count);
  void RemoveSlotsInState(uint16_t item, uint8_t state, int32_t count);
  // The server's item count change: adds or removes pieces. Adding stops at the first piece that finds
  // no room; the change is taken in 64 bits, so no change (INT32_MIN included) overflows.
  void ChangeItemCount(uint16_t item, int32_t change, uint16_t valueWord);
  bool ReleaseSlotState(uint16_t item, uint16_t valueWord, uint8_t uses, uint8_t state);
  bool FindItemSlot(uint16_t item, uint16_t valueWord, uint8_t uses, int32_t& bag, int32_t& slot) const;
  void ClearBagSlot(int32_t bag, int32_t slot);
  // Empties every used slot of the bag (slot 0 up to its used length) that holds the item.
  void ClearItemFromUsedSlots(int32_t bag, uint16_t item);
  bool IsSlotUsable(int32_t bag, int32_t slot) const;
  bool CarriesRestrictedItem() const;
  bool IsTimedSlotUsable(int32_t bag, int32_t slot) const;
  void SetTimedValue(uint16_t item, uint16_t valueWord, uint8_t uses, int32_t timedValue);
  void SetBagSlot(int32_t bag, int32_t slot, uint16_t item, uint16_t valueWord, uint8_t uses);
  void ConfirmReturnedItem(uint16_t item, uint16_t valueWord, uint8_t uses);
  // Places bit set: 1 bag 1, 2 bag 2, 4 bag 3, 8 bag 4, 32 bag 5, 16 waist pack, 128 quick bar, 64
  // equipment; flags bit 1: only items of the own school.
  void RemoveItemsOfGroup(uint8_t places, uint8_t groupCode, uint8_t flags);
  bool AddPickedUpItem(uint16_t item, uint16_t valueWord, uint8_t uses) {
    return AddItem(item, valueWord, uses, kSlotPickedUp);
  }
  bool RemovePickedUpItem(uint16_t item, uint16_t valueWord, uint8_t uses) {
    return RemoveItem(item, valueWord, uses, kSlotPickedUp);
  }
  void AnswerPickUp(uint16_t item, uint16_t valueWord, uint8_t uses, bool success);
  void AnswerDrop(uint16_t item, uint16_t valueWord, uint8_t uses, bool success);
  // A removed linked slot takes its saved short-cut entry and its quick-bar entry along.
  void UnlinkQuickBarItem(uint16_t item, uint16_t valueWord, int32_t slot, uint8_t uses);

  // --- Bag counts, load and compaction -------------------------------------------------------------
  int32_t CountItemSlots(uint16_t item) const;
  int32_t CountFreeItem(uint16_t item) const;
  // The bag slots holding the item with that grade byte in a free state.
  int32_t CountFreeItemWithFlag(uint16_t item, uint8_t grade) const;
  int32_t CountItemVariant(uint16_t item, uint16_t valueWord, uint8_t uses) const;
  int32_t CountItemUses(uint16_t item, uint8_t uses) const;
  // The usable pieces of the item in its bag (with `fullOnly` only those at their full uses) and worn.
  int32_t CountUsablePieces(uint16_t item, bool fullOnly) const;
  bool CountUsableItems(uint16_t item, int32_t comparison, int64_t number, bool fullOnly) const {
    return CompareValues(CountUsablePieces(item, fullOnly), comparison, number);
  }
  bool TestItemCount(uint16_t item, int32_t comparison, int64_t number) const {
    return CountUsableItems(item, comparison, number, false);
  }
  uint8_t GetBagFiveGrade(uint16_t item) const;
  int32_t GetWearLevel(uint16_t item) const;
  int32_t CountUsedSpace() const;
  int32_t CountUsedSpaceBagsOneToFour() const;
  int32_t CountCarriedSlots(bool skipBagFive) const;
  int32_t CurrentLoad() const;
  uint16_t MaxLoad() const;
  void CompactBags();
  void ClearMarkBits();
  // The shop's offer for the variant: every slot of the five bags that holds it gets the offer mark (the
  // state byte's top bit) and the price in its 32-bit value. ClearMarkBits ends every offer.
  void MarkShopOffer(uint16_t item, uint16_t valueWord, uint8_t uses, int32_t price);
  void UpdateUsesByte(uint16_t item, uint16_t valueWord, uint8_t oldUses, uint8_t newUses);
  void UpdateQuickBarUses(uint16_t item, uint16_t valueWord, uint8_t oldUses, uint8_t newUses);
  void SetValueWord(uint16_t item, uint16_t valueWord, uint8_t uses, uint16_t newValueWord);
  void SpendQuickBarUse(uint16_t item, uint16_t valueWord, uint8_t uses);
  void RelinkQuickBarEntry(uint8_t entry);

  // --- Attributes by code --------------------------------------------------------------------------
  static int32_t MapConditionCode(int32_t conditionCode);
  // The comparison codes: 0 value >= operand, 1 <, 2 ==, 3 !=; any other code is false.
  static bool CompareValues(int64_t value, int32_t comparison, int64_t operand);
  static bool CompareSigned(int32_t value, int32_t comparison, int64_t operand);
  static bool CompareUnsigned(uint32_t value, int32_t comparison, int64_t operand);
  // A value that does not fit the code's field raises ERangeError and stores nothing.
  void SetAttribute(int32_t code, int64_t value);
  void SetAttributeOfCode(int32_t conditionCode, int64_t value);
  bool TestAttribute(int32_t conditionCode, int32_t comparison, int64_t operand) const;
  void SetIndexedAttribute(int32_t code, int32_t index, int64_t value);
  void SetSkillField(int32_t tableCode, int32_t index, int32_t kind, int64_t value);
  // Energy is low for its maximum: below 80 for a maximum of 1..600, below 300 for 601..1200, else
  // below 600.
  bool IsEnergyLow(uint16_t energy) const;
  // The first slot of the item in bag 3, else bag 4 (a bag-4 slot is marked as use requested).
  bool FindWorkItem(uint16_t item, int32_t& bag, int32_t& slot);

  // --- Wear, arts, looks, recovery and the small tables --------------------------------------------
  // Flags set by other features: the thirst flag keeps thirst at 100, the full-supply flag keeps
  // thirst and satiety at 100 through the recovery tick.
  uint8_t ThirstFlag = 0;
  uint8_t FullSupplyFlag = 0;
  // Either flag waives the drink cost of the chat channels.
  std::array<uint8_t, 2> ChatCostExemptions{};
  // What the work status line under the chat log shows: the work kind (0 none; 1..99 life skill
  // kind - 1; 100..200 advanced skill kind mod 100; 201 and above third-tier skill kind - 201), the
  // third-tier skills, the advanced skills and the single work pair.
  static constexpr int32_t kAdvancedSkills = 16;
  uint8_t WorkKind = 0;
  std::array<LifeSkillRecord, kLifeSkills> ThirdTierSkills{};
  std::array<AdvancedSkillRecord, kAdvancedSkills> AdvancedSkills{};
  LifeSkillRecord WorkPair{};

  // Item ageing and wear (own_role_wear.cpp). Message 138: one use off every wearing item of bags 3, 4
  // and 5. Message 147: an equipped item's uses byte changed. The periodic tick of message 20: bags 4
  // and 5 age by the amount, then the bags are compacted and the horse's life runs down.
  void WearCarriedItems();
  void WearEquipment(uint16_t item, uint16_t valueWord, uint8_t oldUses, uint8_t newUses);
  void AgeCarriedItems(uint32_t amount);

  // Art tests, skill books, study results and item requirements (own_role_arts.cpp).
  // The first art record in use with the id; null when the art is not held.
  ArtRecord* FindArtRecord(uint16_t artId);
  const ArtRecord* FindArtRecord(uint16_t artId) const;
  // The level of the first art record in use with the id; 0 when none holds it.
  int32_t GetSkillValue(uint16_t artId) const;
  // Compares the first held record of the art; an art not held passes comparisons 1 (<) and 3 (!=).
  bool TestSkillLevel(uint16_t artId, int32_t comparison, int64_t level) const;
  // Sex, required art level (an art not held does not fail) and basic-skill requirement of an item.
  bool MeetsRequirements(uint16_t item) const;
  // Closes gaps in the 50 art records; the art count stays.
  void CompactArtRecords();
  // Checks the character's condition for the book and sends the read request.
  void ReadSkillBook(uint16_t book, uint16_t valueWord, uint8_t uses);
  // Message 104 as the handler passes it: "id@level@experience@points@energy@".
  void ApplyStudyResult(const std::string& text, bool quiet);
  // Arms the pointer to heal the next clicked person with an equipped healing art.
  void BeginHealingArt();

  // Action limit, own looks and school gear (own_role_looks.cpp).
  // At most five actions from the start of one window until more than 1000 ms have passed.
  bool AllowAction();
  void RefreshStatusLook();
  uint16_t GetEscortItem() const;
  uint16_t GetMercenaryCarItem() const;
  uint16_t GetCarriedPetItem() const;
  // The figure of a carried pet item 52001..52019; -1 for any other item.
  static int32_t PetItemFigure(uint16_t item);

  // --- Companions: mercenaries and Q-pets ---------------------------------------------------------
  // The current mercenary's slot, null while the current-mercenary byte is 0 or above 4. The setters
  // store into it and do nothing without one; the readers give 0 without one.
  MercenaryRecord* CurMercenary();
  void SetCurMercenaryLevel(uint16_t level);
  void SetCurMercenaryExp(int32_t experience);
  void SetCurMercenaryQi(int32_t qi);
  void SetCurMercenaryMaxQi(int32_t maxQi);
  void SetCurMercenaryMode(uint8_t mode);
  // All four mercenary slots hold a hired mercenary.
  bool AllMercenarySlotsUsed() const;
  uint16_t CurMercenaryLevel();
  int32_t CurMercenaryExp();
  int32_t CurMercenaryQi();
  int32_t CurMercenaryMaxQi();
  // Slot 1..4 removed, the slots after it moved up by one and the last one emptied; another slot does
  // nothing. The current-mercenary byte is the caller's.
  void RemoveMercenary(int32_t slot);
  // The current pet's slot, null while the current-pet byte is 0 or above 5. Every pet setter stores
  // into it and copies the pet to the pet that follows the own person (CompanionServices->CopyToOwnPet);
  // without a current pet they do nothing.
  TPetRecord* CurPet();
  void SetCurPetName(const std::string& name);  // cut to 10 bytes
  void SetCurPetMoney(int32_t amount);
  // The kind, and the pet that follows the own person: attached first when missing, then given the kind
  // (which picks its figure and its place beside the owner).
  void SetCurPetKind(int32_t kind);
  void SetCurPetTameness(uint8_t value);
  void SetCurPetGrowth(int32_t value);
  void SetCurPetFullness(uint8_t value);
  void SetCurPetFatigue(uint8_t value);
  void SetCurPetLearning(uint8_t value);
  void SetCurPetStrength(uint8_t value);
  void SetCurPetStamina(uint8_t value);
  void SetCurPetSpeed(uint8_t value);
  void SetCurPetMood(uint8_t value);  // the mood only; the emotion has its own setter
  void SetCurPetEmotion(uint8_t value);
  void SetCurPetGrowthPoints(uint8_t value);
  void SetCurPetSkillExp(int32_t value);
  void SetCurPetSellSkill(int32_t value);
  void SetCurPetBuySkill(int32_t value);
  void SetCurPetDepositSkill(int32_t value);
  void SetCurPetRepairSkill(int32_t value);
  void SetCurPetDeliverSkill(int32_t value);
  void SetCurPetFindSkill(int32_t value);
  // Pet slot 1..5 (another slot does nothing): the emotion its mood gives (the mood itself is not
  // stored), and the sick flag (0 or 1; other values are ignored).
  void SetPetEmotionFromMood(int32_t slot, uint8_t mood);
  void SetPetSickFlag(int32_t slot, uint8_t flag);
  // The emotion a mood gives: 0..24 angry (3), 25..49 sad (4), 50..75 normal (0), 76..100 happy (2);
  // above 100 `emotion` as it was.
  static uint8_t EmotionOfMood(uint8_t mood, uint8_t emotion);
  // Queries over the five pet slots: all in use (no further pet may be bought), any pet in boarding,
  // the number of pets, the number of pets of a kind; and whether the current pet's pack holds an item.
  bool AllPetSlotsUsed() const;
  bool HasBoardedPet() const;
  int32_t CountPets() const;
  int32_t CountPetsOfKind(int32_t kind) const;
  bool CurPetHasItems() const;
  // The profession-skill level of an experience: 0 for 0, else trunc(sqrt(exp / 150)) + 1.
  static int32_t PetSkillLevelOfExp(int32_t experience);
  // The errand-skill level 0..100 of a proficiency: 20 stages of 5 levels, each level of stage i costing
  // i points (1050 points reach level 100; more stays 100, less than 0 is level 0).
  static int32_t PetErrandSkillLevel(int32_t proficiency);
  // What the current pet can carry: (strength + stamina) div 6, 20 more with the pet backpack; 0 without
  // a current pet.
  int32_t CurPetLoadCapacity();
  // A map-event condition on the current pet: attribute 1..11 (tameness, growth, fullness, fatigue,
  // learning, strength, stamina, speed, sick, growth points, mood) compared with the operand (1 at least,
  // 2 below, 3 equal, 4 not equal; the sick flag only tests equality or inequality). False for anything
  // else or without a current pet.
  bool TestCurPetAttribute(int32_t attribute, int32_t comparison, int32_t operand);
  // Any other value of the current pet: `change` writes it, then the copy follows.
  template <typename Change>
  void ChangeCurPet(Change&& change) {
    if (TPetRecord* pet = CurPet()) {
      change(*pet);
      CopyCurPetToFollower();
    }
  }
  void CopyCurPetToFollower();
  // The emotion that follows a mood: 0..24 angry (3), 25..49 sad (4), 50..75 normal (0), 76..100 happy
  // (2); a mood above 100 leaves the emotion as it is. The sickness takes 0 or 1, other values are
  // ignored.
  static void SetPetMood(TPetRecord& pet, uint8_t mood);
  static void SetPetSickness(TPetRecord& pet, uint8_t value);
  // Pet 1..5 (0: the current one) removed: the whole records after it (money, growth points, boarding
  // time and proficiencies with the rest) move up by one and the last slot is emptied (its kind too), so
  // that no pet shows another pet's money or skills. The current-pet byte is the caller's.
  void RemovePet(int32_t slot);
  // The current mercenary's and the current pet's values, 0 or an empty text without a current slot,
  // so that callers never test the current bytes themselves (own_role_companions.cpp). The six errand
  // proficiencies are the pet's skill values in the order sell, buy, deposit, repair, deliver, find.
  int32_t CurMercenaryId();
  std::string CurMercenaryName();
  uint8_t CurMercenaryMode();
  std::string CurPetName();
  int32_t CurPetKind();
  uint8_t CurPetLearning();
  uint8_t CurPetStamina();
  uint8_t CurPetStrength();
  uint8_t CurPetSpeed();
  uint8_t CurPetTameness();
  int32_t CurPetGrowth();
  uint8_t CurPetFullness();
  uint8_t CurPetFatigue();
  uint8_t CurPetMood();
  uint8_t CurPetEmotion();
  uint8_t CurPetSick();
  uint8_t CurPetGrowthPoints();
  int32_t CurPetMoney();
  int32_t CurPetSkillExp();
  int32_t CurPetSellSkill();
  int32_t CurPetBuySkill();
  int32_t CurPetDepositSkill();
  int32_t CurPetRepairSkill();
  int32_t CurPetDeliverSkill();
  int32_t CurPetFindSkill();
  // The entry the map-event conditions read: the current pet's kind.
  int32_t EventPetKind() { return CurPetKind(); }
  template <typename Field>
  Field CurPetField(Field TPetRecord::*field) {
    const TPetRecord* pet = CurPet();
    return pet != nullptr ? pet->*field : Field{};
  }
  int32_t CurPetErrandSkill(size_t errand);
  int32_t GetLookVariant() const;
  int32_t GetLifeSkillTitle() const;
  // A point within -10..9 pixels of the own person on either axis.
  void RandomSpotNearOwn(int32_t& x, int32_t& y) const;
  bool AimedItemFitsNpc() const;
  // Run when a new scene is ready: contest gear off, school gear asked for or given back.
  void ApplySchoolGearRules();
  void OnMarriageAnswer(bool confirmed, int32_t choice);

  // Martial-art records and school rules for arts (own_role_art_records.cpp). Levels and experience
  // that leave their fields raise ERangeError (EIntOverflow for a sum beyond 32 bits).
  void SetArtRecord(uint16_t artId, int32_t level, int32_t experience);
  void AddToArtRecord(uint16_t artId, int32_t levelChange, int32_t experienceChange);
  void RemoveArtRecord(uint16_t artId);
  bool TestSkillRange(uint16_t artId, int32_t level, int32_t mode) const;
  int32_t CountHighArts(int32_t level) const;
  bool HasArt(uint16_t artId) const;
  static bool IsUnscalableArt(uint16_t artId);
  void ScaleArts(int32_t numerator, int32_t denominator);
  bool MayEquipArt(uint16_t artId) const;
  void DropForeignArts();

  // Recovery and status damage of the server's tick (own_role_recovery.cpp).
  void RecoveryTick();

  // Item count table and practised-skill table (own_role_tables.cpp).
  int32_t FindCountEntry(uint16_t item) const;
  void AddItemCount(uint16_t item, int32_t amount);
  void SubtractItemCount(uint16_t item, int32_t amount);
  bool IsItemCountTableEmpty() const;
  int32_t GetItemCount(uint16_t item) const;
  void ClearItemCountTable();
  int32_t CountPractisedSkills() const;
  void DeletePractisedSkill(uint8_t tier, uint8_t kind);

  // --- Item use, dropping and targeted tools ---------------------------------------------------------
  // Asks the server to use the item of a bag slot: mode 1 bag 1 and 4 bag 4 mark the slot (state byte
  // OR 0x11), 5 bag 1 and 8 bag 4 set its state byte to 0xFF, 3 bag 3 and 7 bag 3 (with the target id)
  // leave it; other modes do nothing. Refused while the stun counter is above 30.
  void UseBagItem(int32_t mode, int32_t slot, uint32_t targetId);
  // Asks the server to drop the item of a bag 1..4 slot beside the own person.
  void DropBagItem(int32_t bag, int32_t slot);
  // Tool kind and tool item by the tool table; any other item: both 0.
  void SetToolKind(uint16_t item);
  // Aiming an item at the map: the tool kind, the aimed item, the item-target pointer (kind 20) and the
  // scene's work-area display; the automatic work's aim at the material or tool it found does the same
  // without loading the pointer's pictures and without arming the click. Aiming a composition tool
  // (kind 23). The caller has marked the slot already.
  void BeginItemTargeting(uint16_t item, uint16_t valueWord, uint8_t uses);
  void BeginWorkTargeting(uint16_t item, uint16_t valueWord, uint8_t uses);
  void BeginSkillTargeting(uint16_t item, uint16_t valueWord, uint8_t uses);
  // Aiming ends: the aimed slot goes back to normal.
  void CancelItemTargeting();
  void CancelSkillTargeting();
  // The click armed by BeginSkillTargeting.
  void OnComposeTargetClick();

  // --- Equipment ----------------------------------------------------------------------------------------
  // Equipment slot 1..9 from a bag 1 or 2 slot; at most one change per 500 ms.
  void PutOnEquipment(int32_t slot, int32_t bag, int32_t bagSlot);
  void TakeOffEquipment(int32_t slot);
  bool RemoveWornItem(uint16_t item, uint16_t valueWord, uint8_t uses);
  // The server's answers: a put-on that did not take place, a school item put on, a worn item confirmed
  // or changed, a take-off confirmed, equipment cleared by code 10..29.
  void ReturnMarkedEquipment(uint16_t item, uint16_t valueWord, uint8_t uses);
  void EquipSchoolItem(uint16_t item, uint16_t valueWord, uint8_t uses, int32_t slot);
  void UpdateWornItem(int32_t slot, uint16_t item, uint8_t uses, uint16_t valueWord);
  void ConfirmTakeOff(int32_t slot);
  void ApplyEquipmentCode(int32_t code);
  void ConfirmTakenOffItem(int32_t slot, uint8_t state);
  // The definition's equipment slot; -1 for an id without a definition.
  static int32_t EquipSlotOfItem(uint16_t item);
  static bool IsSchoolItem(uint16_t item);
  static bool IsContestRestrictedItem(uint16_t item);
  bool IsSchoolContestRestricted(uint16_t item) const;
  void RemoveSchoolItemsOfBagOne();
  void RemoveSchoolItems();

  // --- Timed items: the next training pill from the quick bar is used and its effect timer started;
  //     without one on the bar automatic use ends with a notice.
  void AutoUseTrainingPill();
  void AutoUseInnerTrainingPill();

  // --- Quick bar and short-cut pages -------------------------------------------------------------------
  // Puts a bag 1..4 slot on the first free entry, moving on through the pages; the entry used, 0 when
  // every page is full.
  int32_t PutOnQuickBar(int32_t bag, int32_t bagSlot);
  void SetQuickBarEntry(int32_t entry, int32_t bag, int32_t bagSlot);
  void RemoveFromQuickBar(int32_t entry);
  void SwapQuickBarEntries(int32_t a, int32_t b);
  // The page whose saved entry was cleared on the current page, or -1.
  int32_t ClearSavedPageEntry(uint16_t item, uint16_t valueWord, int32_t bagSlot, uint8_t uses);
  bool FindFreePageEntry(int32_t& page, int32_t& entry) const;
  bool IsQuickBarClear() const;
  void RemoveFromBagPages(uint16_t item, int32_t count);
  // Clears saved entry 0..7 of page 1..50 and undoes its link.
  void ClearShortcutPageEntry(int32_t page, int32_t entry);
  // The event rules' short-cut operations over the saved pages, in page order 1..50 and entry order
  // 0..7: every item entry removed through RemoveFromBagPages; an item (id, value, third byte) put in the
  // first empty entry; the first entry of an item cleared whole. The last two reload the current page
  // and answer whether an entry was found.
  void ClearShortcutItems();
  bool AddShortcutItem(uint16_t item, uint16_t valueWord, uint8_t kind);
  bool RemoveShortcutItem(uint16_t item);

  // --- contest battles: the event mark, cool-downs, top three and placement grid (contest_marks.h).
  TOwnContestMarks ContestMarks;
  // --- server events: the values the event message keeps of the character (event_values.h), and the
  // wielded weapon's serial (the attribute word of the item in equipment slot 6) that selects its
  // attribute-weapon record.
  TOwnEventValues Events;
  uint16_t WieldedWeaponSerial() const { return Equipment[kWeaponSlotIndex].valueWord; }
  static constexpr size_t kWeaponSlotIndex = 5;
  // --- guardian gods and offerings: the two guardian-god slots (god number 1..6, 0 none; a value above 0
  // while the god is consigned), the current offering slot (1 or 2) and the flower value of each slot.
  // The seven true-martial values are FeatureWords (W1..W7 of message 169/151/45).
  struct GuardianGodSlot {
    uint8_t god = 0;
    double value = 0;
  };
  std::array<GuardianGodSlot, 2> GuardianGods{};
  uint8_t OfferingSlot = 0;
  std::array<uint8_t, 2> FlowerValues{};
  // --- end guardian gods and offerings
  // --- stalls: the own portable stall (stall_goods.h): goods entries, pending prices, talk lines and the
  // first kind's money.
  TOwnStall Stall;
  // --- end stalls
  // --- lottery: the exchange points (188/92), the ride value the server gives with the own person's
  // riding move (172/11) and the 32-bit value of 172/50, both kept as received.
  uint16_t ExchangePoints = 0;
  int32_t RideValue = 0;
  int32_t HorseFamilyValue = 0;
  // --- end lottery
  // --- pets: the current pet's profession skill and the names of the pet skills (own_role_pet_skills.cpp).
  // The profession skill item of the current pet's kind (52001..52019 to 50051..50061), 0 without a
  // current pet or for a kind without one.
  int32_t CurPetProfessionSkill();
  // The name of a profession skill item 50051..50061 into `text`; any other item leaves `text` as it is.
  static void PetSkillName(int32_t skill, std::string& text);
  // --- end pets

  // --- looks: the NPC master (an NPC id, 0 none); the player master is Master with MasterName.
  uint16_t NpcMasterId = 0;
  // --- end looks
  // --- advanced skills: the tool states (a byte and a 32-bit value each), the slot machine's pending
  // prize, a value the server keeps on the character, the money house's lock, the work area the character
  // may work in, and the gold stove's settings (kind 1 or 2 and two values).
  struct TToolState {
    uint8_t state = 0;
    int32_t value = 0;
  };
  static constexpr int32_t kToolStates = 11;
  std::array<TToolState, kToolStates> ToolStates{};
  uint8_t LabaPrizePending = 0;
  int32_t ServerValue = 0;
  uint8_t MoneyHouseLocked = 0;
  uint16_t WorkAreaId = 0;
  uint8_t StoveKind = 0;
  uint16_t StoveValue16 = 0;
  int32_t StoveValue32 = 0;
  // The advanced skill of the grade and kind cleared ("删除成功"); the used entries then move to the
  // front in their order and the rest are cleared.
  void DeleteAdvancedSkill(uint8_t grade, uint8_t kind);
  // --- end advanced skills
  // --- sect merge: set while a vote on merging the own school into another is open.
  uint8_t SectMergePending = 0;
  // --- end sect merge
  // --- life skills: the owl flag (an owl was hired and is out or has flown), the book boy hired (the
  // battle start dismisses him), and the two marks the server grants: FirstMark lifts the level cap of
  // certain arts above 250, SecondMark unlocks extra face choices and items.
  uint8_t OwlFlag = 0;
  uint8_t BookBoyHired = 0;
  uint8_t FirstMark = 0;
  uint8_t SecondMark = 0;
  // The sum of the eleven life-skill levels (training ends at 400).
  int32_t LifeSkillLevelTotal() const {
    int32_t total = 0;
    for (const LifeSkillRecord& skill : LifeSkills) total += skill.level;
    return total;
  }
  // --- end life skills
  // --- practice: the automatic energy refill (1 on: the role restores energy from the quick bar while
  // practising), and the active item-effect flags (bit 7: a self-practice item's effect runs) with their
  // test (TEffectManager.TestEffectBit): true when the mask's bit 0 is set and the flag's bit is set.
  uint8_t EnergyRefill = 0;
  uint32_t ActiveItemEffects = 0;
  bool TestEffectBit(uint32_t mask, int32_t bit) const {
    return (mask & 1u) != 0 && bit >= 0 && bit < 32 && ((ActiveItemEffects >> bit) & 1u) != 0;
  }
  // --- end practice
  // --- laba: the prize-ring slot machine's board, item ids of cells 1..22 (index 0 is cell 1), filled by
  // the prize-group window's confirmation and read by the machine and its server messages.
  static constexpr size_t kLabaBoardCells = 22;
  std::array<uint16_t, kLabaBoardCells> LabaBoard{};
  // --- end laba
  // --- roles: automatic restoring from the short-cut pages (own_role_restore.cpp), the own-role queries
  // and rules (own_role_rules.cpp) and the course of scene 6457 (own_role_course.cpp).
  // Item uses sent and not answered yet; the automatic uses of the current restoring round; the page
  // the quick bar shows after a round (the page byte of the last entry taken).
  uint16_t PendingItemUses = 0;
  uint8_t AutoUseRound = 0;
  uint8_t PageAfterRound = 0;
  // Essence (Energy) or spirit topped up from the short-cut pages (items of effect 22 or 26): true when
  // a use-item message went out.
  bool AutoRestoreEnergy();
  bool AutoRestoreSpirit();
  // Saved entry 0..7 of page 1..50 taken for a use: emptied, its page byte kept in PageAfterRound, and
  // its quick-bar entry (page shown) or its bag slot's short-cut mark removed. Others do nothing.
  void ConsumeShortcutEntry(int32_t page, int32_t slot);
  // Quick-bar entry 0..7 cleared whole; others do nothing.
  void ClearQuickBarEntry(int32_t index);
  // In the item's bag, the first slot with the item and second value whose state's low seven bits
  // equal the mark loses the mark; true when one was found.
  bool ClearBagItemMark(uint16_t item, uint16_t valueWord, uint8_t mark, uint8_t uses);
  // Queries: a self-made art (number above 9999) among the 50 records; the apprentice records in use;
  // seven items of set 1 or 2 worn; linked (state 20) slots of an item in its bag; an art's level and
  // experience stored.
  std::array<int32_t, 100> Apprentices{};  // the first field of each apprentice record
  bool HasSelfMadeArt() const;
  int32_t CountApprentices() const;
  bool WearsFullSet(int32_t set) const;
  int32_t CountItem(uint16_t item) const;
  void SetArtProgress(uint16_t art, uint16_t level, int32_t experience);
  // The three effect timers stopped, with the automatic inner-force pill tied to the third.
  void FreeTimers();
  // The scene and state rule of the scene items and of the transport items (each posts its refusal).
  bool CanUseSceneItem() const;
  bool MayUseTransportItem() const;
  static bool IsMemorisableScene(int32_t scene);
  // The chosen teleport place 1..75 (0 none) and the flag set once the teleport was asked for.
  uint8_t TeleportPlace = 0;
  uint8_t TeleportRequested = 0;
  // Set while a card exchange the player agreed to waits for the server.
  uint8_t CardExchangePending = 0;
  // The practised-skill table: tier 0 takes the first entry of the kind (with a value, for the value).
  int32_t SkillTableValue(uint8_t tier, uint8_t kind) const;
  int32_t SkillTableIndex(uint8_t tier, uint8_t kind) const;
  // Slots of bags 1..4 holding the item, second value and grade in state 20.
  int32_t CountLinkedSlots(uint16_t item, uint16_t valueWord, uint8_t uses) const;
  std::array<uint8_t, 5> UniqueSkillPoints{};
  uint16_t SpentUniqueSkillPoints() const;
  // The combat experience with the units of 2,000,000,000 on top (64 bits).
  uint64_t TotalCombatExperience() const;
  static bool IsSpecialEquipment(uint16_t item);
  // The id is not 0 and one of the three fixed special-equipment lists holds it.
  static bool InSpecialEquipmentIds(uint16_t item);
  void SetConditionValue53(uint16_t value);
  // Bags 1..4 sorted: filled slots by ascending item id, empty slots and slots in state 17 behind. Two
  // slots change places when the first is empty or set aside (17) or the second holds a smaller id.
  void SortBags();
  // One bag 1..4 sorted so (the inventory window's sort button sorts bag 1).
  void SortBag(int32_t bag);
  static bool MustSwapSlots(uint16_t firstId, uint16_t secondId, uint8_t firstState, uint8_t secondState);
  // The course of scene 6457: its pictures loaded, the own course picture and the seven lane figures
  // drawn (screen positions are the map's minus the view); the lane run's offset.
  void LoadCoursePictures();
  void DrawCoursePicture(int32_t viewX, int32_t viewY);
  void DrawLaneFigures(int32_t viewX, int32_t viewY);
  uint8_t LaneRunOffset = 0;
  std::array<std::shared_ptr<Tqo_Mem8bit>, 13> CoursePictures{};
  // The team battle's hero-chosen flag: set when the own player has chosen a hero (252/2), cleared by the
  // start of a match (252/4 mode 1); the hero-choice NPC offers its choice only while it is clear.
  bool HeroChosen = false;
  // --- end roles

 private:
  // Takes off every worn item whose requirements are no longer met.
  void TakeOffUnmetEquipment();
  // The wear step of a bag-3 or bag-4 slot; the slot is emptied at its last use.
  void WearSlot(int32_t bag, BagSlot& slot);
  // Empties a used-up bag-5 slot with its notices.
  void ExpireBagFiveSlot(BagSlot& slot);

  enum class BlockForm { kShort, kLong };
  struct BagListCounts;
  void ReadBagList(TRoleBodyCursor& cursor, BagListCounts* letters);
  void ReadAttributeBlock(TRoleBodyCursor& cursor, BlockForm form);
  // The record's values on the own person (ranks, moral and crime values, looks, status look), with the
  // health copy and the followers (escort cart, mercenary cart, pet) when asked for.
  void FollowUpOnPerson(bool withHealth, bool withFollowers);
  // Puts a bag-list record at the bag's used length; a full bag raises ERangeError.
  void AppendListedItem(uint16_t item, uint16_t valueWord, uint8_t uses);
  void EmptySlot(int32_t bag, BagSlot& slot);
  // Empties up to `count` slots of the item's bag that `match` accepts, in slot order; with `unlink`
  // a linked slot takes its quick-bar entry along. Returns the number emptied.
  template <typename Match>
  int32_t EmptyMatchingSlots(uint16_t item, int32_t count, bool unlink, Match match);
  // Stores a value into the field of an attribute code; false when the code has no field here.
  bool StoreAttribute(int32_t code, int64_t value, bool withLocalCodes);
  bool ReadAttribute(int32_t code, int64_t& value) const;
  void AfterAttributeSet(int32_t code);
  // While a battle runs, the battle state learns that the own values changed.
  void NoteOwnValuesChanged();
  // Code 40 in battle: a learning-point item is used when the points allow it (at most every 7000 ms).
  void ConvertLearningPoints();
  // Code 27 in battle: the own child refills the inner force up to its target.
  void RefillChildInnerForce();
  void RelinkSavedPages(int32_t bag, const BagSlot& slot, int32_t oldIndex, int32_t newIndex);
};

// The own character record while the player is in the world; null otherwise.
extern Tqo_Role* qo_Role;

// The own character's timed items, checked once per drawn frame (by the own person's drawing on the map,
// by the battle's per-combatant pass in a battle): the battle-state timer reported to the server when it
// runs out, the effects that ran out, the training pills ended on leaving the training cave (scenes
// 13000..13185, `scene` the own person's) and their automatic use from the quick bar.
void CheckOwnTimedItems(Tqo_Role& role, uint16_t scene);
// The work materials aimed at a work area (seeds, baits and the like): their aiming marks the slot 17
// rather than 4.
bool IsWorkMaterialItem(uint16_t item);

// Made by the scene controller's creation step (own id set right after) and freed by its release step;
// while the record exists it answers the link's hooks of the own character (race progress, pending force
// byte, the action of a used tool).
void CreateOwnRole(uint32_t ownId);
void FreeOwnRole();
