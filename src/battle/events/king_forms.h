// The champion-king windows: the registration window (TTov_KingForm), where a player founds, joins or
// leaves one of 20 teams or lists the own team's members, and the prize box (TTov_KingBox), where a winner
// picks a prize and its count. Both read the tables of king_tables.h and answer with message 49.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

class TTov_KingForm : public Tqo_Form {
 public:
  static constexpr int32_t kVisibleRows = 14;
  static constexpr int32_t kMaxOffset = 20 - kVisibleRows;
  static constexpr int32_t kPasswordBytes = 8;
  static constexpr int32_t kLeaderNameBytes = 16;
  static constexpr int32_t kLeastPartySize = 4;
  // The thumb's range of tops (window-relative).
  static constexpr int32_t kThumbTop = 42;
  static constexpr int32_t kThumbBottom = 345;

  // Hidden, 500 × 450 at (280, 40) with frame "cser_1", border 8, its close box, scroll buttons and thumb.
  TTov_KingForm();
  ~TTov_KingForm() override;

  // Shows and focuses the window.
  void ShowForm();
  // Cancels what the pointer carries, removes and frees the window.
  void Close();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  // The number of existing teams recounted (every frame, and when a team changes).
  void Refresh();

  // Founding a team: refusals in order "队伍已满" (20 teams), "你尚未组队无法报名" (no party), nothing (not
  // the party's leader), "人数不对" (fewer than 4 in the party), "已报名过.." (already a leader); otherwise
  // the shared text box asks for a password.
  void CreateTeam();
  // The password answer, forbidden words removed: nothing on Cancel or above 8 bytes; empty sends "1" "f";
  // otherwise the window hides and the OK/Cancel box asks to confirm it.
  void CreatePasswordAnswer(bool ok, const std::string& text);
  // Shows the window again; OK sends "1" "f" with the password.
  void ConfirmPasswordAnswer(bool ok, const std::string& password);
  // Joining team t (0: by leader name): refusals "组队状况下,不能使用此指令" (in a party), nothing (team t
  // does not exist), "已报名过.." (listed in any team), "队伍已满" (10 members); t = 0 asks the leader's
  // name; a team with a password asks for it; otherwise "1" "g" t.
  void JoinTeam(int32_t t);
  // The last team whose leader bears the name is joined; none: "无此队伍,请输入正确的队长名称".
  void LeaderNameAnswer(bool ok, const std::string& name);
  // Forbidden words removed; nothing on Cancel or above 8 bytes; otherwise "1" "g" t with the password.
  void JoinPasswordAnswer(bool ok, const std::string& text);
  // "1" "h" t for the first team listing the own name; nothing without one.
  void LeaveTeam();
  // The first team listing the own name: its members, each padded to 16 characters, in the shared list
  // window (list kind 20), and the window closed; without one "你尚未加入队伍".
  void ShowMembers();

  // The team row (0..13) or text button (0..3) under a screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  int32_t ButtonAt(int32_t x, int32_t y) const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A click on a team row joins that team; on a text button runs its action.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t Offset = 0;
  int32_t TeamCount = 0;
  int32_t SelectedRow = -1;
  int32_t PasswordTeam = 0;
  Tqo_CloseButton* closeBox = nullptr;  // children, owned by the window
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;

 private:
  void DrawRow(int32_t row, int32_t ownTeam) const;
  int32_t lockPicture_ = 0;
  int32_t headPicture_ = 0;
  int32_t underlinePicture_ = 0;
};

class TTov_KingBox : public Tqo_Form {
 public:
  static constexpr int32_t kMaxRows = 10;
  static constexpr int32_t kCountDigits = 3;
  static constexpr int32_t kThumbTop = 42;
  static constexpr int32_t kThumbBottom = 264;

  // Hidden, 290 × 340 at (280, 120) with frame "child02", border 8, its close box, scroll buttons and thumb.
  TTov_KingBox();
  ~TTov_KingBox() override;

  // Shows n prizes (at most 600), the first at the top, with min(10, n) rows, and focuses the box.
  void ShowList(int32_t n);
  // Cancels what the pointer carries, removes and frees the box.
  void Close();
  // Scrolling within 0 .. n - 10; with 10 prizes or fewer nothing scrolls.
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  // A click on row k with a prize asks for the count ("  请输入数量 1.." + its count).
  void AskCount(int32_t row);
  // The first prize with the remembered item: nothing without one; a number outside 1..count (Cancel
  // answers -1) shows "请输入正确数字"; OK sends "1" "j" 1, item, number.
  void CountAnswer(bool ok, int32_t number);

  // The prize row (0..9) under a screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t PrizeCount = 0;
  int32_t Offset = 0;
  int32_t VisibleRows = 0;
  uint16_t ChosenItem = 0;
  int32_t HoverRow = -1;
  Tqo_CloseButton* closeBox = nullptr;  // children, owned by the window
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;

 private:
  int32_t MaxOffset() const;
};

// The windows while they exist.
extern TTov_KingForm* Tov_KingForm;
extern TTov_KingBox* Tov_KingBox;

// Message 169/170: the registration window made and registered once, then ShowForm.
void ShowKingForm();
// 169/171 and 172: nothing to do while the window does not exist (it reads the table every frame).
void RefreshKingForm();
// 169/175: the prize box made and registered once, then ShowList(n).
void ShowKingBox(int32_t n);
// 169/176 and every map change: the prize box closed when it exists.
void CloseKingBox();
// Frees both windows (the end of the program and tests).
void FreeKingWindows();
