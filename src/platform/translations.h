#pragma once
// The interface's language: the program's own translation (carried as a
// resource, :/i18n/vorlane_<language>.qm) and Qt's (qtbase_<language>.qm from
// Qt's translations folder: the standard buttons and dialogs), both chosen
// by the locale's interface languages. English is the text in the sources
// and needs no translator.

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace vorlane {

// Installs the translators for a locale into the running application while
// it lives; a language without a translation of the program keeps English
// (also for Qt's own texts, so that one window does not mix two languages).
class InterfaceLanguage {
public:
    explicit InterfaceLanguage(const QLocale& locale);
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    // The files installed; "" = none.
    QString programFile() const { return m_programFile; }
    QString qtFile() const { return m_qtFile; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    QString m_programFile;
    QString m_qtFile;
};

}  // namespace vorlane
