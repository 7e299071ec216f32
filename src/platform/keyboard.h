// Keyboard and mouse input as the game reads it: SDL scancodes turned into Windows virtual-key codes,
// SDL's modifier state into the game's shift set, SDL's mouse buttons into the game's, and typed UTF-8
// text into the game's code-page bytes.
#pragma once

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Virtual-key codes of the keys the game names (Windows values).
constexpr uint16_t kVkBack = 8;
constexpr uint16_t kVkTab = 9;
constexpr uint16_t kVkClear = 12;
constexpr uint16_t kVkReturn = 13;
constexpr uint16_t kVkShift = 16;
constexpr uint16_t kVkControl = 17;
constexpr uint16_t kVkMenu = 18;  // Alt
constexpr uint16_t kVkEscape = 27;
constexpr uint16_t kVkPrior = 33;  // Page Up
constexpr uint16_t kVkNext = 34;   // Page Down
constexpr uint16_t kVkEnd = 35;
constexpr uint16_t kVkHome = 36;
constexpr uint16_t kVkLeft = 37;
constexpr uint16_t kVkUp = 38;
constexpr uint16_t kVkRight = 39;
constexpr uint16_t kVkDown = 40;
constexpr uint16_t kVkInsert = 45;
constexpr uint16_t kVkDelete = 46;
constexpr uint16_t kVkF1 = 112;

// The shift set of the game's input events: bit 0 Shift, bit 1 Alt, bit 2 Ctrl (the same bits as the
// window toolkit's TShiftState).
constexpr uint8_t kShiftBit = 1;
constexpr uint8_t kAltBit = 2;
constexpr uint8_t kCtrlBit = 4;

// The virtual-key code of a physical key, whatever the keyboard layout: letters and digits by their
// position on a US keyboard, as Windows reports them. The keypad gives its digits while Num Lock is on
// (KMOD_NUM in `modifiers`) and its navigation keys while it is off, as on Windows. Both Shift, both
// Ctrl and both Alt keys give the one generic code. 0 for a key the game cannot see.
uint16_t VirtualKeyOfScancode(SDL_Scancode scancode, uint16_t modifiers);

// The shift set of SDL's modifier state (either Shift, Alt or Ctrl key).
uint8_t ShiftStateOfModifiers(uint16_t modifiers);

// Whether text typed under SDL's modifier state reaches the game as characters. A key pressed with Alt
// (and without Ctrl) is a system key on Windows and types nothing (Alt+J is the leap key, not "j");
// Ctrl+Alt is AltGr there and types as usual.
bool TypedTextReachesGame(uint16_t modifiers);

// The modifier keys (Shift, Ctrl, Alt) the game was told are down, kept in step with the keyboard: a
// release that went to another window (a modal box takes the events while it is up) would leave the
// game's Ctrl view on; it is delivered on the next pump instead.
class TModifierKeys {
 public:
  // A key down or up that was delivered to the game.
  void Pressed(uint16_t virtualKey);
  void Released(uint16_t virtualKey);
  // The modifier keys told as down that SDL's modifier state `modifiers` no longer holds; they count
  // as released from now on.
  std::vector<uint16_t> LostReleases(uint16_t modifiers);

 private:
  bool down_[3] = {false, false, false};  // Shift, Ctrl, Alt
};

// The game's mouse button of an SDL button: 0 left (and any other), 1 right, 2 middle.
int32_t MouseButtonOfSdl(uint8_t sdlButton);

// Typed text (UTF-8, as SDL delivers it) as the bytes of the game's character messages: GB2312
// (code page 936). A character without a GB form becomes '?'.
std::string TypedTextToGb(std::string_view utf8);

// The same bytes as a system of the given start-up locale would deliver them: GB under the
// simplified-Chinese locale; under any other locale Big5 with the traditional form of each character,
// which the editors turn back into GB (they read double-byte input as Big5 there).
std::string TypedTextForLocale(std::string_view utf8, bool simplifiedLocale);
