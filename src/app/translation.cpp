#include "app/translation.h"

#include "core/text.h"

#include <QCoreApplication>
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
    auto* translator = new QTranslator(&application);
    // The system locale's languages in order of preference, e.g. quorvex_de.qm.
    if (translator->load(QLocale(), QStringLiteral("quorvex"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace quorvex
