// Unit rules: the unit's identification (INFCADUL), its revenue and totals
// (INFECOUL) against its product lines, its raw materials and its activity.
// Every rule walks all units by itself, in table order; "%s" in its message
// is the unit's SUFIXOUL-DVUL.
#include "core/common/valida/Cnpj.h"
#include "core/product/critica/ExecucaoPRD.h"

#include <cmath>

namespace vex::prd
{

using namespace Qt::StringLiterals;

namespace
{

// What a rule reads besides the unit's row.
enum Leitura : unsigned { SoCadastro = 0, Economia = 1, Linhas = 2 };

struct RegraUnidade {
    int codigo;
    Tipo tipo;
    unsigned leitura;
    bool comLinhas; // only units with at least one line
    std::function<bool(const UnidadeProduto&)> condicao;
    QStringList foco;
};

bool diferentes(double a, double b)
{
    // Totals are whole reais: compared to the cent so that sums do not differ by rounding.
    return std::llround(a * 100) != std::llround(b * 100);
}

// clang-format off
const QList<RegraUnidade>& tabela()
{
    static const QList<RegraUnidade> regras = {
        {2, Tipo::C, SoCadastro, false, [](const UnidadeProduto& u) { return !u.cnpjAlt.isEmpty() && !CnpjValido(u.cnpjAlt); }, {u"db02BEMPRESAALT"_s}},
        {3, Tipo::C, SoCadastro, false, [](const UnidadeProduto& u) { return u.cnpjAlt == u.cnpj && CnpjValido(u.cnpjAlt); }, {u"db02BEMPRESAALT"_s}},
        {4, Tipo::J, SoCadastro, false, [](const UnidadeProduto& u) { return u.cnpjAlt != u.cnpj && CnpjValido(u.cnpjAlt) && !u.cnpjAlt.isEmpty(); }, {u"db02BEMPRESAALT"_s}},
        {5, Tipo::C, SoCadastro, false, [](const UnidadeProduto& u) { return u.emAtividade() && (u.sglUf.isEmpty() || u.nmun.isEmpty()); }, {u"db02BSGLUFUL"_s}},
        {6, Tipo::R, SoCadastro, false, [](const UnidadeProduto& u) { return u.sitcad.isEmpty(); }, {u"db02BSITCADUL"_s}},
        {7, Tipo::C, Linhas, false, [](const UnidadeProduto& u) { return u.emAtividade() && u.linhas == 0; }, {u"db004Grid01"_s}},
        {8, Tipo::C, Economia | Linhas, false, [](const UnidadeProduto& u) { return (u.sitcad == u"05"_s || u.sitcad == u"06"_s || u.sitcad == u"07"_s) && (u.RECLIQ != 0 || u.somaV != 0); }, {u"db003RECLIQ"_s}},
        {10, Tipo::C, Economia | Linhas, true, [](const UnidadeProduto& u) { return diferentes(u.TOTVENDANO, u.somaV); }, {u"db004Grid01"_s}},
        {11, Tipo::C, Economia, false, [](const UnidadeProduto& u) { return (u.RECLIQ == 0 && u.TOTVENDANO != 0) || (u.RECLIQ != 0 && u.TOTVENDANO == 0); }, {u"db003RECLIQ"_s}},
        {12, Tipo::C, Economia, false, [](const UnidadeProduto& u) { return u.RECLIQ < u.TOTVENDANO; }, {u"db003RECLIQ"_s}},
        {16, Tipo::C, Economia | Linhas, false, [](const UnidadeProduto& u) { return u.TOTVENDANO != 0 && u.RECLIQ != 0 && u.TOTVENDANO < 0.7 * u.RECLIQ && u.linhas < 20; }, {u"db004TOTVENDANO"_s}},
        {20, Tipo::C, Economia | Linhas, true, [](const UnidadeProduto& u) { return u.mat1.isEmpty() && u.mat2.isEmpty() && u.mat3.isEmpty() && u.somaV9 > 0.5 * u.TOTVENDANO; }, {u"db005MATPRIMA01"_s}},
        {506, Tipo::C, Linhas, true, [](const UnidadeProduto& u) { return double(u.codificadas) / u.linhas < 0.5; }, {u"db004Grid01"_s}},
    };
    return regras;
}
// clang-format on

// 30: a unit of the register with lines, none of which (among those coded
// by the list) belongs to the selection activity (the register's CNAE) or to
// the informed one (the unit's CNAE); lines that all begin with "9" count as
// none belonging.
void regra30(ExecucaoPRD& x)
{
    Dataset& registro = x.ds.qryUls2;
    x.percorreUnidades([&](const QString& id) {
        const UnidadeProduto u = x.unidade(id, false, true);
        registro.fecha();
        registro.defineParametro(u"xEmpresa"_s, x.empresa);
        registro.defineParametro(u"xul"_s, u.sufixo);
        registro.abre();
        bool pertence = false;
        if (!registro.vazio()) {
            const QString selecao = registro.campo(u"CNAE"_s).texto().trimmed().left(4);
            const QString informada = u.cnae.left(4);
            for (const QString& p : u.prefixosCodificados)
                pertence = pertence || p == selecao || p == informada;
        }
        x.reporta(Tipo::C, 30, !registro.vazio() && u.linhas > 0 && !pertence, x.titulo(30, { id }),
            { u"db004Grid01"_s });
    });
}

} // namespace

void RegrasUnidade(ExecucaoPRD& x)
{
    for (const RegraUnidade& r : tabela()) {
        x.regras.insert(r.codigo, [&x, &r] {
            x.percorreUnidades([&](const QString& id) {
                const UnidadeProduto u = x.unidade(id, r.leitura & Economia, r.leitura & Linhas);
                if (r.comLinhas && u.linhas == 0)
                    return;
                // Rule 10's pattern also shows the sum of the lines (%f).
                const bool condicao = r.condicao(u);
                x.reporta(r.tipo, r.codigo, condicao,
                    condicao ? x.titulo(r.codigo, { id, u.somaV }) : QString(), r.foco);
            });
        });
    }
    x.regras.insert(30, [&x] { regra30(x); });
}

} // namespace vex::prd
