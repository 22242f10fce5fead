/*
 * Turns the product survey's print choices into report objects. The chapter boxes
 * (SelecaoCapitulosPrd) map to RelatoriosPrd flags. Those flags, the dialog's request and the unit
 * list then form a PlanoImpressaoPrd. MontaQuestionarioPrd runs the statements below for the
 * company and for each unit, and wraps each kept result in a report whose title band is set
 * through com. Justification rows get an added DESCRICAO column, built from a check class's error
 * titles. CriaErrosPrd and CriaReciboPrd build the single prints, and return nullptr when the
 * company has no infcademp row.
 */
#include "report/product/ImpressaoPrd.h"

#include "core/common/base/VexErro.h"
#include "core/common/text/Formata.h"
#include "core/product/EntregaVexPrd.h"
#include "core/product/TdmForm.h"
#include "core/product/critica/TCriticaPRDAG.h"
#include "core/product/critica/TCriticaROZAVA.h"
#include "report/common/Registro.h"
#include "report/common/TrptErros.h"
#include "report/product/RelatoriosPrd.h"

#include <QDate>

namespace vex::rpt::prd
{

namespace
{

// The entries are in window order. chave is the key vexctl accepts in --chapters; grupo places
// each box under a TituloGrupoPrd heading.
constexpr DefCapituloPrd kCapitulos[] = {
    { CapituloPrd::Cadastrais, "cad", "Cadastrais/Complementares", GrupoPrd::Empresa },
    { CapituloPrd::UlCadastrais, "02", "02 - Informações Cadastrais", GrupoPrd::Unidade },
    { CapituloPrd::UlReceita, "03", "03 - Receita Líquida de Venda de Produtos e Serviços Industriais",
        GrupoPrd::Unidade },
    { CapituloPrd::UlProdutos, "04",
        "04 - Informações dos Produtos fabricados e dos Serviços Industriais prestados pela Unidade Local",
        GrupoPrd::Unidade },
    { CapituloPrd::UlMaterias, "05",
        "05 - Principais Matérias-Primas, Materiais Auxiliares e Componentes consumidos na Produção",
        GrupoPrd::Unidade },
    { CapituloPrd::ObsUl, "obs", "Observações UL", GrupoPrd::Observacoes },
    { CapituloPrd::JustUl, "just", "Justificativas ULs", GrupoPrd::Observacoes },
    { CapituloPrd::JustUlPrd, "justprd", "Justificativas ULs/Produto", GrupoPrd::Observacoes },
};

// The statements of the reports, with the company and the unit bound. Joins
// by unit compare both columns (a concatenation would be added as numbers);
// the unit's first page left-joins the register and the CNAE list, so a
// unit without them (one the respondent added) still has its page.
const QString kSqlCadEmp = QStringLiteral(
    "select ANOPESQ, RAZAO, SITE, EMPRESA, NRESP, CARGORESP, DDDRESP, TELRESP, RAMALRESP, EMAILRESP, "
    "CNPJGRUPOECO, SITCAD, DATMES, DATANO, MUDESTR, GRUPOECO, "
    "(EMPRESA || '/' || SEDE || '-' || DVCNPJ) as CNPJ, "
    "(coalesce(RAIZLIG1, '') || '/' || coalesce(SUFLIG1, '') || '-' || coalesce(DVLIG1, '')) as CNPJLIG1, "
    "(coalesce(RAIZLIG2, '') || '/' || coalesce(SUFLIG2, '') || '-' || coalesce(DVLIG2, '')) as CNPJLIG2, "
    "(coalesce(RAIZLIG3, '') || '/' || coalesce(SUFLIG3, '') || '-' || coalesce(DVLIG3, '')) as CNPJLIG3, "
    "RAIZLIG1, SUFLIG1, DVLIG1, RAIZLIG2, SUFLIG2, DVLIG2, RAIZLIG3, SUFLIG3, DVLIG3, OUTFORMASLIG "
    "from infcademp where EMPRESA = :pemp order by EMPRESA");

// CNAE_KORV cuts the register's CNAE into its first four characters, a dash and the fifth
// character; for example "12345" becomes "1234-5".
const QString kSqlQuest01 = QStringLiteral(
    "select a.anopesq, a.razao, a.empresa, b.sufixoul, b.dvul, b.empresaalt, b.sufixoulalt, b.dvulalt, "
    "(b.empresa || '/' || b.sufixoul || '-' || b.dvul) as CNPJ, "
    "coalesce(b.cnae, '') || '-' || coalesce(b.dvcnae, '') as cnae, b.dscativul as dscativul, "
    "substr(UL.CNAE, 1, 4) || '-' || substr(UL.CNAE, 5, 1) as CNAE_KORV, D.DSCCNAE as DSCCNAE_KORV, "
    "b.sgluful, b.nmunul, b.sitcadul, c.recliq, b.coduful "
    "from infcademp a join infcadul b on a.empresa = b.empresa "
    "left join infecoul c on b.empresa = c.empresa and b.sufixoul = c.sufixoul "
    "left join t_cadul UL on b.empresa = UL.empresa and b.sufixoul = UL.ul "
    "left join cadcnae D on substr(UL.CNAE, 1, 4) = D.CNAE "
    "where a.empresa = :pemp and b.sufixoul = :pul order by b.sufixoul");

// Inner joins: a unit without an infecoul row or without product rows returns nothing, so its
// product report is dropped. The database computes UNITARIO per product as sales value over
// quantity sold.
const QString kSqlQuest02 = QStringLiteral(
    "select b.anopesq, b.empresa, b.sufixoul, b.dvul, d.codprod, d.nproduto, d.unidmed, d.qtdeprod, "
    "d.qtdevend, d.totprodvend, c.totvendano, c.matprima01, c.matprima02, c.matprima03, "
    "(b.empresa || '/' || b.sufixoul || '-' || b.dvul) as CNPJ, (d.totprodvend / d.qtdevend) as UNITARIO, "
    "b.obs, d.unidmedalt, d.codncm "
    "from infcadul b, infecoul c, infprodul d "
    "where b.empresa = :pemp and b.sufixoul = :pul and b.empresa = c.empresa and b.sufixoul = c.sufixoul "
    "and b.empresa = d.empresa and b.sufixoul = d.sufixoul order by b.sufixoul, d.codprod");

// A unit without an infecoul row returns no rows, and its third report is dropped.
const QString kSqlQuest03 = QStringLiteral(
    "select b.anopesq, b.empresa, b.sufixoul, b.dvul, c.totvendano, c.matprima01, c.matprima02, "
    "c.matprima03, "
    "(b.empresa || '/' || b.sufixoul || '-' || b.dvul) as CNPJ, b.obs "
    "from infcadul b, infecoul c "
    "where b.empresa = :pemp and b.sufixoul = :pul and b.empresa = c.empresa and b.sufixoul = c.sufixoul "
    "order by b.sufixoul");

// Justifications come out in rowid order within the unit. The same ordering is used for the
// product justifications below.
const QString kSqlJust
    = QStringLiteral("select * from infjustuls a, infcademp b where a.empresa = :pemp and "
                     "a.sufixoul = :pul and a.empresa = b.empresa order by a.sufixoul, a.rowid");

const QString kSqlJustUl
    = QStringLiteral("select * from infjustulprd a, infcademp b where a.empresa = :pemp "
                     "and a.sufixoul = :pul and a.empresa = b.empresa order by a.sufixoul, a.rowid");

// :pemp is always bound. :pul is bound only when the statement text contains it, so kSqlCadEmp
// runs with raiz alone.
QList<Registro> le(const QSqlDatabase& db, const QString& sql, const QString& raiz, const QString& ul = {})
{
    QVariantMap v { { QStringLiteral("pemp"), raiz } };
    if (sql.contains(QLatin1String(":pul")))
        v.insert(QStringLiteral("pul"), ul);
    return LeRegistros(db, sql, v);
}

// Builds R from the forwarded arguments and sets its title band (titulo, raiz) before handing it
// back as a Trpt00.
template <class R, class... A>
std::unique_ptr<Trpt00> com(const QString& raiz, const QString& titulo, A&&... args)
{
    auto r = std::make_unique<R>(std::forward<A>(args)...);
    r->defineTitulo(titulo, raiz);
    return r;
}

} // namespace

std::span<const DefCapituloPrd> CapitulosPrd()
{
    return kCapitulos;
}

QString TituloGrupoPrd(GrupoPrd grupo)
{
    switch (grupo) {
    case GrupoPrd::Empresa:
        return QStringLiteral("I - Informações Da Empresa");
    case GrupoPrd::Unidade:
        return QStringLiteral("II - Informações Cadastrais e Econômicas da Unidade Local");
    case GrupoPrd::Observacoes:
        return QStringLiteral("Observações Gerais e Justificativas");
    }
    return {};
}

void SelecaoCapitulosPrd::marcaTodos()
{
    todos = true;
    marcados.clear();
}

void SelecaoCapitulosPrd::defineCapitulo(CapituloPrd capitulo, bool marcado)
{
    if (marcado)
        marcados.insert(capitulo);
    else
        marcados.remove(capitulo);
    // Unchecking the last chapter box checks "all" again, and checking any box clears it.
    todos = marcados.isEmpty();
}

// Examples: with "all" checked, all six reports are chosen. With only Cadastrais checked, both
// cadEmp and quest01 are chosen. With only ObsUl checked, only quest03 is chosen.
RelatoriosPrd RelatoriosEscolhidos(const SelecaoCapitulosPrd& s)
{
    if (s.todos)
        return { true, true, true, true, true, true };
    const auto tem = [&](CapituloPrd c) { return s.marcados.contains(c); };
    RelatoriosPrd r;
    r.cadEmp = r.quest01
        = tem(CapituloPrd::Cadastrais) || tem(CapituloPrd::UlCadastrais) || tem(CapituloPrd::UlReceita);
    r.quest02 = tem(CapituloPrd::UlProdutos);
    r.quest03 = tem(CapituloPrd::UlMaterias) || tem(CapituloPrd::ObsUl);
    r.just = tem(CapituloPrd::JustUl);
    r.justUl = tem(CapituloPrd::JustUlPrd);
    return r;
}

QString ConfereCopias(int copias)
{
    // A copy count of zero or below returns the message; any positive count returns an empty
    // string.
    return copias > 0 ? QString() : textosImpressao::CopiasInvalidas;
}

QStringList UnidadesDaListaPrd(const QSqlDatabase& db, const QString& raiz)
{
    QStringList r;
    // This statement binds :pempresa directly rather than through le.
    for (const Registro& u : LeRegistros(db,
             QStringLiteral(
                 "select anopesq, empresa, sufixoul, dvul from infcadul b where b.empresa = :pempresa "
                 "order by b.sufixoul"),
             { { QStringLiteral("pempresa"), raiz } }))
        r << Txt(u, QStringLiteral("SUFIXOUL"));
    return r;
}

QStringList UnidadesEscolhidas(const QStringList& lista, const QStringList& marcadas)
{
    // A list with no units yields one empty unit, so the per-unit loop still runs once and prints
    // empty forms.
    if (lista.isEmpty())
        return { QString() };
    QStringList r;
    for (const QString& u : lista)
        if (marcadas.contains(u))
            r << u;
    // Checked names missing from the list are ignored. For example, lista {"0001","0002"} with
    // marcadas {"0003"} matches nothing and returns both units.
    return r.isEmpty() ? lista : r;
}

PlanoImpressaoPrd PlanejaImpressaoPrd(
    const PedidoImpressaoPrd& pedido, const SelecaoCapitulosPrd& capitulos, const QStringList& lista)
{
    return { RelatoriosEscolhidos(capitulos), UnidadesEscolhidas(lista, pedido.unidadesMarcadas),
        pedido.justificativas, pedido.copias };
}

PlanoImpressaoPrd PlanoFormularioEmBranco()
{
    // cadEmp and the three questionnaire reports are on, both justification reports off; one empty
    // unit, justifications off, one copy.
    return { { true, true, true, true, false, false }, { QString() }, false, 1 };
}

// Variant 1 uses TCriticaPRDAG and variant 2 uses TCriticaPRDUE; any other value, including 0,
// uses TCriticaROZAVA. The lambda captures the shared_ptr, so the check object lives as long as
// the returned function. A code the class does not know gives an empty title.
TituloErroPrd TitulosDaVariante(int variante, IInteracao& ui, IPrincipal& principal)
{
    std::shared_ptr<TCustomCritica> critica;
    switch (variante) {
    case 1:
        critica = std::make_shared<vex::prd::TCriticaPRDAG>(
            0, ui, principal, TProgressCustomCritica::SemJanela {});
        break;
    case 2:
        critica = std::make_shared<vex::prd::TCriticaPRDUE>(
            1, ui, principal, TProgressCustomCritica::SemJanela {});
        break;
    default:
        critica = std::make_shared<vex::prd::TCriticaROZAVA>(
            0, ui, principal, TProgressCustomCritica::SemJanela {});
        break;
    }
    return [critica](
               int codigo) { return critica->ExisteErro(codigo) ? critica->TituloErro(codigo) : QString(); };
}

QString DescricaoJustificativa(
    const TituloErroPrd& titulos, int codigo, const QString& unidade, const QString& codProd, bool produto)
{
    // An empty function yields no description.
    if (!titulos)
        return {};
    QVariantList valores;
    if (produto) {
        // Product lines take only codes that TdmForm::ehCodigoProduto accepts, formatted with the
        // unit and the product code.
        if (!vex::prd::TdmForm::ehCodigoProduto(codigo))
            return {};
        valores = { unidade, codProd };
    } else if (codigo == 28) {
        return titulos(codigo);
    } else if (codigo == 4 || codigo == 29 || codigo == 30 || codigo == 50 || codigo == 51) {
        valores = { unidade };
    } else if (codigo >= 31 && codigo <= 33) {
        // Codes 31 to 33 get two extra empty values after the unit.
        valores = { unidade, QString(), QString() };
    } else {
        return {};
    }
    const QString titulo = titulos(codigo);
    try {
        return Format(titulo, valores);
    } catch (const VexErro&) {
        // A title with other placeholders than the screens fill prints as it stands.
        return titulo;
    }
}

std::vector<std::unique_ptr<Trpt00>> MontaQuestionarioPrd(const QSqlDatabase& db, const QString& raiz,
    const QString& ano, const PlanoImpressaoPrd& plano, const QString& tituloPesquisa,
    const TituloErroPrd& titulos)
{
    std::vector<std::unique_ptr<Trpt00>> r;
    const RelatoriosPrd& escolha = plano.relatorios;
    // An empty raiz selects the blank form: no statement runs, and every chosen report is built
    // without rows.
    const bool branco = raiz.isEmpty();
    if (escolha.cadEmp) {
        // value(0) on an empty list gives a default Registro, which is what the blank form passes.
        const QList<Registro> cad = branco ? QList<Registro>() : le(db, kSqlCadEmp, raiz);
        if (branco || !cad.isEmpty())
            r.push_back(com<TrptQuestCadEmp>(raiz, tituloPesquisa, cad.value(0), ano));
    }
    // Within each unit the reports follow a fixed order: 01, product, 03, then the unit and
    // product justifications.
    for (const QString& ul : plano.unidades) {
        // A named unit's report needs rows; the empty unit prints empty.
        const auto linhas = [&](const QString& sql) {
            return ul.isEmpty() || branco ? QList<Registro>() : le(db, sql, raiz, ul);
        };
        // Same condition under which linhas skips the query. Reports for such a unit are kept even
        // though they have no rows.
        const bool vazia = ul.isEmpty() || branco;
        if (escolha.quest01) {
            const QList<Registro> l = linhas(kSqlQuest01);
            if (vazia || !l.isEmpty())
                r.push_back(com<TrptQuest01>(raiz, tituloPesquisa, l.value(0)));
        }
        if (escolha.quest02) {
            const QList<Registro> l = linhas(kSqlQuest02);
            if (vazia || !l.isEmpty())
                r.push_back(com<TrptQuest02>(raiz, tituloPesquisa, l));
        }
        if (escolha.quest03) {
            const QList<Registro> l = linhas(kSqlQuest03);
            if (vazia || !l.isEmpty())
                r.push_back(com<TrptQuest03>(raiz, tituloPesquisa, l.value(0)));
        }
        if (!plano.justificativas)
            continue;
        const auto justificativas = [&](const QString& sql, bool produto) {
            QList<Registro> l = linhas(sql);
            for (Registro& j : l) {
                // Builds "sufixo-dv"; for example SUFIXOUL "0001" and DVUL "7" give "0001-7".
                const QString unidade
                    = Txt(j, QStringLiteral("SUFIXOUL")) + QLatin1Char('-') + Txt(j, QStringLiteral("DVUL"));
                // CODERRO is stored as text and converted with toInt before the title lookup.
                j.insert(QStringLiteral("DESCRICAO"),
                    DescricaoJustificativa(titulos, Txt(j, QStringLiteral("CODERRO")).toInt(), unidade,
                        Txt(j, QStringLiteral("CODPROD")), produto));
            }
            return l;
        };
        if (escolha.just) {
            const QList<Registro> l = justificativas(kSqlJust, false);
            if (vazia || !l.isEmpty())
                r.push_back(com<TRptQuestJust>(raiz, tituloPesquisa, l));
        }
        if (escolha.justUl) {
            const QList<Registro> l = justificativas(kSqlJustUl, true);
            if (vazia || !l.isEmpty())
                r.push_back(com<TRptQuestJustUL>(raiz, tituloPesquisa, l));
        }
    }
    return r;
}

std::unique_ptr<Trpt00> CriaErrosPrd(
    const QSqlDatabase& db, const QString& raiz, const QStringList& legendas, const QString& tituloPesquisa)
{
    // like '%' matches any non-null sede.
    const QList<Registro> cad = LeRegistros(db,
        QStringLiteral("select * from infcademp where empresa = :pemp and sede like :psede"),
        { { QStringLiteral("pemp"), raiz }, { QStringLiteral("psede"), QStringLiteral("%") } });
    if (cad.isEmpty())
        return nullptr;
    // The error list is stamped with the current date.
    return com<TrptErros>(raiz, tituloPesquisa, cad.first(), legendas, QDate::currentDate());
}

std::unique_ptr<Trpt00> CriaReciboPrd(
    const QSqlDatabase& db, const QString& raiz, const QString& tituloPesquisa)
{
    const QList<Registro> cad
        = LeRegistros(db, QStringLiteral("select * from infcademp where empresa = :pemp"),
            { { QStringLiteral("pemp"), raiz } });
    if (cad.isEmpty())
        return nullptr;
    // Every unit of the company is read, each joined with the company row, in suffix order.
    const QList<Registro> uls = LeRegistros(db,
        QStringLiteral(
            "select * from infcadul u, infcademp e where u.empresa = :pemp and u.sufixoul like :pul "
            "and (u.empresa = e.empresa) order by u.empresa, u.sufixoul"),
        { { QStringLiteral("pemp"), raiz }, { QStringLiteral("pul"), QStringLiteral("%") } });
    // The state and municipality shown on the receipt come from unidadeColetaVexPrd for this
    // company.
    const auto [uf, municipio] = vex::prd::unidadeColetaVexPrd(db, raiz);
    return com<TRptReciboPrd>(raiz, tituloPesquisa, uls, cad.first(), uf, municipio);
}

// The pointers are borrowed: relatorios must outlive the returned vector.
std::vector<Trpt00*> PonteirosPrd(const std::vector<std::unique_ptr<Trpt00>>& relatorios)
{
    std::vector<Trpt00*> r;
    for (const auto& p : relatorios)
        r.push_back(p.get());
    return r;
}

} // namespace vex::rpt::prd
