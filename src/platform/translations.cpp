#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace vorlane {

namespace {

// Loads the first of the locale's interface languages that has a file
// `name`_<language>.qm in `folder` and installs it; the file, or "".
QString install(QTranslator& translator, const QLocale& locale, const QString& name, const QString& folder) {
    if (!translator.load(locale, name, QStringLiteral("_"), folder)) return {};
    if (!QCoreApplication::installTranslator(&translator)) return {};
    return translator.filePath();
}

}  // namespace

InterfaceLanguage::InterfaceLanguage(const QLocale& locale) {
    m_programFile = install(m_program, locale, QStringLiteral("vorlane"), QStringLiteral(":/i18n"));
    if (m_programFile.isEmpty()) return;
    m_qtFile = install(m_qt, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace vorlane
