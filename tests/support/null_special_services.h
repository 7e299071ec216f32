// The do-nothing answers of the special services interfaces for test doubles: a double derives from its base
// here and overrides what its test needs.
#pragma once

#include "services/special_services.h"

class TNullSpecialFunctionServices : public TSpecialFunctionServices {
 public:
  int64_t OwnFact(TOwnFact /*fact*/, int32_t /*arg*/) override { return 0; }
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
  void OpenFeatureWindow(TFeatureWindow /*window*/, const std::vector<int32_t>& /*args*/) override {}
  void ShowList(const TSpecialList& /*list*/) override {}
};
