// The windows of an organisation's sea headquarters: the sacred beast (TPWA_FeedStBeast) with its level,
// feeding bar and feed button; the feeding window (TPWA_FeedStBeastForm) listing the feed items of the
// fourth bag; the head's reward price per feeding unit (TPWA_RewardFeedForm); and the depot of defence
// devices (TPWA_InquireDepotForm) with what is placed and what is left. Each is one instance, made on
// first use, shown modal and freed on closing; their answers come as message 194.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "features/growth/upgrades/holy_beasts.h"
#include "platform/rect.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Label;
class TDox_Grid;

class TPWA_FeedStBeast : public Tqo_Form {
 public:
  static constexpr int32_t kTopLevel = 5;
  static constexpr std::array<int32_t, kTopLevel + 1> kThresholds = {500, 1500, 7500, 75000, 375000, 375000};
  static constexpr uint32_t kAnimationMs = 110;

  TPWA_FeedStBeast();
  ~TPWA_FeedStBeast() override;

  // 194/4 for the open window: level, feed value, a third value (the stage controller keeps the level
  // and the third value itself). A level above 5 is taken as 5.
  void SetState(const std::string& body);
  void ShowWindow();
  void Close();
  // The window's place, size, background and close box for the level.
  void ApplyLayout();
  // The bar's width in pixels for a level and feed value (0 at level 5 and for anything above 255).
  static uint8_t BarWidth(uint8_t level, int32_t feedValue);
  // The screen rectangle of the feed button of the level (empty at level 5).
  static TRect FeedButtonRect(uint8_t level);
  static int32_t BeastFigure(uint8_t level);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  Tqo_CloseButton* closeButton = nullptr;
  uint8_t level = 0;
  int32_t feedValue = 0;
  uint8_t barWidth = 0;
  uint32_t lastAnimation = 0;
  uint8_t frame = 0;

 private:
  int32_t buttonPicture_ = -1;
  int32_t barFramePicture_ = -1;
  int32_t barPicture_ = -1;
};

class TPWA_FeedStBeastForm : public Tqo_Form {
 public:
  TPWA_FeedStBeastForm();
  ~TPWA_FeedStBeastForm() override;

  void ShowWindow();
  void Close();
  // The grid emptied and tab 4 given the feed items of the fourth bag.
  void Refill();
  // Listed items: numbers 59001..59096, 59301..59396, 59501..59530, 61101..61130, or a first effect
  // code 8001..8004.
  static bool IsFeedItem(uint16_t item);
  void ChooseItem(uint16_t item);
  void AnswerAmount(bool ok, int32_t amount);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  Tqo_CloseButton* closeButton = nullptr;
  Tqo_Button* okButton = nullptr;
  TDox_Grid* grid = nullptr;
  int32_t amountLimit = 0;
  uint16_t chosenItem = 0;

 private:
  int32_t gridPicture_ = -1;
};

// The head's reward price box: the amount box of the land headquarters' beast with its own answers.
class TPWA_RewardFeedForm : public TInputEditForm {
 public:
  TPWA_RewardFeedForm();
  ~TPWA_RewardFeedForm() override;

  void ShowWindow();
  void Confirm();
  void Close();
};

class TPWA_InquireDepotForm : public Tqo_Form {
 public:
  static constexpr int32_t kDevices = 5;
  static constexpr int32_t kLines = 20;

  TPWA_InquireDepotForm();
  ~TPWA_InquireDepotForm() override;

  // The facilities already placed, counted from the kept facility list (2-byte count, 9-byte records).
  void CountPlaced(std::string_view list);
  // 194/2 for the open window: 7-byte records (item, 3 bytes unread, count); items 49053..49057 give
  // the depot numbers; the lines are rebuilt.
  void SetDepotCounts(const std::string& body);
  void RebuildLines();
  void ShowWindow();
  void Close();
  void PageDown();
  void PageUp();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  Tqo_CloseButton* closeButton = nullptr;
  Tqo_Button* pageUpButton = nullptr;
  Tqo_Button* pageDownButton = nullptr;
  std::array<std::string, kLines> lines;
  uint8_t page = 0;
  Tqo_Label* header = nullptr;
  // Per device: placed, in the depot, total (32 bits: a depot count reaches 65535).
  std::array<std::array<int32_t, 3>, kDevices> numbers{};
};

// The windows while they exist; null otherwise.
extern TPWA_FeedStBeast* PWA_FeedStBeast;
extern TPWA_FeedStBeastForm* PWA_FeedStBeastForm;
extern TPWA_RewardFeedForm* PWA_RewardFeedForm;
extern TPWA_InquireDepotForm* PWA_InquireDepotForm;

// Made and registered when missing (the menu sends the request itself).
void OpenSacredBeastWindow();
// Made, registered and shown when none is open.
void OpenRewardFeedWindow();
// Made and registered when missing, counting the facilities of the kept list.
void OpenSeaDepotWindow();
