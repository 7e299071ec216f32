// The own child window's tick lists: the resources the child keeps from its gathering work (kind 7), the
// items it picks up in battle (kind 8) and the own character's resource filter (kind 9), which lives in the
// per-character settings and never goes to the server.
#include <algorithm>
#include <array>
#include <span>

#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "features/companions/child_manager.h"
#include "features/social/child_menu.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/list_window_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/picture_scroll_bar.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

// Each tick list has two command codes: a flag code whose one-byte body says whether everything or
// a list applies, and a list code that carries the ids. Kept resources use 25 and 18, battle
// pickups 26 and 19.
constexpr uint8_t kKeepAllCode = 25;
constexpr uint8_t kKeptListCode = 18;
constexpr uint8_t kPickAllCode = 26;
constexpr uint8_t kPickListCode = 19;
// These are raw byte values, not the digits '1' and '2'. They form the whole body of a flag
// command.
constexpr char kAllFollows = 1;
constexpr char kListFollows = 2;
constexpr int32_t kListRows = 12;
constexpr int32_t kRowTop = 140;
constexpr int32_t kRowPitch = 20;
// Colours are 16-bit with 5 red, 6 green and 5 blue bits, so 0xF800 sets only the red bits and
// 2016 (0x07E0) only the green ones.
constexpr uint16_t kListYellow = 0xFFE0;
constexpr uint16_t kListWhite = 0xFFFF;
constexpr uint16_t kListHint = 0x0841;
constexpr uint16_t kListBlue = 0x001F;
constexpr uint16_t kListRed = 0xF800;
constexpr uint16_t kListGreen = 2016;

// The first four captions follow the category order. The fifth is not a category but the
// keep-everything choice, which only kind 7 shows.
constinit const TextTable<0, 5> kListTabs{"伐木", "采矿", "农夫", "捕鱼", "全留"};

// A run of consecutive item ids with both ends included: {44151, 44156} stands for six ids and
// {44169, 44169} for one.
struct TIdRun {
  uint16_t first;
  uint16_t last;
};

// The shown entries of the four categories (woodcutting, mining, farming, fishing); fishing differs
// between kinds 7 and 9.
constexpr TIdRun kWoodRuns[] = {{44151, 44156}, {44169, 44169}};
constexpr TIdRun kOreRuns[] = {
    {44001, 44007}, {44023, 44023}, {44026, 44026}, {44022, 44022}, {44035, 44035}};
constexpr TIdRun kFarmRuns[] = {
    {44206, 44210}, {44212, 44217}, {44223, 44225}, {44230, 44230}, {55701, 55717}};
constexpr TIdRun kChildFishRuns[] = {{44051, 44056}, {44061, 44067}, {28197, 28198}, {40937, 40939}};
// These runs give 17 + 1 + 2 + 3 = 23 entries, and the filter's switch numbers depend on that
// count. Adding or removing an id in a kind 9 run shifts the switch numbers of the entries after
// it, so settings already saved would then apply to other items.
constexpr TIdRun kOwnFishRuns[] = {{44051, 44067}, {58249, 58249}, {28197, 28198}, {40937, 40939}};
// Kind 9's unshown entries of each category, carried along after the shown ones.
constexpr TIdRun kWoodExtras[] = {{61724, 61744}, {36041, 36050}};
constexpr TIdRun kOreExtras[] = {{61745, 61765}, {36011, 36020}};
constexpr TIdRun kFarmExtras[] = {{59601, 59607}, {59634, 59640}, {59667, 59673}};
constexpr TIdRun kFishExtras[] = {{59501, 59507}};

// The settings' switches: the shown entries of kind 9 in category order (7 + 11 + 32 + 23), then the
// unshown ones in the order of these runs.
constexpr int32_t kShownSwitchFirst[TDox_ChildMenu::kCategories] = {0, 7, 18, 50};
// The last shown category starts at 50 and has 23 entries, so the unshown switches begin at 50 +
// 23 = 73.
constexpr int32_t kExtraSwitchFirst = 73;
constexpr TIdRun kExtraSwitchRuns[] = {{61724, 61744}, {61745, 61765}, {59601, 59607}, {59634, 59640},
                                       {59667, 59673}, {59501, 59507}, {36041, 36050}, {36011, 36020}};

// The list order is the row order in the window. The ids 31004, 27077 and 12054 each occur twice,
// so code that searches by id reaches the earlier row.
constexpr uint16_t kPickupTable[90] = {
    33002, 31002, 27075, 20027, 27072, 24020, 12055, 12050, 33001, 33003, 33004, 33005, 33006, 33007, 33008,
    31001, 31003, 31004, 31005, 31006, 31007, 27071, 27073, 27074, 27076, 27077, 27078, 27079, 20021, 20022,
    20023, 20024, 20025, 20026, 20028, 20029, 20030, 24011, 24012, 24013, 24014, 24015, 24016, 24017, 24018,
    24019, 24021, 12051, 12052, 12053, 12054, 12056, 12057, 12058, 12059, 31004, 27077, 12054, 40001, 40002,
    40003, 40004, 40005, 40006, 40007, 40008, 40009, 40010, 40011, 40012, 40013, 40014, 40015, 44151, 44152,
    44153, 44001, 44002, 44003, 44051, 44052, 44053, 55701, 55702, 55703, 28197, 28198, 40937, 40938, 40939};

// Lists the ids in run order without sorting, because for kind 9 the position of a shown entry
// decides its switch number.
std::vector<uint16_t> ExpandRuns(std::span<const TIdRun> runs) {
  std::vector<uint16_t> ids;
  for (const TIdRun& run : runs) {
    // The counter is wider than the ids so that a run ending at 65535 would still end; a 16-bit
    // counter would wrap to 0 and never pass the limit.
    for (uint32_t id = run.first; id <= run.last; ++id) ids.push_back(static_cast<uint16_t>(id));
  }
  return ids;
}

// Takes a category counted from 0, while selectedCategory counts from 1. Values other than 0 to 2
// give the fishing runs.
std::span<const TIdRun> ShownRuns(int32_t category, uint8_t kind) {
  switch (category) {
    case 0:
      return kWoodRuns;
    case 1:
      return kOreRuns;
    case 2:
      return kFarmRuns;
    default:
      return kind == kChildMenuResourceFilter ? std::span<const TIdRun>(kOwnFishRuns) : kChildFishRuns;
  }
}

std::span<const TIdRun> ExtraRuns(int32_t category) {
  switch (category) {
    case 0:
      return kWoodExtras;
    case 1:
      return kOreExtras;
    case 2:
      return kFarmExtras;
    default:
      return kFishExtras;
  }
}

// Finds the switch of an unshown entry by its id, since the switch order differs from the category
// order in which the entries are held. Each run that doesn't match moves the index on by its
// length: 36041 lies behind runs of 21, 21, 7, 7, 7 and 7 ids, so it gets 73 + 70 = 143. An id
// outside the runs gives -1, which can't happen for ids that come from ExtraRuns.
int32_t ExtraSwitchIndex(uint16_t id) {
  int32_t index = kExtraSwitchFirst;
  for (const TIdRun& run : kExtraSwitchRuns) {
    if (id >= run.first && id <= run.last) return index + (id - run.first);
    index += run.last - run.first + 1;
  }
  return -1;
}

std::string ListItemName(uint16_t id) {
  return ChildMenuItemName(id);
}

// All four edges count as inside, so a box from y 140 to 156 is 17 pixels high.
bool InBox(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

// Ten 16-bit slots of the marked ids, 0 in the slots left over.
std::array<uint16_t, 10> MarkedSlots(const std::vector<uint16_t>& marked) {
  std::array<uint16_t, 10> slots{};
  // The smaller of the two sizes keeps the copy within both containers: with three marked ids only
  // three slots are written, and ids after the tenth are dropped.
  std::copy_n(marked.begin(), std::min<size_t>(marked.size(), slots.size()), slots.begin());
  return slots;
}

// Sends the flag that a list applies, then the list itself. All ten slots go out, including the
// zeros, so the body has a fixed length and an empty selection is sent as ten zeros.
void SendMarkedList(uint8_t flagCode, uint8_t listCode, const std::array<uint16_t, 10>& slots) {
  if (qo_MsgSender == nullptr) return;
  qo_MsgSender->SendChildCmd(flagCode, std::string(1, kListFollows));
  std::string fields;
  for (uint16_t id : slots) fields += Int16ToLeBytes(id);
  qo_MsgSender->SendChildCmd(listCode, fields);
}

// Makes the menu modal again after a dialog has been answered and the menu stays open. The
// comparison skips this if another menu, or none, is the current one by then.
void ReturnModalTo(TDox_ChildMenu* menu) {
  if (Dox_ChildMenu == menu && qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, menu);
}

}  // namespace

// Gives a view of the static table itself, repeats included, so it stays valid for the whole run
// of the program.
std::span<const uint16_t> ChildPickupTable() {
  return kPickupTable;
}

// Sets up the window for all three kinds and then fills its list. The kind must be set before the
// call, and for kinds 7 and 9 selectedCategory must already be between 1 and 4, because the fill
// uses it as an index. The scroll bar has to exist before either fill method runs, as both set its
// item count.
void TDox_ChildMenu::BuildSelectionList() {
  SetBounds(290, 45, 317, 449);
  backgroundPicture = FindInterfacePictureId("lote04");
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 290, 11, 16, 20, "cls002");
  pictureA = FindInterfacePictureId("Life01");
  pictureB = FindInterfacePictureId("Skl007");
  // The picture names count from 1, so the array's first element takes bullet01.
  for (size_t i = 0; i < cornerPictures.size(); ++i)
    cornerPictures[i] = FindInterfacePictureId(Format("bullet%02zu", i + 1));
  scrollBar = new TDox_ScrollBar(this);
  scrollBar->SetUpButtonPicture("scr001");
  scrollBar->SetDownButtonPicture("scr002");
  scrollBar->SetThumbPicture("scr003");
  scrollBar->SetBackgroundPicture("vscrBG1");
  scrollBar->SetBounds(287, 120, 25, 265);
  scrollBar->rowsPerPage = kListRows;
  okButton = MakePictureButton<Tqo_Button>(this, 70, 390, 56, 30, "Buy002");
  cancelButton = MakePictureButton<Tqo_Button>(this, 190, 390, 56, 30, "Buy003");
  if (kind == kChildMenuPickups) {
    okButton->onClick = [this](TObject*, int32_t) { SendPickList(); };
    cancelButton->onClick = [this](TObject*, int32_t) { ClearPickList(); };
    FillPickupList();
    return;
  }
  // Kinds 7 and 9 share this handler, and the kind is looked at when the button is clicked.
  okButton->onClick = [this](TObject*, int32_t) {
    if (kind == kChildMenuKeptResources) {
      SendKeptResources();
    } else {
      SaveResourceFilter();
    }
  };
  cancelButton->onClick = [this](TObject*, int32_t) { ClearCategory(); };
  FillResourceList();
}

// Loads the ids and marks of all categories on the first call, then shows the names of the
// selected one. Later calls, made when the tab changes, only rebuild the names, so ticks not yet
// sent or saved survive a change of category.
void TDox_ChildMenu::FillResourceList() {
  const int32_t c = selectedCategory - 1;
  names.clear();
  // The woodcutting list is never empty, so empty marks mean that nothing has been loaded yet.
  if (marks[0].empty()) {
    for (int32_t i = 0; i < kCategories; ++i) {
      ids[i] = ExpandRuns(ShownRuns(i, kind));
      // The count is taken before the unshown entries are appended. It marks the border between
      // the two groups, and the toggle, the mark count and the switch numbers all rely on it.
      shownCounts[i] = ids[i].size();
      if (kind == kChildMenuResourceFilter) {
        const std::vector<uint16_t> extras = ExpandRuns(ExtraRuns(i));
        ids[i].insert(ids[i].end(), extras.begin(), extras.end());
      }
      marks[i].assign(ids[i].size(), 0);
    }
    if (kind == kChildMenuKeptResources && Dox_ChildManager != nullptr) {
      markedCount = 0;
      for (uint16_t kept : Dox_ChildManager->OwnRecord.FirstSettings) {
        // Zero is an unused slot, not an item.
        if (kept == 0) continue;
        // Counts each filled slot, even if its id is in none of the lists. The next toggle or
        // clear replaces this with a count of the marks.
        ++markedCount;
        for (int32_t i = 0; i < kCategories; ++i) {
          const auto found = std::find(ids[i].begin(), ids[i].end(), kept);
          if (found != ids[i].end()) marks[i][static_cast<size_t>(found - ids[i].begin())] = 1;
        }
      }
    }
    if (kind == kChildMenuResourceFilter && ShellServices != nullptr) {
      for (int32_t i = 0; i < kCategories; ++i) {
        for (size_t e = 0; e < ids[i].size(); ++e) {
          // A shown entry's switch follows from its position: the third ore entry has e = 2 and
          // uses switch 7 + 2 = 9. An unshown entry is looked up by id. SaveResourceFilter must
          // use the same mapping, or the settings would be written back to other switches.
          const int32_t index = e < shownCounts[i] ? kShownSwitchFirst[i] + static_cast<int32_t>(e)
                                                   : ExtraSwitchIndex(ids[i][e]);
          marks[i][e] = ShellServices->ResourceFilterSwitch(index) != 0 ? 1 : 0;
        }
      }
    }
  }
  // Only the shown part gets names, so the unshown entries of kind 9 can't be scrolled to.
  for (size_t e = 0; e < shownCounts[c]; ++e) names.push_back(ListItemName(ids[c][e]));
  scrollBar->ScrollToTop();
  scrollBar->SetItemCount(static_cast<int32_t>(names.size()));
}

// Keeps everything in category slot 0, as pickups have no categories. The names, ids and marks are
// parallel lists: a row number must mean the same item in all three.
void TDox_ChildMenu::FillPickupList() {
  names.clear();
  for (uint16_t id : kPickupTable) names.push_back(ListItemName(id));
  scrollBar->ScrollToTop();
  scrollBar->SetItemCount(static_cast<int32_t>(names.size()));
  if (!marks[0].empty()) return;
  ids[0].assign(std::begin(kPickupTable), std::end(kPickupTable));
  marks[0].assign(ids[0].size(), 0);
  if (Dox_ChildManager != nullptr) {
    for (uint16_t picked : Dox_ChildManager->OwnRecord.SecondSettings) {
      if (picked == 0) continue;
      const auto found = std::find(ids[0].begin(), ids[0].end(), picked);
      if (found != ids[0].end()) {
        // An id that the table holds twice gets its tick on the first of the two rows.
        marks[0][static_cast<size_t>(found - ids[0].begin())] = 1;
        continue;
      }
      // A chosen item that is not in the table, such as one added by name earlier, is put at the
      // front with its mark set. Several of them end up in reverse slot order, and table rows move
      // down by one for each.
      ids[0].insert(ids[0].begin(), picked);
      marks[0].insert(marks[0].begin(), 1);
      names.insert(names.begin(), ListItemName(picked));
    }
  }
  // Must come before CountMarks, which looks at no more than shownCounts entries.
  shownCounts[0] = ids[0].size();
  scrollBar->SetItemCount(static_cast<int32_t>(names.size()));
  markedCount = static_cast<uint8_t>(CountMarks());
}

// Counts ticks over all categories, not just the open one, because the limit applies to the whole
// selection. Unshown entries are left out. Taking the smaller size keeps the range valid for
// categories whose marks are empty, as with pickups.
int32_t TDox_ChildMenu::CountMarks() const {
  int32_t count = 0;
  for (int32_t i = 0; i < kCategories; ++i) {
    const size_t shown = std::min(shownCounts[i], marks[i].size());
    count += static_cast<int32_t>(
        std::count(marks[i].begin(), marks[i].begin() + static_cast<ptrdiff_t>(shown), 1));
  }
  return count;
}

void TDox_ChildMenu::SelectCategory(int32_t category) {
  if (category < 1 || category > kCategories) return;
  selectedCategory = static_cast<uint8_t>(category);
  FillResourceList();
}

// Turns a visible row into a list entry by adding the scroll position: row 3 with firstVisibleItem
// 5 is entry 8. Clicks on rows below the end of the list do nothing.
void TDox_ChildMenu::ToggleRow(int32_t row) {
  const int32_t c = kind == kChildMenuPickups ? 0 : selectedCategory - 1;
  const int32_t entry = row + scrollBar->firstVisibleItem;
  if (row < 0 || entry < 0 || static_cast<size_t>(entry) >= shownCounts[c] ||
      static_cast<size_t>(entry) >= names.size())
    return;
  uint8_t& mark = marks[c][static_cast<size_t>(entry)];
  // The limit stops only new ticks, so a full list can still be changed by unticking something
  // first. The resource filter has no limit because it stores one switch per entry instead of ten
  // slots.
  if (mark == 0 && kind != kChildMenuResourceFilter && markedCount >= kMostMarks) {
    PostTicker(GB("最多只能设定10项"));
    return;
  }
  mark = mark != 0 ? 0 : 1;
  markedCount = static_cast<uint8_t>(CountMarks());
}

// Clears the open category only, but with its unshown entries too, so for kind 9 a later save
// switches those off as well. Nothing is sent or saved until the OK button is used.
void TDox_ChildMenu::ClearCategory() {
  std::fill(marks[selectedCategory - 1].begin(), marks[selectedCategory - 1].end(), 0);
  markedCount = static_cast<uint8_t>(CountMarks());
}

void TDox_ChildMenu::ClearPickList() {
  std::fill(marks[0].begin(), marks[0].end(), 0);
  markedCount = static_cast<uint8_t>(CountMarks());
}

// Gathers the ticks of all categories, in category order and then list order, whichever tab is
// open.
void TDox_ChildMenu::SendKeptResources() {
  std::vector<uint16_t> marked;
  for (int32_t i = 0; i < kCategories; ++i) {
    for (size_t e = 0; e < shownCounts[i]; ++e) {
      if (marks[i][e] != 0) marked.push_back(ids[i][e]);
    }
  }
  const std::array<uint16_t, 10> slots = MarkedSlots(marked);
  SendMarkedList(kKeepAllCode, kKeptListCode, slots);
  // Updates the local record as well, since FillResourceList reads the ticks from it when a menu
  // is opened again.
  if (Dox_ChildManager != nullptr) Dox_ChildManager->OwnRecord.FirstSettings = slots;
  Close();
}

// Works like SendKeptResources on the single pickup list. Items added by name are included once
// ticked; an unticked one is not remembered, because only the ten slots are stored.
void TDox_ChildMenu::SendPickList() {
  std::vector<uint16_t> marked;
  for (size_t e = 0; e < ids[0].size(); ++e) {
    if (marks[0][e] != 0) marked.push_back(ids[0][e]);
  }
  const std::array<uint16_t, 10> slots = MarkedSlots(marked);
  SendMarkedList(kPickAllCode, kPickListCode, slots);
  if (Dox_ChildManager != nullptr) Dox_ChildManager->OwnRecord.SecondSettings = slots;
  Close();
}

// Sends the flag byte alone, with no list after it, and leaves the ids in the local record as they
// are. After a refusal the menu stays open and so needs its modal state back.
void TDox_ChildMenu::AnswerKeepAll(bool ok) {
  if (!ok) {
    ReturnModalTo(this);
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendChildCmd(kKeepAllCode, std::string(1, kAllFollows));
  Close();
}

void TDox_ChildMenu::AnswerPickAll(bool ok) {
  if (!ok) {
    ReturnModalTo(this);
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendChildCmd(kPickAllCode, std::string(1, kAllFollows));
  Close();
}

// Adds the named item as a new first row, unticked, so the player still has to tick it before it
// is sent. A cancelled dialog or an unknown name leaves the list unchanged. The three inserts
// belong together, as the lists are matched by position.
void TDox_ChildMenu::AnswerItemName(bool ok, const std::string& text) {
  const int32_t record = ok ? FindItemByName(text) : 0;
  if (record > 0) {
    ids[0].insert(ids[0].begin(), ItemIdOfRecord(record));
    marks[0].insert(marks[0].begin(), 0);
    names.insert(names.begin(), text);
    shownCounts[0] = ids[0].size();
    // The new row is at the top, so the list scrolls there to show it.
    scrollBar->ScrollToTop();
    scrollBar->SetItemCount(static_cast<int32_t>(names.size()));
  }
  ReturnModalTo(this);
}

// Writes back every switch, shown or not, whatever tab is open. Unshown entries keep the value
// they were loaded with unless their category was cleared.
void TDox_ChildMenu::SaveResourceFilter() {
  if (ShellServices != nullptr) {
    for (int32_t i = 0; i < kCategories; ++i) {
      for (size_t e = 0; e < ids[i].size(); ++e) {
        const int32_t index =
            e < shownCounts[i] ? kShownSwitchFirst[i] + static_cast<int32_t>(e) : ExtraSwitchIndex(ids[i][e]);
        ShellServices->SetResourceFilterSwitch(index, marks[i][e]);
      }
    }
    // Runs once after the loop, so the list is rebuilt from the complete set of switches.
    ShellServices->RebuildDiscardList();
  }
  PostTicker(GB("设定技能要保留的资源 完成"));
  Close();
}

// --- The mouse and the texts.

void TDox_ChildMenu::ListMouseDown(int32_t x, int32_t y) {
  // The dialog callbacks run later, when this menu may be gone. They hold the pointer and compare
  // it with Dox_ChildMenu before using it.
  TDox_ChildMenu* menu = this;
  if (kind == kChildMenuKeptResources) {
    for (int32_t i = 0; i < 5; ++i) {
      if (!InBox(x, y, 50 + 45 * i, 44, 82 + 45 * i, 60)) continue;
      // The fifth tab, at x 230 to 262, selects no category but asks whether to keep everything.
      if (i < kCategories) {
        SelectCategory(i + 1);
      } else if (qo_OKCancelForm != nullptr) {
        qo_OKCancelForm->AskWithTag(0, GB("确定小孩做技能时，开采系所获得的资源全部保留"),
                                    [menu](bool ok, int32_t) {
                                      if (Dox_ChildMenu == menu) menu->AnswerKeepAll(ok);
                                    });
      }
      return;
    }
    if (InBox(x, y, 46, 75, 174, 91) && ListWindowServices != nullptr) {
      ListWindowServices->ShowServerChoiceList(255, 120, std::string());
      return;
    }
  } else if (kind == kChildMenuResourceFilter) {
    for (int32_t i = 0; i < kCategories; ++i) {
      if (InBox(x, y, 50 + 55 * i, 44, 82 + 55 * i, 60)) {
        SelectCategory(i + 1);
        return;
      }
    }
  } else {
    if (InBox(x, y, 180, 44, 244, 64) && qo_OKCancelForm != nullptr) {
      qo_OKCancelForm->AskWithTag(0, GB("是否设定小孩在战斗中，捡取所有掉落的物品"),
                                  [menu](bool ok, int32_t) {
                                    if (Dox_ChildMenu == menu) menu->AnswerPickAll(ok);
                                  });
      return;
    }
    if (InBox(x, y, 180, 100, 276, 116) && qo_TextInputForm != nullptr) {
      qo_TextInputForm->AskText(GB("请输入物品名称"), [menu](bool ok, const std::string& text) {
        if (Dox_ChildMenu == menu) menu->AnswerItemName(ok, text);
      });
      return;
    }
  }
  for (int32_t r = 0; r < kListRows; ++r) {
    // Rows are 20 pixels apart but react on 17, so row 3 covers y 200 to 216 and the three pixels
    // below it do nothing.
    if (InBox(x, y, 30, kRowTop + kRowPitch * r, 222, kRowTop + 16 + kRowPitch * r)) {
      ToggleRow(r);
      return;
    }
  }
}

void TDox_ChildMenu::PaintTexts() {
  const auto text = [this](int32_t x, int32_t y, uint16_t colour, const std::string& shown) {
    DrawSmallWidgetText(left + x, top + y, 1, colour, 0, 300, 16, shown);
  };
  if (kind == kChildMenuKeptResources) {
    for (int32_t i = 0; i < 5; ++i) text(50 + 45 * i, 44, kListWhite, kListTabs[i]);
    text(46, 75, kListWhite, GB("[设定资源归放处]"));
    text(46, 95, kListHint, GB("(设定做技能时获得资源的筛选)"));
    text(46, 115, kListHint, GB("共已设定   项(最多10项)"));
    // The caption above has a gap in its middle, and the number of ticks is drawn into it.
    text(110, 115, kListHint, Format("%2d", markedCount));
  } else if (kind == kChildMenuPickups) {
    DrawSmallWidgetText(left + 70, top + 44, 0, kListWhite, kListBlue, 300, 16, GB("设定捡取物品"));
    text(180, 44, kListWhite, GB("全部保留"));
    text(180, 100, kListWhite, GB("输入物品名称"));
  } else {
    for (int32_t i = 0; i < kCategories; ++i) text(50 + 55 * i, 44, kListWhite, kListTabs[i]);
    text(46, 75, kListHint, GB("(设定做技能时获得资源的筛选)"));
    text(46, 95, kListWhite, GB("(黑方块->保留,白方块->舍弃)"));
  }
  DrawInterfacePicture(cornerPictures[0], left + 11, top + 11, true);
  DrawInterfacePicture(cornerPictures[1], left + 274, top + 11, true);
  DrawInterfacePicture(cornerPictures[2], left + 11, top + 405, true);
  DrawInterfacePicture(cornerPictures[3], left + 274, top + 405, true);
  DrawInterfacePicturePart(pictureA, left + 30, top + 35, TRect{0, 0, 233, 34}, true);
  // The strip is made of two pieces: 233 pixels from the picture's left end, then 24 pixels taken
  // from x 300, which join at x 263.
  DrawInterfacePicturePart(pictureA, left + 263, top + 35, TRect{300, 0, 324, 34}, true);
}

// Draws the visible rows and then the highlighted captions over the plain ones from PaintTexts.
// Mouse positions are first made relative to the window, to match the boxes.
void TDox_ChildMenu::PaintListHover(Tqo_MenuHandler& manager) {
  const int32_t mx = manager.MouseX() - left;
  const int32_t my = manager.MouseY() - top;
  const int32_t c = kind == kChildMenuPickups ? 0 : selectedCategory - 1;
  for (int32_t r = 0; r < kListRows; ++r) {
    const int32_t entry = r + scrollBar->firstVisibleItem;
    // Entries only grow with the row, so the first one past the end finishes the list.
    if (entry < 0 || static_cast<size_t>(entry) >= names.size()) break;
    const int32_t y = kRowTop + kRowPitch * r;
    if (InBox(mx, my, 30, y, 222, y + 16)) {
      DrawSmallWidgetText(left + 70, top + y, 0, kListRed, kListGreen, 300, 16,
                          names[static_cast<size_t>(entry)]);
    } else {
      DrawSmallWidgetText(left + 70, top + y, 1, kListYellow, 0, 300, 16, names[static_cast<size_t>(entry)]);
    }
    // The box is drawn for each row, and the tick goes on top only for a marked entry.
    DrawInterfacePicturePart(pictureB, left + 40, top + y + 2, TRect{11, 0, 23, 12}, true);
    if (static_cast<size_t>(entry) < marks[c].size() && marks[c][static_cast<size_t>(entry)] != 0)
      DrawInterfacePicturePart(pictureB, left + 40, top + y + 2, TRect{0, 0, 11, 12}, true);
  }
  if (kind == kChildMenuPickups) {
    if (InBox(mx, my, 180, 44, 244, 64))
      DrawSmallWidgetText(left + 180, top + 44, 0, kListWhite, kListBlue, 300, 16, GB("全部保留"));
    if (InBox(mx, my, 180, 100, 276, 116))
      DrawSmallWidgetText(left + 180, top + 100, 0, kListWhite, kListBlue, 300, 16, GB("输入物品名称"));
    return;
  }
  const int32_t tabs = kind == kChildMenuKeptResources ? 5 : kCategories;
  const int32_t pitch = kind == kChildMenuKeptResources ? 45 : 55;
  for (int32_t i = 0; i < tabs; ++i) {
    const int32_t x = 50 + pitch * i;
    // The selected category stays highlighted without the mouse. The fifth tab lights up only
    // under the mouse, since selectedCategory never stands for it.
    if (i == selectedCategory - 1 || InBox(mx, my, x, 44, x + 32, 60))
      DrawSmallWidgetText(left + x, top + 44, 0, kListWhite, kListBlue, 300, 16, kListTabs[i]);
  }
  if (kind == kChildMenuKeptResources && InBox(mx, my, 46, 75, 174, 91))
    DrawSmallWidgetText(left + 46, top + 75, 0, kListWhite, kListBlue, 300, 16, GB("[设定资源归放处]"));
}
