#pragma once
// Where fixed status lines and emulator output go: the log window's text
// view (LogPane) in the application, a string in tests and in vorlane-tool.

#include <QString>

namespace vorlane {

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void replaceText(const QString& text) = 0;
    // Appends in the log text colour ("LogTextColor").
    virtual void appendText(const QString& text) = 0;
};

class StringLogSink : public LogSink {
public:
    QString text;
    void replaceText(const QString& t) override { text = t; }
    void appendText(const QString& t) override { text += t; }
};

}  // namespace vorlane
