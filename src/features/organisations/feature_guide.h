// The feature guide shown before the apprentice list, the master search and the faction command window:
// TDox_Simulate (questions with numbered answers read from dat\Simulate.dat), its example pop-up
// TDox_SimulatePop and the message box TDox_MessageForm whose OK opens the chosen feature.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"
#include "ui/list_boxes.h"

class Tqo_Button;

// One question of the guide file: the question, five answers (empty: no answer), the next value of each
// answer (0 final, 1 nothing, n >= 2 node n - 1) and the example text.
struct TGuideNode {
  std::string question;
  std::array<std::string, 5> answers;
  std::array<uint8_t, 5> next{};
  std::string example;
};

inline constexpr size_t kGuideNodeBytes = 1799;
inline constexpr const char* kGuideFileName = "dat\\Simulate.dat";

// The nodes of the guide file's bytes: a signed 32-bit count (a negative one as 0), then as many
// 1799-byte nodes as the count names and the bytes hold whole.
std::vector<TGuideNode> ReadGuideNodes(std::span<const uint8_t> bytes);
// The guide file under the resource root; no nodes when it is missing or cannot be read.
std::vector<TGuideNode> LoadGuideFile();

// The example pop-up: four parts, each a label and its rest, at their tops.
class TDox_SimulatePop : public Tqo_PopForm {
 public:
  // 254 x 300 at (330, 130), hidden.
  TDox_SimulatePop();
  ~TDox_SimulatePop() override;
  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::array<std::string, 4> labels;
  std::array<std::string, 4> rests;
  std::array<int32_t, 4> tops{};
};

class TDox_Simulate : public Tqo_Form {
 public:
  static constexpr int32_t kLineBytes = 54;
  static constexpr int32_t kLineHeight = 20;
  static constexpr int32_t kAnswerLeft = 17;
  static constexpr int32_t kAnswerRight = 450;

  // 500 x 479 at (200, 30), hidden; the example pop-up made and registered; the history {0}.
  explicit TDox_Simulate(int32_t kind = 1);
  // Frees the example pop-up.
  ~TDox_Simulate() override;

  // Reads the guide file, lays out node 0, focus and modality. False when the file has no nodes.
  bool Show();
  // The same with nodes given (tests, and Show after reading the file).
  bool ShowNodes(std::vector<TGuideNode> newNodes);
  void LayOutNode();
  // The example's parts at the first three at signs and their tops in the pop-up.
  void SplitExample(std::string_view example);
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void CloseWindow();
  // The answer (0..4) whose area holds the window-relative point; -1 for none.
  int32_t AnswerAt(int32_t x, int32_t y) const;

  void Paint() override;

  int32_t kind = 1;
  std::vector<TGuideNode> nodes;
  int32_t current = 0;
  std::vector<int32_t> history;
  std::array<bool, 5> present{};
  std::array<int32_t, 5> answerTops{};
  std::array<int32_t, 5> answerLines{};
  TDox_SimulatePop* examplePop = nullptr;
};

class TDox_MessageForm : public Tqo_Form {
 public:
  // 254 x 240 at (300, 100), hidden, with its OK button.
  TDox_MessageForm();
  ~TDox_MessageForm() override;
  void ShowText(const std::string& newText);
  // Closes the box, then opens the feature chosen before the guide.
  void Confirm();
  void Paint() override;

  std::string text;
  Tqo_Button* okButton = nullptr;  // a child
};

// The windows while they exist.
extern TDox_Simulate* Dox_Simulate;
extern TDox_SimulatePop* Dox_SimulatePop;
extern TDox_MessageForm* Dox_MessageForm;
// The feature the command window chose before the guide (1 take apprentices, 2 find a master, 3 the
// faction command window; 0 none since start-up).
extern int32_t GuideChosenFeature;

// The command window's guided commands: the guide made, registered and shown, the feature remembered. A
// guide file without nodes skips the guide and opens the feature at once.
void OpenFeatureGuide(int32_t feature);
// The command window's opener after the guide (Tqo_CommandForm.OpenFeatureAfterGuide).
void OpenFeatureAfterGuide();
