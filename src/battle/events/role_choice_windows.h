// The character choice windows: the famous-clan battle's hire window Tzeb_FamousSelNpc (20 fighters for
// spoils money) and the role window TEminentFight_SelectNpc (21 fighters of two sides, or the two roles
// of the challenge fight). Both share one layout: a paged list of three pages of nine names, the selected
// entry's details, confirm and cancel. Their character tables are built-in texts of the program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/events/event_windows.h"

class Tqo_Button;

// One character of a table: name, special technique, and the price in spoils money (hire table) or the
// type 1..6 (role table).
struct TChoiceCharacter {
  std::string Name;
  std::string Technique;
  uint8_t Value = 0;
};

// The hire table (20 entries) and the role table (23: 1-21 the two sides' fighters, 22 and 23 the
// challenge roles; the second hero table's names, arts and types), in code page 936.
const std::vector<TChoiceCharacter>& FamousHireTable();
const std::vector<TChoiceCharacter>& EminentRoleTable();
// The type text of type 1..6 (empty outside).
std::string EminentTypeText(uint8_t type);
// The side names of side 1 and 2, and the challenge fight's title.
std::string EminentSideName(uint8_t side);
std::string EminentChallengeTitle();

// The common paged list of both windows.
class TCharacterChoiceForm : public TEventForm {
 public:
  static constexpr int32_t kRowsPerPage = 9;
  static constexpr int32_t kPages = 3;

  // At (100, 60), 599 × 422, with the confirm and cancel buttons.
  TCharacterChoiceForm();

  // The entries of the table shown on the page (1-based entry numbers) and the table.
  virtual std::vector<int32_t> PageEntries() const;
  virtual const std::vector<TChoiceCharacter>& Table() const = 0;
  // The confirm button's action.
  virtual void Confirm() = 0;
  virtual void CloseWindow() = 0;
  // The second column's text of an entry.
  virtual std::string SecondColumn(int32_t entry) const = 0;
  // Whether the page arrows turn the pages.
  virtual bool Paged() const { return true; }
  // The previous and next page, wrapping between 1 and 3.
  void PreviousPage();
  void NextPage();
  // The entry whose name rectangle holds the screen point; 0 for none.
  int32_t EntryAt(int32_t x, int32_t y) const;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The background, arrows, page text, rows and the selected entry's details.
  void Paint() override;

  uint8_t Page = 1;
  uint8_t SelectedEntry = 1;
  uint32_t CreationTick = 0;
  Tqo_Button* ConfirmButton = nullptr;
  Tqo_Button* CancelButton = nullptr;

 protected:
  // The window's own title and column head.
  virtual void PaintTitle() = 0;
  // A row click also sets the page (the challenge mode's single page).
  virtual void RowClicked() {}
  const TChoiceCharacter* Entry(int32_t entry) const;

 private:
  // A row of the shown page: its entry, character and name rectangle (screen pixels).
  struct TShownRow {
    int32_t Entry;
    const TChoiceCharacter* Character;
    TRect NameRect;
  };
  std::vector<TShownRow> ShownRows() const;
};

class Tzeb_FamousSelNpc : public TCharacterChoiceForm {
 public:
  Tzeb_FamousSelNpc();
  ~Tzeb_FamousSelNpc() override;
  const std::vector<TChoiceCharacter>& Table() const override { return FamousHireTable(); }
  // A price above the spoils money: "战利金金额不足", the window stays; else 49/28/2 with the word
  // 57999 + entry, and closed.
  void Confirm() override;
  void CloseWindow() override;
  std::string SecondColumn(int32_t entry) const override;

 protected:
  void PaintTitle() override;
};

class TEminentFight_SelectNpc : public TCharacterChoiceForm {
 public:
  TEminentFight_SelectNpc();
  ~TEminentFight_SelectNpc() override;
  const std::vector<TChoiceCharacter>& Table() const override { return EminentRoleTable(); }
  std::vector<int32_t> PageEntries() const override;
  bool Paged() const override { return Mode == 0; }
  // Side choice (mode 0): 155/26/entry/side/1 and "加入了《side》"; challenge role (mode 1):
  // 155/26/entry + 19/1/2 and "您扮演 " + role. Closed either way.
  void Confirm() override;
  void CloseWindow() override;
  std::string SecondColumn(int32_t entry) const override;
  // Stores side and mode, focuses the window and makes it modal.
  void ShowChoice(uint8_t side, uint8_t mode);

  uint8_t Mode = 0;  // 0 side choice, 1 challenge role
  uint8_t Side = 1;

 protected:
  void PaintTitle() override;
  void RowClicked() override;
};

extern Tzeb_FamousSelNpc* zeb_FamousSelNpc;
extern TEminentFight_SelectNpc* EminentFight_SelectNpc;

// The openers of the event menu commands (nothing while the window is open): the hire window; the role
// window with side 1 or 2 and mode 0 or 1, the challenge mode starting on entry 22.
void OpenFamousSelNpc();
void OpenEminentFightSelect(uint8_t side, uint8_t mode);
void FreeFamousSelNpc();
void FreeEminentFightSelect();
