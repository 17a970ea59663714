#include "app/translation.h"

#include "core/text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorvex {

namespace {

std::string translated_by_qt(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

void translate_plain_texts_with_qt()
{
    set_text_translator(&translated_by_qt);
}

void install_translation(QCoreApplication& application)
{
    translate_plain_texts_with_qt();
    // The system locale's languages in order of preference, e.g. quorvex_de.qm
    // built in; Qt's own texts (the message boxes' buttons) from Qt's files.
    const auto load = [&application](const QString& name, const QString& folder) {
        auto* translator = new QTranslator(&application);
        if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    };
    load(QStringLiteral("quorvex"), QStringLiteral(":/i18n"));
    load(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace quorvex
