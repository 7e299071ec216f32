// Tfy_TextInputForm, the name input of the social features: a small modal box like the shared text
// input with a drop-down list of the own friends (marked when on line) or of the known organisations.
#pragma once

#include <cstdint>
#include <string>

#include "hud/standard_dialogs.h"

class Tfy_AirLightList;
class Tqo_Button;
class Tqo_Editor;
class Tqo_ModalButton;

// What the drop-down offers: 0 the friends, 1 no list, 2 the organisations.
enum class TNameListKind : uint8_t { Friends = 0, None = 1, Organisations = 2 };

class Tfy_TextInputForm : public TStandardDialog {
 public:
  static constexpr int32_t kVisibleNames = 16;

  // Without parent, hidden, at (300, 200).
  Tfy_TextInputForm();
  ~Tfy_TextInputForm() override;

  // Reset; the editor left-aligned, not numeric, cleared and focused; the box modal; the answer and
  // the prompt stored (placed as the shared boxes place theirs); the editor and the drop-down button
  // placed for the kind. The answer runs once, at OK or Cancel.
  void AskName(const std::string& prompt, TNameListKind kind, TTextAnswer answer);
  // Name-list-open flag 0; an existing name list back to its first item, its thumb placed.
  void Reset();
  // Opens the drop-down (made and registered on first use, filled for the kind) or closes it.
  void ToggleNameList();
  void FillFromOrganisations();
  void FillFromFriends();
  // The name list's pick: the item into the editor, the list closed.
  void PickName(int32_t index);
  // OK: modality ends, the editor's text is answered, the name list closes.
  void OkClick();
  // Cancel: modality ends, an empty text is answered, the name list closes.
  void CancelClick();
  // The editor's Enter presses the OK button.
  void EnterPressed();

  TTextAnswer textAnswer;
  Tqo_ModalButton* okButton;  // children, owned by the window
  Tqo_ModalButton* cancelButton;
  Tqo_Button* dropDownButton;
  Tqo_Editor* editor;
  Tfy_AirLightList* nameList = nullptr;  // registered on its own; freed with the window
  bool nameListOpen = false;
  TNameListKind kind = TNameListKind::Friends;
  // The list item last picked, as the list holds it; cleared by OK.
  std::string pickedListText;

 private:
  void CloseNameList();
};

// Made by the toolkit's start-up; null before.
extern Tfy_TextInputForm* fy_TextInputForm;

// Installs the window's maker for CreateStandardWindows; called once at program start, before the
// main window is made.
void InstallSocialTextInput();
