/*
 * Answers two hardware questions for the forms: whether Qt's printing system knows any printer,
 * and whether the volume holding a path is mounted, ready and sized.
 */
#include "gui/common/Dispositivos.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QStorageInfo>

namespace vex
{

bool ImpressoraInstalada()
{
    return !QPrinterInfo::defaultPrinter().isNull() || !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool DiscoPronto(const QString& caminho)
{
    const QStorageInfo disco(caminho);
    const bool pronto = disco.isValid() && disco.isReady() && disco.bytesTotal() > 0;
    if (!pronto)
        QApplication::beep();
    return pronto;
}

} // namespace vex
