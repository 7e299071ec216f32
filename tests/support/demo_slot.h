// The demo's online slot machine: its window's pictures (a red lacquer frame with the ring of 22 sunken
// cells round a dark blue panel, the running light, the start button and the take button), the prizes'
// item definitions and icons, and the scenario in which the server opens the machine, answers each spin
// with a prize and opens it again a few seconds after each take.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/mrg_writer.h"
#include "support/test_dirs.h"

// The window's interface pictures ("pic/menu.mrg"): the frame "trbox03" (313 x 264), the start button
// "trbox04" (three frames of 24 x 24), the light "trbox05" (38 x 38, open in the middle) and the take
// button idle ("trbox06") and ready ("trbox07"), 70 x 30 each.
std::vector<MrgFixtureEntry> DemoSlotPictures();
// The colours the paint check looks for: the frame's lacquer, the panel, the ready take button's gold,
// the light and the ruby of the prize the first spin wins.
inline constexpr int kDemoSlotLacquer[3] = {136, 28, 24};
inline constexpr int kDemoSlotPanel[3] = {26, 30, 56};
inline constexpr int kDemoSlotTakeGold[3] = {232, 192, 96};
inline constexpr int kDemoSlotLight[3] = {255, 236, 120};
inline constexpr int kDemoSlotRuby[3] = {210, 30, 50};

// The eight prizes' item definitions, added to "dat/Item4.dat" (which the demo world writes first), and
// their icons in the item archive "pic/add.mrg".
void WriteDemoSlot(const ScratchDir& resources);

// After the world entry: the server answers the first spin (0x31 0x80) with two rubies and one more
// (0x31 0x81) with five gourds of wound salve (standing replies, 50/113), opens the machine with its 22
// prizes `openAfterMs` later (50/112), and `rounds` times waits for the take (0x31 0x82) and opens it
// again three seconds later.
std::string DemoSlotText(uint32_t openAfterMs = 1000, int rounds = 20);
