/*
 * Supplies the company survey's delivery. definicaoPacoteVexCom fixes the survey code, the
 * register table, and the pairing of each questionnaire table with its G-prefixed name.
 * linhasHeaderVexCom builds the package header from the register row, INFEMPC's V0098 and the
 * company's units. EntregaVexCom gives the delivery framework TdmForm's database, folders and
 * principal object. Its preparaEmpresa removes unit rows before delivery, and temPendencias runs
 * the pending-items check.
 */
#include "core/company/EntregaVexCom.h"

#include "core/common/base/VexErro.h"
#include "core/common/critica/ModeloListaErros.h"
#include "core/common/db/Comando.h"
#include "core/common/db/Savepoint.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/SessaoQuestionario.h"
#include "core/company/TdmForm.h"
#include "core/company/critica/VerificacaoPendencias.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace vex
{

const DefinicaoPacote& definicaoPacoteVexCom()
{
    static const DefinicaoPacote d {
        vexcom::CodigoPesquisa,
        QStringLiteral("INFCADC"),
        {
            { QStringLiteral("InfCadc"), QStringLiteral("GInfCadc") },
            { QStringLiteral("InfEmpc"), QStringLiteral("GInfEmpc") },
            { QStringLiteral("InfRegc"), QStringLiteral("GInfRegc") },
            { QStringLiteral("InfJust"), QStringLiteral("GInfJust") },
            { QStringLiteral("InfJustUl"), QStringLiteral("GInfJustul") },
            { QStringLiteral("InfUl"), QStringLiteral("GInfulc") },
        },
        { QStringLiteral("GINFCADC"), QStringLiteral("GINFEMPC"), QStringLiteral("GINFREGC") },
        { QStringLiteral("GInful"), QStringLiteral("BkpRstInfCadc"), QStringLiteral("BkpRstInfEmpc"),
            QStringLiteral("BkpRstInfRegc"), QStringLiteral("BkpRstInfJustul"),
            QStringLiteral("BkpRstInfJust"), QStringLiteral("BkpRstInful"), QStringLiteral("BkpRstT_CadUL") },
        false,
    };
    return d;
}

// Throws ErroBanco when the company has no INFCADC row. A missing INFEMPC row gives an empty
// ULUNICA, and ANO is the year's last two digits.
QStringList linhasHeaderVexCom(const QSqlDatabase& db, const QString& raiz, const QString& ano)
{
    const QVariantMap p { { "pemp", raiz } };
    QSqlQuery cad = executaComando(db, QStringLiteral("select * from INFCADC where EMPRESA = :pemp"), p);
    if (!cad.next())
        throw ErroBanco(QStringLiteral("Questionário da empresa %1 não encontrado").arg(raiz));
    const auto c = [&cad](const char* coluna) { return cad.value(QString::fromLatin1(coluna)).toString(); };
    QSqlQuery emp = executaComando(db, QStringLiteral("select V0098 from INFEMPC where EMPRESA = :pemp"), p);
    const QString v0098 = emp.next() ? emp.value(0).toString() : QString();

    QStringList h {
        QStringLiteral("PESQ=") + vexcom::CodigoPesquisa,
        QStringLiteral("TIPO=") + vexcom::TipoPesquisa,
        linhaHeader(QStringLiteral("UF"), c("SGLUFUCREC")),
        linhaHeader(QStringLiteral("ANO"), ano.right(2)),
        QStringLiteral("VER=1.02"),
        QStringLiteral("MODULO=INF"),
        QStringLiteral("COUNT=1"),
        QStringLiteral("MES001=00"),
        linhaHeader(QStringLiteral("CNPJ001"), c("EMPRESA") + c("SEDE") + c("DVCNPJ")),
        linhaHeader(QStringLiteral("RAZAO001"), c("RAZAO")),
        linhaHeader(QStringLiteral("UCMUNIC001"), c("NMUNUCREC")),
        linhaHeader(QStringLiteral("UCBAIRRO001"), c("BAIRROUCREC")),
        linhaHeader(QStringLiteral("SEMUNIC001"), c("NMUNEMPREC")),
        linhaHeader(QStringLiteral("SEBAIRRO001"), c("BAIRROEMPREC")),
        linhaHeader(QStringLiteral("CODUFUC001"), c("CODUFUCREC")),
        linhaHeader(QStringLiteral("CODMUNUC001"), c("CODMUNUCREC")),
        linhaHeader(QStringLiteral("CODUFEMP001"), c("CODUFEMPREC")),
        linhaHeader(QStringLiteral("CODMUNEMP001"), c("CODMUNEMPREC")),
        linhaHeader(QStringLiteral("DISTREMP001"), c("NDISTREMP")),
        linhaHeader(QStringLiteral("CODDISTREMP001"), c("CODDISTREMP")),
        linhaHeader(QStringLiteral("DISTRUC001"), c("NDISTRUC")),
        linhaHeader(QStringLiteral("CODDISTRUC001"), c("CODDISTRUC")),
        linhaHeader(QStringLiteral("ULUNICA"), v0098),
    };

    // Units are numbered in ULALT, then rowid, order: the first gets CNPJUL001 and the twelfth
    // CNPJUL012. TOTALDEULS precedes them with their count.
    QSqlQuery ul = executaComando(db,
        QStringLiteral("select EMPRESA, SGLUFULALT, ULALT, DVULALT from INFUL where EMPRESA = :pemp "
                       "order by ULALT, rowid"),
        p);
    QStringList unidades;
    while (ul.next()) {
        const QString k = QString::number(unidades.size() + 1).rightJustified(3, QLatin1Char('0'));
        unidades << linhaHeader(QStringLiteral("CNPJUL") + k,
            ul.value(0).toString() + QStringLiteral("  UF=") + ul.value(1).toString()
                + QStringLiteral("  UL=") + ul.value(2).toString() + QStringLiteral("  DV=")
                + ul.value(3).toString());
    }
    h << QStringLiteral("TOTALDEULS=%1").arg(unidades.size()) << unidades;
    return h;
}

EntregaVexCom::EntregaVexCom(TdmForm& dm)
    : m_dm(dm)
{
}

QSqlDatabase EntregaVexCom::banco() const
{
    return m_dm.dbVexCom();
}

QString EntregaVexCom::pastaBanco() const
{
    return m_dm.pastaBanco();
}

QString EntregaVexCom::pastaPrograma() const
{
    // The parent folder of the database folder.
    return QDir::cleanPath(m_dm.pastaBanco() + QStringLiteral("/.."));
}

IPrincipal& EntregaVexCom::principal()
{
    return m_dm.principal();
}

// Runs inside one savepoint. When V0098 is "T" in any case, the company's InfUl rows are deleted.
// If no InfUl rows then remain, its InfJustUl rows are deleted too. A failure shows the step's
// text and returns false without confirming the savepoint.
bool EntregaVexCom::preparaEmpresa(const QString& raiz, IInteracao& ui)
{
    const QSqlDatabase db = m_dm.dbVexCom();
    const QVariantMap p { { "pemp", raiz } };
    // Runs one statement; a failure carries the system's text of the step.
    const auto passo = [&](const QString& sql, const QString& erro) {
        try {
            return executaComando(db, sql, p);
        } catch (const VexErro&) {
            throw VexErro(erro);
        }
    };
    const auto conta = [&](const QString& tabela, const QString& erro) {
        QSqlQuery q
            = passo(QStringLiteral("select count(*) from %1 where empresa = :pemp").arg(tabela), erro);
        return q.next() ? q.value(0).toInt() : 0;
    };
    const QString ErroAbrirUl = QStringLiteral("Erro ao abrir tabela InfUl!");
    try {
        Savepoint sp(db);
        QSqlQuery emp = passo(QStringLiteral("select V0098 from InfEmpc where empresa = :pemp"),
            QStringLiteral("Erro de abertura das tabelas(FrmGrava.SelCnpj)!"));
        const QString v0098 = emp.next() ? emp.value(0).toString().toUpper() : QString();
        emp.finish();
        if (v0098 == QLatin1String("T") && conta(QStringLiteral("InfUl"), ErroAbrirUl) > 0)
            passo(QStringLiteral(" delete from InfUl where empresa = :pemp  "),
                QStringLiteral("Erro ao excluir Ul na tabela InfUl!"));
        // Counted again after the possible deletion above. A single-unit questionnaire therefore
        // also loses its unit justifications.
        if (conta(QStringLiteral("InfUl"), ErroAbrirUl) == 0
            && conta(QStringLiteral("InfJustUl"), QStringLiteral("Erro ao abrir tabela InfJustUl!")) > 0)
            passo(QStringLiteral(" delete from InfJustUl where empresa = :pemp  "),
                QStringLiteral("Erro ao excluir Justificativa na tabela InfJustUl!"));
        sp.confirma();
    } catch (const VexErro& e) {
        ui.msgErro(e.texto());
        return false;
    }
    return true;
}

// Returns true when errors are found, and also when opening or checking throws, since erros starts
// as true. The session is closed in every case.
bool EntregaVexCom::temPendencias(const QString& raiz, IInteracao& ui)
{
    ModeloListaErros lista;
    SessaoQuestionario sessao(m_dm, ui);
    bool erros = true;
    try {
        sessao.Abre(raiz);
        VerificacaoPendencias verificacao(m_dm, ui, lista);
        verificacao.aoAbrirQuestionario();
        verificacao.Executa();
        erros = verificacao.errosEncontrados();
    } catch (const VexErro& e) {
        ui.msgErro(e.texto());
    }
    sessao.Fecha();
    return erros;
}

// The receipt is not used. The year comes from principal().AnoPesq().
QStringList EntregaVexCom::linhasHeader(const QString& raiz, const ReciboEntrega&)
{
    // The receipt was stored in the register row the header reads.
    return linhasHeaderVexCom(m_dm.dbVexCom(), raiz, m_dm.principal().AnoPesq());
}

} // namespace vex
