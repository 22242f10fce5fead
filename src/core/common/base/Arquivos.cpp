#include "core/common/base/Arquivos.h"

#include <QDir>
#include <QFileInfo>

namespace vex
{

QString localizaSemCaixa(const QString& pasta, const QString& nome)
{
    const QDir dir(pasta);
    if (nome.isEmpty() || !dir.exists())
        return {};
    const QString exato = dir.filePath(nome);
    if (QFileInfo::exists(exato))
        return exato;
    const QStringList entradas
        = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& e : entradas)
        if (e.compare(nome, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return {};
}

bool existeSemCaixa(const QString& pasta, const QString& nome)
{
    return !localizaSemCaixa(pasta, nome).isEmpty();
}

} // namespace vex
