// THandlerContext: what a server message handler is given of the stage controller, passed explicitly.
#pragma once

class Tqo_StageCtrl;

// The stage controller whose state the handlers read and change and whose senders they use. A copy
// refers to the same controller, so that a callback kept past the handler (a question's answer) may hold
// the context by value.
struct THandlerContext {
  Tqo_StageCtrl& stage;
};
