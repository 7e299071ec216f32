// The answers of the command menu's lists and targeted clicks: the mentor list with its teaching
// conditions and apprentice lists, taking and asking for a master, the master query and learning from
// the master, the gun loading, porter, inlay, player-founded faction and item removal lists. The
// lists these answers need are built here too, so that the command that opens them calls one function.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/hud_services.h"  // TGunEntry

// The most rows of the apprentice list and of the teachable arts.
inline constexpr int32_t kMenuApprenticesMost = 100;
inline constexpr int32_t kMenuTeachableMost = 31;

// One entry of the own character's apprentice table.
struct TApprenticeEntry {
  uint32_t id = 0;  // 0 ends the table
  std::string name;
};
// One of the catalogue's teachable arts.
struct TTeachableArt {
  int32_t id = 0;
  std::string name;  // empty ends the list
};
// One player-founded faction (id above 100) with its leader's id.
struct TFactionEntry {
  int32_t id = 0;
  uint32_t leaderId = 0;
  std::string name;
};
// One removable item kind carried.
struct TRemovableItem {
  uint16_t item = 0;
  int32_t count = 0;
};

// What the lists read of the game beyond the command menu's world: the live world answers each (shell/),
// tests put their own in place.
class TCommandListWorld {
 public:
  virtual ~TCommandListWorld() = default;
  virtual bool TeachingSetUp() = 0;                         // the own character has set up teaching
  virtual bool MasterSwitchOn() = 0;                        // the settings' master-apprentice switch
  virtual std::vector<TApprenticeEntry> Apprentices() = 0;  // the apprentice table, up to 100
  // The master's teaching list: the names of slots 0..30 up to the first empty one.
  virtual std::vector<TTeachableArt> TeachableArts() = 0;
  virtual bool SchoolTrainee() = 0;  // the own character is a trainee of its school
  virtual int32_t OwnMasterId() = 0;
  virtual bool StudyWindowOpen() = 0;
  virtual bool HasSafeBox() = 0;
  virtual std::vector<TGunEntry> Guns() = 0;
  virtual std::vector<TFactionEntry> Factions() = 0;
  virtual std::vector<TRemovableItem> RemovableItems() = 0;
  // Opens the windows of the growth feature and the inlay window.
  virtual void OpenTeachingWindow() = 0;
  virtual void OpenLearnRestriction(int32_t artId, const std::string& name) = 0;
  virtual void OpenGunLoading(int32_t row) = 0;
  virtual void OpenPorterStorage(int32_t target) = 0;
  virtual void OpenInlay(int32_t kind) = 0;
};
// The world the lists use: the one a test set, else the live one, else TCommandListsWithoutGame.
TCommandListWorld& CommandListWorld();
// Tests put their world in place; null restores the live one.
void SetCommandListWorld(TCommandListWorld* world);
// The composition root installs the live world; null: the plain one again.
void SetLiveCommandListWorld(TCommandListWorld* world);

// The apprentice table of the own character, as the master messages leave it.
extern std::vector<TApprenticeEntry> ApprenticeTable;

// --- What the command menu keeps for these answers.
struct TCommandListState {
  int32_t apprenticeAction = 0;  // 1 expel, 2 warning letter, 3 cancel warning
  int32_t queriedId = 0;         // the person of the master query
  int32_t learningId = 0;        // the person to learn from
  bool learningPending = false;
  int32_t porterTarget = 0;     // 1 bank, 2 safe box
  std::vector<TGunEntry> guns;  // the gun-loading list's guns, by row
};
extern TCommandListState CommandListState;

// --- Lists and their choices (rows from 1).
// The mentor list "为人师表": 153/15 goes out first.
void ShowMentorList();
void MentorChoice(int32_t row);
void ShowTeachingConditions();
void TeachingConditionChoice(int32_t row);
// The apprentice names; `withChoice` false: the plain "徒弟查询" view. A choice acts on the apprentice of
// the row by the apprentice action pending when the list was shown.
void ShowApprenticeList(bool withChoice);
// The targeted clicks on a person.
void TakeApprenticeClicked();
void AskMasterClicked();
void MasterQueryClicked();
void LearnFromMasterClicked();
// The master query list "请选择" and its name question.
void ShowMasterQueryList();
void MasterQueryChoice(int32_t row);
void MasterNameEntered(bool ok, const std::string& name);
// The gun-loading list and the others of the command menu.
void ShowGunLoadingList();
void GunLoadingChoice(int32_t row);
void ShowPorterList();
void PorterChoice(int32_t row);
void ShowInlayList();
void InlayChoice(int32_t row);
// The player-founded factions (ids above 100), for a faction leader only.
void ShowFactionList();
void ShowItemRemovalList();
void ItemRemovalChoice(int32_t row);
