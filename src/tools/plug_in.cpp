// The automation panel's window: creation with its captions and lists, toggling, the settings file, the
// item lists and count labels, and the panel's controls.
#include "tools/plug_in.h"

#include <algorithm>
#include <span>
#include <vector>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/logs.h"
#include "common/move_map_table.h"
#include "common/text_utils.h"
#include "items/item_table.h"
#include "media/resource_root.h"
#include "platform/ini_file.h"
#include "services/automation_services.h"
#include "services/ticker.h"
#include "tools/plug_in_batchrecharge.h"

// Runs the automation panel: it fills the controls, keeps their values in a settings file for each
// role and finds the items that the lists stand for. The constructor builds everything through
// FormCreate but leaves the settings unread. The first permitted TogglePanel loads them and then
// resets the counts and timers, and FormClose writes them back. Reading and writing walk the same
// kPanelSettings table, and controls are addressed by numbers that start at 1.
TForm3* Form3 = nullptr;

namespace {

constexpr char kSettingsSection[] = "AutoUse";

// The items behind ComboBox1..ComboBox7, in list order.
constexpr uint16_t kLifeItems[] = {31011, 31165, 31906, 31908, 31909, 31910};
constexpr uint16_t kInnerPowerItems[] = {31094, 31165, 31032, 31035, 31037,
                                         31039, 31158, 31159, 31160, 31101};
constexpr uint16_t kKillItems[] = {31122, 31123, 31124, 31139, 31140, 58400};
constexpr uint16_t kSpiritItems[] = {31165, 31909, 31101};
constexpr uint16_t kGodItems[] = {31165, 31909};
constexpr uint16_t kTimedItems[] = {28254, 28196};
// Indexed by combo box number, with an empty entry 0 so that no offset is needed. Boxes 6 and 7
// offer the same timed items. The order inside a table matters beyond display: the settings file
// stores the position, not the item, so inserting an item in the middle changes what a saved
// choice means.
constexpr std::span<const uint16_t> kItemTables[] = {{},           kLifeItems, kInnerPowerItems, kKillItems,
                                                     kSpiritItems, kGodItems,  kTimedItems,      kTimedItems};

// The stored settings: key, control kind and number, in the order they are written.
enum class SettingControl { kEdit, kCheckBox, kComboBox };
// The number counts from 1 within its own kind of control, so kEdit 1, kCheckBox 1 and kComboBox 1
// are three different controls.
struct TPanelSetting {
  const char* key;
  SettingControl control;
  int32_t number;
};
constexpr TPanelSetting kPanelSettings[] = {
    {"RunTime_Medicine", SettingControl::kEdit, 1},  {"Check_Rest", SettingControl::kCheckBox, 1},
    {"Value_Rest_Low", SettingControl::kEdit, 2},    {"Value_Rest_High", SettingControl::kEdit, 3},
    {"Check_Life", SettingControl::kCheckBox, 2},    {"Item_Life", SettingControl::kComboBox, 1},
    {"Value_Life_Low", SettingControl::kEdit, 4},    {"Check_InPower", SettingControl::kCheckBox, 3},
    {"Item_InPower", SettingControl::kComboBox, 2},  {"Value_InPower_Low", SettingControl::kEdit, 5},
    {"Check_Kill", SettingControl::kCheckBox, 4},    {"Item_Kill", SettingControl::kComboBox, 3},
    {"Value_Kill_Low", SettingControl::kEdit, 6},    {"Check_Spirit", SettingControl::kCheckBox, 5},
    {"Item_Spirit", SettingControl::kComboBox, 4},   {"Value_Spirit_Low", SettingControl::kEdit, 7},
    {"Check_God", SettingControl::kCheckBox, 6},     {"Item_God", SettingControl::kComboBox, 5},
    {"Value_God_Low", SettingControl::kEdit, 8},     {"Check_Escape", SettingControl::kCheckBox, 7},
    {"Value_Escape_Low", SettingControl::kEdit, 9},  {"Check_UseItm1", SettingControl::kCheckBox, 8},
    {"Time_UseItm1", SettingControl::kEdit, 10},     {"Item_UseItm1", SettingControl::kComboBox, 6},
    {"Check_UseItm2", SettingControl::kCheckBox, 9}, {"Time_UseItm2", SettingControl::kEdit, 11},
    {"Item_UseItm2", SettingControl::kComboBox, 7},
};
// The 27 rows are 11 edits, 9 check boxes and 7 combo boxes; the assertion stops the build when a
// row is added or lost without this count being changed.
static_assert(std::size(kPanelSettings) == 27);

// Element 0 of each control array is outside the accepted range, so an array for 7 combo boxes has
// 8 elements and takes 1 to 7.
template <typename Control, size_t N>
Control& Numbered(std::array<Control, N>& controls, int32_t n) {
  CheckRange(n, 1, static_cast<int32_t>(N) - 1);
  return controls[static_cast<size_t>(n)];
}

}  // namespace

TForm3::TForm3() {
  FormCreate();
}

// Frees the move map table that FormCreate made, so the table lives exactly as long as the panel.
TForm3::~TForm3() {
  FreeMoveMapTable();
}

TPanelLabel& TForm3::Label(int32_t n) {
  return Numbered(labels_, n);
}
TPanelEdit& TForm3::Edit(int32_t n) {
  return Numbered(edits_, n);
}
TPanelCheckBox& TForm3::CheckBox(int32_t n) {
  return Numbered(checkBoxes_, n);
}
TPanelComboBox& TForm3::ComboBox(int32_t n) {
  return Numbered(comboBoxes_, n);
}
TPanelButton& TForm3::Button(int32_t n) {
  return Numbered(buttons_, n);
}
TPanelRadioButton& TForm3::RadioButton(int32_t n) {
  return Numbered(radioButtons_, n);
}
TPanelGroupBox& TForm3::GroupBox(int32_t n) {
  return Numbered(groupBoxes_, n);
}
TPanelLabel& TForm3::lbl(int32_t n) {
  return Numbered(lbls_, n);
}

// The order counts: the move map table is made before FillLists loads the destinations, and the
// lists are filled before any stored selection is applied to them. The position set here lasts
// only until TogglePanel is asked to show the panel.
void TForm3::FormCreate() {
  CreateMoveMapTable();
  maximiseBox = false;
  left = 565;
  top = 194;
  width = 572;
  height = 482;
  activePage = kAutoUsePage;
  for (Page hidden : {kBattlePage, kHotKeyPage, kGamePage}) pages[hidden].tabVisible = false;
  // Defers reading the settings, because their file name needs the role's id; the first
  // TogglePanel with the panel enabled does it.
  settingsPending_ = 1;
  for (TvoTime_New* timer : {&detectionTimer_, &timedUseTimer1_, &timedUseTimer2_, &spareTimer_,
                             &restThrottle_, &teleportLock_, &composeTimer_})
    timer->Reset();
  SetCaptions();
  FillLists();
}

void TForm3::FillLists() {
  FillItemLists();
  LoadDestinations();
  FillComposeLists();
  DisableGamePage();
}

// Adds the names in table order, so a list's itemIndex is also the position in its kItemTables
// entry. ItemOfList depends on that, so the list must not be sorted or filtered. The first item
// becomes the selection until settings are read.
void TForm3::FillItemLists() {
  for (int32_t n = 1; n <= 7; ++n) {
    TPanelComboBox& list = ComboBox(n);
    list.items.clear();
    for (uint16_t item : kItemTables[n]) list.Add(GbToDisplayText(ItemDefinitionOfId(item).Name.str()));
    list.itemIndex = 0;
  }
}

int32_t TForm3::ItemOfList(const TPanelComboBox& list) const {
  for (size_t n = 1; n < std::size(kItemTables); ++n) {
    // The list is recognised by its address, not its contents, so only the panel's own boxes
    // match; a copy of one would give 0.
    if (&list != &comboBoxes_[n]) continue;
    const int32_t entry = list.itemIndex;
    // An itemIndex of -1, or one past the end of the table, gives 0 instead of reading outside it.
    // For example, entry 2 of ComboBox1 gives 31906, and entry 6 gives 0 because that table ends
    // at 5.
    if (entry < 0 || entry >= static_cast<int32_t>(kItemTables[n].size())) return 0;
    return kItemTables[n][static_cast<size_t>(entry)];
  }
  return 0;
}

void TForm3::N3Click() {
  if (Form4 != nullptr) Form4->FormShow();
}

// With show false nothing becomes visible, but pending settings are still loaded and the art list
// is still filled. A disabled panel returns before the pending mark is cleared, so the load takes
// place once the panel is enabled.
void TForm3::TogglePanel(bool show) {
  if (PanelEnabled == 0) {
    if (show) PostTicker(GB("内挂功能暂时未开放"), 0);
    return;
  }
  if (settingsPending_ != 0) {
    // Cleared before the load, so later toggles keep what the player has changed in the panel
    // instead of reading the file over it.
    settingsPending_ = 0;
    LoadAndReset();
  }
  if (show) {
    // Places the panel against the right edge of the main window, anew on each showing or hiding:
    // a main window at 100 with width 800 puts it at 900.
    left = mainLeft + mainWidth;
    top = mainTop;
    alphaBlend = true;
    alphaBlendValue = 255;
    if (visible) {
      visible = false;
    } else {
      visible = true;
      FormShow();
    }
  }
  FillArtList();
}

void TForm3::FormShow() {
  topmost = true;
}

void TForm3::FormClose() {
  visible = false;
  SaveSettings();
}

// The id in the name gives each role its own file: role 1234 uses mainpic\PlugIn_1234.ini under
// ResourceRoot.
std::string TForm3::SettingsFileName(int32_t roleId) {
  return ResourceRoot + Format("mainpic\\PlugIn_%d.ini", roleId);
}

namespace {
// Gives 0 while there is no own role, so loading and saving then use PlugIn_0.ini.
int32_t CurrentRoleId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}
}  // namespace

void TForm3::LoadSettings() {
  const TIniFile ini(SettingsFileName(CurrentRoleId()));
  ReadSettings(ini);
}

// Each control's present value is passed as the default, so a key absent from the file leaves a
// check box or list as it was. A new setting can therefore be added to the table without breaking
// older files.
void TForm3::ReadSettings(const TIniFile& ini) {
  for (const TPanelSetting& s : kPanelSettings) {
    switch (s.control) {
      case SettingControl::kEdit: {
        TPanelEdit& edit = Edit(s.number);
        edit.text = Format("%d", ini.ReadInteger(kSettingsSection, s.key, EditValue(edit)));
        break;
      }
      case SettingControl::kCheckBox: {
        TPanelCheckBox& box = CheckBox(s.number);
        if (ini.ReadInteger(kSettingsSection, s.key, box.checked ? 1 : 0) == 1) box.checked = true;
        break;
      }
      case SettingControl::kComboBox: {
        TPanelComboBox& list = ComboBox(s.number);
        list.SetItemIndex(ini.ReadInteger(kSettingsSection, s.key, list.itemIndex));
        break;
      }
    }
  }
}

void TForm3::SaveSettings() {
  const std::string name = SettingsFileName(CurrentRoleId());
  // A settings file that cannot be written (its folder missing, the disk full) costs the player the
  // changed settings, not the game.
  try {
    // The file object is both opened and destroyed inside the try block, so an exception from its
    // constructor or from a write is logged here and does not reach FormClose.
    TIniFile ini(name);
    WriteSettings(ini);
  } catch (const Exception& e) {
    WriteErrorLog(name + ": " + e.what());
  }
}

// Being const, it indexes the arrays directly instead of using the range-checked accessors, so the
// numbers in kPanelSettings must be valid for their kind.
void TForm3::WriteSettings(TIniFile& ini) const {
  for (const TPanelSetting& s : kPanelSettings) {
    const auto n = static_cast<size_t>(s.number);
    int32_t value = 0;
    switch (s.control) {
      case SettingControl::kEdit:
        value = EditValue(edits_[n]);
        break;
      case SettingControl::kCheckBox:
        value = checkBoxes_[n].checked ? 1 : 0;
        break;
      case SettingControl::kComboBox:
        value = comboBoxes_[n].itemIndex;
        break;
    }
    ini.WriteInteger(kSettingsSection, s.key, value);
  }
}

// The settings come first, so that the counts are refreshed with the stored selections already in
// the lists.
void TForm3::LoadAndReset() {
  LoadSettings();
  ResetState();
}

void TForm3::ResetState() {
  RefreshUseCounts();
  ResetCompose();
}

void TForm3::RefreshUseCounts() {
  for (StatRow row : {kLifeRow, kInnerPowerRow, kKillRow, kSpiritRow, kGodRow}) UseStatItem(row, false);
  UseTimedItem(1, false);
  UseTimedItem(2, false);
  // Five of the seven timers reset in FormCreate start again here; teleportLock_ and composeTimer_
  // are left running.
  for (TvoTime_New* timer :
       {&detectionTimer_, &timedUseTimer1_, &timedUseTimer2_, &spareTimer_, &restThrottle_})
    timer->Restart();
}

int32_t TForm3::EditValue(const TPanelEdit& edit) {
  return TextToIntOrZero(edit.text);
}

// A negative count is shown as 0, and both 0 and negative counts turn the label red: -1 reads as 0
// in red, 3 as 3 in black.
void TForm3::ShowCount(TPanelLabel& label, int32_t count) {
  label.caption = GbToDisplayText(Format("%s%d", GB("数量:").c_str(), std::max(count, 0)));
  label.colour = count > 0 ? kPanelBlack : kPanelRed;
}

// Replaces a refused key with 0 and lets backspace through, so that typing errors can be
// corrected. A minus sign is refused as well.
void TForm3::FilterDigitKey(char& key) {
  if ((key < '0' || key > '9') && key != '\b') key = 0;
}

// Uses at most one item for each call and does nothing when no slot matches. With choice 3, an
// item lying in both bags is taken from bag 3; any choice outside 1 to 3 searches no bag.
void UseItemOfId(Tqo_Role& role, int32_t bagChoice, uint16_t item) {
  // Bag choice 1: bag 3; 2: bag 4; 3: bag 3, then bag 4.
  std::vector<int32_t> bags;
  if (bagChoice == 1 || bagChoice == 3) bags.push_back(3);
  if (bagChoice == 2 || bagChoice == 3) bags.push_back(4);
  for (int32_t bag : bags) {
    const Bag& slots = role.BagAt(bag);
    // Bag numbers start at 1 but BagLength is indexed from 0, so bag 3 reads entry 2. The clamp
    // keeps the loop inside the slots: a negative length searches nothing, and one above kBagSlots
    // stops at kBagSlots.
    const int32_t length = std::clamp(role.BagLength[static_cast<size_t>(bag - 1)], 0, kBagSlots);
    for (int32_t s = 0; s < length; ++s) {
      if (slots[static_cast<size_t>(s)].item != item) continue;
      role.UseBagItem(bag, s, 0);
      // Leaving at once keeps a second stack of the same item from being used and avoids reading
      // the bag further after the use.
      return;
    }
  }
}
