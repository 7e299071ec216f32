// The scancode table of virtual-key codes, the shift set and the conversion of typed text.
#include "platform/keyboard.h"

#include <SDL_mouse.h>

#include <array>

#include "platform/code_pages.h"

namespace {

// Converts SDL scancodes, modifier bits, mouse buttons and typed UTF-8 into the codes and bytes
// the game reads. A key is looked up first in the short keypad list, whose answer depends on Num
// Lock, then in a table indexed by scancode and filled from these pairs and from the letter, digit
// and function-key ranges. TModifierKeys holds the only changing state: Pressed and Released
// record what the game was told, and LostReleases compares that record with SDL's present
// modifiers.
struct KeyPair {
  SDL_Scancode scancode;
  uint16_t virtualKey;
};

// Keys whose code does not depend on Num Lock. Letters and digits follow from their ranges below.
constexpr KeyPair kFixedKeys[] = {
    {SDL_SCANCODE_BACKSPACE, kVkBack},
    {SDL_SCANCODE_TAB, kVkTab},
    {SDL_SCANCODE_CLEAR, kVkClear},
    {SDL_SCANCODE_RETURN, kVkReturn},
    {SDL_SCANCODE_RETURN2, kVkReturn},
    {SDL_SCANCODE_KP_ENTER, kVkReturn},
    {SDL_SCANCODE_LSHIFT, kVkShift},
    {SDL_SCANCODE_RSHIFT, kVkShift},
    {SDL_SCANCODE_LCTRL, kVkControl},
    {SDL_SCANCODE_RCTRL, kVkControl},
    {SDL_SCANCODE_LALT, kVkMenu},
    {SDL_SCANCODE_RALT, kVkMenu},
    {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, kVkEscape},
    {SDL_SCANCODE_SPACE, 32},
    {SDL_SCANCODE_PAGEUP, kVkPrior},
    {SDL_SCANCODE_PAGEDOWN, kVkNext},
    {SDL_SCANCODE_END, kVkEnd},
    {SDL_SCANCODE_HOME, kVkHome},
    {SDL_SCANCODE_LEFT, kVkLeft},
    {SDL_SCANCODE_UP, kVkUp},
    {SDL_SCANCODE_RIGHT, kVkRight},
    {SDL_SCANCODE_DOWN, kVkDown},
    {SDL_SCANCODE_PRINTSCREEN, 44},  // VK_SNAPSHOT
    {SDL_SCANCODE_INSERT, kVkInsert},
    {SDL_SCANCODE_DELETE, kVkDelete},
    {SDL_SCANCODE_LGUI, 91},
    {SDL_SCANCODE_RGUI, 92},
    {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144},
    {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_SEMICOLON, 186},       // VK_OEM_1
    {SDL_SCANCODE_EQUALS, 187},          // VK_OEM_PLUS
    {SDL_SCANCODE_COMMA, 188},           // VK_OEM_COMMA
    {SDL_SCANCODE_MINUS, 189},           // VK_OEM_MINUS
    {SDL_SCANCODE_PERIOD, 190},          // VK_OEM_PERIOD
    {SDL_SCANCODE_SLASH, 191},           // VK_OEM_2
    {SDL_SCANCODE_GRAVE, 192},           // VK_OEM_3
    {SDL_SCANCODE_LEFTBRACKET, 219},     // VK_OEM_4
    {SDL_SCANCODE_BACKSLASH, 220},       // VK_OEM_5
    {SDL_SCANCODE_RIGHTBRACKET, 221},    // VK_OEM_6
    {SDL_SCANCODE_APOSTROPHE, 222},      // VK_OEM_7
    {SDL_SCANCODE_NONUSBACKSLASH, 226},  // VK_OEM_102
};

// The keypad keys that are digits with Num Lock on and navigation keys with it off.
struct KeypadKey {
  SDL_Scancode scancode;
  uint16_t withNumLock;
  uint16_t withoutNumLock;
};
// None of these scancodes is in kFixedKeys, so their entries in the fixed table stay 0 and this
// list has to be searched first.
constexpr KeypadKey kKeypadKeys[] = {
    {SDL_SCANCODE_KP_0, 96, kVkInsert},       {SDL_SCANCODE_KP_1, 97, kVkEnd},
    {SDL_SCANCODE_KP_2, 98, kVkDown},         {SDL_SCANCODE_KP_3, 99, kVkNext},
    {SDL_SCANCODE_KP_4, 100, kVkLeft},        {SDL_SCANCODE_KP_5, 101, kVkClear},
    {SDL_SCANCODE_KP_6, 102, kVkRight},       {SDL_SCANCODE_KP_7, 103, kVkHome},
    {SDL_SCANCODE_KP_8, 104, kVkUp},          {SDL_SCANCODE_KP_9, 105, kVkPrior},
    {SDL_SCANCODE_KP_PERIOD, 110, kVkDelete},
};

// The table starts zeroed, so a scancode that nothing below fills reads as 0, the code for no key.
// The pairs are written last and would win over a range that covered the same scancode.
constexpr std::array<uint16_t, SDL_NUM_SCANCODES> BuildFixedTable() {
  std::array<uint16_t, SDL_NUM_SCANCODES> table{};
  // SDL numbers A to Z without gaps, and the virtual-key code of a letter is its capital in ASCII:
  // SDL_SCANCODE_A + 2 is the C key and gets 67.
  for (int i = 0; i < 26; ++i) table[SDL_SCANCODE_A + i] = static_cast<uint16_t>('A' + i);
  // The digit row runs 1..9, 0 in scancode order.
  for (int i = 0; i < 9; ++i) table[SDL_SCANCODE_1 + i] = static_cast<uint16_t>('1' + i);
  table[SDL_SCANCODE_0] = '0';
  for (int i = 0; i < 12; ++i) table[SDL_SCANCODE_F1 + i] = static_cast<uint16_t>(kVkF1 + i);
  // SDL's scancodes for F13 to F24 do not follow on from F12, hence a second range, but the
  // virtual-key codes do: F13 gets 112 + 12 = 124 and F24 gets 135.
  for (int i = 0; i < 12; ++i) table[SDL_SCANCODE_F13 + i] = static_cast<uint16_t>(kVkF1 + 12 + i);
  for (const KeyPair& pair : kFixedKeys) table[pair.scancode] = pair.virtualKey;
  return table;
}

// Evaluated at compile time, so the table needs no start-up step, and a scancode outside the array
// would stop the build.
constexpr std::array<uint16_t, SDL_NUM_SCANCODES> kFixedTable = BuildFixedTable();

}  // namespace

uint16_t VirtualKeyOfScancode(SDL_Scancode scancode, uint16_t modifiers) {
  // Guards the array index at the end of the function; the keypad search alone would not need it.
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
  for (const KeypadKey& key : kKeypadKeys) {
    // Keypad 7 gives 103 with Num Lock on and 36, the Home code, with it off.
    if (key.scancode == scancode) return (modifiers & KMOD_NUM) != 0 ? key.withNumLock : key.withoutNumLock;
  }
  return kFixedTable[scancode];
}

int32_t MouseButtonOfSdl(uint8_t sdlButton) {
  // SDL numbers the middle button 2 and the right one 3, while the game has them the other way
  // round, so subtracting one would swap them.
  switch (sdlButton) {
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return 0;
  }
}

uint8_t ShiftStateOfModifiers(uint16_t modifiers) {
  uint8_t shift = 0;
  // KMOD_SHIFT, KMOD_ALT and KMOD_CTRL each cover a left and a right bit, so the test is for any
  // overlap, not equality. Left Ctrl with right Shift gives 4 + 1 = 5.
  if ((modifiers & KMOD_SHIFT) != 0) shift |= kShiftBit;
  if ((modifiers & KMOD_ALT) != 0) shift |= kAltBit;
  if ((modifiers & KMOD_CTRL) != 0) shift |= kCtrlBit;
  return shift;
}

namespace {

// Both arrays and down_ share one index order, Shift, Ctrl, Alt, and must be changed together. It
// is not the bit order of the shift set, where Alt comes before Ctrl.
constexpr uint16_t kModifierKeys[] = {kVkShift, kVkControl, kVkMenu};
constexpr uint16_t kModifierMasks[] = {KMOD_SHIFT, KMOD_CTRL, KMOD_ALT};

}  // namespace

// Other keys match nothing and are ignored, so callers need not filter them; a repeated press
// changes nothing.
void TModifierKeys::Pressed(uint16_t virtualKey) {
  for (size_t i = 0; i < 3; ++i) {
    if (virtualKey == kModifierKeys[i]) down_[i] = true;
  }
}

void TModifierKeys::Released(uint16_t virtualKey) {
  for (size_t i = 0; i < 3; ++i) {
    if (virtualKey == kModifierKeys[i]) down_[i] = false;
  }
}

std::vector<uint16_t> TModifierKeys::LostReleases(uint16_t modifiers) {
  std::vector<uint16_t> lost;
  for (size_t i = 0; i < 3; ++i) {
    if (down_[i] && (modifiers & kModifierMasks[i]) == 0) {
      // Cleared as it is reported, so each lost release is handed out once: with Ctrl recorded and
      // modifiers 0, the first call returns 17 and the next returns nothing.
      down_[i] = false;
      lost.push_back(kModifierKeys[i]);
    }
  }
  return lost;
}

bool TypedTextReachesGame(uint16_t modifiers) {
  return (modifiers & KMOD_ALT) == 0 || (modifiers & KMOD_CTRL) != 0;
}

std::string TypedTextToGb(std::string_view utf8) {
  return Utf8ToCodePage(kCodePageGb, utf8);
}

std::string TypedTextForLocale(std::string_view utf8, bool simplifiedLocale) {
  if (simplifiedLocale) return TypedTextToGb(utf8);
  // The characters are mapped while still UTF-8, because Big5 has no code for many simplified
  // forms and they would be lost if encoded first.
  return Utf8ToCodePage(kCodePageBig5, MapChineseCharactersUtf8(utf8, true));
}
