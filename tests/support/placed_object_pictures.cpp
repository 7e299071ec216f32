// The placed objects' fixture archives.
#include "support/placed_object_pictures.h"

#include "common/format.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"

// Strips are sized by whole frames: 384 / 4 gives fire frames 96 wide, and 864 / 6 gives content
// frames 144 wide. A changed width would move the frame borders.
std::vector<MrgFixtureEntry> PlacedObjectArchive1Entries() {
  std::vector<MrgFixtureEntry> entries;
  entries.push_back({"bfire", MakeSolidPicture8Entry(384, 96, kPlacedFireColour)});
  entries.push_back({"mfire", MakeSolidPicture8Entry(384, 48, kPlacedFireColour)});
  entries.push_back({"sfire", MakeSolidPicture8Entry(384, 48, kPlacedFireColour)});
  for (const char* name : {"gempty", "gother", "gfish", "gchick", "gpig"})
    entries.push_back({name, MakeSolidPicture8Entry(864, 144, kPlacedContentColour)});
  entries.push_back({"XMasTree", MakeSolidPicture8Entry(220, 330, kPlacedTreeColour)});
  // These share the tree colour with XMasTree, so a pixel's colour alone can't tell them apart;
  // their size can.
  for (int32_t n = 1; n <= 5; ++n)
    entries.push_back({Format("snowpm%d", n), MakeSolidPicture8Entry(60, 80, kPlacedTreeColour)});
  // The precision in %.2d pads with a zero, giving TL01 to TL39. White keeps them distinct from
  // the named fixture colours.
  for (int32_t n = 1; n <= 39; ++n)
    entries.push_back({Format("TL%.2d", n), MakeSolidPicture8Entry(8, 8, 0xFFFF)});
  for (const char* name : {"sun", "moon", "star"})
    entries.push_back({name, MakeSolidPicture8Entry(96, 240, kPlacedAreaColour)});
  for (const char* name : {"rTree1", "rTree2", "yTree1", "yTree2", "bTree1", "bTree2"})
    entries.push_back({name, MakeSolidPicture8Entry(192, 240, kPlacedAreaColour)});
  for (const char* name : {"yfish", "rfish", "bfish"})
    entries.push_back({name, MakeSolidPicture8Entry(48, 480, kPlacedAreaColour)});
  return entries;
}

std::vector<MrgFixtureEntry> PlacedObjectArchive2Entries() {
  std::vector<MrgFixtureEntry> entries;
  // The first digit is the design and the second the picture number, which makes 18 names from
  // ksand11 to ksand36.
  for (int32_t design = 1; design <= 3; ++design) {
    for (int32_t n = 1; n <= 6; ++n)
      entries.push_back(
          {Format("ksand%d%d", design, n), MakeSolidPicture8Entry(150, 150, kPlacedCastleColour)});
  }
  // The seeds are in this archive while the trees with the same colour are in the first, so a test
  // that draws both needs both archives.
  for (const char* name : {"rSeed", "ySeed", "bSeed"})
    entries.push_back({name, MakeSolidPicture8Entry(50, 50, kPlacedAreaColour)});
  for (int32_t style = 1; style <= 10; ++style)
    entries.push_back({Format("Vendor%.2d", style), MakeSolidPicture8Entry(280, 140, kPlacedStandColour)});
  // Its number lies outside the 1 to 10 run and its size differs, so it is added by itself.
  entries.push_back({"Vendor22", MakeSolidPicture8Entry(60, 40, kPlacedStandColour)});
  return entries;
}

void WritePlacedObjectArchives(const std::string& root) {
  // Paths below are relative to root, with the archives in its pic folder.
  ScratchDir folder(root);
  folder.Write("pic/ItemNpc1.mrg", MakeMrgArchive(PlacedObjectArchive1Entries()));
  folder.Write("pic/ItemNpc2.mrg", MakeMrgArchive(PlacedObjectArchive2Entries()));
}
