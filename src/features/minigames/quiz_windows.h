// The quiz contest's three windows: the question window Tzeb_StitchQA (question, four answers, the
// closing totals; answers, leaving the contest), the score menu Tzeb_Inquire_QA (right answers and points,
// or the way to the prizes) and the prize exchange Tzeb_QA_Exchange (fifteen prize groups bought with
// points). Each is a window in its global, registered with the window manager, modal while shown, and
// freed when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;

class Tzeb_StitchQA : public Tqo_Form {
 public:
  static constexpr size_t kQuestionBytes = 100;
  static constexpr size_t kAnswerBytes = 30;
  static constexpr size_t kAnswers = 4;
  static constexpr uint8_t kNoOption = 10;

  // The window at (180, 60), 500 x 400, border 8, frame style 3, with its OK, not-over and close
  // buttons; no option chosen, not finished, hidden until the first question shows it.
  Tzeb_StitchQA();
  ~Tzeb_StitchQA() override;

  // Shown (true) or hidden; counts the showings.
  void SetVisible(bool flag) override;
  // A click on one of the four option rows chooses it.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // OK: a finished contest closes the window; otherwise the answer goes to the server (11 when none was
  // chosen) and the window hides until the next question.
  void SendAnswer();
  // The second button: the contest is not over yet.
  void ShowNotOver();
  // The close box: the contest is left and the window closes.
  void Quit();
  // Modality off, the window queued for freeing, the global cleared.
  void Close();
  // Focus on OK and the window modal.
  void FocusAndModal();
  // The background, the question and answers, the close box's warning, and the option boxes unless
  // finished.
  void Paint() override;
  // Only while visible: Paint, FocusAndModal, then the hover claim and the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  // The question or the closing title, and the four answers or the four summary lines (plain GB texts).
  std::string Question;
  std::array<std::string, kAnswers> Answers;
  uint8_t Chosen = kNoOption;
  bool Finished = false;
  // How often the window was shown.
  int32_t ShowCount = 0;
  Tqo_Button* OkButton = nullptr;

 private:
  bool closed_ = false;
  int32_t optionPicture_ = -1;
  int32_t chosenPicture_ = -1;
};

class Tzeb_Inquire_QA : public Tqo_Form {
 public:
  static constexpr int32_t kMenuLines = 2;

  // The window at (300, 200), 254 x 240, border 8, with its close box; asks the server for the own
  // right answers and points at once.
  Tzeb_Inquire_QA();
  ~Tzeb_Inquire_QA() override;

  // The first menu line turns to the score view; the second opens the prize exchange and closes this.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The window takes the focus and becomes modal.
  void FocusAndModal();
  // Modality off, the window queued for freeing, the global cleared.
  void Close();
  // The top and the bottom of the menu picture.
  void Paint() override;
  // Paint and FocusAndModal, then the score or the menu lines, the hover claim and the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The menu line 0..1 a click at the point takes; -1 for none. A line is lit for the pointer from 3
  // pixels lower than it takes a click (`hover`).
  int32_t MenuLineAt(int32_t x, int32_t y, bool hover = false) const;

  bool ScoreView = false;
  // "目前累计答对题数：" + RightTotal + "题", "目前累计积分：" + Score + "分".
  int32_t RightTotal = 0;
  int32_t Score = 0;

 private:
  bool closed_ = false;
};

// A prize group: the points one share costs and its prize items (0 marks an empty place).
struct TQuizPrizeGroup {
  int32_t price;
  std::array<uint16_t, 6> items;
};

class Tzeb_QA_Exchange : public Tqo_Form {
 public:
  static constexpr int32_t kGroups = 15;
  static const std::array<TQuizPrizeGroup, kGroups> kPrizeGroups;

  // The window at (150, 60), 500 x 399, border 8: close box, OK button and the quantity editor ("0", at
  // most 4 characters); group 0, no quantity, no points.
  Tzeb_QA_Exchange();
  ~Tzeb_QA_Exchange() override;

  void SetScore(int32_t rightAnswers, int32_t points);
  // True when every character is a digit 0..9 (also for an empty text).
  static bool IsDigits(const std::string& text);
  // The quantity from the editor: digits give the quantity, anything else resets it to "0"; a cost the
  // points do not pay (or negative points) resets it as well. Then cost = price x quantity.
  void CheckQuantity();
  // A group's check box chooses it; the arrows raise (while the points pay one more share) or lower the
  // quantity.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // OK: with a quantity and text in the editor the exchange goes to the server and the window closes;
  // otherwise a notice.
  void Exchange();
  // Modality off, the window queued for freeing, the global cleared.
  void Close();
  // The background, title, groups and prices, the quantity line and the arrows.
  void Paint() override;
  // Paint, the chosen group's items (the one under the pointer, else the first, shown large), then
  // focus on the editor, modal, the hover claim and the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The item of place 0..5 of the chosen group: its picture and description.
  void ShowItem(int32_t place);
  // The group 0..14 whose check box holds the point; -1 for none.
  int32_t GroupAt(int32_t x, int32_t y) const;

  uint8_t Group = 0;
  uint16_t Quantity = 0;
  int32_t Cost = 0;
  int32_t Points = 0;
  int32_t RightAnswers = 0;
  Tqo_Editor* QuantityEditor = nullptr;
  Tqo_Button* OkButton = nullptr;

 private:
  void SetQuantityText(int32_t quantity);
  bool closed_ = false;
  int32_t groupPicture_ = -1;
  int32_t chosenGroupPicture_ = -1;
  int32_t upArrow_ = -1;
  int32_t downArrow_ = -1;
  int32_t lifePicture_ = -1;
};

// The windows while they exist.
extern Tzeb_StitchQA* zeb_StitchQA;
extern Tzeb_Inquire_QA* zeb_Inquire_QA;
extern Tzeb_QA_Exchange* zeb_QA_Exchange;
// How often a question window was made and registered with the window manager.
extern int32_t QuizQuestionWindowsMade;

// The question window, made and registered when missing.
Tzeb_StitchQA& QuizQuestionWindow();
// The score menu of the command window: made, registered, focused and modal when none exists.
void OpenQuizScoreMenu();
// Frees the three windows at once (the end of the program and tests).
void FreeQuizWindows();
