/*
 * Plans and builds the company questionnaire print. The chapter table, exposed by
 * CapitulosImpressao, lists each chapter with its key, caption and group. PlanejaQuestionario
 * folds the marked chapters into one flag per report page and chooses the local units.
 * MontaQuestionario then reads the rows for each flagged page and creates its report. Reports that
 * share a table get a single read of it, and every report receives the survey title and raiz for
 * its title band.
 */
#include "report/company/ImpressaoQuestionario.h"

#include "report/common/Registro.h"
#include "report/company/TrptQuest.h"

namespace vex::rpt
{

namespace
{

using C = Capitulo;
using G = GrupoCapitulo;

// AplicaUnidadeUnica uses each entry's group to find the unit chapters, and TituloGrupo gives each
// group its caption.
constexpr DefCapitulo kCapitulos[] = {
    { C::Sede, "sede", "Da Sede da Empresa", G::Cadastrais },
    { C::Coleta, "coleta", "Da Unidade de Coleta", G::Cadastrais },
    { C::Complementares, "complementares", "Complementares", G::Cadastrais },
    { C::A, "A", "A - Pessoal, Salários, Retiradas e Outras Remunerações", G::Economicas },
    { C::B, "B", "B - Demonstrativo da Receita no Ano", G::Economicas },
    { C::B1, "B1", "B1 - Receita Líquida das Vendas", G::Economicas },
    { C::B2, "B2", "B2 - Destino Geográfico das Vendas", G::Economicas },
    { C::B3, "B3", "B3 - Demais Receitas", G::Economicas },
    { C::C, "C", "C - Custos e Despesas no Ano", G::Economicas },
    { C::C1, "C1", "C1 - Gastos de Pessoal", G::Economicas },
    { C::C2, "C2", "C2 - Compras e Estoques", G::Economicas },
    { C::C3, "C3", "C3 - Procedência das Matérias-Primas, Materiais Auxiliares e Componentes",
        G::Economicas },
    { C::C4, "C4", "C4 - Custos Diretos de Produção", G::Economicas },
    { C::C5, "C5", "C5 - Demais Custos e Despesas", G::Economicas },
    { C::D, "D", "D - Resultado do Exercício", G::Economicas },
    { C::E, "E", "E - Aquisições, Baixas do Ativo Imobilizado e Ativo ", G::Economicas },
    { C::E1, "E1", "E1 - Aquisições", G::Economicas },
    { C::E2, "E2", "E2 - Baixas", G::Economicas },
    { C::E3, "E3", "E3 - Ativo", G::Economicas },
    { C::F, "F", "F - Insumos Energéticos", G::Economicas },
    { C::G, "G", "G - Locais de Atuação da Empresa", G::Economicas },
    { C::H, "H", "H - Dados Regionalizados de Unidades Locais Auxiliares ou Administrativas", G::Economicas },
    { C::Observacoes, "obs", "Observações", G::Economicas },
    { C::Justificativas, "just", "Justificativas", G::Justificativas },
    { C::UlCadastro, "ul-I", "I - Dados Cadastrais", G::Unidade },
    { C::UlJ, "ul-J", "J - Produtos Fabricados e Serviços Industriais Prestados", G::Unidade },
    { C::UlK, "ul-K", "K - Informações Econômicas", G::Unidade },
    { C::UlObs, "ul-obs", "Observações ULs", G::Unidade },
    { C::UlJust, "ul-just", "Justificativas ULs", G::Unidade },
};

Registro Primeiro(const QList<Registro>& l)
{
    // With no row this returns an empty map, so Txt, Num and Valor read blanks and zeros and the
    // report prints with empty fields.
    return l.isEmpty() ? Registro() : l.first();
}

// The KORV CNAE of a register row of T_CadUL and its description.
BlocoCnae Cnae(const QSqlDatabase& db, const QList<Registro>& cadastro, const Registro& informado)
{
    BlocoCnae b;
    const QString c = Txt(informado, QStringLiteral("CNAE"));
    const QString dv = Txt(informado, QStringLiteral("DVCNAE"));
    // The informed CNAE is shown only when one of its parts exists, so an empty pair stays blank
    // rather than printing "-".
    if (!c.isEmpty() || !dv.isEmpty())
        b.informado = c + QLatin1Char('-') + dv;
    if (cadastro.isEmpty())
        return b;
    const QString korv = Txt(cadastro.first(), QStringLiteral("CNAE"));
    // Example: a register CNAE "12345" gives code "1234" and check digit "5". A shorter value
    // gives a shorter code or an empty digit.
    b.codigo = korv.left(4);
    b.digito = korv.mid(4, 1);
    // When no cnae row matches, Primeiro leaves the description empty.
    b.descricao
        = Txt(Primeiro(LeRegistros(db, QStringLiteral("select * from cnae where cnae = :c and dvcnae = :dv"),
                  { { QStringLiteral("c"), b.codigo }, { QStringLiteral("dv"), b.digito } })),
            QStringLiteral("DSCCNAE"));
    return b;
}

} // namespace

std::span<const DefCapitulo> CapitulosImpressao()
{
    return kCapitulos;
}

const char* TituloGrupo(GrupoCapitulo g)
{
    switch (g) {
    case G::Cadastrais:
        return "I - Informações Cadastrais";
    case G::Economicas:
        return "II - Informações Econômicas da Empresa";
    case G::Justificativas:
        return "Justificativas";
    case G::Unidade:
        return "III - Informações da Unidade Local Produtiva";
    }
    // Reached only for a value outside the four groups.
    return "";
}

void AplicaUnidadeUnica(SelecaoQuestionario& s)
{
    // Switches off H and every unit chapter, UlJust included, so PlanejaQuestionario plans no H,
    // unit or unit-justification pages.
    s.hHabilitado = false;
    s.imprimirUls = false;
    for (const DefCapitulo& d : kCapitulos)
        if (d.grupo == G::Unidade)
            s.marcados.remove(d.capitulo);
}

PlanoQuestionario PlanejaQuestionario(const SelecaoQuestionario& s, bool comEmpresa, const QStringList& lista)
{
    auto algum = [&](std::initializer_list<C> cs) {
        for (C c : cs)
            if (s.marcados.contains(c))
                return true;
        return false;
    };
    PlanoQuestionario p;
    p.cadastral = s.todos || algum({ C::Sede, C::Coleta, C::Complementares });
    p.ab = s.todos || algum({ C::A, C::B, C::B1, C::B2, C::B3 });
    p.c = s.todos || algum({ C::C, C::C1, C::C2, C::C3, C::C4 });
    // C5 goes with D, E and E1, not with the other C chapters.
    p.c5e1 = s.todos || algum({ C::C5, C::D, C::E, C::E1 });
    p.e2g = s.todos || algum({ C::E2, C::E3, C::F, C::G });
    p.h = (s.todos || algum({ C::H })) && s.hHabilitado;
    p.obs = s.todos || algum({ C::Observacoes });
    // Justifications need a company; the blank form has none to read.
    p.just = comEmpresa && (s.todos || algum({ C::Justificativas }));
    p.paginasUl = s.imprimirUls || algum({ C::UlCadastro, C::UlJ, C::UlK, C::UlObs });
    p.justUl = comEmpresa && (s.imprimirUls || algum({ C::UlJust }));
    // Example: with list {"01","02","03"} and "03" marked, only "03" is planned. With no marked
    // code in the list all three are planned, and with an empty list a single empty code stands
    // for the blank form.
    if (p.paginasUl || p.justUl) {
        for (const QString& u : lista)
            if (s.ulsMarcadas.contains(u))
                p.unidades << u;
        if (p.unidades.isEmpty())
            p.unidades = lista;
        if (p.unidades.isEmpty())
            p.unidades << QString();
    }
    return p;
}

QStringList UnidadesDaLista(const QSqlDatabase& db, const QString& raiz)
{
    QStringList l;
    // The codes come trimmed and ordered by ulalt.
    for (const Registro& r :
        LeRegistros(db, QStringLiteral("select ulalt from INFUL where empresa = :e order by ulalt"),
            { { QStringLiteral("e"), raiz } }))
        l << Txt(r, QStringLiteral("ULALT"));
    return l;
}

bool MaisDeUmaUnidade(const QSqlDatabase& db, const QString& raiz)
{
    const auto l = LeRegistros(db, QStringLiteral("select v0105 from infempc where empresa = :e"),
        { { QStringLiteral("e"), raiz } });
    // True only when a row exists and its V0105 is exactly "T" after trimming.
    return !l.isEmpty() && Txt(l.first(), QStringLiteral("V0105")) == QLatin1String("T");
}

std::vector<std::unique_ptr<Trpt00>> MontaQuestionario(const QSqlDatabase& db, const QString& raiz,
    const QString& ano, const PlanoQuestionario& plano, const QString& tituloPesquisa)
{
    // Bound as :e and :a in the queries keyed by company and survey year.
    const QVariantMap chave { { QStringLiteral("e"), raiz }, { QStringLiteral("a"), ano } };
    const bool comEmpresa = !raiz.isEmpty();
    std::vector<std::unique_ptr<Trpt00>> r;
    if (plano.cadastral)
        r.push_back(std::make_unique<TrptQuest01C>(Primeiro(LeRegistros(
            db, QStringLiteral("select * from infcadc where empresa = :e and anopesq = :a"), chave))));
    // infempc is read once for the four pages that print it.
    if (plano.ab || plano.c || plano.c5e1 || plano.e2g) {
        const Registro emp = Primeiro(LeRegistros(
            db, QStringLiteral("select * from infempc where empresa = :e and anopesq = :a"), chave));
        if (plano.ab)
            r.push_back(std::make_unique<TrptQuest02c>(emp, ano, !comEmpresa));
        if (plano.c)
            r.push_back(std::make_unique<TrptQuest03c>(emp, ano));
        if (plano.c5e1)
            r.push_back(std::make_unique<TrptQuest04c>(emp, ano));
        if (plano.e2g) {
            // The company-level CNAE comes from the single-unit register row, excluding new units.
            const auto cad = LeRegistros(db,
                QStringLiteral("select * from t_cadul where empresa = :e and ulunica = '1' and ulnova = '0'"),
                { { QStringLiteral("e"), raiz } });
            r.push_back(std::make_unique<TrptQuest05c>(emp, ano, Cnae(db, cad, emp)));
        }
    }
    if (plano.h || plano.obs) {
        const Registro reg = Primeiro(LeRegistros(
            db, QStringLiteral("select * from infregc where empresa = :e and anopesq = :a"), chave));
        if (plano.h)
            r.push_back(std::make_unique<TrptQuest06c>(reg, ano));
        if (plano.obs)
            r.push_back(std::make_unique<TrptQuestObsC>(reg, ano));
    }
    // Company justifications are read by company only, not by year.
    if (plano.just)
        r.push_back(std::make_unique<TrptQuestJustc>(LeRegistros(db,
            QStringLiteral(
                "select * from infjust a, infcadc b where a.empresa = :e and a.empresa = b.empresa "
                "order by a.coderro"),
            { { QStringLiteral("e"), raiz } })));
    std::vector<std::unique_ptr<Trpt00>> justUl;
    for (const QString& ul : plano.unidades) {
        const QVariantMap p { { QStringLiteral("e"), raiz }, { QStringLiteral("u"), ul } };
        if (plano.paginasUl) {
            // inful's columns are listed first, so they win names shared with infcadc, because
            // LeRegistros keeps the first column of each name.
            const auto linhas = LeRegistros(db,
                QStringLiteral(
                    "select iul.*, icad.* from inful iul, infcadc icad where iul.empresa = :e and "
                    "iul.ulalt = :u and icad.empresa = iul.empresa order by iul.ulalt, iul.dvulalt"),
                p);
            // A unit that has no row is left out; the blank form's empty code prints an empty page.
            if (!linhas.isEmpty() || ul.isEmpty()) {
                const Registro linha = Primeiro(linhas);
                const auto cad = LeRegistros(db,
                    QStringLiteral("select * from t_cadul where empresa = :e and ul = :u and ulnova = '0'"),
                    p);
                // The unit's CNAE comes from its own register row, excluding new units.
                r.push_back(std::make_unique<TrptQuest07c>(linha, ano, Cnae(db, cad, linha)));
            }
        }
        // Unit justifications are held back and appended after the loop, so every unit page prints
        // before any unit justification.
        if (plano.justUl && comEmpresa && !ul.isEmpty())
            justUl.push_back(std::make_unique<TrptQuestJustULc>(
                LeRegistros(db,
                    QStringLiteral(
                        "select * from infjustul a, infcadc b where a.empresa = :e and a.ulalt = :u and "
                        "a.empresa = b.empresa order by a.coderro"),
                    p),
                ul));
    }
    for (auto& j : justUl)
        r.push_back(std::move(j));
    for (auto& rel : r)
        rel->defineTitulo(tituloPesquisa, raiz);
    return r;
}

std::vector<Trpt00*> Ponteiros(const std::vector<std::unique_ptr<Trpt00>>& relatorios)
{
    // The pointers are borrowed and stay valid only while the owning vector lives.
    std::vector<Trpt00*> p;
    p.reserve(relatorios.size());
    for (const auto& r : relatorios)
        p.push_back(r.get());
    return p;
}

} // namespace vex::rpt
