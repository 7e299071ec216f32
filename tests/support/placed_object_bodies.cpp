/*
 * Builds message bodies field by field: each builder starts a TFamilyBody with its sub code and
 * appends the fields in the order they are sent. Small helpers hold the layouts that several
 * messages share, and lists without a count simply run to the end of the body. A body doesn't name
 * its family here; SamplePlacedObjectBodies pairs each one with its family number, which matters
 * because sub code 26 occurs in both 184 and 189. The builders keep no shared state, so they can
 * be called in any order.
 */
#include "support/placed_object_bodies.h"

namespace {

// Writes 10 bytes a record (4 + 2 + 2 + 1 + 1) and no count, so a reader finds the number of
// records from the length. An empty list leaves nothing after the sub code.
TFamilyBody PlacedRecords(uint8_t subCode, const std::vector<PlacedRecordFixture>& records) {
  TFamilyBody body(subCode);
  for (const PlacedRecordFixture& r : records) body.Long(r.id).Word(r.x).Word(r.y).Byte(r.look).Byte(r.state);
  return body;
}

// Callers append further fields to the result, so the id has to stay the first field after the sub
// code.
TFamilyBody IdBody(uint8_t subCode, int32_t id) {
  TFamilyBody body(subCode);
  body.Long(id);
  return body;
}

TFamilyBody WordBody(uint8_t subCode, uint16_t value) {
  TFamilyBody body(subCode);
  body.Word(value);
  return body;
}

// The part both stall kinds share. A sample stall with style 3, two goods and one talk line gives
// 3, 0, 2, then 1, 5001 and 2, 5002, then 1 and the counted line "sale".
void StallGoodsAndTalk(TFamilyBody& body, const StallStandFixture& stall) {
  // The zero byte keeps its place between style and goods count; without it every later field
  // would shift. The count is a single byte, so it can express at most 255 goods.
  body.Byte(stall.style).Byte(0).Byte(static_cast<uint32_t>(stall.goods.size()));
  for (const auto& [display, item] : stall.goods) body.Byte(display).Word(item);
  body.Byte(static_cast<uint32_t>(stall.talk.size()));
  for (const std::string& line : stall.talk) body.Counted(line);
}

}  // namespace

TFamilyBody CampfiresBody(const std::vector<PlacedRecordFixture>& fires) {
  return PlacedRecords(20, fires);
}

TFamilyBody CampfireLaidBody(int32_t id, uint16_t x, uint16_t y) {
  TFamilyBody body(21);
  body.Long(id).Word(x).Word(y);
  return body;
}

TFamilyBody CampfireLitBody(int32_t id) {
  return IdBody(22, id);
}

TFamilyBody CampfireRemovedBody(int32_t id) {
  return IdBody(25, id);
}

TFamilyBody CampfireStateBody(int32_t id, uint8_t state) {
  TFamilyBody body = IdBody(23, id);
  body.Byte(state);
  return body;
}

TFamilyBody CampfireContentBody(int32_t id, uint8_t content) {
  TFamilyBody body = IdBody(24, id);
  body.Byte(content);
  return body;
}

// No count is written: the items are two-byte words up to the end of the body.
TFamilyBody RoastingListBody(const std::vector<uint16_t>& items) {
  TFamilyBody body(26);
  for (const uint16_t item : items) body.Word(item);
  return body;
}

TFamilyBody RoastingAddedBody(uint16_t item) {
  return WordBody(27, item);
}

TFamilyBody RoastingTakenBody(uint16_t item) {
  return WordBody(28, item);
}

TFamilyBody SandCastlesBody(const std::vector<PlacedRecordFixture>& castles) {
  return PlacedRecords(90, castles);
}

TFamilyBody SandCastleProgressBody(int32_t id, uint8_t progress) {
  TFamilyBody body = IdBody(91, id);
  body.Byte(progress);
  return body;
}

// The point comes before the design, and there is no state byte, so this is not a record of the 90
// list.
TFamilyBody SandCastleBuiltBody(int32_t id, uint16_t x, uint16_t y, uint8_t design) {
  TFamilyBody body = IdBody(92, id);
  body.Word(x).Word(y).Byte(design);
  return body;
}

TFamilyBody SandCastleGoneBody(int32_t id) {
  return IdBody(93, id);
}

// The one sand castle message that carries no id: the result stands alone.
TFamilyBody SandCastleResultBody(uint8_t result) {
  TFamilyBody body(94);
  body.Byte(result);
  return body;
}

TFamilyBody SandCastleTotalBody(int32_t id, int32_t total) {
  TFamilyBody body = IdBody(95, id);
  body.Long(total);
  return body;
}

// This id is a word, unlike the four-byte ids elsewhere, so IdBody would not fit here.
TFamilyBody WishTreeBody(uint16_t id, uint16_t x, uint16_t y, uint16_t age) {
  TFamilyBody body(162);
  body.Word(id).Word(x).Word(y).Word(age);
  return body;
}

TFamilyBody TreeWishBody(int32_t wisher, const std::string& text) {
  TFamilyBody body = IdBody(163, wisher);
  body.Text(text);
  return body;
}

// The item and owner come before the id, so PlacedRecords can't be used. A record takes 13 bytes:
// 2 + 4 + 2 + 2 + 2 + 1.
TFamilyBody WorkAreasBody(const std::vector<WorkAreaFixture>& areas) {
  TFamilyBody body(2);
  for (const WorkAreaFixture& a : areas)
    body.Word(a.item).Long(a.owner).Word(a.id).Word(a.x).Word(a.y).Byte(a.action);
  return body;
}

// The area's id is a word but the workers' ids are four bytes each, running to the end.
TFamilyBody WorkAreaWorkersBody(uint16_t area, const std::vector<int32_t>& workers) {
  TFamilyBody body = WordBody(9, area);
  for (const int32_t id : workers) body.Long(id);
  return body;
}

// Only the person places a stall of this kind; x, y and name in the fixture are ignored.
TFamilyBody FirstKindStallsBody(const std::vector<StallStandFixture>& stalls) {
  TFamilyBody body(26);
  for (const StallStandFixture& stall : stalls) {
    body.Long(stall.person);
    StallGoodsAndTalk(body, stall);
  }
  return body;
}

// The point is sent as two Longs, not as the Words other placed objects use, and the name follows
// the talk lines.
TFamilyBody SecondKindStallsBody(const std::vector<StallStandFixture>& stalls) {
  TFamilyBody body(46);
  for (const StallStandFixture& stall : stalls) {
    body.Long(stall.person).Long(stall.x).Long(stall.y);
    StallGoodsAndTalk(body, stall);
    body.Counted(stall.name);
  }
  return body;
}

// The layout is the same for both kinds, so the sub code alone decides which kind is removed: 27
// the first, 47 the second.
TFamilyBody StallsRemovedBody(uint8_t subCode, const std::vector<int32_t>& persons) {
  TFamilyBody body(subCode);
  for (const int32_t id : persons) body.Long(id);
  return body;
}

TFamilyBody FacilityListBody(const std::vector<TFacilityFields>& facilities) {
  TFamilyBody body(1);
  body.Raw(FacilityList(facilities));
  return body;
}

std::vector<std::pair<std::string, std::pair<uint8_t, TFamilyBody>>> SamplePlacedObjectBodies() {
  const StallStandFixture first{
      .person = 4321, .style = 3, .goods = {{1, 5001}, {2, 5002}}, .talk = {"sale"}};
  // The copy keeps person, style and goods, so only the point, the name and the two talk lines
  // differ between the kinds.
  StallStandFixture second = first;
  second.x = 1000;
  second.y = 1000;
  second.talk = {"cheap", "today"};
  second.name = "owner";
  // Each entry is a name, then the family and the body. Removals come after the message that
  // placed their object: campfire 8 is laid before it goes, and item 44051 is listed before it is
  // taken. The work areas list places area 32 and takes it back within one body.
  return {
      {"campfires", {184, CampfiresBody({{4321, 300, 300, 2, 0}, {7, 9, 9, 0, 1}})}},
      {"campfire", {184, CampfireLaidBody(8, 400, 400)}},
      {"campfire_lit", {184, CampfireLitBody(8)}},
      {"campfire_fire", {184, CampfireStateBody(8, 2)}},
      {"campfire_content", {184, CampfireContentBody(8, 5)}},
      {"campfire_gone", {184, CampfireRemovedBody(8)}},
      {"roasting_list", {184, RoastingListBody({44051, 44052})}},
      {"roasting_added", {184, RoastingAddedBody(44053)}},
      {"roasting_taken", {184, RoastingTakenBody(44051)}},
      {"castles", {184, SandCastlesBody({{6006, 500, 500, 1, 30}})}},
      {"castle_progress", {184, SandCastleProgressBody(6006, 100)}},
      {"castle_built", {184, SandCastleBuiltBody(4321, 700, 700, 2)}},
      {"castle_gone", {184, SandCastleGoneBody(6006)}},
      {"castle_result", {184, SandCastleResultBody(1)}},
      {"castle_finished", {184, SandCastleTotalBody(4321, 1200)}},
      {"wish_tree", {184, WishTreeBody(100, 500, 600, 12)}},
      {"wish", {184, TreeWishBody(4321, "wish")}},
      {"work_areas",
       {189,
        WorkAreasBody({{59301, 4321, 31, 800, 800, 1}, {1, 7, 32, 800, 800, 1}, {1, 7, 32, 800, 800, 2}})}},
      {"work_area_workers", {189, WorkAreaWorkersBody(31, {4321, 7})}},
      {"stands_first", {189, FirstKindStallsBody({first})}},
      {"stands_first_gone", {189, StallsRemovedBody(27, {4321})}},
      {"stands_second", {189, SecondKindStallsBody({second})}},
      {"stands_second_gone", {189, StallsRemovedBody(47, {4321})}},
      {"sea_hall_facilities",
       {194, FacilityListBody({{20, 5344, 5584, 10000}, {30, 3000, 3100, 200}, {10, 7368, 3912, 50000}})}},
  };
}
