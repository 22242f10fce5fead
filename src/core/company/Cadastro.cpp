/*
 * Writes and removes a company's questionnaire rows. CriaEmpresa runs its statements on the
 * module's connection inside one Transacao. It counts the company's register units in t_cadul to
 * set the single-unit marks and the chapter H counts, then walks dm.qryCadUl to add the missing
 * INFUL rows; any error is caught and returned as text. ExcluiQuestionario opens the module's five
 * datasets, asks for confirmation and deletes by statement inside a transaction, telling the user
 * through ui. DefineEmpNova and ExisteEmpresa are single look-ups.
 */
#include "core/company/Cadastro.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/Savepoint.h"
#include "core/common/db/Transacao.h"
#include "core/common/db/uDBUtils.h"
#include "core/company/CapituloH.h"

#include <QSqlQuery>

namespace vex
{
namespace
{

// Parameter map for the deletes, bound to :pempresa.
QVariantMap porEmpresa(const QString& raiz)
{
    return { { QStringLiteral("pempresa"), raiz } };
}

// True when the statement yields a row.
bool temLinha(const QSqlDatabase& db, const QString& sql, const QVariantMap& valores)
{
    // Only whether a first row exists; no value is read.
    return executaComando(db, sql, valores).next();
}

} // namespace

QString CriaEmpresa(TdmForm& dm, const QString& raiz, const QString& sede, const QString& dv)
{
    // Read before the try, so an exception here propagates instead of becoming the returned
    // message.
    const QString ano = dm.principal().AnoPesq();
    try {
        // Every statement on the module's connection: the one its transaction and qryCadUl use.
        const QSqlDatabase db = dm.dbVexCom();
        // The transaction is confirmed only at t.confirma(); an exception skips that call.
        Transacao t(db);
        const QVariantMap emp { { QStringLiteral("emp"), raiz } };
        // Whether the company has register units; it sets EMPNOVA to "0" when it has and "1" when
        // not.
        const bool existe = temLinha(
            db, QStringLiteral("select distinct 'T' as existe from t_cadul where empresa = :emp"), emp);
        QSqlQuery total = executaComando(
            db, QStringLiteral("select Count(*) as total from t_cadul where empresa = :emp"), emp);
        const int qtd = total.next() ? total.value(0).toInt() : 0;
        // Fewer than two register units, zero included. E.g. qtd 3 gives unica false, so V0098 is
        // 'F', V0105 'T' and V0106 3.
        const bool unica = qtd < 2;

        executaComando(db,
            QStringLiteral(
                "insert into INFCADC (ANOPESQ, EMPRESA, SEDE, DVCNPJ, EMPNOVA, MARCAERRO, RETIFICA, "
                "GRAVAQST, IND_IMPORTADO) values (:ano, :emp, :sede, :dv, :nova, 'E', 0, 0, 0)"),
            { { QStringLiteral("ano"), ano }, { QStringLiteral("emp"), raiz },
                { QStringLiteral("sede"), sede }, { QStringLiteral("dv"), dv },
                { QStringLiteral("nova"), existe ? QStringLiteral("0") : QStringLiteral("1") } });
        executaComando(db,
            QStringLiteral(
                "insert into INFEMPC (ANOPESQ, EMPRESA, V0098, V0105, V0106, V0222, V0223, V0224, V0225) "
                "values (:ano, :emp, :v98, :v105, :v106, 'F', 'F', 'F', 'F')"),
            { { QStringLiteral("ano"), ano }, { QStringLiteral("emp"), raiz },
                { QStringLiteral("v98"), unica ? QStringLiteral("T") : QStringLiteral("F") },
                { QStringLiteral("v105"), unica ? QStringLiteral("F") : QStringLiteral("T") },
                { QStringLiteral("v106"), double(qtd) } });
        executaComando(db, QStringLiteral("insert into INFREGC (ANOPESQ, EMPRESA) values (:ano, :emp)"),
            { { QStringLiteral("ano"), ano }, { QStringLiteral("emp"), raiz } });
        // Chapter H counts only for companies with several units: units with tipoul '2' and
        // UlUnica '0' are counted per state, and each count goes to that state's INFREGC column.
        if (!unica) {
            QSqlQuery q = executaComando(db,
                QStringLiteral("select uful as CODUF, Count(uful) as Qtd from t_cadul where empresa = :emp "
                               "and tipoul = '2' and UlUnica = '0' group by uful "),
                emp);
            // The select is read to the end before any update runs on the same connection.
            QList<QPair<QString, double>> contagens;
            while (q.next())
                contagens.append({ q.value(0).toString(), q.value(1).toDouble() });
            for (const auto& [uf, n] : contagens)
                executaComando(db,
                    QStringLiteral("update INFREGC set %1 = :qtd where ANOPESQ = :ano and EMPRESA = :emp")
                        .arg(TrzFldUF(uf)),
                    { { QStringLiteral("qtd"), n }, { QStringLiteral("ano"), ano },
                        { QStringLiteral("emp"), raiz } });
        }

        // The parameter is set between closing and reopening, so the dataset reopens on raiz's
        // units.
        dm.qryCadUl.fecha();
        dm.qryCadUl.defineParametro(0, raiz);
        dm.qryCadUl.abre();
        // A company with one unit or none and no listed units skips the loop.
        if (!dm.qryCadUl.vazio() || !unica) {
            for (dm.qryCadUl.primeiro(); !dm.qryCadUl.eof(); dm.qryCadUl.proximo()) {
                const QString ul = dm.qryCadUl.campo(QStringLiteral("UL")).texto();
                const QVariantMap chave { { QStringLiteral("ano"), ano }, { QStringLiteral("emp"), raiz },
                    { QStringLiteral("ul"), ul } };
                // A unit that already has an INFUL row is skipped, so running this again adds no
                // duplicates.
                if (temLinha(db,
                        QStringLiteral(
                            "select 'a' from INFUL where ANOPESQ = :ano and EMPRESA = :emp and ULALT = :ul"),
                        chave))
                    continue;
                QVariantMap linha = chave;
                linha.insert(QStringLiteral("dv"), dm.qryCadUl.campo(QStringLiteral("DVUL")).texto());
                executaComando(db,
                    QStringLiteral(
                        "insert into INFUL (ANOPESQ, EMPRESA, ULALT, DVULALT) values (:ano, :emp, :ul, :dv)"),
                    linha);
            }
        }
        // The dataset is closed before the commit; each catch below closes it as well.
        dm.qryCadUl.fecha();
        t.confirma();
        return {};
    } catch (const VexErro& e) {
        dm.qryCadUl.fecha();
        // The error is returned as text rather than propagated; the caller shows it.
        return QStringLiteral("Não foi possível criar uma nova empresa.\r\nErro: %1").arg(e.texto());
    } catch (const std::exception& e) {
        dm.qryCadUl.fecha();
        return QStringLiteral("Não foi possível criar uma nova empresa.\r\nErro: %1")
            .arg(QString::fromLocal8Bit(e.what()));
    }
}

bool ExcluiQuestionario(TdmForm& dm, const QString& raiz, IInteracao& ui)
{
    // The company's tables must open (each failure is told and the deletion goes on).
    const QList<QPair<Dataset*, QString>> aberturas {
        { &dm.qryCad, QStringLiteral("Não foi possível abrir a tabela InfCadc") },
        { &dm.qryEmp, QStringLiteral("Não foi possível abrir a tabela InfEmpc") },
        { &dm.qryReg, QStringLiteral("Não foi possível abrir a tabela Infregc") },
        { &dm.qryUL, QStringLiteral("Não foi possível abrir a tabela InfUl") },
        { &dm.qryJust, QStringLiteral("Não foi possível abrir a tabela InfJust") },
    };
    // Each dataset is opened with raiz as its first parameter. A failure closes it, shows that
    // table's message and moves on, so one table does not stop the others.
    for (const auto& [ds, erro] : aberturas) {
        try {
            ds->fecha();
            ds->defineParametro(0, raiz);
            ds->abre();
        } catch (const std::exception&) {
            ds->fecha();
            ui.msgErro(erro);
        }
    }
    // Closes all five datasets; called on the cancel path and after the deletion, whatever its
    // outcome.
    const auto fecha = [&aberturas] {
        for (const auto& abertura : aberturas)
            abertura.first->fecha();
    };
    // Declining closes the datasets and returns false with nothing deleted.
    if (!ui.msgConfirmacao(QStringLiteral("Confirma a exclusão do questionário?"))) {
        fecha();
        return false;
    }

    // All or nothing: a failure leaves the questionnaire whole rather than half deleted.
    bool excluido = false;
    bool informado = false; // the failure was told with its table's message
    try {
        // The company's rows go by statement, also those of a table whose dataset failed to open.
        Transacao t(dm.dbVexCom());
        try {
            // InfJust rows are deleted first, with their own error message.
            ExecutaSQL(QStringLiteral("Delete From InfJust Where empresa =:pempresa "), porEmpresa(raiz));
        } catch (const std::exception&) {
            ui.msgErro(QStringLiteral("Erro de gravação na tabela InfJust"));
            informado = true;
            // Rethrown after the message: informado keeps the outer catch from showing a second
            // box, and the throw skips t.confirma().
            throw;
        }
        for (const QString& tabela :
            { QStringLiteral("InfUl"), QStringLiteral("InfJust"), QStringLiteral("InfJustUL"),
                QStringLiteral("InfCadc"), QStringLiteral("InfEmpc"), QStringLiteral("InfRegc") }) {
            try {
                ExecutaSQL(
                    QStringLiteral("Delete From %1 Where empresa =:pempresa ").arg(tabela), porEmpresa(raiz));
            } catch (const std::exception&) {
                ui.msgErro(QStringLiteral("Erro de gravação na tabela."));
                informado = true;
                throw;
            }
        }
        // Only units with ULNovaNova '1' leave the register; its other units stay. A failure here
        // is told by the outer catch with its cause.
        ExecutaSQL(QStringLiteral("DELETE FROM T_CadUL WHERE Empresa =:pEmpresa AND ULNovaNova = '1'"),
            { { QStringLiteral("pEmpresa"), raiz } });
        t.confirma();
        excluido = true;
    } catch (const VexErro& e) {
        // The register's statement, the transaction or its commit: nothing was deleted, and the user is told.
        if (!informado)
            ui.msgErro(QStringLiteral("Não foi possível excluir o questionário.\r\nErro: %1").arg(e.texto()));
    } catch (const std::exception& e) {
        if (!informado)
            ui.msgErro(QStringLiteral("Não foi possível excluir o questionário.\r\nErro: %1")
                           .arg(QString::fromLocal8Bit(e.what())));
    }
    fecha();
    // The success message is shown only after the commit.
    if (!excluido)
        return false;
    ui.msgAviso(QStringLiteral("CNPJ excluído"));
    return true;
}

void DefineEmpNova(const QString& raiz)
{
    QString atual;
    // atual receives the company's EMPNOVA when INFCADC has its row.
    ExisteSQL(QStringLiteral("select EMPNOVA from INFCADC where EMPRESA = :EMPRESA"), &atual,
        { { QStringLiteral("EMPRESA"), raiz } });
    // Trimmed, so a padded " 1" still counts as set.
    atual = atual.trimmed();
    // A mark that is already "0" or "1" is left alone; an empty or any other value is recomputed.
    if (atual == QLatin1String("0") || atual == QLatin1String("1"))
        return;
    // Any t_cadul row for the company means it is in the register, giving "0"; none gives "1".
    const bool temUnidade = ExisteSQL(QStringLiteral("select 'a' from t_cadul where empresa = :emp"), nullptr,
        { { QStringLiteral("emp"), raiz } });
    ExecutaSQL(QStringLiteral("UPDATE INFCADC SET EMPNOVA = :EMPNOVA  WHERE EMPRESA = :EMPRESA "),
        { { QStringLiteral("EMPNOVA"), temUnidade ? QStringLiteral("0") : QStringLiteral("1") },
            { QStringLiteral("EMPRESA"), raiz } });
}

bool ExisteEmpresa()
{
    // Any INFCADC row counts, whatever the year or company.
    return ExisteSQL(QStringLiteral("select 'a' from INFCADC"));
}

} // namespace vex
