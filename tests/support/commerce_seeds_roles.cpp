// Seeds of the server messages of sky lanterns and the own-role, person and NPC services: the lantern
// launch (184/1: kind, map, player, point, 8-byte wish, name) with zero defaults and with a lantern
// item, whole, cut short by one byte and as the sub-code alone; and the martial pose that starts a
// person's teleport effect (185/33).
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> RoleServiceSeeds() {
  const TFamilyBody zeros = TFamilyBody(1).Word(0).Word(0).Long(0).Long(0).Long(0).Zeros(8);
  const TFamilyBody lantern =
      TFamilyBody(1).Word(40498).Word(1000).Long(7).Long(1000).Long(800).Text("wish0001").Text("owner");
  const TFamilyBody pose = TFamilyBody(33).Long(7).Byte(1);
  return {
      OneMessageSeed("roles_lantern_zeros", 184, zeros.Bytes()),
      OneMessageSeed("roles_lantern_zeros_short", 184, zeros.Cut(1)),
      OneMessageSeed("roles_lantern", 184, lantern.Bytes()),
      OneMessageSeed("roles_lantern_short", 184, lantern.Cut(1)),
      OneMessageSeed("roles_lantern_subcode", 184, lantern.Empty()),
      OneMessageSeed("roles_teleport_pose", 185, pose.Bytes()),
      OneMessageSeed("roles_teleport_pose_short", 185, pose.Cut(1)),
      OneMessageSeed("roles_teleport_pose_subcode", 185, pose.Empty()),
  };
}
