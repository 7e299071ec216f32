// TLir_EventPack: the map's events, conditions and effects with the two text archives, the state that
// keeps events from overlapping while the server confirms them, and the NPC and hunter tables built from
// the map's event objects. TLir_Check: the condition checker.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/event_effect.h"
#include "scene/kept_buffer.h"

class Tqo_MrgFile;

// An NPC of the map as the NPC manager builds it: the object it comes from and what the object hands on,
// with up to nine chatter texts (0 none).
struct NpcTableEntry {
  int16_t ObjectNo = 0;
  int16_t Id = 0;
  std::string Name;  // at most 20 characters
  int32_t CellX = 0;
  int32_t CellY = 0;
  uint8_t Dir = 0;
  uint8_t Shown = 0;
  uint8_t MoveKind = 0;
  int32_t RangeX = 0;
  int32_t RangeY = 0;
  std::array<uint8_t, 5> BytesA{255, 255, 255, 255, 255};
  std::array<uint8_t, 5> BytesB{255, 255, 255, 255, 255};
  std::array<int32_t, 9> ChatterTexts{};
};

// A roaming hunter of the map as the hunter manager builds it.
struct HunterTableEntry {
  int16_t ObjectNo = 0;
  int16_t Id = 0;
  std::string Name;  // at most 20 characters
  int32_t CellX = 0;
  int32_t CellY = 0;
  uint8_t Dir = 0;
  uint8_t Shown = 0;
  std::array<uint8_t, 5> BytesA{255, 255, 255, 255, 255};
  std::array<uint8_t, 5> BytesB{255, 255, 255, 255, 255};
};

// A pack is made on every world entry: the storage of the last one freed (mostly its NPC and hunter
// tables) is kept for the next, which is still constructed whole in it.
class TLir_EventPack : public TKeptBlock<TLir_EventPack> {
 public:
  static constexpr uint32_t kInputLockMs = 3000;
  static constexpr int32_t kNpcTableSize = 800;
  static constexpr int32_t kHunterTableSize = 500;

  // Makes the records and the checker, opens the archives and reads both text archives.
  TLir_EventPack();
  ~TLir_EventPack();
  TLir_EventPack(const TLir_EventPack&) = delete;
  TLir_EventPack& operator=(const TLir_EventPack&) = delete;
  // --- Archives and tables.
  // Fills the three tables from the map's script entry ("0012" for map 12), then the actor tables.
  void LoadMapEvents(const std::string& mapName);
  // Clears the spare effect, the current condition and every loaded event, condition and effect.
  void ClearAll();
  // The text of a number from the second text archive, else the first; `out` stays as it was when
  // neither holds it.
  void LookupText(int32_t textNo, std::string& out) const;

  // --- Firing.
  // Fires the events of the map object on behalf of the subject; true when one fired.
  bool Happen(int32_t object, void* subject);
  // Fires one event by number; HappenChained does so without the status test and the fired mark.
  bool Happen1(int32_t eventNo, void* subject);
  bool HappenChained(int32_t eventNo, void* subject);
  bool CheckConditions(const TLir_Event& event);
  void SetSubject(void* subject);
  // Fires the win (outcome 1) or lose (outcome 0) event of the effect's battle record.
  void FireBattleFollowUp(int32_t outcome, int32_t effectNo);
  // `count` effect numbers of two bytes each, least significant first.
  void FillReturnedEffects(int32_t count, const std::string& data);
  void LeaveWaitResult();
  void RunEventByNumber(const std::string& text);

  // --- Map objects.
  // The objects in use that the own person's point hits, in number order, into `objects`; 1 when the
  // mouse point hits a plain object, else -1.
  int32_t ObjectsAt(int32_t ownX, int32_t ownY, std::vector<int32_t>& objects, int32_t mouseX,
                    int32_t mouseY);
  void BuildActorTables();
  bool AddActorEntry(int32_t objectNo, int32_t& npcPos, int32_t& hunterPos);
  // Places an NPC the server announces (message 185, sub-kind 41).
  void AddMessageObject(uint8_t subKind, const std::string& data);
  void PlaceMessageObject();
  bool HunterMayAct(int32_t objectNo) const;

  // --- Records and archives (the archive loader's).
  std::unique_ptr<TLir_Condition> CurrentCondition;
  std::unique_ptr<TLir_Effect> SpareEffect;
  // The target of the answer-collecting effects; shown by the scene controller's event talk.
  std::unique_ptr<TLir_Effect> CollectorEffect;
  std::unique_ptr<TLir_EventTable> EventTable;
  std::unique_ptr<TLir_ConditionTable> ConditionTable;
  std::unique_ptr<TLir_EffectTable> EffectTable;
  std::vector<TextIndexEntry> TextIndex1;
  std::vector<TextIndexEntry> TextIndex2;
  std::string TextBody1;
  std::string TextBody2;
  std::unique_ptr<Tqo_MrgFile> EventArchive2;
  std::unique_ptr<Tqo_MrgFile> EventArchive3;
  std::unique_ptr<Tqo_MrgFile> TextArchive1;
  std::unique_ptr<Tqo_MrgFile> TextArchive2;
  // The effect of a number, null outside the table.
  const TLir_Effect* EffectAt(int32_t number) const;

  // --- Firing state.
  int16_t SubjectWord = 0;
  std::vector<int32_t> ObjectEventNos;
  int32_t ObjectEventPos = 0;
  std::vector<int32_t> PendingConditions;
  std::vector<int32_t> PendingEffects;
  void* Subject = nullptr;
  // An event is in progress (the server judges it or an effect waits for the server).
  uint8_t Busy = 0;
  // The follow-up events of the scripted battle being fought (-1 none), and whether its result is awaited.
  int32_t BattleWinEventNo = -1;
  int32_t BattleLoseEventNo = -1;
  uint8_t HasConditions = 0;
  uint8_t Fired = 0;
  uint8_t FWaitResult = 0;
  // The server's confirmation is awaited; clicks are refused while set.
  uint8_t InputLocked = 0;
  // When InputLocked was last set or cleared (millisecond tick).
  uint32_t RequestTime = 0;
  // Events sent for confirmation whose answer has not come yet: an answer beyond them was asked for by
  // nobody and is dropped.
  uint32_t AnswersAwaited = 0;
  uint8_t FiredByHunter = 0;
  // A talk window is open for an effect; Happen refuses while set.
  uint8_t CloseFight = 0;

  // --- Map-object state: the map is a tile map (48-pixel cells) or a scene map (20-pixel cells); the
  // NPC table (800 counted entries and one uncounted) and the hunter table.
  uint8_t TileMap = 0;
  // Every field of an entry has its own initialiser: the tables are not zeroed first.
  std::array<NpcTableEntry, kNpcTableSize + 1> NpcTable;
  int32_t NpcCount = 0;
  std::array<HunterTableEntry, kHunterTableSize> HunterTable;
  int32_t HunterCount = 0;
};

// The condition checker: tests the event pack's current condition.
class TLir_Check {
 public:
  bool Check();
};

// The event pack of the current map while the scene controller exists; null otherwise.
extern TLir_EventPack* Lir_Event;
extern TLir_Check* Lir_Check;

// The entry name of a map in the event and object archives: at least four digits, leading zeros.
std::string MapEntryName(int32_t map);
