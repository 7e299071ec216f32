// Keyboard input: scancodes to virtual-key codes (keypad by Num Lock), the shift set, typed text.
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include "common/code_tables.h"

namespace {

TEST(KeyboardTest, ScancodesGiveTheVirtualKeysOfTheirPosition) {
  struct Case {
    SDL_Scancode scancode;
    uint16_t modifiers;
    uint16_t virtualKey;
  };
  const Case cases[] = {
      {SDL_SCANCODE_A, KMOD_NONE, 'A'},
      {SDL_SCANCODE_Z, KMOD_SHIFT, 'Z'},
      {SDL_SCANCODE_1, KMOD_NONE, '1'},
      {SDL_SCANCODE_9, KMOD_NONE, '9'},
      {SDL_SCANCODE_0, KMOD_NONE, '0'},
      {SDL_SCANCODE_F1, KMOD_NONE, 112},
      {SDL_SCANCODE_F4, KMOD_LALT, 115},
      {SDL_SCANCODE_F12, KMOD_NONE, 123},
      {SDL_SCANCODE_BACKSPACE, KMOD_NONE, kVkBack},
      {SDL_SCANCODE_TAB, KMOD_NONE, kVkTab},
      {SDL_SCANCODE_RETURN, KMOD_NONE, kVkReturn},
      {SDL_SCANCODE_KP_ENTER, KMOD_NONE, kVkReturn},
      {SDL_SCANCODE_ESCAPE, KMOD_NONE, kVkEscape},
      {SDL_SCANCODE_SPACE, KMOD_NONE, 32},
      {SDL_SCANCODE_PAGEUP, KMOD_NONE, kVkPrior},
      {SDL_SCANCODE_PAGEDOWN, KMOD_NONE, kVkNext},
      {SDL_SCANCODE_END, KMOD_NONE, kVkEnd},
      {SDL_SCANCODE_HOME, KMOD_NONE, kVkHome},
      {SDL_SCANCODE_LEFT, KMOD_NONE, kVkLeft},
      {SDL_SCANCODE_UP, KMOD_NONE, kVkUp},
      {SDL_SCANCODE_RIGHT, KMOD_NONE, kVkRight},
      {SDL_SCANCODE_DOWN, KMOD_NONE, kVkDown},
      {SDL_SCANCODE_INSERT, KMOD_NONE, kVkInsert},
      {SDL_SCANCODE_DELETE, KMOD_NONE, kVkDelete},
      {SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, kVkShift},
      {SDL_SCANCODE_RSHIFT, KMOD_RSHIFT, kVkShift},
      {SDL_SCANCODE_LCTRL, KMOD_NONE, kVkControl},
      {SDL_SCANCODE_RCTRL, KMOD_NONE, kVkControl},
      {SDL_SCANCODE_LALT, KMOD_NONE, kVkMenu},
      {SDL_SCANCODE_RALT, KMOD_NONE, kVkMenu},
      {SDL_SCANCODE_PRINTSCREEN, KMOD_NONE, 44},
      {SDL_SCANCODE_SEMICOLON, KMOD_NONE, 186},
      {SDL_SCANCODE_GRAVE, KMOD_NONE, 192},
      {SDL_SCANCODE_APOSTROPHE, KMOD_NONE, 222},
      // The keypad: digits with Num Lock, navigation without.
      {SDL_SCANCODE_KP_7, KMOD_NUM, 103},
      {SDL_SCANCODE_KP_7, KMOD_NONE, kVkHome},
      {SDL_SCANCODE_KP_0, KMOD_NUM, 96},
      {SDL_SCANCODE_KP_0, KMOD_NONE, kVkInsert},
      {SDL_SCANCODE_KP_PERIOD, KMOD_NONE, kVkDelete},
      {SDL_SCANCODE_KP_5, KMOD_NONE, kVkClear},
      {SDL_SCANCODE_KP_PLUS, KMOD_NONE, 107},
      // Keys the game cannot see, and values outside the table.
      {SDL_SCANCODE_UNKNOWN, KMOD_NONE, 0},
      {SDL_SCANCODE_AUDIOMUTE, KMOD_NONE, 0},
      {static_cast<SDL_Scancode>(SDL_NUM_SCANCODES), KMOD_NONE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.scancode));
    EXPECT_EQ(VirtualKeyOfScancode(c.scancode, c.modifiers), c.virtualKey);
  }
}

TEST(KeyboardTest, ModifiersGiveTheShiftSet) {
  EXPECT_EQ(ShiftStateOfModifiers(KMOD_NONE), 0);
  EXPECT_EQ(ShiftStateOfModifiers(KMOD_LSHIFT), kShiftBit);
  EXPECT_EQ(ShiftStateOfModifiers(KMOD_RALT), kAltBit);
  EXPECT_EQ(ShiftStateOfModifiers(KMOD_RCTRL), kCtrlBit);
  EXPECT_EQ(ShiftStateOfModifiers(KMOD_LSHIFT | KMOD_RCTRL | KMOD_LALT), kShiftBit | kAltBit | kCtrlBit);
  EXPECT_EQ(ShiftStateOfModifiers(KMOD_NUM | KMOD_CAPS), 0);
}

TEST(KeyboardTest, TextTypedWithAltAloneIsNoCharacterInput) {
  // Alt+J is the leap key: its "j" must not reach the chat line. AltGr (Ctrl+Alt) still types.
  EXPECT_FALSE(TypedTextReachesGame(KMOD_LALT));
  EXPECT_FALSE(TypedTextReachesGame(KMOD_RALT | KMOD_SHIFT | KMOD_NUM));
  EXPECT_TRUE(TypedTextReachesGame(KMOD_NONE));
  EXPECT_TRUE(TypedTextReachesGame(KMOD_LSHIFT | KMOD_CAPS));
  EXPECT_TRUE(TypedTextReachesGame(KMOD_LCTRL | KMOD_RALT));
}

TEST(KeyboardTest, AModifierReleaseThatWentElsewhereIsDeliveredOnce) {
  // Ctrl held for Ctrl+3; a box took the events while Ctrl was let go: the game still thinks it held.
  TModifierKeys keys;
  keys.Pressed(kVkControl);
  keys.Pressed(kVkShift);
  keys.Pressed('3');
  EXPECT_TRUE(keys.LostReleases(KMOD_LCTRL | KMOD_LSHIFT | KMOD_NUM).empty()) << "both still held";
  EXPECT_EQ(keys.LostReleases(KMOD_LSHIFT), std::vector<uint16_t>{kVkControl});
  EXPECT_TRUE(keys.LostReleases(KMOD_LSHIFT).empty()) << "delivered once";
  keys.Released(kVkShift);  // its own release arrived
  EXPECT_TRUE(keys.LostReleases(KMOD_NONE).empty());
}

TEST(KeyboardTest, TypedTextBecomesGbBytesOrBig5ForOtherLocales) {
  EXPECT_EQ(TypedTextToGb("a中"), "a\xD6\xD0");
  EXPECT_EQ(TypedTextToGb("😀"), "?") << "no GB form";
  EXPECT_EQ(TypedTextToGb(""), "");
  EXPECT_EQ(TypedTextForLocale("中", true), "\xD6\xD0");
  // Other locales hand over Big5 with traditional characters, which the editors turn back into GB.
  EXPECT_EQ(TypedTextForLocale("国", false), "\xB0\xEA");
  EXPECT_EQ(ConvertBig5ToGb(TypedTextForLocale("x国中", false)), TypedTextToGb("x国中"));
}

}  // namespace
