// The special functions' services while no subsystem has set them: no fact is known (0), no feature
// window opens, and the lists go to the general list window.
#include "hud/special_lists.h"
#include "scene/special_functions.h"

namespace {

class TRoleSpecialFacts : public TSpecialFunctionServices {
 public:
  // The own character's facts are the running client's (the shell's live answers); until they are set
  // none is known.
  int64_t OwnFact(TOwnFact /*fact*/, int32_t /*arg*/) override { return 0; }
  void OpenFeatureWindow(TFeatureWindow /*window*/, const std::vector<int32_t>& /*args*/) override {}
  // The effect's subject, the own name, the command text, the house doors and item names are the feature
  // functions' answers (TFeatureSpecialFunctions), read where the running client keeps them; until those
  // are set none is known.
  int32_t SubjectNpcNumber(void* /*subject*/) override { return 0; }
  uint8_t SubjectValueByte(void* /*subject*/) override { return 0; }
  uint16_t SubjectValueWord(void* /*subject*/) override { return 0; }
  int32_t SubjectJailKind(void* /*subject*/) override { return 0; }
  void SubjectPosition(void* /*subject*/, int32_t& x, int32_t& y) override { x = y = 0; }
  std::string OwnName() override { return {}; }
  std::string ControlCommandText() override { return {}; }
  bool HouseDoorOf(int32_t /*scene*/, int32_t& /*street*/, int32_t& /*x*/, int32_t& /*y*/,
                   int32_t& /*facing*/) override {
    return false;
  }
  std::string ItemName(uint16_t /*item*/) override { return {}; }
  // The lists go to the general list window.
  void ShowList(const TSpecialList& list) override { ShowSpecialList(list); }
};

}  // namespace

TSpecialFunctionServices& RoleSpecialFacts() {
  static TRoleSpecialFacts facts;
  return facts;
}
