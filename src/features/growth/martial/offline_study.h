// TMox_LogoutStudy, the offline study window: the player picks one learnt martial art to be studied
// while offline; the pick passes the practice rules or is dropped, and the start button uses the
// offline-study item of the bag and tells the server the art (49/168). One window at most, modal.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/growth_services.h"
#include "ui/form.h"

class TMox_Scroll;
class Tqo_Button;
class Tqo_CloseButton;

class TMox_LogoutStudy : public Tqo_Form {
 public:
  static constexpr uint16_t kStudyItem = 37368;
  static constexpr int32_t kRowSlots = 9;
  // Slot i lies at top 67 + 20 i, 20 high, from x 10 to 300 (window coordinates).
  static constexpr int32_t kFirstSlotTop = 67;
  static constexpr int32_t kSlotStep = 20;
  static constexpr int32_t kSlotLeft = 10;
  static constexpr int32_t kSlotRight = 300;

  // At (230, 85), 290 x 300, border 8, frame style 2; close box, start button and the scroll control.
  TMox_LogoutStudy();
  ~TMox_LogoutStudy() override;

  // Every learnt art but 2501, in record order; the scroll gets the rows beyond nine; focused and modal.
  void FillArtListAndShow();
  // With a selection: the study item of bag 3 used when there is one, the start message queued, closed.
  void StartStudy();
  // Modality ended, off the window list, freed; the global is emptied.
  void CloseWindow();
  void Close() { CloseWindow(); }
  // The practice rules as the offline study applies them (silent for art 2501).
  bool CheckArt(uint16_t art, int32_t level, int32_t proficiency);
  bool HasStoneWallCopy(uint16_t art);
  bool CheckPracticeRequirements(int32_t practiceClass, uint16_t art);
  bool CheckLevelCap(uint16_t art, int32_t level);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The slot hit becomes the selection when its art passes CheckArt; any press first clears it.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The list index in the slot under a screen point (-1 none).
  int32_t IndexAt(int32_t x, int32_t y) const;
  int32_t ScrollPosition() const;

  std::vector<std::string> names;
  std::vector<uint16_t> artIds;
  std::vector<int32_t> levels;
  std::vector<int32_t> proficiencies;
  int32_t firstSlot = 0;
  int32_t lastSlot = kRowSlots - 1;
  int32_t selection = -1;
  std::unique_ptr<TMox_Scroll> scroll;
  Tqo_Button* startButton = nullptr;
  Tqo_CloseButton* closeBox = nullptr;
  int32_t backgroundPicture = -1;
  // The server's art limits (message 50/23), filled while the window exists.
  std::array<TGrowthServices::TArtRequirement, TGrowthServices::kArtRequirementEntries> requirements{};
};

// The window while it exists; null otherwise.
extern TMox_LogoutStudy* Mox_LogoutStudy;

// Made and registered once, then filled and shown (null without a window manager).
TMox_LogoutStudy* OpenOfflineStudyWindow();
