// The do-nothing answers of the list window services interfaces for test doubles: a double derives from its
// base here and overrides what its test needs.
#pragma once

#include "services/list_window_services.h"

class TNullListWindowServices : public TListWindowServices {
 public:
  void ClearPendingValue() override {}
  bool HasPendingValue() override { return false; }
  int32_t PendingValue() override { return 0; }
  Tqo_GrBasic* LookupInputForm() override { return nullptr; }
  void AskLookupText(int32_t /*kind*/, const std::string& /*prompt*/, TTextAnswerEvent /*answer*/) override {}
  void WriteScreenshotSideFile(const std::string& /*picturePath*/, int32_t /*kind*/,
                               const TSystemTime& /*time*/) override {}
  void ShowServerChoiceList(int32_t /*kind*/, int32_t /*value*/, const std::string& /*text*/) override {}
  std::string MigrationTarget() override { return {}; }
  void ClearMigrationTarget() override {}
  void CloseListWindow() override {}
  int32_t CurrentListKind() override { return 0; }
  bool FirstListValue(int32_t& /*value*/) override { return false; }
  void ShowChoiceLines(const TListLook& /*look*/, const std::string& /*title*/,
                       const std::vector<std::string>& /*lines*/,
                       std::function<void(int32_t)> /*pick*/) override {}
  void ShowFeatureChoiceList(int32_t /*skip*/, int32_t /*kind*/, const std::string& /*payload*/) override {}
};
