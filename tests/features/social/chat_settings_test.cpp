// The chat settings windows: the channel-switch flags (kept only on OK), the colour list's reset and the
// colour picker's components, range checks and colour presses.
#include "features/social/chat_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "hud/dialog_buttons.h"
#include "services/shell_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

class SettingsShell : public TNullShellServices {
 public:
  uint8_t SettingByte(int32_t number) override {
    return number >= 4 && number <= 96 ? settings[static_cast<size_t>(number)] : 0;
  }
  void SetSettingByte(int32_t number, uint8_t value) override {
    if (number >= 4 && number <= 96) settings[static_cast<size_t>(number)] = value;
  }
  uint16_t ChatKindColour(int32_t number) override {
    return number >= 1 && number <= 8 ? colours[static_cast<size_t>(number - 1)] : 0xFFFF;
  }
  void SetChatKindColour(int32_t number, uint16_t colour) override {
    ++colourWrites;
    if (number >= 1 && number <= 8) colours[static_cast<size_t>(number - 1)] = colour;
  }
  std::array<uint8_t, 97> settings{};
  std::array<uint16_t, 30> colours{};
  int32_t colourWrites = 0;
};

class ChatSettingsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (Tqo_Form* window : std::array<Tqo_Form*, 3>{Dox_ChannelHotKey, Dox_SetNoteColor, Dox_SelectColor}) {
      if (window == nullptr) continue;
      manager_.RemoveWindow(window);
      delete window;
    }
    manager_.FlushQueues();
    Dox_ChannelHotKey = nullptr;
  }
  // Channel flags as the settings 34..41 hold them.
  std::array<uint8_t, 8> StoredFlags() const {
    std::array<uint8_t, 8> flags{};
    for (size_t i = 0; i < flags.size(); ++i) flags[i] = shell_.settings[34 + i];
    return flags;
  }

  Tqo_MenuHandler manager_;
  ScopedGlobal<Tqo_MenuHandler> managerSlot_{qo_MenuHandler, &manager_};
  SettingsShell shell_;
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
};

TEST_F(ChatSettingsTest, ChannelTogglesReachTheSettingsOnlyOnOk) {
  shell_.settings[34] = 1;
  shell_.settings[37] = 1;
  shell_.settings[42] = 1;  // the ninth switch is no channel flag
  EXPECT_TRUE(ChannelFlagOn(0));
  EXPECT_TRUE(ChannelFlagOn(3));
  EXPECT_FALSE(ChannelFlagOn(8));
  EXPECT_FALSE(ChannelFlagOn(-1));

  OpenChannelHotKeyWindow();
  TDox_ChannelHotKey& window = *Dox_ChannelHotKey;
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(window.flags, (std::array<bool, 8>{true, false, false, true, false, false, false, false}));
  // Item 3 sits in the second column of the second row: (420, 235), 96 x 16.
  const TRect band = window.ItemBand(3);
  EXPECT_EQ(band.Left, 420);
  EXPECT_EQ(band.Top, 235);
  window.MouseDown({}, band.Left, band.Top);
  window.MouseDown({}, band.Right, band.Top + 2);  // just right of the band
  window.MouseDown({}, 311, 256);                  // item 4
  EXPECT_EQ(window.flags, (std::array<bool, 8>{true, false, false, false, true, false, false, false}));

  const auto before = StoredFlags();
  window.cancelButton->MouseDown({}, 0, 0);
  EXPECT_EQ(StoredFlags(), before);

  // Opening again starts from the settings, not from the toggles Cancel threw away.
  OpenChannelHotKeyWindow();
  EXPECT_EQ(Dox_ChannelHotKey, &window);
  EXPECT_TRUE(window.flags[3]);
  EXPECT_FALSE(window.flags[4]);
  window.MouseDown({}, band.Left + 1, band.Top + 1);
  window.MouseDown({}, 311, 256);
  window.okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(StoredFlags(), (std::array<uint8_t, 8>{1, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(shell_.settings[42], 1);
}

TEST_F(ChatSettingsTest, ResetGivesChannelsZeroToSevenTheirResetColoursOnly) {
  shell_.colours.fill(0x1234);
  OpenNoteColourWindow();
  TDox_SetNoteColor& window = *Dox_SetNoteColor;
  const TRect reset = window.ResetBand();
  window.MouseDown({}, reset.Left + 1, reset.Top + 1);
  EXPECT_EQ(shell_.colours[5], 0xF01F);
  EXPECT_EQ(shell_.colours[6], 0xFFE0);  // not the start-up 0xF800
  EXPECT_EQ(shell_.colours[7], 0xF816);
  EXPECT_EQ(shell_.colours[8], 0x1234);
  EXPECT_EQ(shell_.colourWrites, 8);
  EXPECT_EQ(Dox_SelectColor, nullptr);

  window.closeBox->MouseDown({}, 0, 0);
  EXPECT_EQ(Dox_SetNoteColor, nullptr);
}

TEST_F(ChatSettingsTest, ThePickerEditsOneChannelThroughItsComponents) {
  shell_.colours[2] = 0xA9B7;  // red 21, green 13, blue 23
  OpenNoteColourWindow();
  TDox_SetNoteColor& list = *Dox_SetNoteColor;
  const TRect row2 = list.RowBand(2);
  EXPECT_EQ(row2.Top, 110 + 72 + 40);
  list.MouseDown({}, row2.Left, row2.Top);
  ASSERT_NE(Dox_SelectColor, nullptr);
  TDox_SelectColor& picker = *Dox_SelectColor;
  EXPECT_EQ(list.chosenRow, 2);
  EXPECT_EQ(picker.row, 2);
  EXPECT_EQ(picker.editors[0]->Text(), "21");
  EXPECT_EQ(picker.editors[1]->Text(), "13");
  EXPECT_EQ(picker.editors[2]->Text(), "23");

  // A value past its component's range empties the editor and leaves the colour as it was.
  picker.editors[0]->SetText("40");
  picker.CheckEditors();
  EXPECT_EQ(picker.editors[0]->Text(), "");
  EXPECT_EQ(picker.colour, 0xA9B7);
  picker.editors[1]->SetText("63");  // green's range reaches 63
  picker.CheckEditors();
  EXPECT_EQ(picker.editors[1]->Text(), "63");
  EXPECT_EQ(picker.colour, (0 << 11) | (63 << 5) | 23);  // the empty red editor counts 0

  picker.okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(shell_.colours[2], (63 << 5) | 23);
  EXPECT_EQ(Dox_SelectColor, nullptr);
  EXPECT_EQ(manager_.modalWindow, &list);  // the list is modal again
}

TEST_F(ChatSettingsTest, PressesOnTheFieldAndSwatchesTakeThePicturePixelOthersKeepTheColour) {
  shell_.colours[0] = 0x07FE;
  OpenNoteColourWindow();
  Dox_SetNoteColor->MouseDown({}, 400, 110 + 72 + 5);
  TDox_SelectColor& picker = *Dox_SelectColor;
  struct Case {
    int32_t x, y;  // in the picker's picture
    bool takesPixel;
  };
  for (const Case& c : {Case{75, 71, true}, Case{276, 229, true}, Case{277, 150, false},
                        Case{310 + 160, 70 + 200, true}, Case{343, 80, false}, Case{500, 20, false}}) {
    picker.colour = 0x07FE;
    picker.editors[0]->SetText("9");
    picker.MouseDown({}, 150 + c.x, 70 + c.y);
    // No picture is loaded here, so a taken pixel is 0.
    EXPECT_EQ(picker.colour, c.takesPixel ? 0 : 0x07FE) << c.x << "," << c.y;
    EXPECT_EQ(picker.editors[0]->Text(), "0") << "every press shows the components";
  }
  picker.cancelButton->MouseDown({}, 0, 0);
  EXPECT_EQ(shell_.colours[0], 0x07FE);
}

}  // namespace
