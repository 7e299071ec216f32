// Fixture writer of the crystal refining window's archive: "pic\ItemNpc5.mrg" with two narrow strips,
// "DanFire" (10 frames of 92 rows) and "DanSmoke" (14 frames of 240 rows), each frame of colour
// StoneFrameColour(frame) and two pixels wide.
#pragma once

#include <cstdint>
#include <string>

// The colour of frame f (0..13) of the strips: never 0, the key colour.
uint16_t StoneFrameColour(int32_t frame);
// The archive's bytes.
std::string StoneMakerArchive();
