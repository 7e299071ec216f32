// The safe-box code window Tmav_ApplyStrongBox: one small window for every safe-box action that needs
// the code (apply for a box, withdraw one piece or a chosen number of pieces, end the rent). It shows the
// mode's explanation, takes the code in a masked editor and sends it; the code is wiped from the editor
// and from every copy once sent or when the window closes. One global, made by its opener, freed on
// closing.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;
class Tqo_PasswdEditor;

class Tmav_ApplyStrongBox : public Tqo_Form {
 public:
  static constexpr uint8_t kApplyMode = 0;
  static constexpr uint8_t kTakeOneMode = 1;
  static constexpr uint8_t kTakeNumberMode = 2;
  static constexpr uint8_t kEndRentMode = 3;
  static constexpr int32_t kMostCodeBytes = 10;

  Tmav_ApplyStrongBox();
  ~Tmav_ApplyStrongBox() override;

  // The mode stored, the code editor focused, the window modal.
  void OpenWithMode(uint8_t newMode);
  // The mode's request sent with the typed code (modes 1 and 2 for the chosen safe-box entry), then Close.
  void Confirm();
  void EnterPressed() { Confirm(); }
  // Modality off, out of the window manager and freed, the code wiped; after mode 1 the safe-box list
  // takes the modality back for further withdrawals.
  void Close();

  // The frame picture, then the mode's explanation text.
  void Paint() override;

  Tqo_PasswdEditor* codeEditor;  // children, owned by the window
  Tqo_Button* okButton;
  Tqo_Button* cancelButton;
  uint8_t mode = kApplyMode;
  int32_t framePicture = -1;
};

extern Tmav_ApplyStrongBox* mav_ApplyStrongBox;

// Made and registered when missing (an open window keeps its typed code), then opened in the mode.
void OpenApplyStrongBox(uint8_t mode);
// The notice a one-piece withdrawal left for the server's answer ("已成功提领出:" and the entry's name),
// posted and cleared; nothing when none waits.
void PostWithdrawnNotice();
