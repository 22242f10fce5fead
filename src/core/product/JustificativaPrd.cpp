/*
 * Stores confirmations and justifications of listed errors for the company open in qryCadEmp.
 * JaJustificado looks for an existing row, and Justifica and Confirma both end in insere. insere
 * chooses INFJUSTULPRD for product-line codes (TdmForm::ehCodigoProduto) and INFJUSTULS for the
 * others. Each row is keyed by the survey year, the company and the target's unit. Justifica
 * checks the text before inserting, and Confirma moves codes 28 and 29 to the head office.
 */
#include "core/product/JustificativaPrd.h"

#include "core/common/base/VexErro.h"
#include "core/common/critica/RegistradorErros.h"
#include "core/common/db/Comando.h"
#include "core/common/valida/Justificativa.h"
#include "core/product/TdmForm.h"

#include <QSqlQuery>

namespace vex::prd
{

using namespace Qt::StringLiterals;

namespace
{

constexpr int kLarguraTexto = 200; // JUSTERRO

} // namespace

JustificativaPrd::JustificativaPrd(TdmForm& dm, IInteracao& ui)
    : m_dm(dm)
    , m_ui(ui)
{
}

QString JustificativaPrd::TextoConfirmacao(int codigo)
{
    return u"Confirmação automática do erro :"_s + FormataCodigo(codigo);
}

bool JustificativaPrd::JaJustificado(const AlvoJustificativa& alvo)
{
    const QString cod = FormataCodigo(alvo.codigo);
    const QString empresa = m_dm.qryCadEmp.campo(u"EMPRESA"_s).texto();
    bool existe = executaComando(m_dm.dbPrd(),
        u"select * from InfJustUls where empresa= :xempresa and sufixoul = :xsuf and coderro = :cod"_s,
        { { u"xempresa"_s, empresa }, { u"xsuf"_s, alvo.sufixo }, { u"cod"_s, cod } })
                      .next();
    // The product-line table is read only when no unit-level row matched, and only for
    // product-line codes.
    if (!existe && TdmForm::ehCodigoProduto(alvo.codigo))
        existe = executaComando(m_dm.dbPrd(),
            u"select * from InfJustUlPrd where empresa= :xempresa and sufixoul = :psuf and codprod=:pcodprod "
            "and coderro = :cod"_s,
            { { u"xempresa"_s, empresa }, { u"psuf"_s, alvo.sufixo }, { u"pcodprod"_s, alvo.codProd },
                { u"cod"_s, cod } })
                     .next();
    if (existe)
        m_ui.msgAviso(u"Já existe Justificativa para o Erro: "_s + cod);
    return existe;
}

ResultadoJustificativa JustificativaPrd::Justifica(const AlvoJustificativa& alvo, const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return ResultadoJustificativa::TextoVazio;
    // The two lists are checked in order, and the first that rejects the text stops here without
    // inserting.
    for (const QString& lista : { u"srcjcomum.dat"_s, u"srcjust.dat"_s }) {
        if (JustificativaSemSentido(texto, lista, m_dm.pastaBanco())) {
            m_ui.msgAviso(u"A justificativa informada é inválida!!"_s);
            return ResultadoJustificativa::TextoInvalido;
        }
    }
    // Longer text is cut to the column width: a 250-character text stores its first 200.
    const ResultadoJustificativa r = insere(alvo, texto.left(kLarguraTexto));
    // Only a stored unit-level row reopens qryJustUl; product-line rows and failed inserts leave
    // it as it is.
    if (r == ResultadoJustificativa::Gravada && !TdmForm::ehCodigoProduto(alvo.codigo)) {
        try {
            m_dm.qryJustUl.fecha();
            m_dm.qryJustUl.abre();
        } catch (const VexErro&) {
            // A failed reopen does not undo the stored row, and the result stays Gravada.
            m_dm.qryJustUl.fecha(); // the screens reopen it with their own statement
        }
    }
    return r;
}

ResultadoJustificativa JustificativaPrd::Confirma(const AlvoJustificativa& alvo)
{
    // The work is done on a copy, so the caller's target keeps its own unit; for codes 28 and 29
    // only sufixo and dv change and codProd is kept.
    AlvoJustificativa onde = alvo;
    if (alvo.codigo == 28 || alvo.codigo == 29) {
        // Company-level rules checked under the head office.
        onde.sufixo = m_dm.qryCadEmp.campo(u"SEDE"_s).texto();
        onde.dv = m_dm.qryCadEmp.campo(u"DVCNPJ"_s).texto();
    }
    return insere(onde, TextoConfirmacao(alvo.codigo));
}

ResultadoJustificativa JustificativaPrd::insere(const AlvoJustificativa& alvo, const QString& texto)
{
    const bool produto = TdmForm::ehCodigoProduto(alvo.codigo);
    // These parameters are shared by both inserts; codprod is added only for the product-line
    // table.
    QVariantMap v { { u"anopesq"_s, m_dm.principal().AnoPesq() },
        { u"empresa"_s, m_dm.qryCadEmp.campo(u"EMPRESA"_s).texto() }, { u"sufixoul"_s, alvo.sufixo },
        { u"dvUl"_s, alvo.dv }, { u"coderro"_s, FormataCodigo(alvo.codigo) }, { u"justerro"_s, texto } };
    try {
        if (produto) {
            v.insert(u"codprod"_s, alvo.codProd);
            executaComando(m_dm.dbPrd(),
                u"insert into InfJustUlPrd(AnoPesq,Empresa,Sufixoul,dvUl,CodProd,CodErro,JustErro) "
                "Values(:anopesq, :empresa, :sufixoul, :dvUl, :codprod, :coderro, :justerro)"_s,
                v);
        } else {
            executaComando(m_dm.dbPrd(),
                u"insert into InfJustUls(AnoPesq,Empresa,Sufixoul,dvUl,CodErro,JustErro) "
                "Values(:anopesq, :empresa, :sufixoul, :dvUl, :coderro, :justerro)"_s,
                v);
        }
    } catch (const VexErro&) {
        // Only VexErro is caught and turned into Falhou; other exception types pass through to the
        // caller.
        m_ui.msgErro(u"Erro de gravação na tabela."_s);
        return ResultadoJustificativa::Falhou;
    }
    return ResultadoJustificativa::Gravada;
}

} // namespace vex::prd
