// Seeds of the server messages of the house interior scene and its pictures: the pieces of the room
// entered (187/3: house kind, instalments, then kind and cell records), which lay out the room and its
// layers, whole, cut short by one byte and as the sub-code alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> HousingInteriorSeeds() {
  const TFamilyBody room =
      TFamilyBody(3).Byte(1).Byte(0).Byte(25).Byte(20).Byte(22).Byte(70).Byte(19).Byte(20);
  const TFamilyBody stairs = TFamilyBody(3).Byte(12).Byte(2).Byte(17).Byte(18).Byte(28);
  return {
      OneMessageSeed("interior_room_pieces", 187, room.Bytes()),
      OneMessageSeed("interior_room_pieces_short", 187, room.Cut(1)),
      OneMessageSeed("interior_room_pieces_subcode", 187, room.Empty()),
      OneMessageSeed("interior_room_pieces_stairs", 187, stairs.Bytes()),
  };
}
