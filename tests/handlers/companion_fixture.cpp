// The recorders and the world of message 183's tests.
#include "handlers/companion_fixture.h"

#include "actors/persons/man.h"

// Writes companion calls as lines of text and puts the recorders around a running world. The talk
// and battle recorders hold references to the same calls list, so TakeCalls shows the order across
// all three services. A mercenary list becomes a single line, and its size is kept for
// MercenaryListSize to answer.
void CompanionRecorder::SetMercenaryList(const std::vector<TMercenaryEntry>& entries) {
  mercenaryList = entries.size();
  std::string line = "mercenary list";
  for (const TMercenaryEntry& e : entries)
    line +=
        Format(" [%d %s %u %d %d %d %u]", e.id, e.name.c_str(), e.level, e.experience, e.qi, e.maxQi, e.mode);
  calls.push_back(line);
}

void CompanionRecorder::AttachPetToMan(Tqo_Man& person, int32_t kind, const std::string& name) {
  calls.push_back(Format("pet of %d: %d %s", person.PersonId, kind, name.c_str()));
}

void CompanionRecorder::DetachPetFromMan(Tqo_Man& person) {
  calls.push_back(Format("pet of %d gone", person.PersonId));
}

void CompanionRecorder::SetOfferedPet(const TOfferedPet& offer) {
  const TPetValues& p = offer.values;
  calls.push_back(Format("offered pet %d: %u %d %u %u %u %u %u %u %u %u %u, %s to %s", offer.kind, p.tameness,
                         p.growth, p.fullness, p.fatigue, p.learning, p.strength, p.stamina, p.speed, p.mood,
                         p.sickness, p.growthPoints, offer.offeringName.c_str(), offer.partnerName.c_str()));
}

void CompanionRecorder::CopyToOwnPet(const TPetRecord& pet) {
  // Only these fields are written out; a difference in another field of the record does not show
  // in the calls.
  calls.push_back(Format("own pet %s: learning %u strength %u mood %u emotion %u money %d", pet.name.c_str(),
                         pet.learning, pet.strength, pet.mood, pet.emotion, pet.money));
}

void CompanionTest::SetUp() {
  StartWorld(hud, kCompanionOwnId, kCompanionScene);
  AddPerson(kCompanionFriendId, "friend");
  companionScope_.emplace(CompanionServices, &companions);
  sceneScope_.emplace(SceneServices, &talk);
  battleScope_.emplace(BattleServices, &battle);
  // PetPack is a global that outlives the test, so it is emptied here and again in TearDown.
  ClearPetPack(PetPack);
  h.TakeJournal();
}

void CompanionTest::TearDown() {
  // The recorders leave the service pointers before the base class takes the world down.
  battleScope_.reset();
  sceneScope_.reset();
  companionScope_.reset();
  ClearPetPack(PetPack);
  WorldHandlerTest::TearDown();
}

std::vector<std::string> CompanionTest::TakeCalls() {
  std::vector<std::string> calls = std::move(companions.calls);
  // A moved-from vector has no promised content, so the clear is what guarantees an empty list.
  companions.calls.clear();
  return calls;
}

std::vector<std::string> CompanionTest::TakeBoxes() {
  std::vector<std::string> boxes;
  // Takes the whole journal, so entries that are not boxes are lost to later looks.
  for (const std::string& entry : h.TakeJournal()) {
    if (entry.rfind("box ", 0) == 0) boxes.push_back(entry);
  }
  return boxes;
}

std::vector<std::string> CompanionTest::TakeNotices() {
  std::vector<std::string> notices = std::move(hud.notices);
  hud.notices.clear();
  return notices;
}

TFamilyBody& AddPetRecord(TFamilyBody& body, uint16_t kind, const std::string& name, uint8_t base,
                          uint8_t mood, uint8_t sickness) {
  // With base 10 the values run 10, 11, then 12 to 17, mood and sickness as given, then 18, 19, 20
  // and 21 to 26. Above 247 the last single-byte value, base + 8, no longer fits its byte.
  body.Byte(0).Word(kind).Counted(name).Byte(base).Long(base + 1);
  for (uint8_t i = 0; i < 6; ++i) body.Byte(base + 2 + i);  // fullness .. speed
  body.Byte(mood).Byte(sickness).Byte(base + 8).Long(base + 9).Long(base + 10);
  for (uint8_t i = 0; i < 6; ++i) body.Long(base + 11 + i);
  return body;
}
