// The event types of the window toolkit: shift states, mouse buttons and the method pointers
// (std::function; an empty one is "nil") that elements fire.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TObject;

// The shift set of input events: bit 0 Shift, bit 1 Alt, bit 2 Ctrl.
using TShiftState = uint8_t;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;

// Mouse buttons as the main window passes them.
enum TMouseButton : int32_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

// Windows virtual-key codes the toolkit itself tests.
constexpr uint16_t vkControl = 17;
constexpr uint16_t vkEscape = 27;
constexpr uint16_t vkSpace = 32;
constexpr uint16_t vkPrior = 33;  // Page Up
constexpr uint16_t vkNext = 34;   // Page Down
constexpr uint16_t vkEnd = 35;
constexpr uint16_t vkHome = 36;
constexpr uint16_t vkLeft = 37;
constexpr uint16_t vkUp = 38;
constexpr uint16_t vkRight = 39;
constexpr uint16_t vkDown = 40;
constexpr uint16_t vkDelete = 46;
constexpr uint16_t vkF1 = 112;
constexpr uint16_t vkF12 = 123;

using TNotifyEvent = std::function<void(TObject* sender)>;
// Mouse press or release: button, shift state and the position in screen coordinates.
using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int32_t x, int32_t y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int32_t x, int32_t y)>;
// Key press or release: the virtual-key code (the handler may change it) and the shift state.
using TKeyEvent = std::function<void(TObject* sender, uint16_t& key, TShiftState shift)>;
// A typed character: one byte of a GB text.
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
// The answer of a text question: the data handed to the question, whether OK ended it, and the text.
using TTextAnswerEvent = std::function<void(int32_t data, bool ok, const std::string& text)>;
// The answer of a yes/no question: the data handed to the question and whether OK ended it.
using TConfirmAnswerEvent = std::function<void(int32_t data, bool ok)>;
