// Seeds of the server messages that drive self-made arts and the light board (182): each sub-code from
// 3 to 18 whole, cut short by one byte and as its sub-code alone.
#include <string>

#include "common/message_fields.h"
#include "support/second_level_seeds.h"

namespace {

// Builds seeds for one message type from a table of bodies stored without their sub-code. The loop
// puts the sub-code in front and then derives the shortened forms from the joined bytes. The
// numbers in the bodies are written low byte first.
constexpr uint8_t kSelfMadeSeedType = 182;
// Both ids exceed 65535, so a reader that kept only 16 bits would get 4465 instead of 70001.
constexpr int32_t kSelfMadeSeedCreator = 70001;
constexpr int32_t kSelfMadeSeedPartner = 70600;

// Copying by iterators keeps zero bytes, so {0} gives a string of one byte rather than an empty
// one.
std::string SelfMadeSeedBytes(std::initializer_list<uint8_t> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

std::vector<ServerMessageSeed> SelfMadeSeeds() {
  struct SelfMadeSeedBody {
    const char* name;
    std::string body;  // after the sub-code
    uint8_t subCode;
  };
  // The record is 2 + 8 + 4 + 10 = 24 bytes. The last listed byte, 4, equals the length of "Rain",
  // and the zeros fill the name's space up to 14 bytes.
  const std::string record =
      Int16ToLeBytes(10001) + SelfMadeSeedBytes({1, 2, 3, 4, 5, 6, 7, 4}) + "Rain" + std::string(10, '\0');
  const std::string ids = Int32ToLeBytes(kSelfMadeSeedCreator) + Int32ToLeBytes(kSelfMadeSeedPartner);
  // Sub-code 7 appears twice, alone and with both ids, so entries are told apart by name and not
  // by sub-code.
  const SelfMadeSeedBody bodies[] = {
      {"selfmade_first_page", record, 3},
      {"selfmade_solo_result", SelfMadeSeedBytes({1}), 4},
      {"selfmade_invitation", Int32ToLeBytes(kSelfMadeSeedCreator) + SelfMadeSeedBytes({2}), 5},
      {"selfmade_invitation_answer", Int32ToLeBytes(kSelfMadeSeedPartner) + SelfMadeSeedBytes({1}), 6},
      {"selfmade_solo_challenge", SelfMadeSeedBytes({1, 1}), 7},
      {"selfmade_combined_challenge", SelfMadeSeedBytes({2, 1}) + ids, 7},
      {"selfmade_partner_choice", Int16ToLeBytes(1201) + "Rain", 8},
      {"selfmade_preview", ids + SelfMadeSeedBytes({1, 2, 3, 4, 9}), 9},
      {"selfmade_combined_result", SelfMadeSeedBytes({1}), 10},
      {"selfmade_ended", SelfMadeSeedBytes({2}), 11},
      {"selfmade_light_leave", SelfMadeSeedBytes({1}), 12},
      {"selfmade_light_result", SelfMadeSeedBytes({1}), 13},
      {"selfmade_refusal", SelfMadeSeedBytes({12}), 14},
      {"selfmade_new_art", Int16ToLeBytes(10001) + Int16ToLeBytes(30), 15},
      {"selfmade_record", Int16ToLeBytes(10001) + SelfMadeSeedBytes({1, 2, 3, 4, 5, 6, 7}) + "Rain", 16},
      {"selfmade_flag_cleared", std::string(), 17},
      {"selfmade_open", SelfMadeSeedBytes({0}), 18},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const SelfMadeSeedBody& seed : bodies) {
    const std::string whole = std::string(1, static_cast<char>(seed.subCode)) + seed.body;
    seeds.push_back(OneMessageSeed(seed.name, kSelfMadeSeedType, whole));
    // With no fields, as for sub-code 17, the whole message is already the bare one and cutting it
    // would leave nothing. A one-byte body passes this test, and its cut and bare seeds then hold
    // the same single byte.
    if (seed.body.empty()) continue;
    seeds.push_back(OneMessageSeed(std::string(seed.name) + "_cut", kSelfMadeSeedType,
                                   whole.substr(0, whole.size() - 1)));
    seeds.push_back(OneMessageSeed(std::string(seed.name) + "_bare", kSelfMadeSeedType, whole.substr(0, 1)));
  }
  return seeds;
}
