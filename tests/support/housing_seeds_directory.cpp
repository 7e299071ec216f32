// Seeds of the server messages of the land and house directory: 188/10 (door changed), 16 (a plot list
// of a map number and 30-byte entries, plots outside the map's among them), 31 (own plots, seven
// entries) and 34 (one plot: owner 0, a whole signboard name), whole, cut short by one byte and as the
// sub-code alone.
#include <string>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

std::string DirectorySeedPlot(int64_t owner, uint8_t plot, uint8_t kind, const std::string& sign) {
  return TFamilyBody::Plain()
      .Long(owner)
      .Long(0)
      .Byte(plot)
      .Byte(kind)
      .Byte(1)
      .Byte(2)
      .Byte(kind != 0 ? 1 : 0)
      .Short(sign, 16)
      .Bytes();
}

}  // namespace

std::vector<ServerMessageSeed> HousingDirectorySeeds() {
  const TFamilyBody door = TFamilyBody(10).Word(0).Byte(2);
  const TFamilyBody list = TFamilyBody(16)
                               .Word(21001)
                               .Raw(DirectorySeedPlot(77, 3, 1, "ab"))
                               .Raw(DirectorySeedPlot(5, 4, 0, ""))
                               .Raw(DirectorySeedPlot(5, 24, 1, "x"))
                               .Raw(DirectorySeedPlot(5, 0, 0, ""));
  TFamilyBody own = TFamilyBody(31);
  for (uint8_t plot = 1; plot <= 7; ++plot) own.Word(21001).Byte(plot).Byte(plot % 2);
  const TFamilyBody removed = TFamilyBody(34).Word(21001).Raw(DirectorySeedPlot(0, 4, 0, ""));
  const TFamilyBody signed16 =
      TFamilyBody(34).Word(22000).Raw(DirectorySeedPlot(8, 22, 19, "0123456789abcdef"));
  const TFamilyBody outside = TFamilyBody(34).Word(22000).Raw(DirectorySeedPlot(8, 23, 19, "z"));
  std::vector<ServerMessageSeed> seeds;
  const auto add = [&seeds](const std::string& name, const TFamilyBody& body) {
    seeds.push_back(OneMessageSeed("directory_" + name, 188, body.Bytes()));
    seeds.push_back(OneMessageSeed("directory_" + name + "_short", 188, body.Cut(1)));
    seeds.push_back(OneMessageSeed("directory_" + name + "_subcode", 188, body.Empty()));
  };
  add("door", door);
  add("plot_list", list);
  add("own_plots", own);
  add("plot_removed", removed);
  add("plot_signboard", signed16);
  add("plot_outside", outside);
  return seeds;
}
