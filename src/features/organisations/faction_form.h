// TDox_MyFactionForm, the faction command window: three tabs of command buttons (leader, officers,
// members) from which a player founds a faction and issues every faction command. A command passes the
// gate (jail, faction, leader, officer, probationer), then sends its faction request or asks a follow-up
// question. One window at a time, modal while shown, made by the faction command's opener and destroyed
// on closing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/organisations/faction_status.h"
#include "ui/form.h"

class Tqo_CloseButton;

// What the window reads of the own character, its faction and the stage when a command runs.
struct TFactionFacts {
  int32_t ownId = 0;
  int32_t scene = 0;
  uint16_t factionId = 0;
  bool leader = false;
  std::array<bool, 4> officer{};  // holds a post of rank 1..4
  bool factionListed = false;     // the own faction has a record in the directory
  int32_t leaderId = 0;           // that record's leader, 0 when the place is empty
  uint8_t probationer = 0;
  uint8_t founded = 0;
  int32_t onlineUnits = 0;  // the stage's online-time counter, 75 s a unit
  uint32_t fame = 0;
  uint32_t worldExperience = 0;
  uint64_t combatExperience = 0;
  uint16_t innerLevel = 0;
  uint16_t dodgeLevel = 0;
  uint16_t parryLevel = 0;
  bool selfMadeArt = false;
  int32_t apprentices = 0;
  uint8_t apprenticeSupport = 0;
  uint32_t money = 0;
  bool mergeVoteOpen = false;
};
// The facts of the running client (zero for what does not exist yet).
TFactionFacts CurrentFactionFacts();

// The caption of a command code (tab × 100 + slot), empty for no command.
std::string FactionCommandCaption(int32_t code);
// The commands of tab 1..3 (13, 4 and 11), 0 outside.
int32_t FactionTabCommands(int32_t tab);

class TDox_MyFactionForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeaderTab = 1;
  static constexpr int32_t kOfficerTab = 2;
  static constexpr int32_t kMemberTab = 3;
  static constexpr uint32_t kFoundingCost = 5000000;
  static constexpr int32_t kCountdownSeconds = 60;

  // 300 × 400 at (275, 65), hidden, tab 1, the merge check cleared, the close box at (270, 10).
  TDox_MyFactionForm();
  // Empties Dox_MyFactionForm when it points here.
  ~TDox_MyFactionForm() override;

  // Current tab := the remembered faction tab; focused and modal.
  void ShowWindow();
  // Remembered faction tab := current tab; modality ends, the window leaves the window manager and is
  // freed through its queue; the global is emptied.
  void CloseWindow();

  // The tab 1..3 whose caption area holds the screen point, 0 for none.
  int32_t TabAt(int32_t x, int32_t y) const;
  // The code of the current tab's command whose caption box holds the screen point, 0 for none.
  int32_t CommandAt(int32_t x, int32_t y) const;
  // The gate and the command table with the running client's facts.
  void RunCommand(int32_t code);
  void RunCommandWith(int32_t code, const TFactionFacts& facts);

  // The answers of the follow-up questions; each ends with CloseWindow.
  void AnswerDonation(bool ok, int32_t amount);
  void AnswerNomination(bool ok, const std::string& name);
  void AnswerFormalJoin(bool ok);
  void AnswerMergeVote(bool ok);

  // A click on a tab selects it; elsewhere the command under the pointer runs.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;
  // Paint, the hover looks of the tab and the command under the pointer, the hover claim, the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  uint8_t currentTab = kLeaderTab;
  bool mergeCheckPending = false;
  // The status block the merge check reads (191/7 while the merge check is pending).
  TFactionStatusBlock statusCopy{};
  int32_t backgroundPicture = -1;
  int32_t buttonPicture = -1;
  int32_t tabPicture = -1;
  Tqo_CloseButton* closeBox = nullptr;  // a child, owned by the window

 private:
  // The founding checks of command 101; false after the notice of the first that fails.
  bool FoundingChecksPass(const TFactionFacts& facts) const;
  void StartFounding();
  void RunTableCommand(int32_t code, const TFactionFacts& facts);
  // Hidden, registered, until the answer closes it.
  void Hide();
  void DrawTabCaption(int32_t tab, uint16_t colour, uint16_t back) const;
  void DrawCommand(int32_t code, bool lit) const;
  bool closed_ = false;
};

// The window while it exists.
extern TDox_MyFactionForm* Dox_MyFactionForm;
// The command window's remembered faction tab (1 at start-up): the tab the window shows when opened,
// and which mode the status reply opens the status and duty window in.
extern uint8_t RememberedFactionTab;
// The faction command's opener: made, registered and shown unless one exists.
void OpenFactionCommandWindow();
