// The list window's service as the running program fills it (TListWindowServices over TDox_Form, the
// server choice lists and the look-up text input).
#pragma once

#include "services/list_window_services.h"

class TListWindowLive : public TListWindowServices {
 public:
  void ClearPendingValue() override;
  bool HasPendingValue() override;
  int32_t PendingValue() override;
  Tqo_GrBasic* LookupInputForm() override;
  void AskLookupText(int32_t kind, const std::string& prompt, TTextAnswerEvent answer) override;
  void ShowServerChoiceList(int32_t kind, int32_t value, const std::string& text) override;
  void CloseListWindow() override;
  int32_t CurrentListKind() override;
  bool FirstListValue(int32_t& value) override;
  void ShowChoiceLines(const TListLook& look, const std::string& title, const std::vector<std::string>& lines,
                       std::function<void(int32_t)> pick) override;
  void ShowFeatureChoiceList(int32_t skip, int32_t kind, const std::string& payload) override;
  // The server chosen on the migration list (migration_list.h).
  std::string MigrationTarget() override;
  void ClearMigrationTarget() override;
  // --- misc: the screenshot's side file (ZEB_PhCamera).
  void WriteScreenshotSideFile(const std::string& picturePath, int32_t kind,
                               const TSystemTime& time) override;
  // --- end misc
};

// The one instance; InstallWorldWindows sets ListWindowServices to it.
TListWindowLive& ListWindowLive();
