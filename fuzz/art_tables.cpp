// Fuzz target: the martial-arts catalogue's three tables (names, learning rules, attributes) read from
// arbitrary bytes, then asked every lookup for the ids they name. The first two bytes cut the input into
// the three tables.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "battle/arts/kf_manager.h"
#include "fuzz_check.h"
#include "platform/exceptions.h"
#include "platform/message_box.h"

namespace {

void AskAbout(const TVO_KFManager& catalogue, int32_t id) {
  const std::string name = catalogue.ArtName(id, id % 202);
  const int32_t index = catalogue.ArtIndex(id);
  const ArtIdForm form = ArtIdFormOf(id);
  if (form == ArtIdForm::Catalogue || form == ArtIdForm::CatalogueStage) {
    Check(name.size() <= 30 || TVO_KFManager::BuiltInArtName(id) == name);
    Check(index >= -1 && index < static_cast<int32_t>(catalogue.Attributes().size()));
  }
  catalogue.ArtCategory(id);
  catalogue.ArtTeachClass(id);
  catalogue.ArtListGroup(id);
  catalogue.ArtPower(id, 100);
  catalogue.SelfMadeArtStyle(id);
  std::array<std::string, 4> parts;
  catalogue.SelfMadeArtParts(id, id % 202, parts);
  TVO_KFManager::EffectStageForValue(id, id % 1000);
  catalogue.IsArtNameTaken(name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  MessageBoxCapture = [](const std::string&) {};
  const std::span<const uint8_t> rest(data + 2, size - 2);
  const size_t namesSize = std::min<size_t>(rest.size(), size_t{data[0]} * 8);
  const size_t rulesSize = std::min<size_t>(rest.size() - namesSize, size_t{data[1]} * 8);
  const std::span<const uint8_t> names = rest.subspan(0, namesSize);
  const std::span<const uint8_t> rules = rest.subspan(namesSize, rulesSize);
  const std::span<const uint8_t> attributes = rest.subspan(namesSize + rulesSize);
  try {
    std::vector<KFCatalogueEntry> attributeRecords;
    try {
      attributeRecords = ReadKFAttributes(attributes);
    } catch (const EInOutError&) {
      // A short attribute table stops the start-up; the other tables are still read.
    }
    const TVO_KFManager catalogue(ReadKFNames(names), ReadKFLearnRules(rules), std::move(attributeRecords));
    for (const KFNameEntry& entry : catalogue.Names()) {
      AskAbout(catalogue, entry.ArtNumber);
      if (entry.ArtNumber > 0 && entry.ArtNumber < 20000000) AskAbout(catalogue, entry.ArtNumber * 100 + 1);
    }
    for (const KFCatalogueEntry& entry : catalogue.Attributes()) AskAbout(catalogue, entry.ArtNumber);
    const TLearnRuleNames ruleNames{.art = [&](int32_t art) { return catalogue.ArtName(art); },
                                    .item = [](int32_t) { return std::string(80, 'i'); }};
    for (const KFLearnRule& rule : catalogue.LearnRules()) {
      AskAbout(catalogue, rule.ArtId);
      Check(CheckLearnRule(rule, TLearnerFacts{}, ruleNames).size() <= 80);
    }
  } catch (const Exception&) {
    // Damaged tables are reported by exceptions; anything else is a finding.
  }
  return 0;
}
