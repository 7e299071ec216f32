// The general list window's service (TListWindowServices) and the look of a list it shows; filled with the
// world windows at start-up (shell/world_windows.cpp, the lists feature's live class).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "services/events.h"

class Tqo_GrBasic;

// The look of a list that a caller fills in the general list window: frame picture, place and size,
// title (UTF-8; none: the caller's own), colours (16-bit), mode (1 fixed rows, 2 scrolled), line spacing
// and first line top (0: the window's own), and whether the picture "add004" marks the list.
struct TListLook {
  const char* frame;
  int16_t x, y, width, height;
  const char* title;
  uint16_t titleColour;
  int16_t titleTop;
  uint16_t lineColour;
  int16_t lineLeft;
  uint8_t mode;
  int16_t spacing;
  int16_t firstTop;
  bool mark;
};

// General list windows and feature confirmations (TDox_Form, TDox_TextInputForm).
class TListWindowServices {
 public:
  virtual ~TListWindowServices() = default;
  virtual void ClearPendingValue() = 0;
  virtual bool HasPendingValue() = 0;
  virtual int32_t PendingValue() = 0;
  // The look-up text input (TDox_TextInputForm) and its cancel operation.
  virtual Tqo_GrBasic* LookupInputForm() = 0;
  // A new look-up text input of the kind, created and registered, asks the prompt; the answer receives
  // data 0.
  virtual void AskLookupText(int32_t /*kind*/, const std::string& /*prompt*/,
                             TTextAnswerEvent /*answer*/) = 0;
  // ZEB_PhCamera.WriteSideFile: the side file of a screenshot (kind 2 in battle, 1 otherwise), written by
  // a side-file writer made for it when none exists, which goes again once the file is written.
  virtual void WriteScreenshotSideFile(const std::string& /*picturePath*/, int32_t /*kind*/,
                                       const TSystemTime& /*time*/) = 0;
  // ShowServerChoiceList: the general list window's question of the kind and value, with the caller's
  // text (the recharge road of a card, the automatic-reconnect warning).
  virtual void ShowServerChoiceList(int32_t /*kind*/, int32_t /*value*/, const std::string& /*text*/) = 0;
  // The migration target kept when the player chose the server to move to, and its clearing.
  virtual std::string MigrationTarget() = 0;
  virtual void ClearMigrationTarget() = 0;
  // --- school family and boats: the general list window closed when it shows (TDox_Form.CloseList), its
  // current list kind, and the first entry of its value list (false when the list is empty).
  virtual void CloseListWindow() = 0;
  virtual int32_t CurrentListKind() = 0;
  virtual bool FirstListValue(int32_t& /*value*/) = 0;
  // --- end school family and boats
  // Fills the general list window with the look, the title and the lines (GB bytes) and shows it; a
  // pick calls `pick` with its row (from 1).
  virtual void ShowChoiceLines(const TListLook& /*look*/, const std::string& /*title*/,
                               const std::vector<std::string>& /*lines*/,
                               std::function<void(int32_t)> /*pick*/) = 0;
  // ShowFeatureChoiceList (skip flag, list kind, payload): the general list window filled for a feature
  // list with the server's payload and shown.
  virtual void ShowFeatureChoiceList(int32_t /*skip*/, int32_t /*kind*/, const std::string& /*payload*/) = 0;
};
extern TListWindowServices* ListWindowServices;
