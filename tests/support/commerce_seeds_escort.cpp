// Seeds of the server messages of the escort agency and the post office: the goods consigned to the own
// character (73: records of a name and an item) and the offered jobs (77: the post office's sub-code 1 and
// the agency's 2 to 6, then 4-byte wages), with zero defaults, whole, cut short by one byte and as the
// sub-code alone.
#include "support/byte_builder.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> EscortSeeds() {
  const std::string goods = Le8(3) + "Ann" + Le16(0) + Le16(0) + Le8(0) + Le8(0) + Le16(0) + Le16(0) + Le8(0);
  const std::string postJobs = Le8(1) + Le32(0) + Le32(800);
  const std::string agencyJobs = Le8(4) + Le32(1500) + Le32(0);
  return {
      OneMessageSeed("escort_consigned_goods", 73, goods),
      OneMessageSeed("escort_consigned_goods_short", 73, goods.substr(0, goods.size() - 1)),
      OneMessageSeed("escort_consigned_goods_none", 73, ""),
      OneMessageSeed("escort_post_jobs", 77, postJobs),
      OneMessageSeed("escort_post_jobs_short", 77, postJobs.substr(0, postJobs.size() - 1)),
      OneMessageSeed("escort_post_jobs_subcode", 77, Le8(1)),
      OneMessageSeed("escort_agency_jobs", 77, agencyJobs),
      OneMessageSeed("escort_agency_jobs_short", 77, agencyJobs.substr(0, agencyJobs.size() - 1)),
      OneMessageSeed("escort_agency_jobs_subcode", 77, Le8(4)),
  };
}
