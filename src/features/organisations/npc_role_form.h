// Tzeb_SelectNpcRole, the NPC-team contest's role choice window: the 36 contest roles on four pages, the
// team members who hold roles (the scene controller's contest team table, slots 1..5), the chosen role's
// name, special skill and animated figure, and a countdown of 45 seconds after which it closes itself.
// Each press sends the current choice (155/15); closing sends 155/19. It lives for one choice: made and
// opened by the server's 169/21, freed through the window manager's queue when it closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "ui/form.h"

class Tqo_Button;

// The figure id of contest role 1..36; 0 for any other role.
int32_t ContestRoleFigure(int32_t role);

class Tzeb_SelectNpcRole : public Tqo_Form {
 public:
  static constexpr int32_t kPages = 4;
  static constexpr int32_t kRolesPerPage = 9;
  static constexpr int32_t kRoles = 36;
  static constexpr int32_t kCountdownSeconds = 45;
  // The team slots whose roles the window reads.
  static constexpr int32_t kTeamSlotsRead = 5;
  // Roles 34..36 may not be chosen in a personal contest.
  static constexpr int32_t kFirstTeamOnlyRole = 34;
  static constexpr int32_t kRowLeft = 80;
  static constexpr int32_t kRowTop = 80;
  static constexpr int32_t kRowPitch = 25;
  static constexpr int32_t kRowHeight = 16;
  static constexpr TRect kUpperArrow{640, 140, 665, 165};
  static constexpr TRect kLowerArrow{640, 380, 665, 405};
  static constexpr uint32_t kFrameStepMs = 150;

  // Hidden at (100, 60) with its two buttons; the countdown starts now.
  Tzeb_SelectNpcRole();
  // Empties zeb_SelectNpcRole when it points here.
  ~Tzeb_SelectNpcRole() override;

  // Mode 1 is the personal contest; then the window is focused and made modal.
  void Open(uint8_t mode);
  // Sends 155/19, ends the modality, queues the window for freeing and forgets the global (once).
  void Close();
  // The first role shown on the page (1, 10, 19, 28).
  int32_t FirstRoleOfPage() const { return kRolesPerPage * (page - 1) + 1; }
  // The row 1..9 of the page shown whose name rectangle holds the point (relative to the window's
  // corner); 0 for none.
  int32_t RoleRowAt(int32_t x, int32_t y) const;
  // The whole seconds since creation, and the countdown's digits for them.
  uint32_t ElapsedSeconds() const;
  std::string CountdownText() const;
  // Rebuilds the list of roles the other team members in the scene hold and, when `draw`, draws the
  // names of the holders of the roles on the page shown.
  void CollectHeldRoles(bool draw);

  void Paint() override;
  // The countdown (closing after 46 s), the held roles, the rows and the figure; the hover inside the
  // window's rectangle.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The page arrows, then a row of the page chosen; the choice sent unless refused.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  Tqo_Button* firstButton = nullptr;  // children, owned by the window
  Tqo_Button* secondButton = nullptr;
  uint32_t lastFrameTick = 0;
  uint32_t createdTick = 0;
  uint8_t upperArrowFrame = 0;
  uint8_t lowerArrowFrame = 0;
  TRect upperArrowSource{0, 0, 25, 25};
  TRect lowerArrowSource{0, 0, 25, 25};
  int32_t frame = 0;
  int32_t upperArrowPicture = -1;
  int32_t lowerArrowPicture = -1;
  uint8_t personalContest = 0;
  uint8_t page = 1;
  uint8_t chosenRole = 0;
  std::vector<std::string> heldByOthers;

 private:
  int32_t backgroundPicture = -1;
  bool closed = false;
};

// The window while it exists.
extern Tzeb_SelectNpcRole* zeb_SelectNpcRole;
// 169/21's opening: a window made, registered and opened with the mode when none exists.
void OpenNpcRoleChoice(bool personal);
// Frees the window (the end of the program and tests).
void FreeNpcRoleChoice();
