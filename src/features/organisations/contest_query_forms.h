// The contest query windows: the personal contest's query window (Tqo_WugonRaceForm) and its history
// (Tqo_WugonHistoryForm), the school contest's query window (Tqo_FactionRaceForm) and hall of fame
// (Tqo_FactionHistoryForm), and the NPC-team contest's query window (Tzeb_NpcRaceForm). One family with
// one layout: titles, a short menu of query lines that send message 155, and the text lines of the
// server's last answer (message 169) under it. Each is one window, made and registered on first use and
// then only shown and hidden; only the NPC-team window is modal.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"

class Tqo_CloseButton;

// A date-time value (days since 1899-12-30) as the display text; empty for NaN and for values outside
// the years 1..9999 (no date).
std::string ContestDisplayDate(double moment);

class TContestQueryForm : public Tqo_Form {
 public:
  static constexpr int32_t kWidth = 300;
  static constexpr int32_t kHeight = 400;
  static constexpr int32_t kMenuLeft = 60;
  static constexpr int32_t kMenuPitch = 20;
  static constexpr int32_t kLineHeight = 18;
  // Every started 26 bytes of a result line take one line height.
  static constexpr int32_t kBytesPerRow = 26;

  // Hidden at (250, 80) with the background "ash004" and the close box "cls002"; the top of menu line 0,
  // the y of the first result line and the titles' left, from the window's corner.
  TContestQueryForm(int32_t menuTop, int32_t firstResultTop, int32_t titleLeft = 40);

  // The menu line (0-based) whose hover rectangle holds the screen point; -1 for none.
  int32_t MenuLineAt(int32_t x, int32_t y) const;
  // The height a result line takes: 18 for every started 26 bytes.
  static int32_t ResultLineAdvance(const std::string& line);

  void Paint() override;
  // A press on a menu line runs its query; elsewhere nothing.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::vector<std::string> lines;
  Tqo_CloseButton* closeBox = nullptr;  // a child, owned by the window

 protected:
  // The hover when the background's pixel under the mouse is opaque.
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;
  // The title lines at (title left, 40) and (title left, 70), large glyphs.
  virtual std::vector<std::string> TitleLines() const = 0;
  virtual const std::vector<std::string>& MenuLines() const = 0;
  virtual void MenuLineChosen(int32_t line) = 0;
  // Shows the window and brings it to the front.
  void FocusForm();
  // Asks for a player name; a non-empty name of an OK answer is handed on.
  void AskPlayerName(std::function<void(const std::string& name)> send);
  // Asks for a contest number; an OK answer of 1..65535 is handed on.
  void AskContestNumber(std::function<void(uint16_t number)> send);

 private:
  int32_t backgroundPicture = -1;
  int32_t menuTop;
  int32_t firstResultTop;
  int32_t titleLeft;
};

// The personal contest's query window.
class Tqo_WugonRaceForm : public TContestQueryForm {
 public:
  Tqo_WugonRaceForm();
  ~Tqo_WugonRaceForm() override;

  // Keeps the contest kind (1..3), clears the lines and focuses the window.
  void Open(uint8_t contestKind);
  // The fills of reply 169/5 (reply kinds 1, 2, 4 and 3), each with the payload after the reply kind.
  void ShowOwnSchedule(std::string_view payload);
  void ShowPlayerSchedule(std::string_view payload);
  void ShowResults(std::string_view payload);
  void ShowTopEight(std::string_view payload);

  uint8_t contestKind = 1;

 protected:
  std::vector<std::string> TitleLines() const override;
  const std::vector<std::string>& MenuLines() const override;
  void MenuLineChosen(int32_t line) override;
};

// The personal contest's history of one past contest.
class Tqo_WugonHistoryForm : public TContestQueryForm {
 public:
  Tqo_WugonHistoryForm();
  ~Tqo_WugonHistoryForm() override;

  // Reply 169/6: the contests held, the number asked and the winners' names; focuses the window.
  void ShowHistory(uint16_t held, uint16_t number, std::string_view names);

 protected:
  std::vector<std::string> TitleLines() const override;
  const std::vector<std::string>& MenuLines() const override;
  void MenuLineChosen(int32_t line) override;
};

// The school contest's query window of one school.
class Tqo_FactionRaceForm : public TContestQueryForm {
 public:
  Tqo_FactionRaceForm();
  ~Tqo_FactionRaceForm() override;

  // Keeps the school code and its name (none outside the built-in schools), clears the lines and
  // focuses the window.
  void Open(uint16_t school);
  // The fills of reply 169/8 (reply kinds 1, 2 and 3), each with the payload after the reply kind.
  void ShowOwnSchedule(std::string_view payload);
  void ShowPlayerSchedule(std::string_view payload);
  void ShowResults(std::string_view payload);

  uint16_t schoolCode = 0;
  std::string schoolName;

 protected:
  std::vector<std::string> TitleLines() const override;
  const std::vector<std::string>& MenuLines() const override;
  void MenuLineChosen(int32_t line) override;
};

// The hall of fame of one school's past contests.
class Tqo_FactionHistoryForm : public TContestQueryForm {
 public:
  // At most seven names for school 23, one for every other school.
  static constexpr uint16_t kSevenNameSchool = 23;

  Tqo_FactionHistoryForm();
  ~Tqo_FactionHistoryForm() override;

  // Reply 169/9: keeps the school, fills the lines and focuses the window.
  void ShowHistory(uint16_t school, uint16_t held, std::string_view names, uint16_t number);

  uint16_t schoolCode = 0;
  std::string schoolName;

 protected:
  std::vector<std::string> TitleLines() const override;
  const std::vector<std::string>& MenuLines() const override;
  void MenuLineChosen(int32_t line) override;
};

// The NPC-team contest's query window: modal while open.
class Tzeb_NpcRaceForm : public TContestQueryForm {
 public:
  Tzeb_NpcRaceForm();
  ~Tzeb_NpcRaceForm() override;

  // Clears the lines, stops the own person, makes the window modal and focuses it.
  void Open();
  // The fills of replies 169/14-19, each with the payload after the sub-code.
  void ShowOwnTeamSchedule(std::string_view payload);
  void ShowOtherTeamSchedule(std::string_view payload);
  void ShowTopEight(std::string_view payload);
  void ShowTeamResults(std::string_view payload);
  void ShowMembers(std::string_view payload);
  void ShowTeamRoster(std::string_view payload);
  // Page 1..6 of replies 14..19; other pages do nothing.
  void ShowPage(uint8_t page, std::string_view payload);

 protected:
  std::vector<std::string> TitleLines() const override;
  const std::vector<std::string>& MenuLines() const override;
  void MenuLineChosen(int32_t line) override;
};

// The windows while they exist.
extern Tqo_WugonRaceForm* qo_WugonRaceForm;
extern Tqo_WugonHistoryForm* qo_WugonHistoryForm;
extern Tqo_FactionRaceForm* qo_FactionRaceForm;
extern Tqo_FactionHistoryForm* qo_FactionHistoryForm;
extern Tzeb_NpcRaceForm* zeb_NpcRaceForm;

// Each made and registered with the window manager when missing (hidden until opened).
Tqo_WugonRaceForm& WugonRaceForm();
Tqo_WugonHistoryForm& WugonHistoryForm();
Tqo_FactionRaceForm& FactionRaceForm();
Tqo_FactionHistoryForm& FactionHistoryForm();
Tzeb_NpcRaceForm& NpcRaceForm();
// Frees the five windows (the end of the program and tests).
void FreeContestQueryForms();
