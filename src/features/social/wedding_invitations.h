// The wedding invitation cards (item 40386): the send window (TDox_SendInvitation) with the friend
// drop-down (the friend picker Tmav_SearchFriPop), the server's report of the names that received a card
// (TDox_RcvInvit, 174/4) and the card a guest reads (TDox_ReadInvit, 174/10). Each is a single window,
// made and registered when it opens and freed when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/social/wedding_records.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;
class Tqo_ScrollButton;

class TDox_SendInvitation : public Tqo_Form {
 public:
  static constexpr uint16_t kCard = 40386;
  static constexpr int32_t kMostNames = 50;
  static constexpr int32_t kNameBytes = 16;

  // 254 × 240 at (300, 170), "ash002"; the name editor at (48, 114), 136 × 20, 16 bytes, Enter presses
  // OK; the drop-down "ivt005" at (189, 114); OK "yes001" at (58, 172), Cancel "yes002" at (145, 172).
  TDox_SendInvitation();
  ~TDox_SendInvitation() override;

  // The editor focused, the window modal.
  void Show();
  // OK: an empty name is told, the own name does nothing; another is sent (138/4) and the window closes.
  void SendToName();
  // The drop-down of the friend names at (x + 50, y + 134).
  void OpenDropDown();
  // The friend of that index into the editor (from Big5 in the traditional interface).
  void TakeFriendName(int32_t index);
  // The friend line: the friend names (not blank, at most 16 bytes) in list order, at most as many as
  // the cards carried and at most 50, sent in one 138/4 (also without any); then closed.
  void SendToFriends();
  // Bag 3's slots holding a card.
  static int32_t CountCards();
  void Close();

  // A click on the friend line sends to the friends.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  int32_t framePicture = -1;
  Tqo_Editor* nameEditor = nullptr;
  Tqo_Button* dropDownButton = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;

 private:
  bool OnFriendLine(int32_t x, int32_t y) const;
  static std::vector<std::string> Friends();
};

class TDox_RcvInvit : public Tqo_Form {
 public:
  static constexpr int32_t kRows = 12;
  static constexpr int32_t kRowPitch = 21;
  static constexpr int32_t kThumbFirst = 78;

  // 260 × 350 at (290, 85), border 8, frame style 2, "add010", track "scr004", close box at (223, 5), up
  // "scr007", down "scr008" and thumb "scr005"; hidden.
  TDox_RcvInvit();
  ~TDox_RcvInvit() override;

  // Both lists emptied, each name added as received ("成功"), the rows reset; focused and modal.
  void ShowSentNames(const std::vector<std::string>& newNames);
  // Each name added as not received ("失败").
  void AddFailedNames(const std::vector<std::string>& newNames);
  // The shown row under a screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  void ScrollUp();
  void ScrollDown();
  // The first visible entry follows the thumb, and the thumb the first visible entry.
  void ThumbMoved();
  void PlaceThumb();
  int32_t ThumbLast() const { return height - 50; }
  void Close();

  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  int32_t trackPicture = -1;
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  int32_t itemCount = 0;
  int32_t selected = -1;
  int32_t visibleRows = 0;
  int32_t firstVisible = 0;
  std::vector<std::string> names;
  std::vector<std::string> results;
  Tqo_ScrollButton* thumb = nullptr;
  Tqo_CloseButton* closeBox = nullptr;

 private:
  void AddNames(const std::vector<std::string>& newNames, const std::string& result);
};

class TDox_ReadInvit : public Tqo_Form {
 public:
  // 504 × 261 at (150, 110), "mag011" ("mag011s" simplified); hidden.
  TDox_ReadInvit();
  ~TDox_ReadInvit() override;

  // The date texts, the name and (with a name) the prize names, the name centred in 128 pixels; a card
  // with time 0 and no name tells that the wedding is over and frees the window at once, any other is
  // focused and modal.
  void ShowInvitation(const TWeddingRecord& record);
  // Month and day, and the first and last double-hour of the part of the day, from the game time.
  void SetDateTexts(int32_t time);
  void Close();

  // Any click closes the card.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  int32_t nameOffset = 0;
  std::string name;
  std::array<std::string, 3> prizeNames;
  std::string monthText;
  std::string dayText;
  std::string firstHour;
  std::string lastHour;
};

extern TDox_SendInvitation* Dox_SendInvitation;
extern TDox_RcvInvit* Dox_RcvInvit;
extern TDox_ReadInvit* Dox_ReadInvit;

// The command menu's "寄喜帖": the send window made, registered and shown (one at a time).
void OpenSendInvitationWindow();
// 174/4 with result 1: the report window (made and registered when missing) shows the names.
void ShowInvitationReport(const std::string& namesBody);
// A later report: its names added as failed while the window exists.
void AddFailedInvitations(const std::string& namesBody);
// 174/10: the record read whole, then the card made, registered and shown; nothing while one is open.
void OpenInvitationCardWindow(const std::string& body);
