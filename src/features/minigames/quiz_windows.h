// The two windows of the quiz contest as the server's quiz events fill them: the question window
// Tzeb_StitchQA (question, four answers, the finished mark) and the score window Tzeb_Inquire_QA (right
// answers in total, score). Drawing them and sending the player's answers belongs to the mini-games
// feature; until it is built each window is this holder of its fields, made on first use, kept in its
// global, and counting how often it was made and shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class Tzeb_StitchQA {
 public:
  static constexpr size_t kQuestionBytes = 100;
  static constexpr size_t kAnswerBytes = 30;
  static constexpr size_t kAnswers = 4;

  // The window's virtual SetVisible: shown (true) or hidden.
  void SetVisible(bool visible);

  // The question or the closing title, and the four answers or the four summary lines.
  std::string Question;
  std::array<std::string, kAnswers> Answers;
  // Set when the summary has arrived.
  bool Finished = false;
  bool Visible = false;
  // How often the window was made visible.
  int32_t ShowCount = 0;
};

class Tzeb_Inquire_QA {
 public:
  // "目前累计答对题数：" + RightTotal + "题", "目前累计积分：" + Score + "分".
  int32_t RightTotal = 0;
  int32_t Score = 0;
};

// The windows while they exist.
extern Tzeb_StitchQA* zeb_StitchQA;
extern Tzeb_Inquire_QA* zeb_Inquire_QA;
// How often a question window was made and registered with the window manager.
extern int32_t QuizQuestionWindowsMade;

// The question window, made and registered when missing.
Tzeb_StitchQA& QuizQuestionWindow();
// The score window, made when missing (the window asks for its values itself when made).
Tzeb_Inquire_QA& QuizScoreWindow();
// Frees both windows (the end of the program and tests).
void FreeQuizWindows();
