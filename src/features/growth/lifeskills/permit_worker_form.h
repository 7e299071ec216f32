// Tmav_PermitWorkerForm: the owner's list of the persons permitted to work in his resource area (at most
// four), opened by the server's permit list, with a button that arms the pointer to authorise one more
// person (Tmav_HighLevelSkill::AuthoriseWorker).
#pragma once

#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;

class Tmav_PermitWorkerForm : public Tqo_Form {
 public:
  // The pointer kind of the person pick.
  static constexpr int32_t kPickCursor = 6;

  // At (300, 200), 238 x 200, border 8, background "add003", the authorise button and the close box.
  Tmav_PermitWorkerForm();
  ~Tmav_PermitWorkerForm() override;

  void ShowForm();
  // Modality ended, out of the window manager, freed; the global emptied.
  void CloseForm();
  // In a team: "组队中 无法授权"; otherwise the pointer becomes the pick and AuthoriseWorker is armed.
  // The window closes in both cases.
  void ArmAuthorise();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::vector<std::string> names;
  Tqo_Button* authoriseButton = nullptr;
  Tqo_CloseButton* closeBox = nullptr;
};

// The window while it exists; null otherwise.
extern Tmav_PermitWorkerForm* mav_PermitWorkerForm;

// The server's permit list: the window made and registered when missing, the names added, shown.
void ShowPermitWorkerForm(const std::vector<std::string>& names);
