// Product-line rules: quantities, sales value and units of measure of each
// line, the use of the product list, the reference prices, and lines that
// carry no information. Every rule walks all lines of all units and focuses
// the unit's product grid; "%s" in its title is the unit, then CODPROD.
// QP, QV and V are the quantity produced, the quantity sold and the sales
// value; U the KORV unit, UA the unit the respondent chose.
#include "core/common/text/Formata.h"
#include "core/product/critica/ExecucaoPRD.h"

#include <cmath>
#include <vector>

namespace vex::prd
{

using namespace Qt::StringLiterals;

namespace
{

const QString kNenhuma = u"nenhuma"_s;
const QString kOutra = u"outra"_s;
const QStringList kGrade { u"db004Grid01"_s };
// The NCM mask of a "9" code with no digit typed.
const QString kNcmSemDigitos = u"    .  ."_s;

using Condicao = std::function<bool(const LinhaProduto&, ExecucaoPRD&)>;

struct RegraLinha {
    int codigo;
    Tipo tipo;
    Condicao condicao;
    // Lines outside the scope are not reported at all, so a stored
    // confirmation or justification of them is neither used nor deleted.
    Condicao escopo = {};
};

QString semBrancosFinais(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// Rounded to the nearest integer, halves to even (1.5 -> 2, 0.5 -> 0).
double arredondaPar(double v)
{
    return std::nearbyint(v);
}

bool temPreco(const LinhaProduto& l, ExecucaoPRD& x)
{
    return x.precoMedio(l.codProd).has_value();
}

double preco(const LinhaProduto& l, ExecucaoPRD& x)
{
    return x.precoMedio(l.codProd).value_or(0);
}

// clang-format off
const QList<RegraLinha>& tabela()
{
    static const QList<RegraLinha> regras = {
        {13, Tipo::C, [](const LinhaProduto& l, ExecucaoPRD&) { return l.QV == 0 && l.V != 0 && ((l.U != kNenhuma && !l.U.isEmpty()) || (l.nove() && l.UA != kNenhuma)); }},
        {14, Tipo::C, [](const LinhaProduto& l, ExecucaoPRD&) { return l.U != kNenhuma && l.QV != 0 && l.V == 0; }},
        {15, Tipo::J, [](const LinhaProduto& l, ExecucaoPRD&) { return l.QV != 0 && l.V > 0 && l.QP == 0; }},
        {17, Tipo::C, [](const LinhaProduto& l, ExecucaoPRD&) { return l.QP == 0 && l.QV == 0 && l.V == 0 && !l.servico() && !l.medicamento(); }},
        {18, Tipo::J, [](const LinhaProduto& l, ExecucaoPRD&) { return (l.nproduto.isEmpty() || l.servico() || l.medicamento()) && (l.Vnulo || l.V == 0); }},
        {21, Tipo::J, [](const LinhaProduto& l, ExecucaoPRD&) { return !l.QVnulo && l.QV != 0 && !l.Vnulo && l.V != 0 && l.QV == l.V; }},
        {22, Tipo::J, [](const LinhaProduto& l, ExecucaoPRD&) { return !l.QVnulo && !l.Vnulo && (l.V == 0 || l.V == 1); }},
        {23, Tipo::C, [](const LinhaProduto& l, ExecucaoPRD&) { return (l.U == kNenhuma || l.UA == kNenhuma) && (l.QP != 0 || l.QV != 0); }},
        {24, Tipo::F, [](const LinhaProduto& l, ExecucaoPRD&) { return !l.codProd.isEmpty() && l.nove() && (l.ncm.trimmed().isEmpty() || semBrancosFinais(l.ncm) == semBrancosFinais(kNcmSemDigitos)); }},
        {25, Tipo::C, [](const LinhaProduto& l, ExecucaoPRD&) { return l.U != kNenhuma && l.UA.isEmpty() && !l.nove(); }},
        {26, Tipo::J, [](const LinhaProduto& l, ExecucaoPRD& x) { return !l.UA.isEmpty() && !x.unidadesAdmitidas(l.U).contains(l.UA) && !l.nove(); }},
        {34, Tipo::J, [](const LinhaProduto& l, ExecucaoPRD&) { return l.nove() && l.UA == kOutra; }},
        {36, Tipo::J, [](const LinhaProduto& l, ExecucaoPRD&) { return l.UA != kNenhuma && (arredondaPar(l.QP) == 1 || arredondaPar(l.QV) == 1); }},
        {500, Tipo::J, [](const LinhaProduto& l, ExecucaoPRD&) { return l.QP > 10 * l.QV && l.QP != 0 && l.QV != 0; }},
        {501, Tipo::J, [](const LinhaProduto& l, ExecucaoPRD&) { return l.QP < 0.1 * l.QV && l.QP != 0 && l.QV != 0; }},
        {502, Tipo::C, [](const LinhaProduto& l, ExecucaoPRD&) { return l.QV > 0 && l.QP * (l.V / l.QV) > 999999999999.0; }},
        {503, Tipo::J, [](const LinhaProduto& l, ExecucaoPRD& x) { return l.UA.trimmed() == l.U.trimmed() && l.QV > 0 && l.V / l.QV > 100 * preco(l, x); }, temPreco},
        {504, Tipo::J, [](const LinhaProduto& l, ExecucaoPRD& x) { return l.UA.trimmed() == l.U.trimmed() && l.QV > 0 && l.V / l.QV < 0.01 * preco(l, x); }, temPreco},
        {505, Tipo::F, [](const LinhaProduto& l, ExecucaoPRD& x) { return x.unidadesAdmitidas(l.Uarmazenada).contains(l.UAarmazenada) && l.UAarmazenada != l.Uarmazenada; },
                       [](const LinhaProduto& l, ExecucaoPRD&) { return !l.nove(); }},
        {508, Tipo::C, [](const LinhaProduto& l, ExecucaoPRD&) { return l.QV == 0 && l.QP == 0 && l.V == 0; }},
        {509, Tipo::C, [](const LinhaProduto& l, ExecucaoPRD&) { return l.U != kNenhuma && ((l.QV == 0 && l.V != 0) || (l.QV != 0 && l.V == 0)); }},
        {512, Tipo::J, [](const LinhaProduto& l, ExecucaoPRD& x) { return !x.existeProduto(l.codProd); }},
        {513, Tipo::F, [](const LinhaProduto& l, ExecucaoPRD&) { return l.QP == 0 && !l.servico() && (!l.medicamento() || l.Uarmazenada != kNenhuma); }},
        {514, Tipo::F, [](const LinhaProduto& l, ExecucaoPRD&) { return l.QV == 0 && !l.servico() && (!l.medicamento() || l.Uarmazenada != kNenhuma); }},
    };
    return regras;
}
// clang-format on

// 511: per unit, the first line (not a service, with QV, V and QP above 0)
// whose value of production, V / QV x QP with two decimals, another line of
// the unit (another CODPROD) shares. One entry per unit at most, naming the
// unit only. The unit's lines are read once; each line's value is formatted
// once and compared with the others' (as qryProdUl2Critica's VALPRODUCAO:
// the lines whose stored CODPROD is not null and differs).
void regra511(ExecucaoPRD& x)
{
    struct Valor {
        QString codProd; // as stored
        bool codNulo;
        QString valor; // empty unless QV, V and QP are above 0
        bool candidata; // not a service
    };
    std::vector<Valor> valores;
    x.percorreUnidades([&](const QString& id) {
        x.abreLinhas();
        Dataset& linhas = x.ds.qryProdUl2;
        const Campo& codProd = linhas.campo(u"CODPROD"_s);
        valores.clear();
        for (linhas.primeiro(); !linhas.eof(); linhas.proximo()) {
            const LinhaProduto l = LinhaProduto::Le(linhas);
            const bool positiva = l.QV > 0 && l.V > 0 && l.QP > 0;
            valores.push_back({ codProd.texto(), codProd.nulo(),
                positiva ? FormatFloat(u"\"R$ \"##,###,##0.00"_s, l.V / l.QV * l.QP) : QString(),
                positiva && !l.servico() });
        }
        bool repetido = false;
        for (size_t i = 0; i < valores.size() && !repetido; ++i) {
            if (!valores[i].candidata)
                continue;
            for (size_t k = 0; k < valores.size() && !repetido; ++k)
                repetido = !valores[k].codNulo && valores[k].codProd != valores[i].codProd
                    && !valores[k].valor.isEmpty() && valores[k].valor == valores[i].valor;
        }
        x.reporta(Tipo::C, 511, repetido, x.titulo(511, { id }), kGrade);
    });
}

} // namespace

void RegrasLinha(ExecucaoPRD& x)
{
    for (const RegraLinha& r : tabela()) {
        x.regras.insert(r.codigo, [&x, &r] {
            x.percorreLinhas([&](const QString& id, const LinhaProduto& l) {
                if (r.escopo && !r.escopo(l, x))
                    return;
                // The message is formatted only for a line that is listed.
                const bool condicao = r.condicao(l, x);
                x.reporta(r.tipo, r.codigo, condicao,
                    condicao ? x.titulo(r.codigo, { id, l.codProd }) : QString(), kGrade);
            });
        });
    }
    x.regras.insert(511, [&x] { regra511(x); });
}

} // namespace vex::prd
