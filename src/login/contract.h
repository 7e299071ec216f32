// The contract window shown during start-up on the launcher's request, and the login memory file that
// the login window touches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// TForm2, the contract: a read-only text that scrolls above two buttons, in a window of the picture's
// size, the buttons at their places on a panel as wide as the window.
class TForm2 {
 public:
  // FormCreate: the button captions "同意" and "不同意", in GB under the simplified interface, else
  // in Big5.
  TForm2();
  // Fills the text from a contract file (every byte of every line unscrambled with the word-list key,
  // each line prepared for display); a missing file leaves it empty. True in both cases; a file that
  // cannot be read raises the file error.
  bool LoadText(std::string_view fileName);
  // Places the buttons for a panel of the given width.
  void PlaceButtons(int32_t panelWidth);
  // Shows the window modally; true for agree (Button1), false for disagree (Button2).
  bool ShowModal();

  std::string Caption = "TovOnLine Contract";
  std::string Button1Caption;  // agree, as the system shows it
  std::string Button2Caption;  // disagree
  int32_t Button1Left = 0;
  int32_t Button2Left = 0;
  int32_t Width = 800;
  int32_t Height = 600;
  std::vector<std::string> Memo1;  // lines in the display code page
};

// The contract file of the language type, in the program folder: agrees_gat.dat for type 2, else
// agrees.dat.
std::string ContractFileName(std::string_view programFolder, int32_t languageType);

// TForm1.ShowContract: nothing when the contract file does not exist; otherwise the window is shown
// with the contract-showing flag set. False when the player disagreed (start-up then stops).
bool ShowContract(std::string_view programFolder, int32_t languageType, bool& contractShowing);

// TMox_ForTeststr: the login memory, prlfile\login.dat under the resource root, which never holds
// anything. Kind 1 opens it for reading and closes it when it exists; kind 2 creates or empties it
// (making the folder prlfile when it does not exist yet).
// The account and password are not used. File errors raise the file error.
class TMox_ForTeststr {
 public:
  void TouchLoginMemory(int32_t kind, const std::string& account, const std::string& password);
};
// Made at the display's first start-up; null before.
extern TMox_ForTeststr* Mox_ForTeststr;
