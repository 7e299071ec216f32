// Seeds of the server messages of the land and house command window, dialogs and offers: the own plots
// (188/31, which opens the house-tax list), the rent offer (188/11) and the plot-sale offer (188/35),
// whole, cut short by one byte and as the sub-code alone; an own-plots reply of seven entries and a rent
// offer of a floor that names no plot.
#include <utility>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> HousingCommerceSeeds() {
  constexpr uint8_t kEstateType = 188;
  TFamilyBody sevenPlots(31);
  for (int i = 0; i < 7; ++i) sevenPlots.Word(21001).Byte(static_cast<uint32_t>(i + 1)).Byte(1);
  const std::vector<std::pair<const char*, TFamilyBody>> bodies = {
      {"own_plots", TFamilyBody(31).Word(21001).Byte(5).Byte(0).Word(22000).Byte(1).Byte(12)},
      {"own_plots_seven", sevenPlots},
      {"rent_offer", TFamilyBody(11).Word(23106).Long(0x2222).Long(300)},
      {"rent_offer_no_plot", TFamilyBody(11).Word(1005).Long(0x2222).Long(-1)},
      {"plot_offer", TFamilyBody(35).Word(22000).Byte(2).Long(0x3333).Long(1000)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : bodies) {
    const std::string prefix = std::string("housing_commerce_") + name;
    seeds.push_back(OneMessageSeed(prefix, kEstateType, body.Bytes()));
    seeds.push_back(OneMessageSeed(prefix + "_cut", kEstateType, body.Cut(1)));
    seeds.push_back(OneMessageSeed(prefix + "_subcode", kEstateType, body.Empty()));
  }
  return seeds;
}
