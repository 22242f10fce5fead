/*
 * Stores confirmations and justifications of listed errors. CodigoUnidadeLocal chooses the table,
 * INFJUST or INFJUSTUL, and whether the unit ULALT is part of the key. Confirma replaces any
 * stored row of the code inside a savepoint. Justifica first refuses an already stored row, a
 * blank text and a text TextoAceito rejects, and only then inserts. Database errors arrive as
 * VexErro and become a message box plus ResultadoJustificativa::Falhou, so no exception leaves
 * these methods through those paths.
 */
#include "core/company/critica/JustificativaErro.h"

#include "core/common/base/VexErro.h"
#include "core/common/critica/RegistradorErros.h"
#include "core/common/db/Savepoint.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/valida/Justificativa.h"
#include "core/company/CodigosJustificativa.h"
#include "core/company/TdmForm.h"

namespace vex
{

namespace
{

// Width of JUSTERRO and JUSTERRO2.
constexpr int kLarguraTexto = 200;

} // namespace

JustificativaErro::JustificativaErro(TdmForm& dm, IInteracao& ui)
    : m_dm(dm)
    , m_ui(ui)
{
}

QString JustificativaErro::TextoConfirmacao(int codigo)
{
    return QStringLiteral("Confirmação automática do erro :") + FormataCodigo(codigo);
}

ResultadoJustificativa JustificativaErro::Confirma(int codigo, const QString& ul, const QString& legenda)
{
    // Codes that cannot be confirmed return NadaGravado before any query runs or any message is
    // shown.
    if (!CodigoConfirmavel(codigo))
        return ResultadoJustificativa::NadaGravado;
    const QString cod = FormataCodigo(codigo);
    // The code is formatted once here, and both helpers receive this text form in their SQL
    // parameters.
    return CodigoUnidadeLocal(codigo) ? confirmaUL(cod, ul, legenda) : confirmaEmpresa(cod, legenda);
}

ResultadoJustificativa JustificativaErro::confirmaEmpresa(const QString& codigo, const QString& legenda)
{
    IPrincipal& p = m_dm.principal();
    try {
        // The old row goes only when the new one is stored.
        Savepoint sp(m_dm.dbVexCom());
        // The delete is keyed by survey year, company and code, so a confirmation replaces only
        // that one row of the current questionnaire.
        ExecutaSQL(QStringLiteral("DELETE FROM INFJUST WHERE AnoPesq=:pAnoPesq AND Empresa=:pEmpresa AND "
                                  "codErro=:pCodErro"),
            { { QStringLiteral("pAnoPesq"), p.AnoPesq() }, { QStringLiteral("pEmpresa"), p.CnpjAtual() },
                { QStringLiteral("pCodErro"), codigo } });
        // JustErro gets the fixed confirmation text, and JustErro2 gets the caption cut to the
        // 200-character column width.
        ExecutaSQL(QStringLiteral("INSERT INTO infjust(AnoPesq,Empresa,CodErro,JustErro,JustErro2) "
                                  "VALUES(:pAnoPesq,:pEmpresa,:pCodErro,:pJustErro,:pJustErro2)"),
            { { QStringLiteral("pAnoPesq"), p.AnoPesq() }, { QStringLiteral("pEmpresa"), p.CnpjAtual() },
                { QStringLiteral("pCodErro"), codigo },
                { QStringLiteral("pJustErro"), TextoConfirmacao(codigo.toInt()) },
                { QStringLiteral("pJustErro2"), legenda.left(kLarguraTexto) } });
        sp.confirma();
    } catch (const VexErro&) {
        m_ui.msgErro(QStringLiteral("Erro na Tabela InfJust"));
        return ResultadoJustificativa::Falhou;
    }
    // The company justification dataset is reopened only after the savepoint was confirmed, so the
    // form shows the new row.
    m_dm.AbreJustificativas();
    return ResultadoJustificativa::Gravada;
}

ResultadoJustificativa JustificativaErro::confirmaUL(
    const QString& codigo, const QString& ul, const QString& legenda)
{
    IPrincipal& p = m_dm.principal();
    try {
        Savepoint sp(m_dm.dbVexCom());
        QString ulGravada;
        // The stored ULALT is captured, not just tested. The delete and the new row both use that
        // stored value, so the replacement keeps the key exactly as it was written before.
        const bool existe = ExisteSQL(QStringLiteral("SELECT ULALT FROM INFJUSTUL WHERE EMPRESA = :pemp AND "
                                                     "ULALT=:UL AND  ANOPESQ = :pano AND CODERRO =:ERRO"),
            &ulGravada,
            { { QStringLiteral("pemp"), p.CnpjAtual() }, { QStringLiteral("UL"), ul },
                { QStringLiteral("pano"), p.AnoPesq() }, { QStringLiteral("ERRO"), codigo } });
        if (existe)
            ExecutaSQL(QStringLiteral("DELETE FROM infjustUL WHERE (AnoPesq=:pAno) AND (Empresa=:pEmp) AND "
                                      "(codErro=:pCod) AND (Ulalt=:pUlalt)"),
                { { QStringLiteral("pAno"), p.AnoPesq() }, { QStringLiteral("pEmp"), p.CnpjAtual() },
                    { QStringLiteral("pCod"), codigo }, { QStringLiteral("pUlalt"), ulGravada } });
        ExecutaSQL(QStringLiteral("INSERT INTO infjustUL(AnoPesq,Empresa,Ulalt,CodErro,JustErro,JustErro2) "
                                  "VALUES(:pAnoPesq,:pEmpresa,:pUlalt,:pCodErro,:pJustErro,:pJustErro2)"),
            { { QStringLiteral("pAnoPesq"), p.AnoPesq() }, { QStringLiteral("pEmpresa"), p.CnpjAtual() },
                { QStringLiteral("pUlalt"), existe ? ulGravada : ul }, { QStringLiteral("pCodErro"), codigo },
                { QStringLiteral("pJustErro"), TextoConfirmacao(codigo.toInt()) },
                { QStringLiteral("pJustErro2"), legenda.left(kLarguraTexto) } });
        sp.confirma();
    } catch (const VexErro&) {
        m_ui.msgErro(QStringLiteral("Erro na Tabela InfJustUL"));
        return ResultadoJustificativa::Falhou;
    }
    return ResultadoJustificativa::Gravada;
}

bool JustificativaErro::JaJustificado(int codigo, const QString& ul)
{
    const QString cod = FormataCodigo(codigo);
    const QVariantMap comuns { { QStringLiteral("emp"), m_dm.principal().CnpjAtual() },
        { QStringLiteral("cod"), cod } };
    // Both branches assign existe. A query failure throws VexErro to the caller instead of
    // returning false.
    bool existe;
    if (CodigoUnidadeLocal(codigo)) {
        QVariantMap v = comuns;
        v.insert(QStringLiteral("ul"), ul);
        existe = ExisteSQL(QStringLiteral("select * from INFJUSTUL where ULALT = :ul AND  empresa= :emp and "
                                          "coderro = :cod "),
            nullptr, v);
    } else {
        existe = ExisteSQL(QStringLiteral("select * from INFJUST where  empresa= :emp and coderro = :cod "),
            nullptr, comuns);
    }
    // The warning is shown here, so callers that get true need not show it again.
    if (existe)
        m_ui.msgAviso(QStringLiteral("Já existe Justificativa para o Erro: ") + cod);
    return existe;
}

bool JustificativaErro::TextoAceito(const QString& texto) const
{
    // Each phrase list in the database folder is tried in turn, and the first one that finds the
    // text meaningless rejects it.
    for (const QString& lista : { QStringLiteral("srcjcomum.dat"), QStringLiteral("srcjust.dat") })
        if (JustificativaSemSentido(texto, lista, m_dm.pastaBanco()))
            return false;
    return true;
}

ResultadoJustificativa JustificativaErro::Justifica(
    int codigo, const QString& ul, const QString& texto, const QString& legenda)
{
    // JaJustificado can throw VexErro from its lookup. The error is turned here into the message
    // of the table the code belongs to.
    try {
        if (JaJustificado(codigo, ul))
            return ResultadoJustificativa::JaExiste;
    } catch (const VexErro&) {
        m_ui.msgErro(CodigoUnidadeLocal(codigo) ? QStringLiteral("Erro na Tabela InfJustUL")
                                                : QStringLiteral("Erro na Tabela InfJust"));
        return ResultadoJustificativa::Falhou;
    }
    // A text made only of whitespace is refused without a message, and nothing is written.
    if (texto.trimmed().isEmpty())
        return ResultadoJustificativa::TextoVazio;
    if (!TextoAceito(texto)) {
        m_ui.msgAviso(QStringLiteral("A justificativa informada é inválida!!"));
        return ResultadoJustificativa::TextoInvalido;
    }
    IPrincipal& p = m_dm.principal();
    const bool porUL = CodigoUnidadeLocal(codigo);
    // The named parameters match the keys of this map. The unit insert alone adds ulalt, and the
    // company insert ignores it.
    QVariantMap valores { { QStringLiteral("AnoPesq"), p.AnoPesq() },
        { QStringLiteral("Empresa"), p.CnpjAtual() }, { QStringLiteral("CodErro"), FormataCodigo(codigo) },
        { QStringLiteral("JustErro"), texto.left(kLarguraTexto) },
        { QStringLiteral("JustErro2"), legenda.left(kLarguraTexto) } };
    // A plain insert is enough here, because JaJustificado already refused a code that has a
    // stored row.
    try {
        if (porUL) {
            valores.insert(QStringLiteral("ulalt"), ul);
            ExecutaSQL(QStringLiteral(
                           "insert into InfJustUL (AnoPesq, Empresa, ulalt, CodErro, JustErro, JustErro2) "
                           "values(:AnoPesq, :Empresa, :ulalt, :CodErro, :JustErro, :JustErro2)"),
                valores);
        } else {
            ExecutaSQL(QStringLiteral("insert into InfJust (AnoPesq, Empresa, CodErro, JustErro, JustErro2) "
                                      "values(:AnoPesq, :Empresa, :CodErro, :JustErro, :JustErro2)"),
                valores);
        }
    } catch (const VexErro&) {
        m_ui.msgErro(
            porUL ? QStringLiteral("Erro na Tabela InfJustUL") : QStringLiteral("Erro na Tabela InfJust"));
        return ResultadoJustificativa::Falhou;
    }
    // Only the dataset of the table that was written is reopened.
    if (porUL)
        m_dm.AbreJustificativasUL();
    else
        m_dm.AbreJustificativas();
    return ResultadoJustificativa::Gravada;
}

} // namespace vex
