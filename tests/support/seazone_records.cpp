/*
 * Packs sea facilities into the bytes of message 194, 9 to a record; neither function writes a
 * sub-code, and an empty list is just its zero count.
 */
#include "support/seazone_records.h"

#include "support/family_body.h"

std::string FacilityRecord(const TFacilityFields& facility) {
  return TFamilyBody::Plain()
      .Byte(facility.kind)
      .Word(facility.x)
      .Word(facility.y)
      .Long(facility.durability)
      .Bytes();
}

std::string FacilityList(const std::vector<TFacilityFields>& facilities) {
  std::string list = TFamilyBody::Plain().Word(static_cast<uint32_t>(facilities.size())).Bytes();
  for (const TFacilityFields& facility : facilities) list += FacilityRecord(facility);
  return list;
}
