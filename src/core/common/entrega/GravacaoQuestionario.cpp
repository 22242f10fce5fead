/*
 * Implements the recording of one company's questionnaire. seleciona reads the company's register
 * row as a text map, runs the survey's clean-up and builds the receipt defaults. It sets m_raiz,
 * m_cnpj and m_recibo, which grava, gravaRecibo and defineInteiro rely on, so seleciona must
 * succeed before grava does anything. grava stores the typed receipt, judges the required fields,
 * the pending check, the error mark and the survey year, then registra exports the staging tables
 * and hands a PedidoPacote to geraPacote. Every UPDATE is built with Atribuicoes, so a row that
 * already holds the values is not written.
 */
#include "core/common/entrega/GravacaoQuestionario.h"

#include "core/common/archive/ChavePacote.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/tablefile/ArquivosTabela.h"
#include "core/common/tablefile/ExportaTabela.h"
#include "core/common/valida/Enderecos.h"
#include "core/common/valida/TabelaUF.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <tuple>

namespace vex
{

namespace
{

// The register row's columns the recording reads and writes.
namespace col
{
// Keys are upper case because leLinha upper-cases every field name; a lookup under another case
// would find nothing and give an empty text.
const QString NResp = QStringLiteral("NRESP");
const QString DddResp = QStringLiteral("DDDRESP");
const QString TelResp = QStringLiteral("TELRESP");
const QString RamalResp = QStringLiteral("RAMALRESP");
const QString EmailResp = QStringLiteral("EMAILRESP");
const QString BairroEmp = QStringLiteral("BAIRROEMPREC");
const QString UfEmp = QStringLiteral("SGLUFEMPREC");
const QString MunEmp = QStringLiteral("NMUNEMPREC");
const QString BairroUc = QStringLiteral("BAIRROUCREC");
const QString UfUc = QStringLiteral("SGLUFUCREC");
const QString MunUc = QStringLiteral("NMUNUCREC");
} // namespace col

using Linha = QMap<QString, QString>; // column (upper case) -> text

// An empty text becomes a null QVariant, so a blank receipt field is stored as NULL rather than as
// an empty string, and a row already holding NULL is matched as unchanged by the IS NOT terms.
QVariant valorTexto(const QString& s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// "A = :a, B = :b" for the SET of an UPDATE and " AND (A IS NOT :a OR B IS
// NOT :b)" for its WHERE: a row that already holds the values is left
// alone, so a repeated click does not write and sync the store for nothing.
struct Atribuicoes {
    // Each poe call appends one entry to both lists, so they stay the same length and name the
    // same parameters in the same order.
    QStringList set, difere;
    void poe(const QString& coluna, const QString& parametro)
    {
        set << QStringLiteral("%1 = :%2").arg(coluna, parametro);
        difere << QStringLiteral("%1 IS NOT :%2").arg(coluna, parametro);
    }
    // Example: with poe("NRESP","nr") and poe("TELRESP","te") on table CAD and parameter pemp this
    // gives "update CAD set NRESP = :nr, TELRESP = :te where EMPRESA = :pemp and (NRESP IS NOT :nr
    // or TELRESP IS NOT :te)".
    QString sql(const QString& tabela, const QString& parametroEmpresa) const
    {
        return QStringLiteral("update %1 set %2 where EMPRESA = :%3 and (%4)")
            .arg(tabela, set.join(QStringLiteral(", ")), parametroEmpresa,
                difere.join(QStringLiteral(" or ")));
    }
};

// Whitespace counts as nothing: "  " is empty, so a field of blanks fails the required check and
// is replaced by the register's default in seleciona.
bool vazio(const QString& s)
{
    return s.trimmed().isEmpty();
}

} // namespace

// Walks the fields in the order of ordem and returns the first empty one. RAMALRESP and EMAILRESP
// are never required. Without comEnderecos only the four company and neighbourhood fields are
// skipped. Example: nresp filled, dddresp " " gives DddResp, even if telresp is empty too.
CampoRecibo campoReciboVazio(const ReciboEntrega& r, bool comEnderecos)
{
    const std::pair<CampoRecibo, const QString*> ordem[] = {
        { CampoRecibo::NResp, &r.nresp },
        { CampoRecibo::DddResp, &r.dddresp },
        { CampoRecibo::TelResp, &r.telresp },
        { CampoRecibo::BairroEmp, &r.bairroEmp },
        { CampoRecibo::BairroUc, &r.bairroUc },
        { CampoRecibo::UfEmp, &r.ufEmp },
        { CampoRecibo::MunEmp, &r.munEmp },
        { CampoRecibo::UfUc, &r.ufUc },
        { CampoRecibo::MunUc, &r.munUc },
    };
    for (const auto& [campo, valor] : ordem) {
        // The fields that exist only when the register holds the addresses; UfUc and MunUc are not
        // among them and are always checked.
        const bool endereco = campo == CampoRecibo::BairroEmp || campo == CampoRecibo::BairroUc
            || campo == CampoRecibo::UfEmp || campo == CampoRecibo::MunEmp;
        if ((comEnderecos || !endereco) && vazio(*valor))
            return campo;
    }
    return CampoRecibo::Nenhum;
}

// Only a removable destination gets the question; an empty result makes registra ask nothing and
// leave imprimirRecibo false.
QString PesquisaEntrega::perguntaImprimirRecibo(bool removivel) const
{
    return removivel ? textosGravacao::ImprimirRecibo : QString();
}

// Nenhum has no text; callers only ask for a field campoReciboVazio returned.
QString textoCampoRecibo(CampoRecibo campo)
{
    switch (campo) {
    case CampoRecibo::NResp:
        return QStringLiteral("Nome do Responsável sem preenchimento");
    case CampoRecibo::DddResp:
        return QStringLiteral("ddd do responsável sem preenchimento");
    case CampoRecibo::TelResp:
        return QStringLiteral("Telefone do responsável sem preenchimento");
    case CampoRecibo::BairroEmp:
        return QStringLiteral("Bairro da Empresa sem preenchimento");
    case CampoRecibo::BairroUc:
        return QStringLiteral("Bairro da Unidade de Coleta sem preenchimento");
    case CampoRecibo::UfEmp:
        return QStringLiteral("Sigla da UF da Empresa sem preenchimento");
    case CampoRecibo::MunEmp:
        return QStringLiteral("Nome do município da Empresa sem preenchimento");
    case CampoRecibo::UfUc:
        return QStringLiteral("Sigla da UF da UC sem preenchimento");
    case CampoRecibo::MunUc:
        return QStringLiteral("Nome do município da UC sem preenchimento");
    case CampoRecibo::Nenhum:
        break;
    }
    return {};
}

QString ResultadoGravacao::textoPacote() const
{
    return QStringLiteral("Atenção!! Pacote gerado: %1 (%2 KB)")
        .arg(QDir::toNativeSeparators(pacote.caminho))
        .arg(pacote.tamanhoKb);
}

// An empty ConsultaUnidade is replaced by unidadeDoSistema, so m_unidades is always set when
// handed to geraPacote.
GravacaoQuestionario::GravacaoQuestionario(
    PesquisaEntrega& pesquisa, IInteracao& ui, ConsultaUnidade unidades)
    : m_pesquisa(pesquisa)
    , m_ui(ui)
    , m_unidades(unidades ? std::move(unidades) : ConsultaUnidade(unidadeDoSistema))
{
}

namespace
{

// The register row of raiz, every column as text; empty when there is none.
Linha leLinha(const QSqlDatabase& db, const QString& tabela, const QString& raiz)
{
    // Only the first matching row is read. Each value goes through toString, so a NULL column
    // reads as an empty text, the same as a blank one.
    QSqlQuery q = executaComando(
        db, QStringLiteral("select * from %1 where EMPRESA = :pemp").arg(tabela), { { "pemp", raiz } });
    Linha r;
    if (!q.next())
        return r;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        r.insert(rec.fieldName(i).toUpper(), q.value(i).toString());
    return r;
}

} // namespace

// The positional values must follow the select's column order, which matches the field order of
// EmpresaEntrega.
QList<EmpresaEntrega> GravacaoQuestionario::empresas() const
{
    QSqlQuery q = executaComando(m_pesquisa.banco(),
        QStringLiteral("select EMPRESA, SEDE, DVCNPJ, RAZAO, MARCAERRO from %1 order by EMPRESA")
            .arg(m_pesquisa.definicao().tabelaCadastro));
    QList<EmpresaEntrega> r;
    while (q.next())
        r.append({ q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
            q.value(4).toString() });
    return r;
}

// Uses the default flag of apagaPreparacao, while encerra passes true.
void GravacaoQuestionario::inicia()
{
    apagaPreparacao(m_pesquisa.pastaBanco(), m_pesquisa.definicao());
}

ReciboEntrega GravacaoQuestionario::leRecibo(const QString& raiz) const
{
    // A missing row throws ErroAbertura, which grava does not reach because seleciona already
    // checked the row.
    const Linha l = leLinha(m_pesquisa.banco(), m_pesquisa.definicao().tabelaCadastro, raiz);
    if (l.isEmpty())
        throw VexErro(textosGravacao::ErroAbertura);
    if (!m_pesquisa.enderecosNoCadastro())
        return { l.value(col::NResp), l.value(col::DddResp), l.value(col::TelResp), l.value(col::RamalResp),
            l.value(col::EmailResp) };
    return { l.value(col::NResp), l.value(col::DddResp), l.value(col::TelResp), l.value(col::RamalResp),
        l.value(col::EmailResp), l.value(col::BairroEmp), l.value(col::UfEmp), l.value(col::MunEmp),
        l.value(col::BairroUc), l.value(col::UfUc), l.value(col::MunUc) };
}

// Steps run in this order: read the row, the survey's clean-up, read the receipt after it, default
// and store.
bool GravacaoQuestionario::seleciona(const QString& raiz)
{
    // Cleared first so any failure below leaves no company selected and grava refuses to run;
    // m_cnpj and m_recibo keep their older values until a success.
    m_raiz.clear();
    Linha linha;
    try {
        // A read error and a missing row both end in the ErroAbertura message; the error's own
        // text is dropped.
        linha = leLinha(m_pesquisa.banco(), m_pesquisa.definicao().tabelaCadastro, raiz);
    } catch (const VexErro&) {
    }
    if (linha.isEmpty()) {
        m_ui.msgErro(textosGravacao::ErroAbertura);
        return false;
    }
    if (!m_pesquisa.preparaEmpresa(raiz, m_ui))
        return false;

    ReciboEntrega r;
    try {
        r = leRecibo(raiz);
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
        return false;
    }
    if (!m_pesquisa.enderecosNoCadastro()) {
        // The collection unit of this recording only; nothing is stored.
        try {
            // Only this recording's collection unit is set; nothing is written, and the next
            // seleciona takes the default again.
            std::tie(r.ufUc, r.munUc) = m_pesquisa.unidadeColetaPadrao(raiz);
        } catch (const VexErro& e) {
            m_ui.msgErro(e.texto());
            return false;
        }
        m_raiz = raiz;
        // Example: raiz "12345678", SEDE "0001", DVCNPJ "95" give "12345678000195".
        m_cnpj = raiz + linha.value(QStringLiteral("SEDE")) + linha.value(QStringLiteral("DVCNPJ"));
        m_recibo = r;
        return true;
    }
    // The receipt starts from the register's address.
    if (vazio(r.bairroEmp))
        r.bairroEmp = linha.value(QStringLiteral("BAIRROEMPALT"));
    if (vazio(r.bairroUc))
        r.bairroUc = linha.value(QStringLiteral("BAIRROUCALT"));
    // State and municipality are taken as a pair: a typed state with an empty municipality keeps
    // the empty municipality and is caught by the required check.
    if (vazio(r.ufEmp)) {
        r.ufEmp = linha.value(QStringLiteral("SGLUFEMPALT"));
        r.munEmp = linha.value(QStringLiteral("NMUNEMPALT"));
    }
    if (vazio(r.ufUc)) {
        r.ufUc = linha.value(QStringLiteral("SGLUFUCALT"));
        r.munUc = linha.value(QStringLiteral("NMUNUCALT"));
    }
    // Stores only the six address columns; the informant fields are written later by gravaRecibo.
    try {
        Atribuicoes a;
        a.poe(QStringLiteral("BAIRROEMPREC"), QStringLiteral("be"));
        a.poe(QStringLiteral("BAIRROUCREC"), QStringLiteral("bu"));
        a.poe(QStringLiteral("SGLUFEMPREC"), QStringLiteral("ue"));
        a.poe(QStringLiteral("NMUNEMPREC"), QStringLiteral("me"));
        a.poe(QStringLiteral("SGLUFUCREC"), QStringLiteral("uu"));
        a.poe(QStringLiteral("NMUNUCREC"), QStringLiteral("mu"));
        executaComando(m_pesquisa.banco(),
            a.sql(m_pesquisa.definicao().tabelaCadastro, QStringLiteral("pemp")),
            { { "be", valorTexto(r.bairroEmp) }, { "bu", valorTexto(r.bairroUc) },
                { "ue", valorTexto(r.ufEmp) }, { "me", valorTexto(r.munEmp) }, { "uu", valorTexto(r.ufUc) },
                { "mu", valorTexto(r.munUc) }, { "pemp", raiz } });
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
        return false;
    }
    m_raiz = raiz;
    m_cnpj = raiz + linha.value(QStringLiteral("SEDE")) + linha.value(QStringLiteral("DVCNPJ"));
    m_recibo = r;
    return true;
}

QStringList GravacaoQuestionario::municipios(const QString& uf) const
{
    // An unknown abbreviation gives an empty code and an empty list without querying; the
    // municipios table is keyed by the state's code, not its abbreviation.
    const QString codigo = CodigoUF(uf);
    if (codigo.isEmpty())
        return {};
    QSqlQuery q = executaComando(m_pesquisa.banco(),
        QStringLiteral("select dscmunic from municipios where uf = :puf order by dscmunic"),
        { { "puf", codigo } });
    QStringList r;
    while (q.next())
        r << q.value(0).toString();
    return r;
}

// Without the addresses only the informant is stored. With them, the eleven receipt columns are
// stored, plus CODUF and CODMUN for each side whose state is filled. A side with a blank state
// keeps the codes it had. A failed UPDATE throws before m_recibo changes.
void GravacaoQuestionario::gravaRecibo(const ReciboEntrega& recibo)
{
    if (!m_pesquisa.enderecosNoCadastro()) {
        gravaInformante(recibo);
        return;
    }
    QVariantMap v { { "nr", valorTexto(recibo.nresp) }, { "dd", valorTexto(recibo.dddresp) },
        { "te", valorTexto(recibo.telresp) }, { "ra", valorTexto(recibo.ramalresp) },
        { "em", valorTexto(recibo.emailresp) }, { "be", valorTexto(recibo.bairroEmp) },
        { "ue", valorTexto(recibo.ufEmp) }, { "me", valorTexto(recibo.munEmp) },
        { "bu", valorTexto(recibo.bairroUc) }, { "uu", valorTexto(recibo.ufUc) },
        { "mu", valorTexto(recibo.munUc) }, { "pemp", m_raiz } };
    Atribuicoes a;
    for (const auto& [coluna, parametro] :
        { std::pair { "NRESP", "nr" }, { "DDDRESP", "dd" }, { "TELRESP", "te" }, { "RAMALRESP", "ra" },
            { "EMAILRESP", "em" }, { "BAIRROEMPREC", "be" }, { "SGLUFEMPREC", "ue" }, { "NMUNEMPREC", "me" },
            { "BAIRROUCREC", "bu" }, { "SGLUFUCREC", "uu" }, { "NMUNUCREC", "mu" } })
        a.poe(QLatin1String(coluna), QLatin1String(parametro));
    ReciboEntrega gravado = recibo;
    // Each side with a state gets its codes, and the state back from its code.
    const auto lado = [&](const QString& uf, const QString& mun, const QString& sufixo, const QString& pUf,
                          QString& ufGravada) {
        if (vazio(uf))
            return;
        // An unknown state gives an empty code, so the municipality code is empty too and both
        // code columns become NULL.
        const QString codUf = CodigoUF(uf);
        const QString codMun = codUf.isEmpty() ? QString() : CodigoMunicipio(codUf, mun);
        a.poe(QStringLiteral("CODUF") + sufixo, QStringLiteral("cu") + sufixo);
        a.poe(QStringLiteral("CODMUN") + sufixo, QStringLiteral("cm") + sufixo);
        v.insert(QStringLiteral("cu") + sufixo, valorTexto(codUf));
        v.insert(QStringLiteral("cm") + sufixo, valorTexto(codMun));
        // The stored state is the abbreviation SiglaUF gives for the code, replacing the typed one
        // in parameter pUf and in the receipt kept as m_recibo.
        ufGravada = SiglaUF(codUf);
        v.insert(pUf, valorTexto(ufGravada));
    };
    lado(recibo.ufEmp, recibo.munEmp, QStringLiteral("EMPREC"), QStringLiteral("ue"), gravado.ufEmp);
    lado(recibo.ufUc, recibo.munUc, QStringLiteral("UCREC"), QStringLiteral("uu"), gravado.ufUc);
    executaComando(
        m_pesquisa.banco(), a.sql(m_pesquisa.definicao().tabelaCadastro, QStringLiteral("pemp")), v);
    // grava judges the required fields on this stored copy, so the normalised state is what is
    // checked.
    m_recibo = gravado;
}

void GravacaoQuestionario::gravaInformante(const ReciboEntrega& recibo)
{
    Atribuicoes a;
    for (const auto& [coluna, parametro] : { std::pair { "NRESP", "nr" }, { "DDDRESP", "dd" },
             { "TELRESP", "te" }, { "RAMALRESP", "ra" }, { "EMAILRESP", "em" } })
        a.poe(QLatin1String(coluna), QLatin1String(parametro));
    executaComando(m_pesquisa.banco(), a.sql(m_pesquisa.definicao().tabelaCadastro, QStringLiteral("pemp")),
        { { "nr", valorTexto(recibo.nresp) }, { "dd", valorTexto(recibo.dddresp) },
            { "te", valorTexto(recibo.telresp) }, { "ra", valorTexto(recibo.ramalresp) },
            { "em", valorTexto(recibo.emailresp) }, { "pemp", m_raiz } });
    // The collection unit's state as the state table spells it; the company
    // side and the neighbourhoods do not exist here.
    ReciboEntrega gravado;
    gravado.nresp = recibo.nresp;
    gravado.dddresp = recibo.dddresp;
    gravado.telresp = recibo.telresp;
    gravado.ramalresp = recibo.ramalresp;
    gravado.emailresp = recibo.emailresp;
    // A blank state is kept as typed; otherwise it is normalised through its code as gravaRecibo
    // does, though here it is never stored.
    gravado.ufUc = vazio(recibo.ufUc) ? recibo.ufUc : SiglaUF(CodigoUF(recibo.ufUc));
    gravado.munUc = recibo.munUc;
    m_recibo = gravado;
}

// Sets one integer column of the selected company and writes nothing when it already holds valor;
// a failure throws VexErro.
void GravacaoQuestionario::defineInteiro(const QString& campo, int valor)
{
    Atribuicoes a;
    a.poe(campo, QStringLiteral("v"));
    executaComando(m_pesquisa.banco(), a.sql(m_pesquisa.definicao().tabelaCadastro, QStringLiteral("pemp")),
        { { "v", valor }, { "pemp", m_raiz } });
}

// Each failing step shows its message and returns with gravado false; the steps run in this order
// and each depends on the ones before it.
ResultadoGravacao GravacaoQuestionario::grava(const ReciboEntrega& recibo)
{
    ResultadoGravacao r;
    const QString raiz = m_raiz;
    if (raiz.isEmpty()) {
        m_ui.msgAviso(textosGravacao::NenhumSelecionado);
        return r;
    }
    // The receipt is stored and its required fields judged before the
    // check: the check reads the responsible's name and telephone from the
    // stored row, so checking first would judge the values of an earlier
    // click, and a field once stored empty would refuse every later click
    // whatever the window shows.
    try {
        gravaRecibo(recibo);
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
        return r;
    }
    r.campoVazio = campoReciboVazio(m_recibo, m_pesquisa.enderecosNoCadastro());
    if (r.campoVazio != CampoRecibo::Nenhum) {
        m_ui.msgErro(textosGravacao::Obrigatorios + textoCampoRecibo(r.campoVazio));
        return r;
    }
    if (m_pesquisa.temPendencias(raiz, m_ui)) {
        m_ui.msgAviso(textosGravacao::Pendencias.arg(raiz));
        return r;
    }
    // Marks the company as current before the checks on its row; encerra clears the mark.
    m_pesquisa.principal().DefineCnpjAtual(raiz);
    Linha linha;
    try {
        // Read after the consistency check, so MARCAERRO and ANOPESQ are judged as they stand
        // then.
        linha = leLinha(m_pesquisa.banco(), m_pesquisa.definicao().tabelaCadastro, raiz);
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
        return r;
    }
    if (linha.value(QStringLiteral("MARCAERRO")).trimmed() == QLatin1String("E")) {
        m_ui.msgAviso(textosGravacao::MarcaErro.arg(raiz));
        return r;
    }
    const QString ano = linha.value(QStringLiteral("ANOPESQ"));
    // Compared as exact text with no trimming, so a year with a trailing blank is refused.
    if (ano != m_pesquisa.principal().AnoPesq()) {
        m_ui.msgAviso(textosGravacao::AnoInvalido.arg(raiz, ano));
        return r;
    }
    bool ok = false;
    try {
        ok = registra(raiz, linha, r);
    } catch (const VexErro& e) {
        // An exception shows its own text, and the general failure message follows below.
        m_ui.msgErro(e.texto());
    }
    if (!ok) {
        m_ui.msgErro(textosGravacao::FalhaGravacao.arg(raiz));
        // The staging files of a failed run are removed here, including those left by
        // preparaTabelas stopping midway.
        apagaPreparacao(m_pesquisa.pastaBanco(), m_pesquisa.definicao());
    }
    r.gravado = ok;
    return r;
}

bool GravacaoQuestionario::registra(const QString& raiz, const Linha& linha, ResultadoGravacao& r)
{
    // Asked only for a questionnaire already recorded once (GRAVAQST 1) and not yet a
    // rectification. The Yes writes RETIFICA before the tables are exported, so they carry it.
    // linha itself is not updated.
    if (linha.value(QStringLiteral("RETIFICA")).toInt() == 0
        && linha.value(QStringLiteral("GRAVAQST")).toInt() == 1
        && m_ui.msgConfirmacao(textosGravacao::Retificacao))
        defineInteiro(QStringLiteral("RETIFICA"), 1);

    if (!preparaTabelas(raiz))
        return false;

    PedidoPacote pedido;
    pedido.definicao = m_pesquisa.definicao();
    pedido.db = m_pesquisa.banco();
    pedido.pastaBanco = m_pesquisa.pastaBanco();
    // The trailer's key comes from vex.ini in the program folder.
    pedido.chave = chavePacote(QDir(m_pesquisa.pastaPrograma()).filePath(QStringLiteral("vex.ini")));
    pedido.ano = m_pesquisa.principal().AnoPesq();
    // Uses the state as normalised and stored in m_recibo, and the CNPJ built by seleciona.
    pedido.nomeBase = nomePacote(m_recibo.ufUc, pedido.definicao.codigoPesquisa, pedido.ano, m_cnpj);
    pedido.header = m_pesquisa.linhasHeader(raiz, m_recibo);
    r.pacote = geraPacote(pedido, m_ui, m_unidades);
    if (!r.pacote.gerado)
        return false;

    m_ui.msgAviso(textosGravacao::Sucesso.arg(raiz));
    const QString pergunta = m_pesquisa.perguntaImprimirRecibo(r.pacote.removivel);
    if (!pergunta.isEmpty())
        r.imprimirRecibo = m_ui.msgConfirmacao(pergunta);
    // Set only after the package is made, so the next recording of this company asks the
    // rectification question.
    try {
        defineInteiro(QStringLiteral("GRAVAQST"), 1);
    } catch (const VexErro& e) {
        // The package is made and verified; only the next rectification question is lost.
        m_ui.msgErro(e.texto());
    }
    return true;
}

bool GravacaoQuestionario::preparaTabelas(const QString& raiz)
{
    const DefinicaoPacote& def = m_pesquisa.definicao();
    const QString pasta = m_pesquisa.pastaBanco();
    // Leftover staging files are removed before exporting, so no table of an earlier run reaches
    // the package.
    apagaPreparacao(pasta, def);
    ProgressoEscopo progresso(m_ui, textosPacote::TituloProgresso, int(def.tabelas.size()));
    int passo = 0;
    for (const TabelaPacote& t : def.tabelas) {
        progresso.passo(++passo, t.nome);
        // Stops at the first missing source table; tables already exported stay until grava
        // removes them.
        if (!existeTabela(m_pesquisa.banco(), t.origem)) {
            m_ui.msgErro(textosGravacao::TabelaNaoEncontrada.arg(t.origem));
            return false;
        }
        try {
            // Only raiz's rows of the source table are written, to the file named t.nome in the db
            // folder.
            exportaTabelaDasEmpresas(m_pesquisa.banco(), t.origem, pasta, t.nome, { raiz });
        } catch (const VexErro& e) {
            m_ui.msgErro(textosGravacao::FalhaCriacaoTabela.arg(
                             QDir::toNativeSeparators(QDir(pasta).filePath(t.nome + extensoesTabela::Dados)))
                + QLatin1Char('\r') + e.texto());
            return false;
        }
    }
    return true;
}

void GravacaoQuestionario::encerra()
{
    // Passes true, unlike inicia and the failure path; m_recibo is kept while the company, its
    // CNPJ and the current-CNPJ mark are cleared.
    apagaPreparacao(m_pesquisa.pastaBanco(), m_pesquisa.definicao(), true);
    m_pesquisa.principal().DefineCnpjAtual({});
    m_raiz.clear();
    m_cnpj.clear();
}

} // namespace vex
