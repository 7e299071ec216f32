// TForm3, the automation panel beside the game window, as a model: its controls as plain values, the
// enabling and toggling, the settings file "\mainpic\PlugIn_<role id>.ini", the item lists and count
// labels, the tick (automatic rest and item use), the teleport destinations, auto compose and
// donations, the battle hot keys and the two pages kept hidden. A view shows the controls and calls the
// event members; everything works without one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/timers.h"
#include "tools/plug_in_controls.h"

class TIniFile;
class Tqo_Role;

class TForm3 {
 public:
  // The pages in their order; the last three are hidden at creation and never shown.
  enum Page : int32_t { kAutoUsePage, kDestinationPage, kComposePage, kBattlePage, kHotKeyPage, kGamePage };
  static constexpr int32_t kPageCount = 6;
  // The five rows used by thresholds, in the order they are tested.
  enum StatRow : int32_t { kLifeRow, kInnerPowerRow, kKillRow, kSpiritRow, kGodRow };
  static constexpr int32_t kStatRows = 5;
  static constexpr int32_t kTeleportLockMs = 3000;
  static constexpr int32_t kRestThrottleMs = 500;
  static constexpr int32_t kMinComposeSpeedMs = 1000;
  // The first hot-key entry (Edit17) and the last (Edit31).
  static constexpr int32_t kFirstHotKeyEdit = 17;
  static constexpr int32_t kLastHotKeyEdit = 31;

  // Runs FormCreate.
  TForm3();
  virtual ~TForm3();
  TForm3(const TForm3&) = delete;
  TForm3& operator=(const TForm3&) = delete;

  // --- the window, creation, toggling and the settings file
  void FormCreate();
  void SetCaptions();
  void FillLists();
  void FillItemLists();
  // Shows the panel beside the game window or hides it (show true), after loading the settings once
  // the server has enabled the panel; with the panel not enabled only the notice (show true).
  void TogglePanel(bool show);
  // The window is put topmost when it appears.
  void FormShow();
  // The close box: the settings are written.
  void FormClose();
  void LoadSettings();
  void ReadSettings(const TIniFile& ini);
  void SaveSettings();
  void WriteSettings(TIniFile& ini) const;
  void LoadAndReset();
  void ResetState();
  void RefreshUseCounts();
  // The settings file of the role: the resource root followed by "mainpic\PlugIn_<id>.ini".
  static std::string SettingsFileName(int32_t roleId);
  // The edit's text as a number, 0 when it is none.
  static int32_t EditValue(const TPanelEdit& edit);
  // "数量:<count>" in black, or "数量:0" in red for a count of 0 or less.
  static void ShowCount(TPanelLabel& label, int32_t count);
  // Digits and backspace pass; every other key character becomes 0, which the edit ignores.
  static void FilterDigitKey(char& key);
  // The item of the chosen entry of one of the seven item lists (ComboBox1..ComboBox7), 0 when the
  // entry lies outside its table or the list is none of them.
  int32_t ItemOfList(const TPanelComboBox& list) const;
  // The menu's "批量冲卡": shows the batch card recharge window.
  void N3Click();

  // --- the tick, automatic rest and item use
  void Tick();
  void TickAutoUse();
  bool RestAllowed() const;
  void UseStatItem(StatRow row, bool use);
  // Timed rows 1 and 2.
  void UseTimedItem(int32_t row, bool use);
  // A change of ComboBox1..ComboBox7 recounts its row.
  void ItemListChange(int32_t comboBox);
  // The "使用物品" buttons of timed rows 1 and 2.
  void Button1Click();
  void Button2Click();

  // --- the destinations page
  void LoadDestinations();
  void FillDestinationTree();
  void TreeView1DblClick();
  void TickTeleportLock();

  // --- auto compose and donations
  void FillComposeLists();
  void TickCompose();
  void RequestCompose();
  void ResetCompose();
  // The item of the chosen material, 0 when none is chosen.
  int32_t MaterialOfList(const TPanelComboBox& list) const;
  void ShowMaterialCount(bool refresh);
  void DonateOne(bool use, int32_t material, int32_t count);
  void cbb1Change();
  void cbb2Change();
  void btn1Click();
  void btn2Click();
  void btn3Click();
  // The counters that the handlers of the compose answers advance.
  uint32_t PendingComposeItem() const { return pendingComposeItem_; }
  int32_t ComposeSuccesses() const { return composeSuccesses_; }
  int32_t ComposeFailures() const { return composeFailures_; }
  void SetComposeSuccesses(int32_t count, const std::string& label);
  void SetComposeFailures(int32_t count, const std::string& label);

  // --- the battle hot keys (entries Edit17..Edit31)
  bool HandleHotKey(uint16_t key, uint8_t shift);
  // Key events of an entry (17..31).
  void HotKeyEditKeyDown(int32_t number, uint16_t key, uint8_t shift);
  void HotKeyEditKeyUp(int32_t number);
  void CaptureHotKey(TPanelEdit& entry, uint16_t key, uint8_t shift);
  void ClearDuplicateHotKey(const std::string& text, int32_t number);

  // --- the hidden pages
  void DisableGamePage();
  void CheckBox14Click();
  void SendFastWalk();
  void Button6Click();
  void FillArtList();
  void ComboBox16Change();

  // --- the controls: numbered ones by their number (Edit(4) is Edit4), the others by name
  TPanelLabel& Label(int32_t n);
  TPanelEdit& Edit(int32_t n);
  TPanelCheckBox& CheckBox(int32_t n);
  TPanelComboBox& ComboBox(int32_t n);
  TPanelButton& Button(int32_t n);
  TPanelRadioButton& RadioButton(int32_t n);
  TPanelGroupBox& GroupBox(int32_t n);
  TPanelLabel& lbl(int32_t n);

  std::string caption;
  int32_t left = 0, top = 0, width = 0, height = 0;
  bool visible = false;
  bool maximiseBox = true;
  bool topmost = false;
  bool alphaBlend = false;
  uint8_t alphaBlendValue = 255;
  // The game window's place, which the panel stands beside (the view keeps it current).
  int32_t mainLeft = 0, mainTop = 0, mainWidth = 800;

  TPanelMenuItem menuCommand, menuBatchRecharge;
  std::array<TPanelTabSheet, kPageCount> pages{};
  int32_t activePage = kAutoUsePage;
  TPanelTreeView TreeView1;
  TPanelCheckBox chk1;
  TPanelComboBox cbb1, cbb2;
  TPanelEdit edt1, edt2;
  TPanelButton btn1, btn2, btn3;
  TPanelGroupBox grp1, grp2, grp3;

 protected:
  // The battle command carried out as the battle panel does (selected-command byte, and with
  // `asHotKey` the current-command byte too); test doubles watch it.
  virtual void RunBattleCommand(uint8_t command, bool asHotKey);
  // The own character's rank in its organisation, -1 without one.
  virtual int32_t OwnRank() const;

 private:
  struct StatRowControls;
  StatRowControls Row(StatRow row);
  // Counts a row's item, uses one when asked and shows what is left; a row without items is unticked.
  void UseRowItem(const TPanelComboBox& list, TPanelLabel& label, TPanelCheckBox& box, int32_t bagChoice,
                  bool use);
  // Uses one item of a timed row at once (the buttons).
  void UseTimedItemNow(int32_t row);
  // The hot-key entry's action.
  bool MatchComboKey(uint16_t key, const std::string& text, uint8_t shift, int32_t number, size_t separator,
                     bool modifierMatched);
  bool MatchFunctionKey(uint16_t key, const std::string& secondWord) const;
  void RunHotKeyAction(int32_t number, uint16_t key);

  std::array<TPanelLabel, 54> labels_{};
  std::array<TPanelEdit, 34> edits_{};
  std::array<TPanelCheckBox, 57> checkBoxes_{};
  std::array<TPanelComboBox, 17> comboBoxes_{};
  std::array<TPanelButton, 7> buttons_{};
  std::array<TPanelRadioButton, 11> radioButtons_{};
  std::array<TPanelGroupBox, 11> groupBoxes_{};
  std::array<TPanelLabel, 13> lbls_{};

  uint8_t settingsPending_ = 0;
  TvoTime_New detectionTimer_, timedUseTimer1_, timedUseTimer2_, spareTimer_, restThrottle_, teleportLock_;
  uint32_t pendingComposeItem_ = 0;
  int32_t composeSuccesses_ = 0;
  int32_t composeFailures_ = 0;
  TvoTime_New composeTimer_;
};

// The panel while it exists (made on first need by the running client's automation service).
extern TForm3* Form3;

// Non-zero while the first modifier key of a combination typed into a hot-key entry is held.
extern int32_t FirstModifierKey;

// Uses the first bag slot holding the item: bag choice 1 bag 3, 2 bag 4, 3 bag 3 then bag 4; nothing
// when no slot holds it.
void UseItemOfId(Tqo_Role& role, int32_t bagChoice, uint16_t item);
