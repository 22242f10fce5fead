/*
 * Supplies the product survey's side of recording for delivery: a package definition built once,
 * header lines read from INFCADEMP and INFCADUL plus the receipt's collection unit, and a default
 * collection unit taken from the head office's unit row. EntregaVexPrd hands out the database,
 * folders and main window of the TdmForm it holds. Its pending check opens the questionnaire in
 * that same TdmForm, so whatever questionnaire the form had open is closed by the check and none
 * is open afterwards.
 */
#include "core/product/EntregaVexPrd.h"

#include "core/common/base/VexErro.h"
#include "core/common/critica/ModeloListaErros.h"
#include "core/common/db/Comando.h"
#include "core/common/valida/Enderecos.h"
#include "core/common/valida/TabelaUF.h"
#include "core/product/ConstantesVexPrd.h"
#include "core/product/TdmForm.h"
#include "core/product/critica/VerificacaoPendencias.h"

#include <QDir>
#include <QSqlQuery>
#include <QVariant>

namespace vex::prd
{

const DefinicaoPacote& definicaoPacoteVexPrd()
{
    // Built on the first call and then shared by every caller for the rest of the program's run.
    static const DefinicaoPacote d {
        CodigoPesquisa,
        QStringLiteral("INFCADEMP"),
        {
            { QStringLiteral("InfCadEmp"), QStringLiteral("GInfCadEmp") },
            { QStringLiteral("InfCadUl"), QStringLiteral("GInfCadUl") },
            { QStringLiteral("InfEcoUl"), QStringLiteral("GInfEcoUl") },
            { QStringLiteral("InfProdUl"), QStringLiteral("GInfProdUl") },
            { QStringLiteral("InfJustuls"), QStringLiteral("GInfJustuls") },
            { QStringLiteral("InfJustUlPrd"), QStringLiteral("GInfJustulPrd") },
        },
        { QStringLiteral("GINFCADEMP"), QStringLiteral("GINFCADUL"), QStringLiteral("GINFECOUL") },
        {},
        true,
    };
    return d;
}

QStringList linhasHeaderVexPrd(
    const QSqlDatabase& db, const QString& raiz, const QString& ano, const ReciboEntrega& recibo)
{
    const QVariantMap p { { "pemp", raiz } };
    // A missing INFCADEMP row for raiz is an error rather than an empty header, so no header is
    // produced without the company's identity.
    QSqlQuery cad = executaComando(db,
        QStringLiteral("select EMPRESA, SEDE, DVCNPJ, RAZAO from INFCADEMP "
                       "where EMPRESA = :pemp"),
        p);
    if (!cad.next())
        throw ErroBanco(QStringLiteral("Questionário da empresa %1 não encontrado").arg(raiz));
    const QString codUf = CodigoUF(recibo.ufUc);
    // The municipality code is looked up only when the state code resolved; when CodigoUF gives
    // empty, CODMUNUC001 is empty too.
    const QString codMun = codUf.isEmpty() ? QString() : CodigoMunicipio(codUf, recibo.munUc);

    // ANO keeps the last two characters of the year (2023 gives 23), and CNPJ001 is EMPRESA, SEDE
    // and DVCNPJ joined as stored.
    QStringList h {
        QStringLiteral("PESQ=") + CodigoPesquisa,
        QStringLiteral("TIPO=") + TipoQuestionario,
        linhaHeader(QStringLiteral("UF"), recibo.ufUc),
        linhaHeader(QStringLiteral("ANO"), ano.right(2)),
        QStringLiteral("VER=") + Versao,
        QStringLiteral("MODULO=INF"),
        QStringLiteral("COUNT=1"),
        QStringLiteral("MES001=00"),
        linhaHeader(QStringLiteral("CNPJ001"),
            cad.value(0).toString() + cad.value(1).toString() + cad.value(2).toString()),
        linhaHeader(QStringLiteral("RAZAO001"), cad.value(3).toString()),
        linhaHeader(QStringLiteral("UCMUNIC001"), recibo.munUc),
        linhaHeader(QStringLiteral("CODUFUC001"), codUf),
        linhaHeader(QStringLiteral("CODMUNUC001"), codMun),
    };

    QSqlQuery ul = executaComando(db,
        QStringLiteral("select EMPRESA, SGLUFUL, SUFIXOUL, DVUL from INFCADUL where EMPRESA = :pemp "
                       "order by SUFIXOUL, rowid"),
        p);
    QStringList unidades;
    while (ul.next()) {
        // Units are numbered in query order from 001, so the third unit gives CNPJUL003; past 999
        // the number grows to four digits, because rightJustified does not truncate.
        const QString k = QString::number(unidades.size() + 1).rightJustified(3, QLatin1Char('0'));
        unidades << linhaHeader(QStringLiteral("CNPJUL") + k,
            ul.value(0).toString() + QStringLiteral("  UF=") + ul.value(1).toString()
                + QStringLiteral("  UL=") + ul.value(2).toString() + QStringLiteral("  DV=")
                + ul.value(3).toString());
    }
    // TOTALDEULS comes before the unit lines and equals their count, which is 0 for a company
    // without units.
    h << QStringLiteral("TOTALDEULS=%1").arg(unidades.size()) << unidades;
    return h;
}

std::pair<QString, QString> unidadeColetaVexPrd(const QSqlDatabase& db, const QString& raiz)
{
    // The head office first, then the units in order.
    QSqlQuery q = executaComando(db,
        QStringLiteral("select u.SGLUFUL, u.NMUNUL from INFCADUL u left join INFCADEMP e "
                       "on e.EMPRESA = u.EMPRESA and e.SEDE = u.SUFIXOUL "
                       "where u.EMPRESA = :pemp "
                       "order by case when e.EMPRESA is null then 1 else 0 end, u.SUFIXOUL, u.rowid limit 1"),
        { { "pemp", raiz } });
    // The left join matches only the head-office unit (SUFIXOUL = SEDE). That unit sorts as 0 and
    // all others as 1, so limit 1 picks it, or else the lowest suffix. A company with no unit
    // gives an empty pair.
    if (!q.next())
        return {};
    return { q.value(0).toString(), q.value(1).toString() };
}

EntregaVexPrd::EntregaVexPrd(TdmForm& dm)
    : m_dm(dm)
{
}

QSqlDatabase EntregaVexPrd::banco() const
{
    return m_dm.dbPrd();
}

QString EntregaVexPrd::pastaBanco() const
{
    return m_dm.pastaBanco();
}

QString EntregaVexPrd::pastaPrograma() const
{
    // The program folder is taken as the parent of the database folder, so a database folder P/db
    // gives P.
    return QDir::cleanPath(m_dm.pastaBanco() + QStringLiteral("/.."));
}

IPrincipal& EntregaVexPrd::principal()
{
    return m_dm.principal();
}

bool EntregaVexPrd::preparaEmpresa(const QString&, IInteracao&)
{
    return true;
}

bool EntregaVexPrd::temPendencias(const QString& raiz, IInteracao& ui)
{
    // Any questionnaire already open is closed first, so AbreQuestionario starts from raiz alone;
    // an open that fails counts as pending rather than as clean.
    m_dm.FechaQuestionario();
    if (!m_dm.AbreQuestionario(raiz))
        return true;
    // The error list is local and discarded; only whether errors were found is returned.
    ModeloListaErros lista;
    VerificacaoPendencias verificacao(m_dm, ui, lista);
    verificacao.aoAbrirQuestionario();
    verificacao.Executa();
    const bool erros = verificacao.errosEncontrados();
    m_dm.FechaQuestionario();
    return erros;
}

QStringList EntregaVexPrd::linhasHeader(const QString& raiz, const ReciboEntrega& recibo)
{
    return linhasHeaderVexPrd(m_dm.dbPrd(), raiz, m_dm.principal().AnoPesq(), recibo);
}

std::pair<QString, QString> EntregaVexPrd::unidadeColetaPadrao(const QString& raiz)
{
    return unidadeColetaVexPrd(m_dm.dbPrd(), raiz);
}

QString EntregaVexPrd::perguntaImprimirRecibo(bool) const
{
    // The same question is returned for every destination; the removable flag is ignored.
    return textosGravacao::ImprimirReciboEnvio;
}

} // namespace vex::prd
