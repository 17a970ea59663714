#include "help/help_texts.h"

#include <QCoreApplication>
#include <QFile>

namespace quorvex {

QString help_text(const char* name)
{
    QFile file(QStringLiteral(":/help/%1.txt").arg(QString::fromUtf8(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // The English file's whole text is the source of its translation.
    return QCoreApplication::translate("quorvex::help", text.toUtf8().constData());
}

}  // namespace quorvex
