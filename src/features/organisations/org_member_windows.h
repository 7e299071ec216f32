// Two membership windows of an organisation: Tqo_OrgManOnLine, the members on line (message 92), nine a
// page, whose click makes a member the private-talk target; and TZeb_ExpelGang, where a rank holder
// types the member to expel or asks for the whole member list. Each made when needed, modal, freed on
// closing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/organisation_services.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;

class Tqo_OrgManOnLine : public Tqo_Form {
 public:
  static constexpr int32_t kPageRows = 9;

  // At (230, 65), 469 x 370: the page arrows (the previous one hidden) and the close box; hidden.
  Tqo_OrgManOnLine();
  ~Tqo_OrgManOnLine() override;

  // The three lists filled from the records (rank as a decimal text), page 0 of ceil(n / 9), focused and
  // modal; the previous arrow hidden, the next one too with 9 members or fewer.
  void ShowMembers(const std::vector<TOrgListLine>& lines);
  void PreviousPage();
  void NextPage();
  // The member (index into the lists) whose row rectangle (x + 60 .. x + 400, 16 high from
  // y + 85 + 20j) holds the screen point; -1 for none.
  int32_t MemberAt(int32_t x, int32_t y) const;
  // Lists released, modality ended, the window freed.
  void Close();

  void Paint() override;
  // After the window and its children, the row under the pointer again in green on red.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A click on a member other than the own person whom the player directory knows: that member becomes
  // the whisper target of the ship control bar (when it shows) or of the control panel (when it shows),
  // and the window closes.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::vector<std::string> names;
  std::vector<std::string> ranks;
  std::vector<std::string> titles;
  int32_t firstIndex = 0;
  int32_t lastIndex = -1;
  int32_t pageCount = 0;
  int32_t page = 0;
  Tqo_Button* previousButton;  // children, owned by the window
  Tqo_Button* nextButton;
  Tqo_CloseButton* closeBox;

 private:
  // first := 9 x page; last := the page's last member.
  void SetPageRange();
  void DrawRow(int32_t row, uint8_t drawMode, uint16_t colour, uint16_t back) const;
};

class TZeb_ExpelGang : public Tqo_Form {
 public:
  static constexpr int32_t kNameBytes = 16;

  // At (300, 200), 238 x 200, border 8: the name editor (Enter = OK), OK and cancel; the scene
  // controller's expel-list flag cleared; hidden.
  TZeb_ExpelGang();
  ~TZeb_ExpelGang() override;

  // Focused and modal.
  void Show();
  // An empty name closes. A name the player directory does not hold is kept as the expel target and
  // sent with id 0 (80); a player of another organisation ("此人不是帮内人") or a rank holder of the own
  // one ("此人不是帮众") keeps the window open; any other member is expelled by id (80).
  void Confirm();
  // The whole member list: the expel-list flag set, 79/7, closed.
  void AskMemberList();
  void Close();
  // Whether the screen point lies on the member-list line (350, 350)-(542, 362).
  static bool OnMemberListLine(int32_t x, int32_t y);

  void Paint() override;
  // The member-list line under the window's children: blue on green under the pointer, else red.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  Tqo_Editor* nameEditor;  // children, owned by the window
  Tqo_Button* okButton;
  Tqo_Button* cancelButton;
};

// The windows while they exist.
extern Tqo_OrgManOnLine* qo_OrgManOnLine;
extern TZeb_ExpelGang* Zeb_ExpelGang;
// Message 92: a new members window (none when one exists or no window manager runs) with the records.
void OpenOrgOnlineMembers(const std::vector<TOrgListLine>& lines);
// The expel command: the window made and registered when none exists, then shown.
void OpenExpelGang();
