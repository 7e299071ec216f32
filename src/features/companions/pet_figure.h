// The animated pet figure of the pet windows: the pet window, the pet trade, the pet shop and the
// boarded-pet list draw it the same way, each at its own base point with its own offsets per figure.
#pragma once

#include <cstdint>

enum class TPetFigureWindow { PetWindow, PetTrade, PetShop, BoardedList };

// The frame counter (0..7) and the tick of its last step.
struct TPetFigureAnimation {
  uint8_t frame = 0;
  uint32_t lastStep = 0;
};

// The frame interval of a pet: 400 ms while sick (1); else by emotion 2 -> 100, 3 -> 50, 4 -> 300, any
// other -> 150 ms.
int32_t PetFigureInterval(uint8_t sick, uint8_t emotion);
// The figure's offset from the window's base point (0,0 for a figure the window does not list).
void PetFigureOffset(TPetFigureWindow window, int32_t figure, int32_t& dx, int32_t& dy);
// Nothing for a figure of 0 or less; else the frame steps once more than `intervalMs` has passed and
// the figure is drawn standing (action 2, direction 5) at the window position + base + offset.
void DrawPetFigure(TPetFigureWindow window, int32_t figure, int32_t windowX, int32_t windowY,
                   int32_t intervalMs, TPetFigureAnimation& animation);
