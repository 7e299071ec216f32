// Seeds of the server messages of organisation rules, war news, faction rules and punishments: the rules
// (89: records, one numbered outside 1..15, one cut short), the war news (173/10 of 703 bytes, with length
// bytes past their fields) and the faction rule block (191/6 of 1570 bytes), whole, cut short by one byte
// and as the sub-code alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> OrgRuleSeeds() {
  const TFamilyBody rules = TFamilyBody::Plain()
                                .Byte(3)
                                .Counted(std::string(60, 'x'))
                                .Byte(12)
                                .Counted("rule")
                                .Byte(16)
                                .Counted("z");
  TFamilyBody news(10);
  news.Short("Ally", 20)
      .Zeros(21 * 28)
      .Short("Over", 20, 200)
      .Short("Own", 22)
      .Short("Foe", 22)
      .Short("Pal", 22, 255);
  news.Long(3000);
  TFamilyBody factionRules(6);
  factionRules.Short(std::string(100, 'r'), 100).Short("two", 100, 200).Zeros(101 * 13);
  for (int condition = 1; condition <= 5; ++condition) {
    factionRules.Byte(1).Long(-condition).Long(250).Byte(static_cast<uint32_t>(condition)).Byte(120);
  }
  return {
      OneMessageSeed("org_rule_records", 89, rules.Bytes()),
      OneMessageSeed("org_rule_records_short", 89, rules.Cut(1)),
      OneMessageSeed("org_rule_records_empty", 89, std::string()),
      OneMessageSeed("org_war_news", 173, news.Bytes()),
      OneMessageSeed("org_war_news_short", 173, news.Cut(1)),
      OneMessageSeed("org_war_news_subcode", 173, news.Empty()),
      OneMessageSeed("faction_rules", 191, factionRules.Bytes()),
      OneMessageSeed("faction_rules_short", 191, factionRules.Cut(1)),
      OneMessageSeed("faction_rules_subcode", 191, factionRules.Empty()),
  };
}
