// The option switches window: message 36 from the switches (kind 14 reversed), the settings stored on OK
// and dropped by a new opening, the reversed label of switch 30, the display mode for the next start, and
// the reconnect password typed masked, kept only through the shell and wiped from the box.
#include "tools/special_form.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/format.h"
#include "hud/standard_dialogs.h"
#include "services/gm_tool_services.h"
#include "services/list_window_services.h"
#include "services/shell_services.h"
#include "support/catalogue_test.h"
#include "support/null_gm_tool_services.h"
#include "support/null_list_window_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

// One fake stands behind three service interfaces and keeps settings in a map and outgoing calls
// in a journal, so the tests can compare what the window stored with what it asked its neighbours
// to do. The fixture puts the fake, a window manager and two dialogs into the globals, then drives
// the form through Open, simulated presses and Confirm. Switch n lives in setting n + 59, so 1 to
// 32 map to 60 to 91, except that switch 23 works on the display mode preference and leaves
// setting 82 alone.
class OptionNeighbours : public TNullShellServices,
                         public TNullListWindowServices,
                         public TNullGmToolServices {
 public:
  // Indexing the map creates a zero entry for a number not yet set, so a test that prepares
  // nothing starts with its switches off.
  uint8_t SettingByte(int32_t number) override { return settings[number]; }
  void SetSettingByte(int32_t number, uint8_t value) override { settings[number] = value; }
  uint8_t FullScreenPreference() override { return fullScreen; }
  void SetFullScreenPreference(uint8_t value) override { fullScreen = value; }
  void SetAutomaticRelogin(uint8_t value) override { relogin = value; }
  void SetReloginPassword(const std::string& password) override { journal.push_back("password " + password); }
  void ShowServerChoiceList(int32_t kind, int32_t value, const std::string& /*text*/) override {
    journal.push_back(Format("list %d %d", kind, value));
  }
  void OpenOwnChildInfo() override { journal.push_back("child info"); }

  std::map<int32_t, uint8_t> settings;
  uint8_t fullScreen = 0;
  uint8_t relogin = 0;
  // Calls from different interfaces share this list, so comparing it also checks their order.
  std::vector<std::string> journal;
};

class SpecialFormTest : public CatalogueTest {
 protected:
  void SetUp() override { CatalogueTest::SetUp(); }
  void TearDown() override { CatalogueTest::TearDown(); }
  // A click on switch `number` (1..32).
  void Click(int32_t number) {
    const int32_t column = (number - 1) % 2;
    const int32_t row = (number - 1) / 2;
    form.MouseDown({}, form.left + 20 + 110 * column, form.top + 25 + 20 * row);
  }

  Tqo_MenuHandler manager;
  OptionNeighbours neighbours;
  Tqo_TextInputForm textBox;
  Tqo_MessageForm messageBox;
  Tqo_SpecialForm form;
  // Members are destroyed in reverse order, so the slots declared from here on go before the
  // objects they point to. Keep them last.
  ScopedGlobal<Tqo_MsgSender> msgSenderSlot_{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_MenuHandler> menuHandlerSlot_{qo_MenuHandler, &manager};
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &neighbours};
  ScopedGlobal<TListWindowServices> listWindowSlot_{ListWindowServices, &neighbours};
  ScopedGlobal<TGmToolServices> gmToolSlot_{GmToolServices, &neighbours};
  ScopedGlobal<Tqo_TextInputForm> textInputFormSlot_{qo_TextInputForm, &textBox};
  ScopedGlobal<Tqo_MessageForm> messageFormSlot_{qo_MessageForm, &messageBox};
};

TEST_F(SpecialFormTest, OkStoresTheSwitchesAndSendsTheTwelveTheServerKeeps) {
  for (int32_t setting = 60; setting <= 91; ++setting) neighbours.settings[setting] = 1;
  form.Open();
  form.Confirm();
  // After the message number 0x24 come twelve pairs of kind and value, where 1 means on and 2
  // means off: "07 01" is kind 7 switched on.
  EXPECT_EQ(SentHex(), "24 07 01 06 01 03 01 04 01 08 01 0A 01 0B 01 0C 01 0D 01 0E 02 0F 01 10 01");
  EXPECT_EQ(neighbours.relogin, 1);

  // All off but two: the NPC skills (kind 14) go out reversed, 2 when on.
  for (int32_t setting = 60; setting <= 91; ++setting) neighbours.settings[setting] = 0;
  neighbours.settings[82] = 7;
  form.Open();
  Click(22);
  Click(9);
  form.Confirm();
  // Switch 9 was turned on too, yet no pair shows it: it is stored locally in setting 68 and not
  // sent.
  EXPECT_EQ(SentHex(), "24 07 02 06 02 03 02 04 02 08 01 0A 02 0B 02 0C 02 0D 02 0E 02 0F 02 10 02");
  EXPECT_EQ(neighbours.settings[81], 1);
  EXPECT_EQ(neighbours.settings[68], 1);
  EXPECT_EQ(neighbours.settings[82], 7) << "setting 82 is never touched";
}

TEST_F(SpecialFormTest, ANewOpeningDropsUnconfirmedToggles) {
  neighbours.settings[62] = 1;
  form.Open();
  EXPECT_TRUE(manager.modal);
  Click(3);
  EXPECT_EQ(form.switches[3], 0);
  form.Open();
  // Opening reloads from setting 62, which the unconfirmed press never changed.
  EXPECT_EQ(form.switches[3], 1);
  EXPECT_EQ(neighbours.settings[62], 1);
}

TEST_F(SpecialFormTest, SwitchThirtyShowsItsLabelsReversed) {
  bool on = false;
  form.switches[30] = 1;
  // The second argument is an output that receives the colour state, separately from the returned
  // text.
  EXPECT_EQ(form.ShownLabel(30, on), GB("人物置中 关"));
  EXPECT_FALSE(on) << "drawn in red as an off label";
  form.switches[30] = 0;
  EXPECT_EQ(form.ShownLabel(30, on), GB("人物置中 开"));
  EXPECT_TRUE(on);
  form.switches[29] = 1;
  EXPECT_EQ(form.ShownLabel(29, on), GB("损血显示 开"));
  // One pixel left of the first column hits nothing and gives 0. The next probe, 15 pixels down in
  // the last row of the right column, still gives 32.
  EXPECT_EQ(form.SwitchAt(form.left + 19, form.top + 25), 0);
  EXPECT_EQ(form.SwitchAt(form.left + 130, form.top + 25 + 20 * 15 + 15), 32);
}

TEST_F(SpecialFormTest, TheDisplayModeChangesForTheNextStartOnlyWhenItDiffers) {
  form.Open();
  Click(23);
  // The second press restores the starting mode, so Confirm finds no difference and shows no
  // message.
  Click(23);
  form.Confirm();
  EXPECT_FALSE(messageBox.visible);
  EXPECT_EQ(neighbours.fullScreen, 0);

  // The form is not reopened, so this press continues from the switch state left by the previous
  // Confirm. The label changes at once, the stored preference only on Confirm.
  Click(23);
  EXPECT_EQ(form.displayModeText, GB("全萤幕模式"));
  form.Confirm();
  EXPECT_EQ(neighbours.fullScreen, 1);
  EXPECT_EQ(messageBox.caption, GB("您的显示模式将会在下次执行时变更"));
}

TEST_F(SpecialFormTest, TheReconnectPasswordIsTypedMaskedAndWipedFromTheBox) {
  form.Open();
  Click(21);
  EXPECT_TRUE(textBox.maskedEditor->visible);
  EXPECT_FALSE(textBox.plainEditor->visible);
  textBox.maskedEditor->SetText("pass1");
  textBox.Confirm();
  // Confirming the text box is enough to pass the password on, already in upper case; the form's
  // own Confirm is not involved.
  EXPECT_EQ(neighbours.journal, (std::vector<std::string>{"password PASS1", "list 255 108"}));
  EXPECT_TRUE(textBox.maskedEditor->Text().empty());
  EXPECT_FALSE(textBox.maskedEditor->visible);
  EXPECT_TRUE(textBox.plainEditor->visible);
  EXPECT_EQ(form.switches[21], 1);

  // Switched off: nothing asked. On again and cancelled: off again, nothing kept.
  neighbours.journal.clear();
  Click(21);
  EXPECT_EQ(form.switches[21], 0);
  Click(21);
  textBox.maskedEditor->SetText("pass2");
  textBox.Cancel();
  // The press had already turned the switch on, so cancelling must turn it back.
  EXPECT_EQ(form.switches[21], 0);
  EXPECT_TRUE(neighbours.journal.empty());
  EXPECT_TRUE(textBox.maskedEditor->Text().empty());
  EXPECT_EQ(SentHex(), "");
}

TEST_F(SpecialFormTest, TheMaterialFilterOpensTheChildWindowWhenSwitchedOn) {
  form.Open();
  Click(26);
  Click(26);
  // The single entry comes from the first press; the second switches the filter off and opens
  // nothing.
  EXPECT_EQ(neighbours.journal, std::vector<std::string>{"child info"});
}

}  // namespace
