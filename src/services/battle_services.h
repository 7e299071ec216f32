// What the window manager's routes need of the battle presentation: the battle director (TQM) and the
// battle menu kit (TQM_Handle, TQM_Menu).
// Filled by the battle director (TQM::Services, battle/battle_director.cpp) while it exists.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "services/events.h"

// The battle director's pending request, filled from the scene before a fight is asked for.
struct TBattleRequest {
  uint8_t Byte1 = 0;
  uint8_t Kind = 0;  // the kind of place the fight happens in
  uint8_t Byte2 = 0;
  uint8_t Byte3 = 0;
  uint8_t Byte4 = 0;
  uint8_t Byte5 = 0;
  int32_t Place = 0;
  int32_t RandomTag = 0;
};

// The director's two 26-byte battle-limit records, one after the other; byte 16 of the first is the
// limit flag.
constexpr size_t kBattleLimitRecordBytes = 26;
using TBattleLimits = std::array<uint8_t, 2 * kBattleLimitRecordBytes>;

// --- main halls: the side the scripted siege talk joins a main-hall siege on.
enum class TSiegeSide : uint8_t { Attack = 1, Defend = 2, Watch = 3 };
// --- end main halls

// One side's set-up record, by what the map event's battle settings and options fill in.
struct TBattleSideSetUp {
  bool Present = false;
  uint16_t Value = 0;        // tag 1
  uint16_t SecondValue = 0;  // tag 2 of the options
  uint8_t Byte = 0;          // tag 2 of the settings
  uint16_t Word = 0;         // tag 3
  uint8_t PairFirst = 0;     // tag 4
  uint8_t PairSecond = 0;
  uint16_t TagValue = 0;  // tag 5
  int32_t TagLong = 0;
  int32_t ValueG = 0;  // the battle header's value G (second side)
};

struct TBattleEnemySlot {
  int32_t Id = 0;
  int32_t Number = 0;
  int32_t EffectNumber = 0;
  std::string Name;  // at most 20 characters
  uint8_t Extra = 0;
  uint8_t Count = 0;
};

// A seat of a multi-seat arena: the grid cell (row * kBattleSeatRow + column) and its value.
constexpr int32_t kBattleSeatRow = 252;
struct TBattleSeat {
  int32_t Cell = 0;
  int32_t Value = 0;
};

// What the scene controller fills into the battle state when the server starts a battle.
struct TBattleSetUp {
  bool SideFlag = false;
  int32_t ValueE = 0;
  int32_t ValueF = 0;
  int32_t ValueH = 0;
  int32_t ValueJ = 0;
  int32_t EffectNumber = 0;
  int32_t BattleId = 0;
  int32_t BattleKind = 0;
  int32_t OpponentGroup = 0;
  uint8_t BattleParam = 0;
  int32_t BattleValue = 0;
  std::array<TBattleSideSetUp, 2> Sides{};
  std::vector<TBattleEnemySlot> Enemies;
  int32_t EnemyCount = 0;
  int32_t EnemyTotal = 0;
  std::vector<TBattleSeat> Seats;
  bool MultiSeat = false;
};

// What the martial-arts window reads of one art of the catalogue (TVO_KFManager): the three kind bytes
// (bytes 7, 8 and 9 of its 77-byte entry), its category (ArtCategory), its special kind (ArtSpecialKind)
// and, for a self-made art (numbers above 9999), its self-made kind (SelfMadeArtKind).
struct TArtCatalogueFacts {
  std::array<uint8_t, 3> kinds{};
  int32_t category = 0;
  int32_t specialKind = 0;
  int32_t selfMadeKind = 0;
};

// The event display of the event battles that the control panel's counters show: the escorted and the
// killed villagers, the kill count, the three event scores, the pick-up count and the NPCs still living
// in war kind 29.
struct TBattleEventDisplay {
  uint8_t escorted = 0;
  uint8_t killed = 0;
  uint16_t kills = 0;
  std::array<int32_t, 3> scores{};
  int32_t pickUps = 0;
  int32_t livingNpcs = 0;
};

// The NPC battle requests of the headquarters guards' talk window and the summit battlefield.
enum class TNpcBattleRequest { GuardBattle, FloorBattle, FloorDuel, SummitBattle, SummitDuel };

class TBattleServices {
 public:
  virtual ~TBattleServices() = default;
  // A battle state is present.
  virtual bool InBattle() = 0;
  // One frame of a martial art's animation at a screen point (the catalogue's playback mode 10; `plain`
  // for the plain form).
  virtual void PlayArtEffect(int32_t /*x*/, int32_t /*y*/, int32_t /*effectId*/, bool /*plain*/) = 0;
  // The battle state's kind and 32-bit battle number.
  virtual int32_t BattleKind() = 0;
  virtual uint32_t BattleNumber() = 0;
  // The battle director's state (3 while the battle's end is shown).
  virtual int32_t DirectorState() = 0;
  // The battle director's step of the scene tick (scene mode 2); true once it reports the battle finished.
  virtual bool StepBattle() = 0;
  // TQM.DrawBattleScreen: the battle screen's draw entry of the scene drawing (scene mode 2).
  virtual void DrawBattleScreen() = 0;
  // The scene drawing's step after the battle picture: the combined-skill light (TZEB_CooperateLight)
  // while one exists.
  virtual void DrawCombinedSkillLight() = 0;
  // TQM.MemoryShort: too little memory to ask for a battle (`report`: the player is told).
  virtual bool MemoryShort(bool /*report*/) = 0;
  // The NPC battle requests (scene change and message 48); JoinSummitBattle is the summit's battle.
  virtual void RequestNpcBattle(TNpcBattleRequest /*request*/) = 0;
  virtual void JoinSummitBattle() = 0;
  // TQM.SetMercenaryMode: the own mercenary in the battle takes the mode and starts its AI over.
  virtual void SetMercenaryMode(uint8_t /*mode*/) = 0;
  // The battle state's four attribute-weapon effect flags (any of them at 1) and its martial-doll effect
  // value (non-zero); false outside battles.
  virtual bool AttributeWeaponEffectActive() = 0;
  virtual bool MartialDollEffectActive() = 0;
  // TQM_Fight.RefreshCommandList: the battle commands recounted after the weapon in hand changed.
  virtual void RefreshCommandList() = 0;
  virtual void BattleMouseDown(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) = 0;
  virtual void BattleMouseUp(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) = 0;
  virtual void BattleMouseMove(int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void BattleDblClick() = 0;
  // Shift+A gives the flag 1, every other key 0.
  virtual void BattleKeyDown(uint16_t /*key*/, uint8_t /*flag*/) = 0;
  virtual void BattleKeyUp(uint16_t /*key*/) = 0;
  // Alt and Ctrl with a function key in battle.
  virtual void SelectArtByHotKey(uint16_t /*key*/, int32_t /*value*/) = 0;
  virtual void UseArtSlotByHotKey(uint16_t /*key*/) = 0;
  // Tqo_MsgSender.SendStartBattle with the battle director's pending request.
  virtual void SendPendingBattleRequest() = 0;
  // The same for a person the command window chose: its id and the command window's pending value go
  // with the director's prepared values.
  virtual void SendPendingBattleRequestTo(uint32_t /*targetId*/, int32_t /*pendingValue*/) = 0;
  // The battle menu kit sees every mouse event.
  virtual void MenuMouseDown(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) = 0;
  virtual void MenuMouseUp(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) = 0;
  virtual void MenuMouseMove(int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void MenuKeyDown(uint16_t /*key*/) = 0;
  virtual bool MenuModal() = 0;
  // The main martial-arts window (TDox_MainWugon) asks the text in the OK/Cancel box and takes the
  // answer (the combo-art invitation of pointer kind 50).
  virtual void AskComboArtInvitation(const std::string& /*text*/) = 0;
  // The director's pending request and battle-limit records.
  virtual void SetPendingRequest(const TBattleRequest& /*request*/) = 0;
  virtual void SetBattleLimits(const TBattleLimits& /*limits*/) = 0;
  virtual TBattleLimits BattleLimits() = 0;
  // The battle state takes the scene's set-up of the battle the server started.
  virtual void SetUpBattle(const TBattleSetUp& /*setUp*/) = 0;
  // The battle director drops its battle state (and with it the scene controller's battle wait).
  virtual void DropBattleState() = 0;
  // TQM_Fight.CancelCommand: the pending battle command selection is cancelled.
  virtual void CancelCommand() = 0;
  // TQM_Fight.SelectItemAction and NoteSummonItemUse: an item chosen in battle from the item window or
  // the short-cut bar, and a summoning item used.
  virtual void SelectItemAction(uint16_t /*item*/, uint16_t /*serial*/, uint8_t /*count*/) = 0;
  virtual void NoteSummonItemUse(int32_t /*item*/) = 0;
  // TVO_KFManager.ArtName: the martial-arts catalogue's name of an art; empty for an unknown art.
  virtual std::string ArtName(uint16_t /*artId*/) = 0;
  // TVO_KFManager.ArtIndex with the entry's facts; false for an art the catalogue does not know.
  virtual bool ArtCatalogueEntry(uint16_t /*artId*/, TArtCatalogueFacts& /*facts*/) = 0;
  // What the control panel's gauges show in battles of kinds 11, 13 and 15: the battle's display pair
  // (current and maximum), its inner-force value, and the inner-force limit of the martial art in use
  // in the catalogue.
  virtual int32_t DisplayCurrent() = 0;
  virtual int32_t DisplayMaximum() = 0;
  virtual int32_t BattleInnerForce() = 0;
  virtual int32_t CurrentArtInnerForceLimit() = 0;
  // The director's event display values (all 0 before the first event battle).
  virtual TBattleEventDisplay EventDisplay() = 0;
  // TQM.LoadCreaturePictures: the nine creature pictures of the sea battles made where they are missing;
  // the ship controller calls it when a voyage begins.
  virtual void LoadCreaturePictures() = 0;
  // --- main halls: the battle joins of the scripted NPC talks (TDox_NpcTalk), answered by the battle
  // director: join the siege of a main hall on its siege map (hall + 9605) on a side (the attackers enter
  // directly; the defenders and the spectators ask for nothing), watch the summit battle, and the road
  // fight of kind 3 against an opponent group with its side values (the limit records are set before it
  // through SetBattleLimits); each refuses silently while a battle runs.
  virtual void JoinSiegeBattle(int32_t /*siegeMap*/, TSiegeSide /*side*/) = 0;
  virtual void WatchSummitBattle() = 0;
  virtual void StartRoadFight(int32_t /*opponentGroup*/, uint8_t /*firstSide*/, uint8_t /*secondSide*/) = 0;
  // --- end main halls
};

// Set by the battle director's creation; null before.
extern TBattleServices* BattleServices;
