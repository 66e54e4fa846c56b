#include "gui/icon.h"

QIcon IkonaPrograma()
{
#if KV_SVG
    const QString ugradjena = QStringLiteral(":/kvadrelon/kvadrelon.svg");
#else
    // Without Qt SVG (the Windows build) the same drawing as an .ico, whose
    // sizes Qt's own ico reader gives.
    const QString ugradjena = QStringLiteral(":/kvadrelon/kvadrelon.ico");
#endif
    return QIcon::fromTheme(QStringLiteral("kvadrelon"), QIcon(ugradjena));
}
