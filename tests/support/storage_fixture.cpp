// The store world's set-up and its recorder.
#include "support/storage_fixture.h"

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/lists/store_lists.h"
#include "support/hex_bytes.h"

// Sets up the store handlers' world and records what they ask of the services. Each recorded call
// becomes one line of text in a shared list, in the order of the calls, and TakeCalls hands that
// list over, so a test compares only what happened since it last asked. Flags are written as 1 or
// 0.
void StorageRecorder::OpenSafeBoxWindow(int32_t mode) {
  calls.push_back(Format("safe box %d", mode));
}

void StorageRecorder::OpenPorterWindow(bool singleItem) {
  calls.push_back(Format("porter %d", singleItem ? 1 : 0));
}

void StorageRecorder::SetPorterFee(int32_t fee, const std::string& itemName) {
  // The name is joined on after formatting, so a percent sign in it stays plain text.
  calls.push_back(Format("fee %d ", fee) + itemName);
}

void StorageRecorder::AnswerPorterQuestion(bool ok, int32_t tag) {
  calls.push_back(Format("porter question %d %d", ok ? 1 : 0, tag));
}

void StorageRecorder::AnswerPorterAmount(bool ok, int32_t amount) {
  calls.push_back(Format("porter amount %d %d", ok ? 1 : 0, amount));
}

void StorageRecorder::AnswerMoneyHouseDeposit(bool ok, int32_t amount) {
  calls.push_back(Format("deposit %d %d", ok ? 1 : 0, amount));
}

void StorageRecorder::AnswerGrantorWithdraw(bool ok, int32_t amount) {
  calls.push_back(Format("grantor withdraw %d %d", ok ? 1 : 0, amount));
}

void StorageRecorder::StartPersonPose(int32_t personId, bool on, int32_t kind) {
  calls.push_back(Format("pose %d %d %d", personId, on ? 1 : 0, kind));
}

void StorageRecorder::AnswerMemoryTeleport(bool ok, int32_t tag) {
  calls.push_back(Format("teleport %d %d", ok ? 1 : 0, tag));
}

void StorageRecorder::ShowFeatureChoiceList(int32_t skip, int32_t kind, const std::string& payload) {
  // The payload is binary, so it is recorded in hex.
  calls.push_back(Format("feature list %d %d ", skip, kind) + ToHex(payload));
}

void StorageRecorder::AskLookupText(int32_t kind, const std::string& prompt, TTextAnswerEvent answer) {
  calls.push_back(Format("look-up %d ", kind) + prompt);
  // The answer is kept, not called: a test plays the player by calling lookupAnswer itself. A
  // later question replaces it.
  lookupAnswer = std::move(answer);
}

void StorageRecorder::ShowItemTooltip(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t x,
                                      int32_t y, int32_t price) {
  // The narrow values are widened to unsigned to match %u.
  calls.push_back(Format("tooltip %u %u %u at %d %d price %d", unsigned{item}, unsigned{secondValue},
                         unsigned{grade}, x, y, price));
}

std::vector<std::string> StorageRecorder::TakeCalls() {
  std::vector<std::string> taken;
  // The swap leaves the recorder's list empty, so no call is reported twice.
  taken.swap(calls);
  return taken;
}

void StorageWorldTest::SetUp() {
  StartWorld(hud, kStorageOwn, 1001);
  items.Add({.id = 40301, .maxUses = 9, .weight = 5, .name = "Sword"});
  items.Add({.id = 300, .name = "Rice"});
  items.Add({.id = 500, .name = "Tea"});
  items.Add({.id = 41000, .transferClass = 12, .name = "Seal"});
  items.Add({.id = 42000, .name = "A" + GB("一二三四五六七八九十壹")});
  qo_Role->Strength = 100;
  // The lists are a global, so entries of an earlier test would otherwise still be there.
  StoreLists = {};
  // Drops whatever the set-up itself recorded, so each test starts from an empty list.
  recorder.TakeCalls();
}

void StorageWorldTest::TearDown() {
  WorldHandlerTest::TearDown();
}
