// Seeds of the server messages of the pet pack, money and errand windows (183).
#include "support/pet_pack_bodies.h"
#include "support/second_level_seeds.h"

// Builds four bodies and enters each one whole and cut, with cuts of 2, 1, 7 and 3 bytes, so they
// end at different depths. Two further seeds stand alone: a put reply built without items, and an
// errand result reduced by Empty().
std::vector<ServerMessageSeed> PetPackSeeds() {
  // Shared by the put, taken and sold bodies, so a change here alters all three.
  const TPetPackItem herb{11001, 5, 30};
  const TFamilyBody put = PetPackItemsBody(36, {herb, {58205, 0, 0}});
  const TFamilyBody taken = PetPackItemsBody(37, {herb});
  const TFamilyBody sold = PetErrandResultBody(1, 1, 999990, {herb});
  const TFamilyBody money = PetMoneyBody(5000, 1000000);
  return {
      OneMessageSeed("petpack_put_reply", 183, put.Bytes()),
      OneMessageSeed("petpack_put_reply_cut", 183, put.Cut(2)),
      OneMessageSeed("petpack_put_failed", 183, PetPackItemsBody(36).Bytes()),
      OneMessageSeed("petpack_taken_reply", 183, taken.Bytes()),
      OneMessageSeed("petpack_taken_reply_cut", 183, taken.Cut(1)),
      OneMessageSeed("petpack_errand_sold", 183, sold.Bytes()),
      OneMessageSeed("petpack_errand_sold_cut", 183, sold.Cut(7)),
      OneMessageSeed("petpack_errand_only", 183, PetErrandResultBody().Empty()),
      OneMessageSeed("petpack_money_moved", 183, money.Bytes()),
      OneMessageSeed("petpack_money_moved_cut", 183, money.Cut(3)),
  };
}
