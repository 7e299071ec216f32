// The name-list window: loading, editing and saving the ignore and friend lists, the refuse list's
// requests and answers, scrolling, drawing and clicks.
#include "features/social/stop_listen.h"

#include <algorithm>
#include <cstddef>

#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "hud/name_list_files.h"
#include "hud/note_form.h"
#include "hud/standard_dialogs.h"
#include "link/game_state_hooks.h"
#include "link/msg_sender.h"
#include "login/login_stage_services.h"
#include "platform/colours16.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs one window for three lists, told apart by the mode. The ignore and friend lists are read
// from files by OpenList, edited in memory and written back by CloseList. The refuse list comes
// from the server's data, and its rows change only when ApplyServerReply confirms a request.
// Names, ids and marks lie in parallel vectors where one index means one entry. Answers from
// dialogs and the pick cursor find the window through this pointer, so they do nothing once it is
// null.
TDox_StopListen* Dox_StopListen = nullptr;

namespace {

constexpr uint8_t kAddRefusedName = 4;
constexpr uint8_t kRemoveRefusedName = 5;
constexpr int32_t kPickCursorKind = 6;
// Offsets from the window's left edge: in the friend list a click in 0..29 flips the mark, and in
// every list one in 30..223 asks for removal.
constexpr int32_t kMarkBoxRight = 30;
constexpr int32_t kRowRight = 224;
constexpr int32_t kHoverLeft = 10;
constexpr int32_t kButtonTop = 50;
constexpr int32_t kButtonBottom = 70;

// The constant exists for its initialiser, which registers the window under its class name at
// program start.
const bool kStopListenRegistered =
    RegisterWindowFactory("TDox_StopListen", []() -> Tqo_GrBasic* { return new TDox_StopListen; });

// The id of the player of that name in the player directory (letter case aside).
std::optional<int32_t> DirectoryIdOfName(const std::string& name) {
  if (qo_PlayerManager == nullptr) return std::nullopt;
  const Tqo_Player* player = qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfName(name));
  return player != nullptr ? std::optional<int32_t>(player->Id) : std::nullopt;
}

void SendRefuseListRequest(uint8_t subCode, const std::string& name) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendUtilityCmd(subCode, name);
}

// The names of the server's list: a length byte and that many bytes each, as long as whole names remain.
std::vector<std::string> ServerNames(const std::string& data) {
  std::vector<std::string> names;
  size_t at = 0;
  while (at < data.size()) {
    // Read as unsigned, since a length byte of 128 or more could otherwise turn negative and
    // become a huge size.
    const size_t length = static_cast<uint8_t>(data[at]);
    // The bytes left after the length byte must hold the whole name: with the bytes 3, 'a', 'b'
    // two remain, 2 < 3, and the cut name is dropped.
    if (data.size() - at - 1 < length) break;
    names.push_back(data.substr(at + 1, length));
    at += 1 + length;
  }
  return names;
}

// An index outside the list is ignored, which lets AnswerRemove call this on all five vectors
// although the ones the mode does not use are empty.
template <typename TList>
void EraseAt(TList& list, int32_t entry) {
  if (entry >= 0 && static_cast<size_t>(entry) < list.size()) list.erase(list.begin() + entry);
}

// The result refers to one of the arguments, so with temporary arguments it must be used within
// the same expression.
const std::string& TextOfMode(uint8_t mode, const std::string& ignore, const std::string& friends,
                              const std::string& refuse) {
  static const std::string none;
  if (mode == TDox_StopListen::kIgnoreList) return ignore;
  if (mode == TDox_StopListen::kFriendList) return friends;
  if (mode == TDox_StopListen::kRefuseList) return refuse;
  return none;
}

}  // namespace

const std::string& TDox_StopListen::PartnerMark() {
  return GB("“");
}

TDox_StopListen::TDox_StopListen() {
  // The frame's callback goes through CloseList, so leaving by it saves the list too.
  const TNameListFrame frame = MakeNameListFrame(this, scroll, [this] { CloseList(); });
  background_ = frame.background;
  track_ = frame.track;
  list = frame.parts;
}

TDox_StopListen::~TDox_StopListen() {
  // Only the instance the pointer names clears it; destroying another one leaves the open window
  // reachable.
  if (Dox_StopListen == this) Dox_StopListen = nullptr;
}

int32_t TDox_StopListen::ItemCount() const {
  return static_cast<int32_t>(mode == kFriendList ? friendNames.size() : names.size());
}

// Everything is emptied first because the same window may have shown another list. Dropping the
// pending names also makes a late answer to an earlier request count for nothing.
void TDox_StopListen::OpenList(uint8_t listMode, const std::string& data) {
  mode = listMode;
  selected = -1;
  names.clear();
  ids.clear();
  friendNames.clear();
  friendMarks.clear();
  friendIds.clear();
  pendingAddedName.reset();
  pendingRemovedName.reset();
  bool complete = true;
  if (mode == kIgnoreList) {
    const TIgnoreListRead read = ReadIgnoreListFiles(NameListFolder(), OwnRoleId());
    for (const TIgnoreEntry& entry : read.entries) {
      names.push_back(entry.name);
      // Ids are kept as decimal text beside the names and turned back into numbers in CloseList.
      ids.push_back(Format("%d", entry.id));
    }
    complete = read.complete;
  } else if (mode == kFriendList) {
    const TFriendListRead read = ReadFriendListFiles(NameListFolder(), OwnRoleId(), DirectoryIdOfName);
    for (const TFriendEntry& entry : read.entries) {
      friendMarks.push_back(entry.marker);
      friendNames.push_back(entry.name);
      friendIds.push_back(Format("%d", entry.id));
    }
    complete = read.complete;
  } else if (mode == kRefuseList) {
    names = ServerNames(data);
  }
  if (!complete) PostTicker(GB("读档不完整"));
  // Comes after the filling, since the scroll count is taken from ItemCount.
  ResetScrolling();
  ShowOpenedWindow(this);
}

void TDox_StopListen::ApplyServerReply(const std::string& data) {
  // A field the answer lacks reads as 0.
  const uint8_t operation = data.empty() ? 0 : static_cast<uint8_t>(data[0]);
  const bool success = data.size() >= 2 && data[1] == 1;
  // The answer carries no name, only the operation (1 added, 2 removed) and a success byte of 1,
  // so the name is the one kept when the request was sent. The bytes 1, 1 with \"A\" pending
  // append \"A\"; an answer with no matching pending name is ignored.
  std::optional<std::string>& pending = operation == 1 ? pendingAddedName : pendingRemovedName;
  if ((operation != 1 && operation != 2) || !pending) return;
  const std::string name = *pending;
  // Cleared before the result is looked at, so a refused request is finished as well.
  pending.reset();
  if (!success) {
    PostTicker(GB("新增失败"));
    return;
  }
  if (operation == 1) {
    names.push_back(name);
    ResetScrolling();
    ScrollToEnd();
    return;
  }
  // Looked up by name because the row may have moved since the request was sent.
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return;
  names.erase(found);
  selected = -1;
  ResetScrolling();
}

// Saves according to the mode and hands the shell services the same entries, so the running chat
// matches the files. The refuse list takes neither branch: its changes have already gone to the
// server as requests.
void TDox_StopListen::CloseList() {
  const std::string folder = NameListFolder();
  const uint32_t own = OwnRoleId();
  if (mode == kIgnoreList) {
    std::vector<TIgnoreEntry> entries;
    std::vector<std::string> blocked;
    for (size_t i = 0; i < std::min(names.size(), ids.size()); ++i) {
      entries.push_back({TextToIntOrZero(ids[i]), names[i]});
      blocked.push_back(Format("%d", entries.back().id));
    }
    if (ShellServices != nullptr) ShellServices->SetBlockList(blocked);
    SaveNameListFile(IgnoreListFileName(folder, own), IgnoreListFileBytes(entries),
                     IgnoreListTextFileName(folder, own));
  } else if (mode == kFriendList) {
    std::vector<TFriendEntry> entries;
    std::vector<std::string> values;
    // The shortest of the three vectors sets the count, so every index used below is valid in all
    // of them.
    const size_t count = std::min({friendNames.size(), friendMarks.size(), friendIds.size()});
    for (size_t i = 0; i < count; ++i) {
      entries.push_back({friendMarks[i], friendNames[i], TextToIntOrZero(friendIds[i])});
      values.push_back(Format("%d", entries.back().id));
    }
    if (ShellServices != nullptr) {
      const auto end = static_cast<std::ptrdiff_t>(count);
      ShellServices->ReplaceFriendList(
          std::vector<std::string>(friendNames.begin(), friendNames.begin() + end),
          std::vector<std::string>(friendMarks.begin(), friendMarks.begin() + end), values);
    }
    SaveNameListFile(FriendListFileName(folder, own), FriendListFileBytes(entries),
                     FriendListTextFileName(folder, own));
  }
  pendingAddedName.reset();
  pendingRemovedName.reset();
  // Puts the pointer back to its ordinary kind in case a pick was still armed.
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(0);
  CloseOpenedWindow(this, Dox_StopListen);
}

// Both sides are put in upper case, so \"Bob\" counts as listed when \"BOB\" is.
bool TDox_StopListen::Listed(const std::string& name) const {
  const std::vector<std::string>& list = mode == kFriendList ? friendNames : names;
  const std::string wanted = UpperCaseGbText(name);
  return std::any_of(list.begin(), list.end(),
                     [&](const std::string& entry) { return UpperCaseGbText(entry) == wanted; });
}

void TDox_StopListen::AppendFriend(const std::string& name, std::optional<int32_t> known) {
  const std::optional<int32_t> id = FriendIdToList(known);
  // Without an id nothing is added, which keeps the three friend vectors equally long.
  if (!id) return;
  friendNames.push_back(name);
  friendMarks.push_back(kPlainMark);
  friendIds.push_back(Format("%d", *id));
}

void TDox_StopListen::PostListFull() const {
  PostTicker(GB("设定人数已满"));
}

// Makes this window modal again after a dialog, whether the answer was yes or no.
void TDox_StopListen::GiveModalityBack() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, this);
}

void TDox_StopListen::AskTypedName() {
  // Only the refuse list has a limit here; it is tested before asking, so no name is typed in
  // vain.
  if (mode == kRefuseList && ItemCount() >= kRefuseListLimit) {
    PostListFull();
    return;
  }
  if (qo_TextInputForm == nullptr) return;
  qo_TextInputForm->AskText(
      TextOfMode(mode, GB("请输入拒听者名字"), GB("请输入好友名字"), GB("请输入拒收者名字")),
      [](bool ok, const std::string& text) {
        if (Dox_StopListen != nullptr) Dox_StopListen->AnswerTypedName(ok, text);
      });
}

void TDox_StopListen::AnswerTypedName(bool ok, const std::string& text) {
  // Blanks are trimmed before the name is cut to 16 bytes, so leading ones do not use up its
  // length.
  if (ok) TakeTypedName(TrimBlanks(text));
  GiveModalityBack();
}

void TDox_StopListen::TakeTypedName(const std::string& typed) {
  // Names are kept to 16 bytes, cut at a whole character.
  const std::string name = Tqo_NoteForm::LeftBytes(typed, 16);
  // The name is not listed yet: it waits in pendingAddedName until the server confirms it.
  if (mode == kRefuseList) {
    if (name.empty()) return;
    SendRefuseListRequest(kAddRefusedName, name);
    pendingAddedName = name;
    return;
  }
  if (typed.empty()) {
    PostTicker(GB("姓名不能空白"));
    return;
  }
  const std::optional<int32_t> known = DirectoryIdOfName(name);
  if (Listed(name)) {
    PostTicker(GB("已经设定过"));
  } else if (mode == kIgnoreList) {
    // Blocking works by person id, so a name the directory does not know cannot be ignored.
    if (!known) {
      PostTicker(GB("此人目前不在线上"));
    } else {
      names.push_back(name);
      ids.push_back(Format("%d", *known));
      // Chat from this person stops at once, before the window closes.
      if (ShellServices != nullptr) ShellServices->AppendBlockedId(ids.back());
    }
  } else if (mode == kFriendList) {
    AppendFriend(name, known);
  }
  ResetScrolling();
}

void TDox_StopListen::ArmPick() {
  if (mode == kRefuseList && ItemCount() >= kRefuseListLimit) {
    PostListFull();
    return;
  }
  if (qo_Cursor == nullptr) return;
  qo_Cursor->SetKind(kPickCursorKind);
  // The action captures no window; PickPerson looks for it again when the click comes, as it may
  // have closed meanwhile.
  qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) { PickPerson(); });
}

void TDox_StopListen::PickPerson() {
  if (Dox_StopListen == nullptr || qo_MenuHandler == nullptr) return;
  // Anything under the pointer that is not a person gives null here, and the click adds nothing.
  if (const auto* person = dynamic_cast<const Tqo_Man*>(qo_MenuHandler->Hover())) {
    Dox_StopListen->AddPickedPerson(*person);
  }
}

// The name and id come from the directory entry of the person's id; a person without one is passed
// over.
void TDox_StopListen::AddPickedPerson(const Tqo_Man& person) {
  const Tqo_Player* player =
      qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(person.PersonId) : nullptr;
  if (player == nullptr) return;
  const std::string name = player->GetName();
  if (mode != kRefuseList && Listed(name)) {
    PostTicker(GB("已经设定过"));
    return;
  }
  // The own person can be picked for none of the three lists.
  if (person.IsOwnPerson()) return;
  if (mode == kIgnoreList) {
    names.push_back(name);
    ids.push_back(Format("%d", player->Id));
  } else if (mode == kFriendList) {
    AppendFriend(name, player->Id);
  } else if (mode == kRefuseList) {
    // Tested again although ArmPick did so, because a confirmed addition may have filled the list
    // between arming and clicking.
    if (ItemCount() >= kRefuseListLimit) {
      PostListFull();
    } else {
      SendRefuseListRequest(kAddRefusedName, name);
      pendingAddedName = name;
    }
    return;
  }
  ResetScrolling();
}

void TDox_StopListen::AskRemove(int32_t entry) {
  // Also catches the -1 that EntryAt gives for a click beside the rows.
  if (entry < 0 || entry >= ItemCount()) return;
  selected = entry;
  const std::string name =
      mode == kFriendList ? friendNames[static_cast<size_t>(entry)] : names[static_cast<size_t>(entry)];
  if (qo_OKCancelForm == nullptr) return;
  // The row travels as the tag and the name as a copy, so AnswerRemove can compare the two later.
  qo_OKCancelForm->AskWithTag(entry, GB("确定要移除「") + name + GB("」"), [name](bool ok, int32_t tag) {
    if (Dox_StopListen != nullptr) Dox_StopListen->AnswerRemove(ok, tag, name);
  });
}

// If row 2 was asked about as \"A\" and holds \"B\" by the time of the answer, nothing is removed.
void TDox_StopListen::AnswerRemove(bool ok, int32_t entry, const std::string& name) {
  // The entry is taken only while it still holds the name asked about.
  const bool stands = entry >= 0 && entry < ItemCount() &&
                      (mode == kFriendList ? friendNames : names)[static_cast<size_t>(entry)] == name;
  if (ok && stands) {
    // Only the request goes out; the row stays until ApplyServerReply takes it away.
    if (mode == kRefuseList) {
      SendRefuseListRequest(kRemoveRefusedName, name);
      pendingRemovedName = name;
    } else {
      EraseAt(names, entry);
      EraseAt(ids, entry);
      EraseAt(friendNames, entry);
      EraseAt(friendMarks, entry);
      EraseAt(friendIds, entry);
      selected = -1;
      ResetScrolling();
    }
  }
  GiveModalityBack();
}

void TDox_StopListen::ToggleMark(int32_t entry) {
  if (mode != kFriendList || entry < 0 || static_cast<size_t>(entry) >= friendMarks.size()) return;
  std::string& mark = friendMarks[static_cast<size_t>(entry)];
  // Any mark other than the partner mark becomes it, and the partner mark becomes the plain one.
  // The change reaches the file when the list closes.
  mark = mark == PartnerMark() ? std::string(kPlainMark) : PartnerMark();
}

// Turns a point into an entry index, with `from` inside and `to` outside the range. With
// scroll.top 5, a point on the third drawn row gives 5 + 2 = 7, or -1 if the list holds only 7
// entries.
int32_t TDox_StopListen::EntryAt(int32_t x, int32_t y, int32_t from, int32_t to) const {
  if (x < left + from || x >= left + to) return -1;
  for (int32_t row = 0; row < scroll.drawnRows; ++row) {
    const int32_t rowTop = top + kRowTop + kRowStep * row;
    if (y < rowTop || y >= rowTop + kRowHeight) continue;
    const int32_t entry = scroll.top + row;
    return entry < ItemCount() ? entry : -1;
  }
  return -1;
}

// To be called after every change in the list's length, so that the count and the thumb follow; it
// also returns the view to the top.
void TDox_StopListen::ResetScrolling() {
  scroll.top = 0;
  scroll.SetCount(ItemCount());
  PlaceHouseListThumb(list, scroll);
}

// Needs the count already set. With 20 entries and 12 rows it steps down until the top is at least
// 8; a list that fits does not move.
void TDox_StopListen::ScrollToEnd() {
  while (scroll.top < scroll.count - scroll.rows) scroll.Down();
  PlaceHouseListThumb(list, scroll);
}

// The first button spans 44..123 and the second 140..219, or 44..107 and 140..203 in the friend
// list. DrawButton uses the same left edges, so both must change together.
bool TDox_StopListen::InButton(int32_t button, int32_t x, int32_t y) const {
  // The friend list's captions are shorter, and so are its buttons.
  const int32_t from = button == 0 ? 44 : 140;
  const int32_t to = from + (mode == kFriendList ? 64 : 80);
  return x >= left + from && x < left + to && y >= top + kButtonTop && y < top + kButtonBottom;
}

void TDox_StopListen::DrawButton(int32_t button, const std::string& caption, bool hovered) const {
  DrawHouseText(left + (button == 0 ? 44 : 140), top + kButtonTop, hovered ? kColourGreen : kColourYellow,
                caption, hovered ? kColourRed : 0);
}

void TDox_StopListen::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawHouseListTrack(track_, left, top);
  DrawHouseTitle(left + 76, top + 15, kColourCyan,
                 TextOfMode(mode, GB("拒听名单"), GB("好友名单"), GB("拒收名单")));
}

void TDox_StopListen::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // A hidden window neither draws nor claims the mouse area.
  if (!visible) return;
  Paint();
  const int32_t mx = manager.MouseX();
  const int32_t my = manager.MouseY();
  DrawButton(0, TextOfMode(mode, GB("设定拒听者"), GB("设定好友"), GB("设定拒收者")), InButton(0, mx, my));
  DrawButton(1, TextOfMode(mode, GB("点选拒听者"), GB("点选好友"), GB("点选拒收者")), InButton(1, mx, my));
  const int32_t hovered = EntryAt(mx, my, kHoverLeft, kRowRight);
  for (int32_t row = 0; row < scroll.drawnRows; ++row) {
    const int32_t entry = scroll.top + row;
    // There may be more drawn rows than entries left, and the vectors must not be read past their
    // end.
    if (entry >= ItemCount()) break;
    const auto index = static_cast<size_t>(entry);
    const int32_t y = top + kRowTop + kRowStep * row;
    const bool lit = entry == hovered;
    const uint16_t back = lit ? kColourRed : 0;
    // The selected row shares the yellow text of the hovered one, but only the hovered one gets
    // the red ground.
    const uint16_t text = lit || entry == selected ? kColourYellow : kColourWhite;
    if (mode == kFriendList) {
      DrawHouseText(left + 13, y, kColourWhite, friendMarks[index], lit ? kColourRed : kColourBlue);
      DrawHouseText(left + 40, y, text, friendNames[index], back);
    } else {
      DrawHouseText(left + 26, y, text, names[index], back);
    }
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
  // Drawn last, so the hint lies over the rows and the child controls.
  if (mode == kFriendList && EntryAt(mx, my, 0, kMarkBoxRight) >= 0) {
    DrawHouseText(mx + 15, my, kColourNearBlack, GB("设定交谈对象"), kColourYellow);
  }
}

void TDox_StopListen::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (InButton(0, x, y)) {
    AskTypedName();
    return;
  }
  if (InButton(1, x, y)) {
    ArmPick();
    return;
  }
  if (mode == kFriendList) {
    const int32_t mark = EntryAt(x, y, 0, kMarkBoxRight);
    if (mark >= 0) {
      ToggleMark(mark);
      return;
    }
  }
  // In the other two modes a click left of 30 also ends here, but finds no entry and asks nothing.
  AskRemove(EntryAt(x, y, kMarkBoxRight, kRowRight));
}

TDox_StopListen* OpenStopListen() {
  // Callers must test the result for null before using it, as OpenNameList does.
  return OpenedOrMadeWindow(Dox_StopListen);
}
