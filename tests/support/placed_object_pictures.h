// Fixture writers for the placed objects' picture archives pic\ItemNpc1.mrg and pic\ItemNpc2.mrg: small
// solid 8-bit entries, each kind's pictures in its own colour, so that a drawn pixel tells which picture
// landed and the hit tests have opaque pixels to find.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/mrg_writer.h"

// The colours (RGB565) of the fixture's pictures.
constexpr uint16_t kPlacedFireColour = 0xF800;     // bfire, mfire, sfire: 384 wide (4 frames), 96 or 48 high
constexpr uint16_t kPlacedContentColour = 0x07E0;  // gempty..gpig: 864 x 144 (6 frames)
constexpr uint16_t kPlacedTreeColour = 0x001F;     // XMasTree: 220 x 330
constexpr uint16_t kPlacedCastleColour = 0x8410;   // ksand11..ksand36: 150 x 150
constexpr uint16_t kPlacedAreaColour = 0x4208;     // the work areas' pictures
constexpr uint16_t kPlacedStandColour = 0x2104;    // Vendor01..Vendor10 and Vendor22

std::vector<MrgFixtureEntry> PlacedObjectArchive1Entries();
std::vector<MrgFixtureEntry> PlacedObjectArchive2Entries();
// Writes both archives below the resource root `root` (pic/ItemNpc1.mrg, pic/ItemNpc2.mrg).
void WritePlacedObjectArchives(const std::string& root);
