// Seeds of the server messages of the rank window, rank and title dialog, invitations, members on line,
// expulsion: the rank list (88), the invitation (84), the members on line (92) and the main-hall holders
// (157/6), whole and cut short by one byte; the rank list also bare (figures only) and the hall holders as
// the sub-code alone and with a ninth hall.
#include "support/byte_builder.h"
#include "support/family_body.h"
#include "support/org_rank_bodies.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> OrgRankSeeds() {
  const std::vector<OrgListEntryFixture> ranks = {{"Head", 1, "leader"}, {"Aide", 2, "hint"}, {"Odd", 7, ""}};
  const std::vector<OrgListEntryFixture> online = {{"Ann", 1, "Sage"}, {"Bob", 4, ""}};
  OrgInviteFixture invite;
  invite.orgName = "Lotus";
  invite.names = {"Head", "Aide"};
  invite.firstRow = 12;
  invite.secondRow = int64_t{1} << 32;
  invite.thirdRow = 3;
  invite.rules = {"rule one", "rule two"};
  invite.firstNameLengthByte = 200;  // longer than its 16-byte field
  const TFamilyBody holders = TFamilyBody(6).Byte(2).Word(12).Word(13);
  TFamilyBody nine = TFamilyBody(6).Byte(9);
  for (uint16_t hall = 1; hall <= 9; ++hall) nine.Word(hall);
  return {
      OneMessageSeed("ranks_rank_list", 88, OrgRankListBody(3, -2, 4, ranks)),
      OneMessageSeed("ranks_rank_list_short", 88, OrgRankListBody(3, -2, 4, ranks, 1)),
      OneMessageSeed("ranks_rank_list_figures", 88, OrgRankListBody(3, -2, 4, {})),
      OneMessageSeed("ranks_invitation", 84, OrgInviteBody(5001, invite)),
      OneMessageSeed("ranks_invitation_short", 84, OrgInviteBody(5001, invite, 1)),
      OneMessageSeed("ranks_online", 92, OrgOnlineBody(online)),
      OneMessageSeed("ranks_online_short", 92, OrgOnlineBody(online, 1)),
      OneMessageSeed("ranks_hall_holders", 157, holders.Bytes()),
      OneMessageSeed("ranks_hall_holders_short", 157, holders.Cut(1)),
      OneMessageSeed("ranks_hall_holders_subcode", 157, holders.Empty()),
      OneMessageSeed("ranks_hall_holders_nine", 157, nine.Bytes()),
  };
}
