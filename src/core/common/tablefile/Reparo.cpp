/*
 * Repairs the listed tables of the store one at a time. Each table that exists is first exported
 * as a safety copy renamed to <T>.dbk/<T>.ibk, then given an integrity check restricted to it and
 * reindexed. One VACUUM follows when at least one table was repaired. A failure is reported
 * through ui and makes the result false, but the loop goes on to the next table. The copies are
 * deleted only for repaired tables, and only when the compaction also succeeded.
 */
#include "core/common/tablefile/Reparo.h"

#include "core/common/base/Arquivos.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/tablefile/ExportaTabela.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

namespace vex
{
namespace
{

// The safety copy: the table file <T>.dat/.idx renamed to <T>.dbk/.ibk.
void guardaCopia(const QSqlDatabase& db, const QString& tabela, const QString& pasta)
{
    const QDir dir(pasta);
    const QString nomeCopia = QStringLiteral("Reparo") + tabela;
    // exportaTabela first writes Reparo<T>.dat/.idx (table INFCADC gives ReparoINFCADC), so an
    // older safety copy stays in place until the new export is complete.
    exportaTabela(db, tabela, pasta, nomeCopia);
    for (const auto& [de, para] : { std::pair { QStringLiteral(".dat"), QStringLiteral(".dbk") },
             std::pair { QStringLiteral(".idx"), QStringLiteral(".ibk") } }) {
        const QString destino = dir.filePath(tabela + para);
        // The old copy is removed first because QFile::rename does not overwrite an existing file.
        QFile::remove(destino);
        if (!QFile::rename(dir.filePath(nomeCopia + de), destino))
            throw VexErro(
                QStringLiteral("não foi possível guardar a cópia %1").arg(QDir::toNativeSeparators(destino)));
    }
}

void apagaCopia(const QString& tabela, const QString& pasta)
{
    for (const QString& ext : { QStringLiteral(".dbk"), QStringLiteral(".ibk") }) {
        const QString f = localizaSemCaixa(pasta, tabela + ext);
        if (!f.isEmpty())
            QFile::remove(f);
    }
}

void reparaTabela(const QSqlDatabase& db, const QString& tabela)
{
    // The table name is one of the system's constants, never user text.
    QSqlQuery q = executaComando(db, QStringLiteral("PRAGMA integrity_check(%1)").arg(tabela));
    QStringList problemas;
    while (q.next())
        if (q.value(0).toString() != QLatin1String("ok"))
            problemas << q.value(0).toString();
    // The text starts with ": " because the caller appends it right after the table name in its
    // warning, giving "Tabela: T: <problem>".
    if (!problemas.isEmpty())
        throw ErroBanco(QStringLiteral(": ") + problemas.join(QStringLiteral("; ")));
    // Reindexing runs only when the check reported nothing but ok.
    executaComando(db, QStringLiteral("REINDEX %1").arg(tabela));
}

} // namespace

bool ReparaBancoDados(
    const QSqlDatabase& db, const QStringList& tabelas, const QString& pastaBanco, IInteracao& ui)
{
    bool tudoOk = true;
    QStringList reparadas;
    for (const QString& tabela : tabelas) {
        try {
            // A missing table gets no warning and no copy; it only turns the result false.
            if (!existeTabela(db, tabela)) {
                tudoOk = false;
                continue;
            }
            guardaCopia(db, tabela, pastaBanco);
            reparaTabela(db, tabela);
            reparadas << tabela;
        } catch (const VexErro& e) {
            tudoOk = false;
            ui.msgAviso(
                QStringLiteral("Não foi possível reparar banco de dados. Tabela: ") + tabela + e.texto());
        }
    }
    // Compaction rewrites the whole file; a failure here leaves every table as it was.
    try {
        // Compaction runs only when some table was actually copied and repaired.
        if (!reparadas.isEmpty())
            executaComando(db, QStringLiteral("VACUUM"));
    } catch (const VexErro& e) {
        tudoOk = false;
        // Cleared so that every safety copy is kept when compaction failed.
        reparadas.clear();
        ui.msgAviso(QStringLiteral("Não foi possível reparar banco de dados. Tabela: ") + e.texto());
    }
    if (tudoOk)
        ui.msgAviso(QStringLiteral("Banco de dados reparado com sucesso!"));
    for (const QString& tabela : reparadas)
        apagaCopia(tabela, pastaBanco);
    return tudoOk;
}

} // namespace vex
