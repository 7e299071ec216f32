// The learning window (TDox_StudyWugon): learning points spent on the arts a teaching NPC, a player
// master or a copy book offers, one point by a double click or many by a typed count, under the energy,
// combat-experience, level-cap and quick-spending rules; the server's results update the lists and the
// role record. Made per opening, modal, and freed through the window manager's queue when it closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

// Basic-art positions 13 and 14 are 8014 and 8015 on the wire (8001 + position) but 8015 and 8014 in the
// window's lists and for the catalogue's names: the id with those two exchanged, any other unchanged.
uint16_t ExchangeListArtId(uint16_t id);

// Energy one learning point costs: 20 - (comprehension div 2), at least 2.
int32_t StudyEnergyCost(uint8_t comprehension);
// The combat experience an art at `level` needs before it is raised: level^4 div 300, in 64 bits.
int64_t StudyExperienceNeeded(int32_t level);
// How many of `points` the energy pays for at `cost` a point: the first point always (the energy check
// comes before), then one more while points remain and the remaining energy is at least the cost.
uint16_t StudyAffordableCount(int32_t points, int32_t energy, int32_t cost);

class TDox_StudyWugon : public Tqo_Form {
 public:
  // Mode: who teaches.
  static constexpr uint8_t kModeNpc = 0;
  static constexpr uint8_t kModeMaster = 1;
  static constexpr uint8_t kModeCopyBook = 2;
  static constexpr uint16_t kReadingArt = 55555;
  static constexpr int32_t kVisibleRows = 8;
  static constexpr uint32_t kRepeatMs = 500;
  static constexpr uint32_t kCloseWaitMs = 5000;
  static constexpr uint32_t kTimedStudyMs = 60000;
  static constexpr uint32_t kQuickLimitMs = 480000;
  static constexpr int32_t kQuickLeast = 1000;
  static constexpr int32_t kDefaultQuickRate = 250;
  static constexpr int32_t kTimedStudyEnergy = 200;
  static constexpr int32_t kThumbTop = 177;
  static constexpr int32_t kThumbBottom = 307;
  static constexpr int32_t kTrackBottom = 325;
  static constexpr int32_t kOfferThumbX = 308;
  static constexpr int32_t kLearntThumbX = 642;

  // Create: the window laid out, the opening position, scene and the current tick as the last request
  // time recorded; neither filled nor shown. While it exists the learning builders may send (its
  // teacher value answers the study-window hook of the link).
  TDox_StudyWugon();
  ~TDox_StudyWugon() override;

  // One offer row (the opener's order).
  void AddOffer(const std::string& name, uint16_t id, int32_t maxLevel);
  // With 1 the mode becomes 1 (master); builds the learnt list from the role, the rows shown, and shows
  // the window focused and modal.
  void OpenArtList(int32_t masterMode);
  // The close box: nothing while a request younger than 5 s is outstanding; else the role's learnt-art
  // count is recounted, the window closed and freed, 36 5 1 sent and the learn-from-a-person flag
  // cleared.
  void CloseWindow();
  // Freed at once without the closing steps (a team invitation accepted, a wrong verification answer).
  void FreeAtOnce();
  // The server's result "art@level@proficiency@points@energy@" (art on the wire numbering).
  void ApplyLearnResult(const std::string& text);
  // The answer of the point count question.
  void PointsEntered(bool ok, int32_t points);
  // The per-frame step: the timed study, the quick-spending time limit and the quick batch.
  void Tick();

  void ScrollOfferUp();
  void ScrollOfferDown();
  void ScrollLearntUp();
  void ScrollLearntDown();
  void OfferThumbMoved();
  void LearntThumbMoved();
  void PlaceOfferThumb();
  void PlaceLearntThumb();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // Learns one point of the selected offer.
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Asks for the number of points of the offer row under the mouse.
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The value the learning builders send as the teacher: the NPC's id (16 bits).
  uint16_t TeacherValue() const { return static_cast<uint16_t>(teacherId); }

  uint8_t mode = kModeNpc;
  int32_t teacherId = 0;
  std::vector<std::string> offerNames;
  std::vector<uint16_t> offerIds;
  std::vector<int32_t> offerMaxLevels;
  std::vector<std::string> learntNames;
  std::vector<uint16_t> learntIds;
  std::vector<int32_t> learntLevels;
  std::vector<int32_t> learntProficiencies;
  int32_t offerTop = 0;
  int32_t learntTop = 0;
  uint16_t offerRowsShown = 0;
  uint16_t learntRowsShown = 0;
  int16_t offerSelection = -1;
  int16_t learntSelection = -1;
  bool offerFocus = false;
  bool offerAreaHit = false;
  int32_t openX = 0;
  int32_t openY = 0;
  int32_t openScene = 0;
  bool answered = true;
  uint32_t lastRequestTime = 0;
  int32_t requestedPoints = 0;
  uint16_t affordableCount = 0;
  uint16_t wireArtId = 0;
  uint32_t quickWait = 0;
  uint32_t timedStudyStart = 0;
  std::string schoolName;
  std::string masterName;

  int32_t backgroundPicture = -1;
  int32_t decorationPicture = -1;
  Tqo_Button* offerUp = nullptr;
  Tqo_Button* offerDown = nullptr;
  Tqo_Button* learntUp = nullptr;
  Tqo_Button* learntDown = nullptr;
  Tqo_ScrollButton* offerThumb = nullptr;
  Tqo_ScrollButton* learntThumb = nullptr;
  Tqo_CloseButton* closeBox = nullptr;

 private:
  // The own person's map position and the scene differ from those at the opening.
  bool MovedSinceOpening(bool withScene) const;
  // A refusal of the catalogue (not for reading): its text posted; true when refused.
  bool RefusedByCatalogue(uint16_t id) const;
  // Index in the learnt list, -1 when absent.
  int32_t LearntRow(uint16_t id) const;
  int32_t OfferRow(uint16_t id) const;
  // A new art that no free LearntArtEntry would hold.
  bool NoRoomFor(uint16_t id) const;
  // The level-cap and combat-experience refusals of an offer row; true when refused.
  bool AtLimitOrInexperienced(int32_t offerRow) const;
  // The teacher of a master request: the person chosen with the command, else the window's teacher.
  uint32_t MasterTeacher() const;
  // The offer row under a screen point (x within [left, right) of the window), -1 none.
  int32_t OfferRowAt(int32_t x, int32_t y, int32_t left, int32_t right) const;
  void SendBatch(uint16_t count);
  void StoreInRole(uint16_t wireId, uint16_t listId, int32_t level, int32_t proficiency, bool known);
  void DrawRows(Tqo_MenuHandler& manager);
};

// The window while it exists; null otherwise.
extern TDox_StudyWugon* dox_StudyWugon;

// A new window (an open one is freed first) registered with the window manager, with the master name
// set; the opener fills its offers and opens its art list. Null without a window manager.
TDox_StudyWugon* MakeStudyWindow(const std::string& master);
