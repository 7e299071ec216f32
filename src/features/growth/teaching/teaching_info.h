// The apprentice's view of a master's teaching (Tmav_WuGonTrainInfo): the arts the master teaches with
// their levels, those the player can learn now, the master's name, school, school features and
// self-introduction; in the invitation mode it asks whether the player is willing to become the
// inviter's apprentice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class TDox_ScrollBar;
class Tqo_Button;

class Tmav_WuGonTrainInfo : public Tqo_Form {
 public:
  static constexpr int32_t kLearnableMost = 31;
  static constexpr int32_t kVisibleRows = 7;
  static constexpr uint8_t kWilling = 1;
  static constexpr uint8_t kUnwilling = 2;

  struct TLearnableNow {
    std::string name;
    uint16_t level = 0;
  };

  // The answer buttons are made only when the command window's invitation mode is on.
  Tmav_WuGonTrainInfo();
  ~Tmav_WuGonTrainInfo() override;

  // The master's name and school, the introduction (first 100 bytes), focus and modality, then the list
  // of arts the player can learn now.
  void ShowTeaching(const std::string& introductionText);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  void AnswerWilling();
  void AnswerUnwilling();
  // Ends the invitation mode and the school features; an invitation left unanswered is refused.
  void CloseForm();

  std::string FormatTaughtRow(int32_t slot) const;
  std::string FormatLearnableRow(int32_t index) const;
  // Strength below 21 passes; 21..25 needs more than 2,000,000 combat experience, above 25 and below 31
  // more than 4,000,000, 31 or more more than 8,000,000.
  static bool PassesStrengthTest(double strength, int64_t combatExperience);

  std::string masterName;
  std::string schoolName;
  std::string introduction;
  std::vector<TLearnableNow> learnable;
  uint8_t answered = 0;
  bool invitation = false;
  TDox_ScrollBar* leftScroll = nullptr;
  TDox_ScrollBar* rightScroll = nullptr;
  Tqo_Button* closeBox = nullptr;
  Tqo_Button* willingButton = nullptr;
  Tqo_Button* unwillingButton = nullptr;
  int32_t introPicture = -1;  // teach04
  int32_t listPicture = -1;   // teach07

 private:
  void Answer(uint8_t answer);
  void FillLearnable();
};

// The window while it exists; null otherwise.
extern Tmav_WuGonTrainInfo* mav_WuGonTrainInfo;
