#include "gui/icon.h"

QIcon IkonaPrograma()
{
    return QIcon::fromTheme(QStringLiteral("kvadrelon"), QIcon(QStringLiteral(":/kvadrelon/kvadrelon.svg")));
}
