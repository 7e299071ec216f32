// The timed quiz window TDox_StitchQA: the questions of one question set loaded from its file, the four
// answers put so that the right one lands where the server's slot bytes say, the seconds per question
// counted down, and the player's answer (or giving up) sent back. One window at a time, in its global.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/minigames/question_files.h"
#include "ui/form.h"

class Tqo_Button;

class TDox_StitchQA : public Tqo_Form {
 public:
  static constexpr uint8_t kNoOption = 10;
  static constexpr int32_t kOptions = 4;

  // The window at (180, 60), 500 x 400 with border 8 and frame style 3, its pictures and its two
  // buttons; no option chosen, first question, no right positions.
  TDox_StitchQA();
  ~TDox_StitchQA() override;

  // Loads the set from the server's body (slot bytes, or a question number and a slot byte), focuses
  // the OK button and makes the window modal. False when no question could be loaded (the window
  // then holds nothing to ask; its opener closes it).
  bool LoadQuiz(int32_t set, const std::string& body);
  // The right position 1..4 that the slot byte gives for the own character; 0 for a slot outside 1..10.
  int32_t DeriveAnswer(int32_t slot) const;
  // Puts the answers of loaded question q into display order with the right one at position c and
  // restarts the countdown.
  void ArrangeAnswers(size_t q, int32_t c);
  // A click on one of the four option rows chooses it.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The OK button.
  void SendAnswer();
  // The give-up button, and the end of the seconds.
  void GiveUp();
  // Frees the right positions, ends modality, queues the window for freeing and clears the global (the
  // lantern quiz also lets the lanterns take clicks again).
  void Close();
  // Background, option boxes, the question and answers, then the countdown.
  void Paint() override;

  uint8_t Set = 0;
  std::vector<TQuizRecord> Questions;
  std::vector<int32_t> RightPositions;
  uint8_t Current = 0;
  uint8_t Chosen = kNoOption;
  uint8_t SecondsLeft = 0;
  uint32_t SecondStamp = 0;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* GiveUpButton = nullptr;

 private:
  // The record indexes of set 1 for the ten right positions; empty when a position finds no record.
  std::vector<size_t> DrawStitchRecords(const std::vector<TQuizRecord>& records) const;
  void SetSeconds();
  bool closed_ = false;
  int32_t optionPicture_ = -1;
  int32_t chosenPicture_ = -1;
};

// The quiz window while it exists.
extern TDox_StitchQA* Dox_StitchQA;

// Makes, registers and loads the quiz window of the set unless one exists; true when it opened.
bool OpenStitchQuiz(int32_t set, const std::string& body);
// Closes the quiz window when one is open.
void CloseStitchQuiz();
