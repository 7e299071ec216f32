// Body writers of the child actor messages of 191.
#include "support/child_bodies.h"

#include <algorithm>

#include "support/byte_builder.h"

namespace {

// The field is 17 bytes for any name: a length byte capped at 16, then 16 characters padded with
// zeros. "Ann" gives 3, the letters and 13 zeros; a 20-character name gives 16 and loses its last
// four.
void PutChildName(std::string& out, const std::string& name) {
  const size_t n = std::min<size_t>(name.size(), 16);
  PutLe8(out, static_cast<uint32_t>(n));
  std::string chars = name.substr(0, n);
  chars.resize(16, '\0');
  out += chars;
}

std::string WithChildSubCode(uint8_t subCode, const std::string& payload) {
  return std::string(1, static_cast<char>(subCode)) + payload;
}

}  // namespace

// The layout is fixed, so nothing may be skipped when a fixture field is unset: 144 bytes come
// before the carried entries, 1540 bytes are the entries themselves and 93 follow, 1777 in all.
// Changing the width of one field shifts everything behind it.
std::string OwnChildRecordPayload(const OwnChildRecordFixture& r) {
  std::string out;
  PutLe16(out, r.wordA);
  PutLe8(out, 0);
  PutLe32(out, 0);  // value B
  PutLe32(out, 0);  // value C
  PutLe32(out, static_cast<uint32_t>(r.childId));
  PutLe32(out, r.motherId);
  PutLe32(out, r.fatherId);
  PutLe32(out, r.guardianId);
  PutLe8(out, 0);  // byte D
  PutLe8(out, r.model);
  PutLe8(out, r.sex);
  PutLe8(out, r.recordByte);
  out.append(7, '\0');  // block E
  PutLe16(out, r.x);
  PutLe16(out, r.y);
  PutLe16(out, r.scene);
  PutChildName(out, r.name);
  PutChildName(out, r.fatherName);
  PutChildName(out, r.motherName);
  PutLe32(out, 0);  // birthday
  for (const auto& slot : r.equipment) {
    PutLe16(out, slot[0]);
    PutLe16(out, slot[1]);
    // The grade goes out as one byte, although the fixture keeps it in 16 bits beside the item and
    // value.
    PutLe8(out, slot[2]);
  }
  // All 308 entries of 5 bytes are written whatever the test supplies: missing ones become zeros
  // and those past the 308th are left out.
  for (size_t i = 0; i < 308; ++i) {
    const std::array<uint16_t, 3> entry = i < r.carried.size() ? r.carried[i] : std::array<uint16_t, 3>{};
    PutLe16(out, entry[0]);
    PutLe16(out, entry[1]);
    PutLe8(out, entry[2]);
  }
  // Six bytes per skill: a zero byte, the level in one byte and the proficiency in four.
  // ChildSkillsMessage repeats this form.
  for (const auto& skill : r.skills) {
    PutLe8(out, 0);
    PutLe8(out, skill[0]);
    PutLe32(out, skill[1]);
  }
  out.append(40, '\0');  // the two settings lists
  PutLe8(out, r.keepResources);
  PutLe8(out, r.pickupList);
  PutLe32(out, r.medicineQi);
  PutLe32(out, r.medicineInnerForce);
  // Zero filler that brings the record to its full length.
  out.append(19, '\0');
  return out;
}

std::string OwnChildRecordMessage(const OwnChildRecordFixture& record) {
  return WithChildSubCode(68, OwnChildRecordPayload(record));
}

// Adds up to 39 bytes: 6 for id, model and sex, 6 for the looks, 17 for the name, and 10 from the
// state to the NPC id.
std::string ChildSceneRecordBytes(const ChildSceneFixture& r) {
  std::string out;
  PutLe32(out, static_cast<uint32_t>(r.id));
  PutLe8(out, r.model);
  PutLe8(out, r.sex);
  for (uint16_t look : r.looks) PutLe16(out, look);
  PutChildName(out, r.name);
  PutLe8(out, r.state);
  PutLe16(out, r.tool);
  PutLe8(out, r.workSlot);
  PutLe16(out, r.x);
  PutLe16(out, r.y);
  PutLe16(out, r.npcId);
  return out;
}

std::string SceneChildrenPayload(const std::vector<ChildSceneFixture>& records) {
  std::string out = Le16(static_cast<uint32_t>(records.size()));
  for (const ChildSceneFixture& record : records) out += ChildSceneRecordBytes(record);
  return out;
}

std::string SceneChildrenMessage(const std::vector<ChildSceneFixture>& records) {
  return WithChildSubCode(82, SceneChildrenPayload(records));
}

std::string ChildNameMessage(int32_t childId, const std::string& name) {
  // Unlike the names inside the records, this one has no length byte and no padding; it ends where
  // the message ends.
  return WithChildSubCode(65, Le32(static_cast<uint32_t>(childId)) + name);
}

std::string ChildEquipMessage(uint8_t subCode, int32_t childId, uint16_t item, uint16_t value, uint8_t grade,
                              uint8_t slot) {
  // The sub-code is a parameter because two messages share this layout.
  return WithChildSubCode(
      subCode, Le32(static_cast<uint32_t>(childId)) + Le16(item) + Le16(value) + Le8(grade) + Le8(slot));
}

std::string ChildSkillsMessage(const std::array<std::array<uint32_t, 2>, 4>& skills) {
  std::string out;
  for (const auto& skill : skills) out += Le8(0) + Le8(skill[0]) + Le32(skill[1]);
  return WithChildSubCode(73, out);
}

std::string ChildItemCountsMessage(const std::vector<std::array<uint16_t, 2>>& items) {
  // No item count is sent, so the number of 4-byte pairs follows from the message's length after
  // the leading zero byte.
  std::string out = Le8(0);
  for (const auto& item : items) out += Le16(item[0]) + Le16(item[1]);
  return WithChildSubCode(74, out);
}

std::string ChildErrandItemsMessage(int32_t money, const std::vector<std::array<uint16_t, 3>>& items) {
  // The spare byte stands between the money and the 5-byte entries, which again run to the end
  // without a count.
  std::string out = Le32(static_cast<uint32_t>(money)) + Le8(0);
  for (const auto& item : items) out += Le16(item[0]) + Le16(item[1]) + Le8(item[2]);
  return WithChildSubCode(75, out);
}

std::string ChildStateMessage(int32_t childId, uint8_t state) {
  return WithChildSubCode(76, Le32(static_cast<uint32_t>(childId)) + Le8(state));
}

std::string ChildBackMessage(int32_t childId) {
  return WithChildSubCode(77, Le32(static_cast<uint32_t>(childId)));
}

std::string ChildWorkStoppedMessage(int32_t childId) {
  return WithChildSubCode(79, Le32(static_cast<uint32_t>(childId)));
}

std::string ChildPickedUpMessage(uint16_t item) {
  return WithChildSubCode(80, Le16(item));
}

std::string ChildRouteMessage(int32_t childId, uint16_t code) {
  return WithChildSubCode(83, Le32(static_cast<uint32_t>(childId)) + Le16(code));
}

std::string ChildGradeMessage(uint16_t item, uint16_t value, uint8_t oldGrade, uint8_t newGrade) {
  return WithChildSubCode(98, Le16(item) + Le16(value) + Le8(oldGrade) + Le8(newGrade));
}

std::string CutChildMessage(const std::string& message, size_t bytes) {
  // Sizes are compared before subtracting because size_t would wrap. A 5-byte message cut by 2
  // keeps 3 bytes; cut by 5 or 9 it keeps 1.
  const size_t keep = message.size() > bytes ? message.size() - bytes : std::min<size_t>(1, message.size());
  // An empty message stays empty, since substr stops at the end of the text.
  return message.substr(0, std::max<size_t>(keep, 1));
}
