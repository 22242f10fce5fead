/*
 * Holds the shared machinery of a run: it reads a product line or a unit from the current rows and
 * sends each report to the reporter call of its kind. It walks units and their lines while the
 * reporter knows the current unit and product, and it serves the cached reference look-ups.
 * abreEconomia, abreLinhas and unidade read SUFIXOUL from qryCadUl's current row, so they give the
 * right unit only when called inside percorreUnidades. Each look-up queries its dataset once per
 * key and keeps the answer in a hash for the rest of the run, an empty answer included.
 */
#include "core/product/critica/ExecucaoPRD.h"

#include "core/common/text/Formata.h"

namespace vex::prd
{

using namespace Qt::StringLiterals;

namespace
{

// Only trailing whitespace goes; leading blanks stay, so "  KG  " becomes "  KG".
QString semBrancosFinais(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

QString txt(const DatasetBase& ds, const QString& campo)
{
    return ds.campo(campo).texto().trimmed();
}

} // namespace

bool LinhaProduto::medicamento() const
{
    const QString p = prefixo();
    return p == u"2121"_s || p == u"2122"_s;
}

// QVnulo and Vnulo are kept beside the values because a null and a typed 0 read alike. Rule 22,
// for example, fires on V == 0 only when V is not null.
LinhaProduto LinhaProduto::Le(const DatasetBase& ds)
{
    LinhaProduto l;
    const Campo& qp = ds.campo(u"QTDEPROD"_s);
    const Campo& qv = ds.campo(u"QTDEVEND"_s);
    const Campo& v = ds.campo(u"TOTPRODVEND"_s);
    l.QP = qp.comoFloat();
    l.QV = qv.comoFloat();
    l.V = v.comoFloat();
    l.QVnulo = qv.nulo();
    l.Vnulo = v.nulo();
    l.Uarmazenada = ds.campo(u"UNIDMED"_s).texto();
    l.UAarmazenada = ds.campo(u"UNIDMEDALT"_s).texto();
    // U and UA lose only trailing blanks, while the stored forms stay for rules that compare
    // exactly what was saved.
    l.U = semBrancosFinais(l.Uarmazenada);
    l.UA = semBrancosFinais(l.UAarmazenada);
    l.codProd = txt(ds, u"CODPROD"_s);
    l.nproduto = txt(ds, u"NPRODUTO"_s);
    l.ncm = ds.campo(u"CODNCM"_s).texto();
    return l;
}

bool UnidadeProduto::emAtividade() const
{
    // The texts compare character by character: "03" is active, "05" is not, and an empty SITCADUL
    // sorts below "01" and so is not active.
    return sitcad >= u"01"_s && sitcad <= u"04"_s;
}

ExecucaoPRD::ExecucaoPRD(
    TCriticaPRD& c, RegistradorErros& r, const DatasetsCritica& d, const QString& e, const QString& a)
    : critica(c)
    , reg(r)
    , ds(d)
    , empresa(e)
    , ano(a)
{
}

QString ExecucaoPRD::titulo(int codigo, const QVariantList& valores) const
{
    return Format(critica.TituloErro(codigo), valores);
}

void ExecucaoPRD::reporta(
    Tipo tipo, int codigo, bool condicao, const QString& mensagem, const QStringList& foco)
{
    switch (tipo) {
    case Tipo::C:
        reg.RegistraErro(codigo, condicao, mensagem, foco);
        break;
    case Tipo::R:
        // For R the condition becomes a value for the reporter: empty when it holds, "-"
        // otherwise, so the reporter's own emptiness test decides.
        reg.RegistraRequerido(codigo, condicao ? QString() : u"-"_s, mensagem, true, foco);
        break;
    case Tipo::F:
        reg.RegistraConfirmavel(codigo, condicao, mensagem, foco);
        break;
    case Tipo::J:
        reg.RegistraJustificavel(codigo, condicao, mensagem, foco);
        break;
    }
}

QString ExecucaoPRD::cad(const char* campo) const
{
    return txt(ds.qryCadEmp, QString::fromLatin1(campo));
}

void ExecucaoPRD::percorreUnidades(const std::function<void(const QString& id)>& regra)
{
    Dataset& cadUl = ds.qryCadUl;
    // A qryCadUl that is already open keeps its parameters and is not reopened.
    if (!cadUl.ativo()) {
        cadUl.defineParametro(u"pemp"_s, empresa);
        cadUl.abre();
    }
    PercorreUnidades(
        cadUl,
        [](const DatasetBase& u) {
            return UnidadeVerificada { u.campo(u"SUFIXOUL"_s).texto(), u.campo(u"DVUL"_s).texto() };
        },
        reg, regra);
}

void ExecucaoPRD::abreEconomia()
{
    Dataset& eco = ds.qryEcoUl;
    eco.fecha();
    eco.defineParametro(u"pemp"_s, empresa);
    eco.defineParametro(u"psuf"_s, ds.qryCadUl.campo(u"SUFIXOUL"_s).texto());
    eco.abre();
}

void ExecucaoPRD::abreLinhas()
{
    Dataset& linhas = ds.qryProdUl2;
    linhas.fecha();
    linhas.defineParametro(u"pemp"_s, empresa);
    linhas.defineParametro(u"psuf"_s, ds.qryCadUl.campo(u"SUFIXOUL"_s).texto());
    linhas.abre();
}

void ExecucaoPRD::percorreLinhas(const std::function<void(const QString& id, const LinhaProduto& l)>& regra)
{
    percorreUnidades([&](const QString& id) {
        abreLinhas();
        Dataset& linhas = ds.qryProdUl2;
        // Its destructor clears the reporter's product when the unit's walk ends, even if the rule
        // throws. Unit-level reports made afterwards therefore carry no stale CODPROD.
        struct SemProduto {
            RegistradorErros& reg;
            ~SemProduto() { reg.defineProduto({}); }
        } semProduto { reg };
        for (linhas.primeiro(); !linhas.eof(); linhas.proximo()) {
            const LinhaProduto l = LinhaProduto::Le(linhas);
            reg.defineProduto(l.codProd);
            regra(id, l);
        }
    });
}

UnidadeProduto ExecucaoPRD::unidade(const QString& id, bool economia, bool linhas)
{
    const Dataset& u = ds.qryCadUl;
    UnidadeProduto r;
    r.id = id;
    r.sufixo = txt(u, u"SUFIXOUL"_s);
    r.dv = txt(u, u"DVUL"_s);
    r.sitcad = txt(u, u"SITCADUL"_s);
    r.sglUf = txt(u, u"SGLUFUL"_s);
    r.nmun = txt(u, u"NMUNUL"_s);
    r.cnae = txt(u, u"CNAE"_s);
    // The parts are joined as trimmed, so an empty part just yields a shorter text, which
    // CnpjValido then judges.
    r.cnpj = txt(u, u"EMPRESA"_s) + r.sufixo + r.dv;
    r.cnpjAlt = txt(u, u"EMPRESAALT"_s) + txt(u, u"SUFIXOULALT"_s) + txt(u, u"DVULALT"_s);
    if (economia) {
        abreEconomia();
        const Dataset& e = ds.qryEcoUl;
        r.RECLIQ = e.campo(u"RECLIQ"_s).comoFloat();
        r.TOTVENDANO = e.campo(u"TOTVENDANO"_s).comoFloat();
        r.mat1 = txt(e, u"MATPRIMA01"_s);
        r.mat2 = txt(e, u"MATPRIMA02"_s);
        r.mat3 = txt(e, u"MATPRIMA03"_s);
    }
    if (linhas) {
        abreLinhas();
        Dataset& p = ds.qryProdUl2;
        // Example: codes 1234567, 9000 and 1234111 with V 10, 5 and 20 give linhas 3, somaV 35,
        // somaV9 5 and codificadas 2. prefixosCodificados becomes ["1234", "1234"], because
        // duplicates are kept.
        for (p.primeiro(); !p.eof(); p.proximo()) {
            const QString cod = txt(p, u"CODPROD"_s);
            const double v = p.campo(u"TOTPRODVEND"_s).comoFloat();
            ++r.linhas;
            r.somaV += v;
            if (cod.startsWith(u'9')) {
                r.somaV9 += v;
            } else {
                ++r.codificadas;
                r.prefixosCodificados.append(cod.left(4));
            }
        }
    }
    return r;
}

bool ExecucaoPRD::existeProduto(const QString& codProd)
{
    const auto it = m_produtos.constFind(codProd);
    if (it != m_produtos.constEnd())
        return *it;
    Dataset& q = ds.qryCadProdCritica;
    q.fecha();
    q.defineParametro(u"CODPROD"_s, codProd);
    q.abre();
    // A false result is cached as well, so an unknown code is queried only once.
    return m_produtos.insert(codProd, !q.vazio()).value();
}

std::optional<double> ExecucaoPRD::precoMedio(const QString& codProd)
{
    const auto it = m_precos.constFind(codProd);
    if (it != m_precos.constEnd())
        return *it;
    Dataset& q = ds.qryPrecoMedioProduto;
    q.fecha();
    q.defineParametro(u"CODPROD"_s, codProd);
    q.abre();
    std::optional<double> preco;
    // No row leaves the price empty, and that empty value is cached; rules 503 and 504 skip such
    // lines.
    if (!q.vazio())
        preco = q.campo(u"VALPRECOMEDIO"_s).comoFloat();
    return m_precos.insert(codProd, preco).value();
}

const QStringList& ExecucaoPRD::unidadesAdmitidas(const QString& u)
{
    const auto it = m_unidades.constFind(u);
    if (it != m_unidades.constEnd())
        return *it;
    Dataset& q = ds.qryUNMedidas;
    q.fecha();
    q.defineParametro(u"punidmed"_s, u);
    q.abre();
    QStringList admitidas;
    for (q.primeiro(); !q.eof(); q.proximo())
        admitidas.append(q.campo(u"UNIDMEDALT"_s).texto());
    // An unknown unit caches an empty list. The caller gets a reference into the cache, not a
    // copy.
    return m_unidades.insert(u, admitidas).value();
}

} // namespace vex::prd
