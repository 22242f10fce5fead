// Stored confirmations and justifications of the product check's errors.
#include "core/common/db/Comando.h"
#include "core/product/TdmForm.h"

#include <QSqlQuery>

namespace vex::prd
{

using namespace Qt::StringLiterals;

// Product-line error codes: 13 to 15, 18, 21, 22, 24, 26, 34, 36 and the listed 500 series.
// ChkJustificativa looks these up in INFJUSTULPRD.
bool TdmForm::ehCodigoProduto(int codigo)
{
    switch (codigo) {
    case 13:
    case 14:
    case 15:
    case 18:
    case 21:
    case 22:
    case 24:
    case 26:
    case 34:
    case 36:
    case 500:
    case 501:
    case 503:
    case 504:
    case 505:
    case 510:
    case 512:
    case 513:
    case 514:
        return true;
    default:
        return false;
    }
}

bool TdmForm::ehCodigoUnidade(int codigo)
{
    // Unit-level codes 4 and 28 to 33, looked up in INFJUSTULS; this set shares no code with
    // ehCodigoProduto.
    return codigo == 4 || (codigo >= 28 && codigo <= 33);
}

void TdmForm::InicioLeituraJustificativas()
{
    // Starting a run drops any cached rows, so the first look-up reads them anew.
    m_leituraDaExecucao = true;
    m_justUl.reset();
    m_justPrd.reset();
}

void TdmForm::FimLeituraJustificativas()
{
    m_leituraDaExecucao = false;
    m_justUl.reset();
    m_justPrd.reset();
}

namespace
{
// Key of one stored row: sufixo "0001", no product and code "004" give "0001||004".
QString chave(const QString& sufixo, const QString& codProd, const QString& codigo)
{
    return sufixo + u'|' + codProd + u'|' + codigo;
}
} // namespace

bool TdmForm::existeJustificativa(bool produto, const QString& empresa, const Justificativa& j)
{
    // During a check the company's rows are read once into a set; the check
    // asks for every unit, line and code, and only its own deletions change them.
    std::optional<QSet<QString>>& cache = produto ? m_justPrd : m_justUl;
    // The cache answers only during a run, and only once this table's set has been read.
    if (m_leituraDaExecucao && cache)
        return cache->contains(chave(j.sufixo, j.codProd, j.codigo));
    const QString tabela = produto ? u"INFJUSTULPRD"_s : u"INFJUSTULS"_s;
    QVariantMap valores { { u"emp"_s, empresa } };
    // Unit rows select '' as the product, so their keys match a Justificativa with an empty
    // codProd.
    QString sql = u"select SUFIXOUL, %1, CODERRO from %2 where empresa = :emp"_s.arg(
        produto ? u"CODPROD"_s : u"''"_s, tabela);
    // Outside a run, only the unit's rows are read; in a run, all of the company's rows are read
    // and reused for every unit.
    if (!m_leituraDaExecucao) {
        sql += u" and sufixoul = :suf"_s;
        valores.insert(u"suf"_s, j.sufixo);
    }
    QSqlQuery q = executaComando(dbPrd(), sql, valores, {}, u"ChkJustificativa"_s);
    QSet<QString> linhas;
    while (q.next())
        linhas.insert(
            chave(q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toString()));
    const bool existe = linhas.contains(chave(j.sufixo, j.codProd, j.codigo));
    if (m_leituraDaExecucao)
        cache = std::move(linhas);
    return existe;
}

void TdmForm::esqueceJustificativa(bool produto, const Justificativa& j)
{
    std::optional<QSet<QString>>& cache = produto ? m_justPrd : m_justUl;
    // Keeps the cache in step after ChkJustificativa deleted a row; without a cache there is
    // nothing to remove.
    if (cache)
        cache->remove(chave(j.sufixo, j.codProd, j.codigo));
}

bool TdmForm::ChkJustificativa(const QString& codigo, bool keep)
{
    // The look-up may reopen qryJustUlPrd: it and the screens' datasets are
    // put back afterwards (a check holds its own snapshot, so this one then
    // records nothing).
    const QString sqlJustUlPrd = qryJustUlPrd.sql();
    // The snapshot is taken under owner OwnNEJ. Inside a check that already holds one, this
    // records nothing, and the restore below changes nothing.
    SalvaEstado(u"OwnNEJ"_s);
    bool resultado = true;
    try {
        // A code that is not a number gives 0, matches neither set, and the error stays shown.
        const int n = codigo.trimmed().toInt();
        const bool produto = ehCodigoProduto(n);
        if (produto || ehCodigoUnidade(n)) {
            const QString ano = qryCadEmp.campo(u"ANOPESQ"_s).texto();
            const QString empresa = qryCadEmp.campo(u"EMPRESA"_s).texto();
            // 28 and 29 concern the company and are stored under its head office.
            const QString sufixo
                = (n == 28 || n == 29 ? qryCadEmp.campo(u"SEDE"_s) : qryCadUl.campo(u"SUFIXOUL"_s))
                      .texto()
                      .trimmed();
            const QString codProd = produto ? qryProdUl2.campo(u"CODPROD"_s).texto().trimmed() : QString();
            const Justificativa j { sufixo, codProd, codigo };
            // A stored row whose error still holds hides the error; a stored row whose error is
            // gone is deleted. A failed deletion is reported and the result stays true.
            if (existeJustificativa(produto, empresa, j)) {
                if (keep) {
                    resultado = false;
                } else {
                    const bool excluida = produto ? ExcluiJustUlPrd(ano, empresa, codigo, codProd, sufixo)
                                                  : ExcluiJustUl(ano, empresa, codigo, sufixo);
                    if (excluida)
                        esqueceJustificativa(produto, j);
                    else
                        m_ui.msgErro(u"Erro na Exclusão da Justificativa"_s);
                }
            }
        }
    } catch (const std::exception&) {
        m_ui.msgErro(u"Erro na Tabela."_s);
        // A table failure keeps the error shown.
        resultado = true;
    }
    // qryJustUlPrd is closed and its own statement put back, whatever the snapshot did.
    qryJustUlPrd.fecha();
    if (qryJustUlPrd.sql() != sqlJustUlPrd)
        qryJustUlPrd.defineSql(sqlJustUlPrd);
    try {
        RestauraEstado(u"OwnNEJ"_s);
    } catch (const std::exception&) {
        m_ui.msgErro(u"Erro na Tabela."_s);
    }
    return resultado;
}

bool TdmForm::ExcluiJustUl(
    const QString& ano, const QString& empresa, const QString& codigo, const QString& sufixo)
{
    try {
        // The statement is rewritten on every call, then run with the four key values.
        qryDelJust.defineSql(
            u"Delete From InfJustUls Where anopesq =:pano and empresa =:pempresa and sufixoul "
            u"=:psuf and coderro =:perro"_s);
        qryDelJust.defineParametro(u"pano"_s, ano);
        qryDelJust.defineParametro(u"pempresa"_s, empresa);
        qryDelJust.defineParametro(u"psuf"_s, sufixo);
        qryDelJust.defineParametro(u"perro"_s, codigo);
        qryDelJust.executa();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TdmForm::ExcluiJustUlPrd(const QString& ano, const QString& empresa, const QString& codigo,
    const QString& codProd, const QString& sufixo)
{
    try {
        // Uses the statement set in configuraDatasets; any exception gives false.
        qryDelJustPrd.defineParametro(u"pAno"_s, ano);
        qryDelJustPrd.defineParametro(u"pEmpresa"_s, empresa);
        qryDelJustPrd.defineParametro(u"pSuf"_s, sufixo);
        qryDelJustPrd.defineParametro(u"pErro"_s, codigo);
        qryDelJustPrd.defineParametro(u"pCodProd"_s, codProd);
        qryDelJustPrd.executa();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vex::prd
