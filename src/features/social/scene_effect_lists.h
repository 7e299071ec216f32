// The answers of the lists that the scene's effects open in the general list window: the sea
// headquarters menu, the headquarters war sides, the heaven weapons, the five-element inner pills, the
// token query and the confession board of the lovers' festival with its ranking and cheer lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// --- The confession board, as the board's server messages leave it.
struct TConfessionRecord {
  uint32_t popularity = 0;
  uint32_t personId = 0;                                 // 0 ends the ranking
  std::string confessor, content, target, reply, title;  // GB; reply empty when none
};
struct TCheerRecord {
  uint32_t personId = 0;  // 0 ends the list
  std::string confessor, target;
  uint16_t popularity = 0;
};
struct TConfessionBoard {
  static constexpr size_t kRankingMost = 100;
  static constexpr size_t kCheerMost = 1000;
  bool rankingPresent = false;
  std::vector<TConfessionRecord> ranking;  // at most kRankingMost
  std::vector<TCheerRecord> cheers;        // at most kCheerMost; its size is the record count
};
extern TConfessionBoard ConfessionBoard;
// The board's two lists emptied (the ranking no longer present), as the board menu does before the
// server sends them again.
void ClearConfessionBoard();

// --- What the answers read of the game and open; tests put their own in place.
class TSceneListWorld {
 public:
  virtual ~TSceneListWorld() = default;
  virtual int32_t OwnPersonId();
  // The own organisation is in the guild directory, owns the sea headquarters, and the own person holds
  // one of its posts 1..7.
  virtual bool SeaHallOfficer();
  // The own organisation owns the sea headquarters.
  virtual bool OwnsSeaHall();
  virtual int32_t OrgRank();  // 1 leader
  virtual bool GhostShip();   // the current ship is of kind 7
  virtual int32_t ItemCount(uint16_t item);
  virtual int64_t Money();
  virtual void SetCursorKind(int32_t kind);
  // The composition window set to a tool and queued for showing.
  virtual void OpenComposition(int32_t tool);
  // An open inlay window closed and a new one of the kind made, registered and shown.
  virtual void OpenInlay(int32_t kind);
  virtual void OpenSacredBeastFeeding();
  virtual void OpenRewardFeeding();
  // The mail-writing window prepared for a confession: recipient emptied and focused, the title fixed.
  virtual void OpenConfessionMail();
};
TSceneListWorld& SceneListWorld();
void SetSceneListWorld(TSceneListWorld* world);

// --- The answers (rows from 1, hover indexes from 0).
void SeaHallMenuChoice(int32_t row);
void HallWarSideChoice(int32_t row);
void HeavenWeaponChoice(int32_t row);
void ElixirChoice(int32_t row);
// The converting list keeps the number of the pill carried (1..5) in the list's Value1.
void ElixirConvertChoice(int32_t row);
void TokenQueryChoice(int32_t row);
void ConfessionMenuChoice(int32_t row);
// The ranking list and the cheer list of the board, shown in the list window.
void ShowConfessionRanking();
void ShowCheerList();
// The ranking list's hover: the record's details in the list window's note pop-up.
void ConfessionRankingHover(int32_t index);
void CheerChoice(int32_t row);
// The pieces a text is cut into: each the shortest run of whole characters of at least 25 bytes, the
// last the rest.
std::vector<std::string> ConfessionPieces(const std::string& text);

// Registers the answers under the names the scene's lists carry.
void InstallSceneEffectAnswers();
