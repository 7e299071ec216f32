// Seeds of the server messages of the mall catalogue and bulletin: the catalogue (93/9/2: two brackets,
// and the empty catalogue of zero counts) and the featured items (172/52), whole, cut short by one byte
// and as the sub-code alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> MallSeeds() {
  TFamilyBody catalogue(9);
  catalogue.Byte(2).Byte(2);
  catalogue.Word(4).Raw("Tab1").Word(2);
  catalogue.Word(2).Raw("S1").Word(2).Word(500).Word(30).Word(501).Word(0);
  catalogue.Word(0).Word(0);
  catalogue.Word(0).Word(1).Word(0).Word(1).Word(0).Word(0);
  const TFamilyBody empty = TFamilyBody(9).Byte(2).Byte(0);
  const TFamilyBody zeros = TFamilyBody(9).Byte(2).Byte(1).Word(0).Word(1).Word(0).Word(1).Word(0).Word(0);
  const TFamilyBody featured = TFamilyBody(52).Word(500).Word(0).Word(501);
  return {
      OneMessageSeed("mall_catalogue", 93, catalogue.Bytes()),
      OneMessageSeed("mall_catalogue_short", 93, catalogue.Cut(1)),
      OneMessageSeed("mall_catalogue_subcode", 93, catalogue.Empty()),
      OneMessageSeed("mall_catalogue_second_code", 93, catalogue.CutAt(2)),
      OneMessageSeed("mall_catalogue_empty", 93, empty.Bytes()),
      OneMessageSeed("mall_catalogue_zeros", 93, zeros.Bytes()),
      OneMessageSeed("mall_catalogue_zeros_short", 93, zeros.Cut(1)),
      OneMessageSeed("mall_featured", 172, featured.Bytes()),
      OneMessageSeed("mall_featured_short", 172, featured.Cut(1)),
      OneMessageSeed("mall_featured_subcode", 172, featured.Empty()),
  };
}
