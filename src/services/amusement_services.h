// Skill mini-games and amusements' service (TAmusementServices); waiting for the mini-games feature
// (features/minigames/), nothing sets AmusementServices in the running client yet.
#pragma once

#include <cstdint>
#include <string>

// Skill mini-games and amusements: the treasure-chest picture window (TZeb_ShowBmp), made on first use
// and opened in a mode (-1: only made).
class TAmusementServices {
 public:
  virtual ~TAmusementServices() = default;
  virtual void OpenTreasureChest(int32_t /*mode*/) {}
  // --- Slot machine, quiz and lantern riddle of the utility and service replies.
  // TDox_Laba.ShowResult when the slot machine window exists.
  virtual void ShowSlotMachineResult(uint16_t /*value*/) {}
  // The quiz window (TDox_StitchQA): whether it exists, made, registered and started in a mode with the
  // text, and closed when open.
  virtual bool QuizExists() { return false; }
  virtual void StartQuiz(int32_t /*mode*/, const std::string& /*text*/) {}
  virtual void CloseQuiz() {}
  // The lantern-riddle handler (TDox_GuessLightHandler): whether it exists, made, its lanterns freed and
  // itself freed (FreeAll), and its operations; its current lantern number.
  virtual bool LanternRiddleExists() { return false; }
  virtual void MakeLanternRiddle() {}
  virtual void FreeLanternRiddle() {}
  virtual void PlaceLanterns(const std::string& /*text*/) {}
  virtual void RemoveLantern(int32_t /*number*/) {}
  virtual void SetLanternValue(int32_t /*number*/, int32_t /*value*/) {}
  virtual void ShowLanternAnswers(const std::string& /*text*/) {}
  virtual int32_t CurrentLantern() { return 0; }
  // --- leisure: the treasure-digging window and the quiz window asked for again.
  // The treasure-digging window (TDox_Treasure): whether it exists; made, registered and opened with the
  // server's data (Open with flag 0).
  virtual bool TreasureWindowExists() { return false; }
  virtual void OpenTreasureWindow(const std::string& /*data*/) {}
  // The quiz window that is open started again in a mode with the text (no second window is made).
  virtual void RestartQuiz(int32_t /*mode*/, const std::string& /*text*/) {}
  // --- pickers: the slot machine (TZeb_Laba) hidden while the gamble's confirmation box is open and
  // shown again when it closes (its shown flag).
  virtual void SetSlotMachineShown(bool /*shown*/) {}
  // --- end pickers
  // --- family 189: the ticket slot machine (TDox_Laba), when it exists, takes the bonus prize's item id.
  virtual void SetSlotMachinePrize(uint16_t /*item*/) {}
  // --- end family 189
};
extern TAmusementServices* AmusementServices;
