// The chat log's player menu and the chat panel's operations behind it: the ignore and friend lists
// with their files, friends' online notices, copying a line and the spar invitation.
#include "hud/note_pop.h"

#include <algorithm>
#include <array>
#include <span>

#include "actors/directories/player_manager.h"
#include "actors/followers/group.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/code_tables.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "hud/action_callbacks.h"
#include "hud/command_menu.h"
#include "hud/name_list_files.h"
#include "hud/note_form.h"
#include "link/game_state_hooks.h"
#include "platform/clipboard.h"
#include "services/gm_tool_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "services/table_game_services.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Draws a five-item menu and turns a click on it into an operation on the chat panel's current
// selection. The menu keeps no player or line of its own: MouseDown finds the item with ItemAt,
// filters it and calls a Tqo_NoteForm method, which reads selectedPlayer or selectedLine. The two
// list methods look the player up in the directory, turn away duplicates, hand the change to
// ShellServices and then write the list files. The spar method passes scene, table game and team
// checks before it invites or waits.
TDox_NotePop* Dox_NotePop = nullptr;

namespace {

// Indexed from 1 like the item numbers, so kNotePopTexts[i] takes i directly while the zero-based
// kHoverRights needs i - 1.
constinit const TextTable<1, TDox_NotePop::kItems> kNotePopTexts{"设成拒听者", "设成好友", "设定字型颜色",
                                                                 "邀请对方切磋", "复制"};
// The hover rectangle's right edge of items 1..5, from the menu's x.
constexpr std::array<int32_t, TDox_NotePop::kItems> kHoverRights = {87, 71, 103, 135, 135};
// Offsets from the menu's left and top. Hover rows are 16 high at a step of 18: item 2 spans top +
// 30 to top + 45, and the next 2 pixels light nothing.
constexpr int32_t kItemLeft = 7, kClickRight = 87, kItemStep = 18, kFirstItemTop = 12, kItemHeight = 16;
constexpr uint16_t kItemText = 0x0841, kPopHoverText = 0x07E0, kPopHoverBack = 0xF800;

// The scenes where the spar invitation is refused: special scenes, and scenes without the command.
constexpr std::array<int32_t, 4> kSpecialSparScenes = {1741, 1742, 1743, 6457};
constexpr std::array<int32_t, 15> kNoSparScenes = {1206, 2106, 2206, 2446, 2505, 3102, 4103, 4306,
                                                   4385, 5102, 5202, 6460, 6461, 6462, 17108};
// Players of these ids are never announced as friends (game masters and referees).
constexpr int32_t kFirstUnannouncedId = 100, kLastUnannouncedId = 300;

// The initializer's call registers the factory during static initialization. A menu made through
// it does not become Dox_NotePop, which CreateNotePop sets.
const bool kRegisteredNotePop =
    RegisterWindowFactory("TDox_NotePop", []() -> Tqo_GrBasic* { return new TDox_NotePop; });

const Tqo_Player* DirectoryPlayer(int32_t id) {
  return qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
}

bool Listed(std::span<const int32_t> list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

TDox_NotePop::TDox_NotePop() {
  tag = 2;
  SetBounds(50, 150, 105, 109);
  SetBorder(0);
  pictureId = FindInterfacePictureId("org009");
  visible = false;
}

TDox_NotePop::~TDox_NotePop() {
  // Menus from the window factory end here too, so the global is cleared only by the menu it
  // points to; FreeNotePop relies on this to leave it null.
  if (Dox_NotePop == this) Dox_NotePop = nullptr;
}

// Click bands are 18 high and touch: item 1 covers top + 12 to top + 29, item 5 top + 84 to top +
// 101. They share one width, unlike the hover rectangles, so the two tests can differ: at left +
// 80 item 2 takes a click but is not lit.
int32_t TDox_NotePop::ItemAt(int32_t x, int32_t y) const {
  if (x < left + kItemLeft || x >= left + kClickRight) return 0;
  for (int32_t i = 1; i <= kItems; ++i) {
    const int32_t itemTop = top + kItemStep * i - 6;
    if (y >= itemTop && y < itemTop + kItemStep) return i;
  }
  return 0;
}

int32_t TDox_NotePop::HoveredItemAt(int32_t x, int32_t y) const {
  for (int32_t i = 1; i <= kItems; ++i) {
    const int32_t itemTop = top + kFirstItemTop + kItemStep * (i - 1);
    const bool inside = x >= left + kItemLeft && x < left + kHoverRights[static_cast<size_t>(i - 1)] &&
                        y >= itemTop && y < itemTop + kItemHeight;
    if (inside) return i;
  }
  return 0;
}

void TDox_NotePop::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // A hidden menu leaves before the area claim as well as before the drawing.
  if (!visible) return;
  DrawInterfacePicture(pictureId, left, top, false);
  const int32_t hovered = HoveredItemAt(manager.MouseX(), manager.MouseY());
  for (int32_t i = 1; i <= kItems; ++i) {
    const bool lit = i == hovered;
    // Drawn filled (mode 0) while hovered, else on no background (mode 1).
    DrawWidgetText(0, left + kItemLeft, top + kFirstItemTop + kItemStep * (i - 1), lit ? 0 : 1,
                   lit ? kPopHoverText : kItemText, lit ? kPopHoverBack : 0,
                   kHoverRights[static_cast<size_t>(i - 1)] - kItemLeft, 15, kNotePopTexts[i]);
  }
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

void TDox_NotePop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t item = ItemAt(x, y);
  if (item == 0 || qo_NoteForm == nullptr) return;
  const bool normalPointer = qo_Cursor == nullptr || qo_Cursor->cursorKind == 0;
  if (item >= 3 && !normalPointer) return;
  // Items 3 and 5 need no player: item 3 passes no selection on, and copying checks the selected
  // line itself.
  if ((item == 1 || item == 2 || item == 4) && qo_NoteForm->selectedPlayer <= 0) return;
  switch (item) {
    case 1:
      qo_NoteForm->AddToIgnoreList();
      break;
    case 2:
      qo_NoteForm->AddToFriendList();
      break;
    case 3:
      if (GmToolServices != nullptr) GmToolServices->OpenChatColourWindow();
      break;
    case 4:
      qo_NoteForm->InviteSelectedToSpar();
      break;
    default:
      qo_NoteForm->CopyLineToClipboard();
      break;
  }
}

void CreateNotePop() {
  if (Dox_NotePop != nullptr) return;
  Dox_NotePop = new TDox_NotePop;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_NotePop);
}

void FreeNotePop() {
  // Deleting null does nothing, so this may be called when no menu was made.
  delete Dox_NotePop;
}

// --- The chat panel's operations behind the menu.

void Tqo_NoteForm::AddToIgnoreList() {
  const std::string folder = NameListFolder();
  const uint32_t ownId = OwnRoleId();
  // The stored entries are read first because the save at the end writes the whole list, not just
  // the new entry.
  TIgnoreListRead read = ReadIgnoreListFiles(folder, ownId);
  if (!read.complete) PostTickerNotice(GB("读档不完整"), 0);

  const Tqo_Player* player = DirectoryPlayer(selectedPlayer);
  if (player == nullptr) return;
  // Duplicates are recognised by id, so a listed player whose name has changed still counts as
  // listed.
  const bool listed = std::any_of(read.entries.begin(), read.entries.end(),
                                  [&](const TIgnoreEntry& entry) { return entry.id == player->Id; });
  if (listed) {
    PostTickerNotice(GB("已经设定过"), 0);
    return;
  }
  read.entries.push_back({player->Id, player->GetName()});
  std::vector<std::string> ids;
  ids.reserve(read.entries.size());
  for (const TIgnoreEntry& entry : read.entries) ids.push_back(Format("%d", entry.id));
  // The shell gets the whole list as decimal text, id 1234 as "1234". Without a shell the save
  // below still runs.
  if (ShellServices != nullptr) ShellServices->SetBlockList(ids);
  SaveNameListFile(IgnoreListFileName(folder, ownId), IgnoreListFileBytes(read.entries),
                   IgnoreListTextFileName(folder, ownId));
}

void Tqo_NoteForm::AddToFriendList() {
  const std::string folder = NameListFolder();
  const uint32_t ownId = OwnRoleId();
  const Tqo_Player* player = DirectoryPlayer(selectedPlayer);
  // Every id up to and including 300 is refused without a notice, also those below 100. Unlike the
  // ignore list, nothing is saved without ShellServices, since the file is built from its lists.
  if (player == nullptr || player->Id <= kLastUnannouncedId || ShellServices == nullptr) return;
  const std::string name = player->GetName();
  const std::vector<std::string> names = ShellServices->FriendNames();
  // Friends are matched by name, as in FriendOnlineNotice, not by id.
  if (std::find(names.begin(), names.end(), name) != names.end()) {
    PostTickerNotice(GB("已经设定过"), 0);
    return;
  }
  ShellServices->AppendFriend(name, "__", Format("%d", player->Id));

  const std::vector<std::string> allNames = ShellServices->FriendNames();
  const std::vector<std::string> markers = ShellServices->FriendMarks();
  const std::vector<std::string> values = ShellServices->FriendValues();
  std::vector<TFriendEntry> entries;
  entries.reserve(allNames.size());
  // The three lists are joined by index and the names set the length. With 3 names and 2 values
  // the third entry gets id 0; a missing marker becomes an empty string.
  for (size_t i = 0; i < allNames.size(); ++i) {
    int32_t id = 0;
    if (i < values.size()) id = TextToIntOrZero(values[i]);
    entries.push_back({i < markers.size() ? markers[i] : std::string(), allNames[i], id});
  }
  SaveNameListFile(FriendListFileName(folder, ownId), FriendListFileBytes(entries),
                   FriendListTextFileName(folder, ownId));
}

void Tqo_NoteForm::FriendOnlineNotice(int32_t playerId, int32_t state) {
  // Both ends are included: 100 and 300 stay silent, while 99 and 301 go on to the friend check.
  if (playerId >= kFirstUnannouncedId && playerId <= kLastUnannouncedId) return;
  const Tqo_Player* player = DirectoryPlayer(playerId);
  // Even an offline notice needs the player to be in the directory still, because the name comes
  // from there.
  if (player == nullptr || ShellServices == nullptr) return;
  const std::string name = player->GetName();
  const std::vector<std::string> names = ShellServices->FriendNames();
  if (std::find(names.begin(), names.end(), name) == names.end()) return;
  PostTickerNotice(GB("好友：") + name + (state == 1 ? GB("  上线罗！") : GB("  下线罗！")), 0);
}

void Tqo_NoteForm::CopyLineToClipboard() {
  if (selectedLine < 0 || selectedLine >= LineCount()) return;
  // The line record leads to a message index, and that message is copied whole, not just the
  // selected line. Each index is tested before use, so a line without a valid message leaves the
  // clipboard alone.
  const int32_t message = lineRecords[static_cast<size_t>(selectedLine)].messageIndex;
  if (message < 0 || message >= MessageCount()) return;
  const std::string& text = messageRing[static_cast<size_t>(message)];
  SetClipboardText(IsSimplifiedChinese(false) ? ConvertBig5ToGb(text) : text);
}

void Tqo_NoteForm::InviteSelectedToSpar() {
  // Without scene services the scene is 0, which is in neither list, so both scene checks pass.
  const int32_t scene = SceneServices != nullptr ? SceneServices->SceneId() : 0;
  if (Listed(kSpecialSparScenes, scene)) {
    PostTickerNotice(GB("特殊场景不能使用此指令"), 0);
    return;
  }
  if (Listed(kNoSparScenes, scene)) {
    PostTickerNotice(GB("此场景不能使用此指令"), 0);
    return;
  }
  if (SceneServices != nullptr && SceneServices->ShowSceneNotice(2)) return;
  if (TableGameServices != nullptr &&
      (TableGameServices->GameTableLobbyExists() || TableGameServices->SharkRaceMenuShown())) {
    return;
  }
  if (selectedPlayer <= 0) return;
  const Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && own->Team != nullptr) {
    if (own->IsLeader == 0) {
      PostTickerNotice(GB("你不是队长"), 0);
      return;
    }
    const int32_t slot = qo_ManManager->IndexOfId(selectedPlayer);
    // A selected player whom qo_ManManager does not hold gives a null partner, and the merchant
    // check is then skipped.
    const Tqo_Man* partner = slot >= 0 ? qo_ManManager->GetMan(slot) : nullptr;
    if (partner != nullptr && IsMerchantRank(partner->GetFactionRank())) {
      PostTickerNotice(GB("无法与商人进行切磋"), 0);
      return;
    }
    if (own->Team->MemberCount > 0) {
      // This path invites by name, while the wait at the end passes the id. The name is empty if
      // the directory does not know the player.
      const Tqo_Player* player = DirectoryPlayer(selectedPlayer);
      InviteSparByName(nullptr, true, player != nullptr ? player->GetName() : std::string());
      return;
    }
  }
  // A leader of a team without members waits with the plain text: the life-and-death ring's cost is
  // told only to a player without a team.
  const bool inTeam = own != nullptr && own->Team != nullptr;
  if (HudServices != nullptr) HudServices->SetSparMode(0);
  StartSparWait(0, inTeam ? GB("等待对方回应中") : SparWaitText(), 70, 20, selectedPlayer);
}
