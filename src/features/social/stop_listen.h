// TDox_StopListen, the one window of the player's three name lists: the ignore list (mode 1) and the
// friend list (mode 2), kept in the character's files under prlfile\ and in the settings, and the refuse
// list (mode 3), kept by the server, which the window only shows and asks to change (163/4 and 163/5,
// answered by 190/5). Made by its opener, modal while open, freed by its close box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/housing/house_list_parts.h"
#include "features/housing/house_trade.h"
#include "ui/form.h"

class Tqo_Man;

class TDox_StopListen : public Tqo_Form {
 public:
  static constexpr uint8_t kIgnoreList = 1;
  static constexpr uint8_t kFriendList = 2;
  static constexpr uint8_t kRefuseList = 3;
  static constexpr int32_t kRows = 12;
  static constexpr int32_t kRefuseListLimit = 30;
  static constexpr int32_t kRowTop = 80;
  static constexpr int32_t kRowStep = 21;
  static constexpr int32_t kRowHeight = 16;
  // The friend marks: a conversation partner of the friends channel, and the plain state.
  static const std::string& PartnerMark();
  static constexpr char kPlainMark[] = "__";

  // At (290, 85), 260 x 350, border 8, the second frame set, with its close box, scroll buttons and
  // thumb; every list empty, nothing selected.
  TDox_StopListen();
  ~TDox_StopListen() override;

  // Loads the list of the mode (1 and 2 from the own character's files, 3 from the server's names:
  // length byte and bytes, whole names only), scrolls to the top, focuses the window and makes it modal.
  void OpenList(uint8_t listMode, const std::string& data);
  // The server's answer to an add or remove request (operation byte 1 add or 2 remove, result byte 1
  // success). Only the name of a request still waiting is changed; an answer without one is ignored.
  void ApplyServerReply(const std::string& data);
  // Modes 1 and 2 write their file (in place of its older text form) and hand the list to the settings;
  // then the window leaves the window manager and is freed, the pointer back to kind 0.
  void CloseList();

  // The add button: asks for a name (mode 3: only while fewer than 30 names are listed).
  void AskTypedName();
  void AnswerTypedName(bool ok, const std::string& text);
  // The pick button: the pointer targets a person of the scene (mode 3: only below 30 names).
  void ArmPick();
  // The armed click: the person under the mouse, when it is one and the window still exists.
  static void PickPerson();
  void AddPickedPerson(const Tqo_Man& person);
  // A click on a row's name: asks whether to remove the entry; OK removes it (mode 3: asks the server).
  void AskRemove(int32_t entry);
  // Acts only while the entry still holds the name asked about.
  void AnswerRemove(bool ok, int32_t entry, const std::string& name);
  // A click on a friend's mark box: the partner mark and the plain mark swap.
  void ToggleMark(int32_t entry);

  // The entries of the current mode.
  int32_t ItemCount() const;
  // The entry whose row holds the screen point within the row's columns [from, to) of the window; -1
  // for none.
  int32_t EntryAt(int32_t x, int32_t y, int32_t from, int32_t to) const;
  // Scrolling from the top with the current count, the thumb put back.
  void ResetScrolling();
  void ScrollToEnd();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t mode = 0;
  int32_t selected = -1;
  // Modes 1 and 3: the names; mode 1 also the decimal id of each.
  std::vector<std::string> names;
  std::vector<std::string> ids;
  // Mode 2: the friends with their marks and decimal ids ("0" for one the directory did not know).
  std::vector<std::string> friendNames;
  std::vector<std::string> friendMarks;
  std::vector<std::string> friendIds;
  // Mode 3: the names asked to be added or removed, until the server answers.
  std::optional<std::string> pendingAddedName;
  std::optional<std::string> pendingRemovedName;
  THouseListScroll scroll{kRows, 1, 78, 300};
  THouseListParts list;

 private:
  // The typed name, trimmed: modes 1 and 2 add it under the list's rules, mode 3 asks the server.
  void TakeTypedName(const std::string& typed);
  // Whether the name is among the names of the mode (letter case aside).
  bool Listed(const std::string& name) const;
  // The friend appended with the plain mark, when the directory's id allows it.
  void AppendFriend(const std::string& name, std::optional<int32_t> known);
  void PostListFull() const;
  // The add (0) or pick (1) button's area holds the screen point.
  bool InButton(int32_t button, int32_t x, int32_t y) const;
  void DrawButton(int32_t button, const std::string& caption, bool hovered) const;
  void GiveModalityBack();

  int32_t background_ = -1;
  int32_t track_ = -1;
};

extern TDox_StopListen* Dox_StopListen;

// The window, made and registered when absent; null without a window manager.
TDox_StopListen* OpenStopListen();
