// TDox_AskMarry, the answer to a marriage proposal (174/5): the question and two buttons; the answer
// leaves as 138/7 with the proposer's id. The client's own conditions of marrying are checked first
// (not married yet, the school's item, the warning of schools that count marriage as leaving), and five
// minutes without an answer refuse. One window at a time, freed when it closes.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;

class TDox_AskMarry : public Tqo_Form {
 public:
  static constexpr uint32_t kAnswerTimeMs = 300000;
  static constexpr uint8_t kYes = 1;
  static constexpr uint8_t kNo = 2;

  // 352 × 255 at (222, 100), "mag008", accept "Buy002" at (83, 182) and refuse "Buy003" at (217, 182),
  // 56 × 30; hidden.
  TDox_AskMarry();
  ~TDox_AskMarry() override;

  // The question and the current tick kept; focused and modal.
  void ShowQuestion(const std::string& text);
  // The conditions in order: married, school 10 without its item, schools 19 and 23 without theirs (a
  // question), else the answer yes.
  void Accept();
  void Refuse();
  // The defection question's answer: OK answers yes, Cancel refuses.
  void AnswerDefection(bool ok);
  void CloseWindow();

  void Paint() override;
  // After more than five minutes without an answer the window refuses by itself.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::string question;
  uint32_t shownAt = 0;
  Tqo_Button* acceptButton = nullptr;
  Tqo_Button* refuseButton = nullptr;
  int32_t proposerId = 0;

 private:
  void SendAnswer(uint8_t answer);
};

extern TDox_AskMarry* Dox_AskMarry;

// 174/5: unless the window exists, it is made, registered, given the proposer and shown.
void OpenMarriageQuestion(int32_t proposerId, const std::string& question);
