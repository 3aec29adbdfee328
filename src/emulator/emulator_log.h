#pragma once
// What launches and the information commands need of the log window: its
// text (a LogSink), bringing it to the front, and drawing it at once before a
// run that keeps the event loop busy. The LogPane is one; tests may use
// their own.

#include "platform/log_sink.h"

namespace vorlane {

class EmulatorLog : public LogSink {
public:
    // Brings the log window to the front as the active window.
    virtual void bringToFront() = 0;
    // Draws the log window now when it is visible.
    virtual void redrawNow() = 0;
};

}  // namespace vorlane
