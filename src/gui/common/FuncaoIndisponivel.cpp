/*
 * Builds the notice for a command that is not available yet and shows it as an information box,
 * cleaning the menu caption first.
 */
#include "gui/common/FuncaoIndisponivel.h"

#include "core/common/base/Interacao.h"

namespace vex
{

QString TextoFuncaoIndisponivel(const QString& funcao)
{
    QString nome = funcao;
    nome.remove(QLatin1Char('&'));
    // Every trailing dot goes, so "&Importar..." becomes "Importar".
    while (nome.endsWith(QLatin1Char('.')))
        nome.chop(1);
    return QStringLiteral("A função \"%1\" ainda não está disponível nesta versão do programa.").arg(nome);
}

void AvisaFuncaoIndisponivel(IInteracao& ui, const QString& funcao)
{
    ui.msgInformacao(TextoFuncaoIndisponivel(funcao));
}

} // namespace vex
