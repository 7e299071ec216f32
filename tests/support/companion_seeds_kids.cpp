// Seeds of the server messages of the child directory, the own child's items, walk orders and work (191).
#include "support/byte_builder.h"
#include "support/kid_bodies.h"
#include "support/second_level_seeds.h"

namespace {

// The message cut by `bytes` from its end.
std::string KidSeedCut(const std::string& body, size_t bytes) {
  // The size test guards an unsigned subtraction. Without it a cut longer than the body would wrap
  // to a huge count, and substr would hand back the whole body. A 5-byte body cut by 2 keeps 3
  // bytes; cut by 5 or by 8 it becomes empty.
  return body.substr(0, body.size() > bytes ? body.size() - bytes : 0);
}

}  // namespace

std::vector<ServerMessageSeed> KidSeeds() {
  // The second record leaves out name and secondsWalked, which keep the defaults of the record's
  // type. Cuts are taken from the end, so the 20-byte one eats into the last data written. Cutting
  // by size() - 1 leaves exactly the first byte, however long the records get.
  const std::string travellers =
      KidTravelMessage({{.id = 30004321, .name = "kid", .state = 5, .routeCode = 121, .secondsWalked = 3},
                        {.id = 30000007, .state = 6, .routeCode = 1300, .figureId = 9}});
  const std::string items = KidItemsMessage(69, {{45010, 0, 3}, {54001, 2, 1}});
  // The same child and item serve the unequip seed, which differs in the sub-code, 72 for 71, and
  // in the last argument, 3 for 1.
  const std::string equip = KidEquipmentMessage(71, 30004321, {41001, 0, 5}, 1);
  return {
      OneMessageSeed("kids-travellers", 191, travellers),
      OneMessageSeed("kids-travellers-cut", 191, KidSeedCut(travellers, 20)),
      OneMessageSeed("kids-travellers-subcode", 191, KidSeedCut(travellers, travellers.size() - 1)),
      OneMessageSeed("kids-items-put", 191, items),
      OneMessageSeed("kids-items-put-cut", 191, KidSeedCut(items, 2)),
      OneMessageSeed("kids-items-taken", 191, KidItemsMessage(70, {{45010, 0, 3}})),
      OneMessageSeed("kids-items-taken-subcode", 191, KidItemsMessage(70, {})),
      OneMessageSeed("kids-equip", 191, equip),
      OneMessageSeed("kids-equip-cut", 191, KidSeedCut(equip, 3)),
      OneMessageSeed("kids-unequip", 191, KidEquipmentMessage(72, 30004321, {41001, 0, 5}, 3)),
      OneMessageSeed("kids-equip-subcode", 191, Le8(72)),
      OneMessageSeed("kids-work-state", 191, KidStateMessage(30004321, 4)),
      OneMessageSeed("kids-work-state-cut", 191, KidSeedCut(KidStateMessage(30004321, 4), 2)),
      OneMessageSeed("kids-work-ended", 191, KidIdMessage(77, 30004321)),
      OneMessageSeed("kids-work-stopped", 191, KidIdMessage(79, 30004321)),
      OneMessageSeed("kids-work-stopped-subcode", 191, Le8(79)),
      OneMessageSeed("kids-route", 191, KidRouteMessage(30004321, 2800)),
      OneMessageSeed("kids-route-cut", 191, KidSeedCut(KidRouteMessage(30004321, 2800), 1)),
  };
}
