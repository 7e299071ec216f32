// Body writers of the child actor messages of 191: every field zero unless the test sets it. The
// *Payload forms give the bytes after the sub-code; the *Message forms put the sub-code in front, as the
// server sends them; each has a cut form for the readers' short-body paths.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// 68: the own child's 1777-byte record.
struct OwnChildRecordFixture {
  uint16_t wordA = 0;
  int32_t childId = 0;
  uint32_t motherId = 0;
  uint32_t fatherId = 0;
  uint32_t guardianId = 0;
  uint8_t model = 0;
  uint8_t sex = 0;
  uint8_t recordByte = 0;
  uint16_t x = 0;
  uint16_t y = 0;
  uint16_t scene = 0;
  std::string name;
  std::string fatherName;
  std::string motherName;
  // Equipment slots 1..9: item, second value, grade.
  std::array<std::array<uint16_t, 3>, 9> equipment{};
  // Carried entries (item, second value, grade), at most 308.
  std::vector<std::array<uint16_t, 3>> carried;
  // The four common skills: level and proficiency.
  std::array<std::array<uint32_t, 2>, 4> skills{};
  uint8_t keepResources = 0;
  uint8_t pickupList = 0;
  uint32_t medicineQi = 0;
  uint32_t medicineInnerForce = 0;
};
std::string OwnChildRecordPayload(const OwnChildRecordFixture& record);
std::string OwnChildRecordMessage(const OwnChildRecordFixture& record);

// 82: a 2-byte count the reader passes over, then 39-byte scene records.
struct ChildSceneFixture {
  int32_t id = 0;
  uint8_t model = 0;
  uint8_t sex = 0;
  std::array<uint16_t, 3> looks{};
  std::string name;
  uint8_t state = 0;
  uint16_t tool = 0;
  uint8_t workSlot = 0;
  uint16_t x = 0;
  uint16_t y = 0;
  uint16_t npcId = 0;
};
std::string ChildSceneRecordBytes(const ChildSceneFixture& record);
std::string SceneChildrenPayload(const std::vector<ChildSceneFixture>& records);
std::string SceneChildrenMessage(const std::vector<ChildSceneFixture>& records);

// 65: i32 child id, the name text.
std::string ChildNameMessage(int32_t childId, const std::string& name);
// 71 and 72: i32 child id, u16 item, u16 second value, byte grade, byte slot.
std::string ChildEquipMessage(uint8_t subCode, int32_t childId, uint16_t item, uint16_t value, uint8_t grade,
                              uint8_t slot);
// 73: the 24 bytes of the four common skills.
std::string ChildSkillsMessage(const std::array<std::array<uint32_t, 2>, 4>& skills);
// 74: one byte the reader drops, then (u16 item, u16 count) pairs.
std::string ChildItemCountsMessage(const std::vector<std::array<uint16_t, 2>>& items);
// 75: i32 money, one spare byte, then (u16 item, u16 value, byte grade) entries.
std::string ChildErrandItemsMessage(int32_t money, const std::vector<std::array<uint16_t, 3>>& items);
// 76: i32 child id, byte state. 77 and 79: i32 child id.
std::string ChildStateMessage(int32_t childId, uint8_t state);
std::string ChildBackMessage(int32_t childId);
std::string ChildWorkStoppedMessage(int32_t childId);
// 80: u16 item picked up.
std::string ChildPickedUpMessage(uint16_t item);
// 83: i32 child id, u16 route code.
std::string ChildRouteMessage(int32_t childId, uint16_t code);
// 98: u16 item, u16 value, byte old grade, byte new grade.
std::string ChildGradeMessage(uint16_t item, uint16_t value, uint8_t oldGrade, uint8_t newGrade);
// The message with its last `bytes` bytes cut off (at least the sub-code stays).
std::string CutChildMessage(const std::string& message, size_t bytes);
