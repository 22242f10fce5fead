/*
 * Draws the receipt for a questionnaire returned on diskette and the list of a company's
 * productive local units. It also provides the factory functions that read the rows each page
 * needs and give back the page with its title band set. Each factory runs a query through
 * ConsultaSimples and returns null when the result's imprime flag is false. Otherwise it builds
 * the report with comTitulo, which sets the survey title and the company root on the new report
 * before handing it back.
 */
#include "report/company/TrptRecibo.h"

#include "report/common/TrptErros.h"
#include "report/company/Formulario.h"

namespace vex::rpt
{

namespace
{

QString S(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

void TrptReciboVEXC::monta(Fluxo& f)
{
    const Registro& r = m_cad;
    TituloCentral(f, S("RECIBO DE DEVOLUÇÃO EM DISQUETE"));
    Faixa(f, S("IDENTIFICAÇÃO DO QUESTIONÁRIO   (USO DO ÓRGÃO REGIONAL)"));
    // These boxes are left empty for the regional office to fill in by hand. Only the municipality
    // code box carries a fixed caption inside it.
    LinhaCaixas(f,
        { { S("CÓDIGO DO MUNICÍPIO DA UC"), S("UF       MUNICÍPIO"), 2 }, { S("DIST/SUBDIST"), {} },
            { S("CADASTRO DO TÉC.    DE PESQUISAS"), {}, 1.5 }, { S("N° DA PASTA"), {} },
            { S("N° DO QUEST NA PASTA"), {} }, { S("TOTAL DE CAPÍTULOS"), {} } },
        10);
    f.reserva(2);
    Faixa(f, S("IDENTIFICAÇÃO DA SEDE DA EMPRESA"));
    LinhaCaixas(f, { { S("Razão Social:"), Txt(r, "RAZAO"), 4 }, { S("CNPJ:"), CnpjSede(r), 1.5 } });
    f.reserva(2);
    Faixa(f, S("SEDE DA EMPRESA"));
    LinhaCaixas(f,
        { { S("SIGLA UF"), Txt(r, "SGLUFEMPREC"), 0.7 }, { S("NOME DO MUNICÍPIO"), Txt(r, "NMUNEMPREC"), 3 },
            { S("BAIRRO/DISTRITO"), Txt(r, "BAIRROEMPREC"), 3 }, { S("UF"), {}, 0.5 },
            { S("MUNICÍPIO"), {}, 0.9 }, { S("DIST/SUB"), {}, 0.8 } });
    Faixa(f, S("UNIDADE DE COLETA"));
    LinhaCaixas(f,
        { { S("SIGLA UF"), Txt(r, "SGLUFUCREC"), 0.7 }, { S("NOME DO MUNICÍPIO"), Txt(r, "NMUNUCREC"), 3 },
            { S("BAIRRO/DISTRITO"), Txt(r, "BAIRROUCREC"), 3 }, { S("UF"), {}, 0.5 },
            { S("MUNICÍPIO"), {}, 0.9 }, { S("DIST/SUB"), {}, 0.8 } });
    f.reserva(2);
    Faixa(f, S(" DADOS CADASTRAIS COMPLEMENTARES"));
    // The answer code goes in a narrow box, and the legend for the codes goes in a wide box with
    // no caption, split over two lines.
    LinhaCaixas(f,
        { { S("01 - SITUAÇÃO CADASTRAL"), Txt(r, "SITCAD"), 1 },
            { {},
                S("1 - Em operação, com informação de construção    2 - Em Implantação / pré-operação\n"
                  "3 - Paralisada com informação    4 - Extinta com informação"),
                5 } },
        11);
    LinhaCaixas(
        f, { { S("02 - DATA DA OCORRÊNCIA   Mês"), Txt(r, "DATMES") }, { S("Ano"), Txt(r, "DATANO") } });
    LinhaCaixas(f,
        { { S("03 - MUDANÇAS ESTRUTURAIS"), Txt(r, "MUDESTR"), 1 },
            { {},
                S("1 - Fusão ou cisão total    2 - Cisão parcial    3 - Incorporação de/por outra empresa\n"
                  "6 - Alteração de CNPJ por motivos diferentes dos anteriores. Justifique em  OBSERVAÇÕES"),
                5 } },
        11);
    // The link lines print their parts as they are: "/-" for a link never filled.
    QList<Caixa> ligacoes { { S("04 - CNPJ DE LIGAÇÃO DA EMPRESA"), {}, 1.6 } };
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        ligacoes.append({ S("0") + n,
            CnpjPartes(Txt(r, QStringLiteral("RAIZLIG") + n), Txt(r, QStringLiteral("SUFLIG") + n),
                Txt(r, QStringLiteral("DVLIG") + n)) });
    }
    LinhaCaixas(f, ligacoes);
    f.reserva(2);
    Faixa(f, S("Responsável pelo preenchimento"));
    LinhaCaixas(f, { { S("Nome"), Txt(r, "NRESP") } });
    LinhaCaixas(f,
        { { S("DDD"), Txt(r, "DDDRESP"), 0.5 }, { S("TELEFONE"), Txt(r, "TELRESP"), 1.2 },
            { S("RAMAL"), Txt(r, "RAMALRESP"), 0.7 }, { S("DDD"), Txt(r, "DDDFAXRESP"), 0.5 },
            { S("FAX"), Txt(r, "FAXRESP"), 1.2 }, { S("E-mail"), Txt(r, "EMAILRESP"), 3 } });
    f.reserva(2);
    Faixa(f, S("IDENTIFICAÇÃO   (Preencha os campos abaixo com caneta esferográfica azul ou preta)"));
    LinhaCaixas(f, { { S("LOCAL E DATA"), {} } }, 10);
    Faixa(f, S("RESPONSÁVEL PELA PRESTAÇÃO DAS INFORMAÇÕES NA EMPRESA"), 4.5);
    LinhaCaixas(f, { { S("NOME DO RESPONSÁVEL"), {} }, { S("ASSINATURA DO RESPONSÁVEL"), {} } }, 12);
    Faixa(f, S("TÉCNICO DE PESQUISA RESPONSÁVEL PELA COLETA DAS INFORMAÇÕES"), 4.5);
    LinhaCaixas(f, { { S("NOME DO TÉCNICO"), {} }, { S("ASSINATURA DO TÉCNICO"), {} } }, 12);
}

void TrptULProdC::monta(Fluxo& f)
{
    // The company's CNPJ and name are taken from the first unit row, because the query repeats
    // them on every row. With no rows, a default-constructed Registro is used, so both are left
    // blank and the count reads 0.
    const Registro primeira = m_uls.isEmpty() ? Registro() : m_uls.first();
    TituloCentral(f, S("UL'S PRODUTIVAS"));
    const double y = f.reserva(7);
    f.caixa(QRectF(kMargem, y, kLarguraUtil, 7));
    const int centro = Qt::AlignLeft | Qt::AlignVCenter;
    // The three header texts sit side by side at offsets 2, 42 and 152 mm from the margin, with
    // widths of 40, 110 and 36 mm.
    f.texto(QRectF(kMargem + 2, y, 40, 7), S("CNPJ: ") + Txt(primeira, "EMPRESA"), centro, Fonte::Negrito);
    f.texto(QRectF(kMargem + 42, y, 110, 7), S("RAZÃO SOCIAL: ") + Txt(primeira, "RAZAO"), centro,
        Fonte::Negrito);
    f.texto(QRectF(kMargem + 152, y, 36, 7), S("QTDE. UL'S: ") + QString::number(m_uls.size()), centro,
        Fonte::Negrito);
    f.reserva(2);
    for (const Registro& u : m_uls) {
        // Each unit takes one 5 mm line: its SUFDV text, underlined 60 mm wide from the margin.
        const double y = f.reserva(5);
        f.linha(kMargem, y + 5, kMargem + 60, y + 5, 0.1);
        f.texto(QRectF(kMargem + 2, y, 60, 5), Txt(u, "SUFDV"), Qt::AlignLeft | Qt::AlignVCenter);
    }
}

namespace
{

const QString kSqlCadastro = QStringLiteral("select * from infcadc where empresa = :e");

// Constructs report R from args, then sets its title band to the survey title and the company root
// before returning it as a Trpt00.
template <class R, class... A>
std::unique_ptr<Trpt00> comTitulo(const QString& raiz, const QString& titulo, A&&... args)
{
    auto r = std::make_unique<R>(std::forward<A>(args)...);
    r->defineTitulo(titulo, raiz);
    return r;
}

} // namespace

std::unique_ptr<Trpt00> CriaRecibo(const QSqlDatabase& db, const QString& raiz, const QString& tituloPesquisa)
{
    // The same cadastral query (infcadc by company) also feeds CriaListaErros. Only its first row
    // is passed to the receipt.
    const auto e = ConsultaSimples(db, kSqlCadastro, raiz);
    if (!e.imprime)
        return nullptr;
    return comTitulo<TrptReciboVEXC>(raiz, tituloPesquisa, e.linhas.value(0));
}

std::unique_ptr<Trpt00> CriaListaUnidades(
    const QSqlDatabase& db, const QString& raiz, const QString& tituloPesquisa)
{
    // The unit number and its check digits joined in code: SQLite's || would
    // give NULL for a missing part.
    auto e = ConsultaSimples(db,
        QStringLiteral("select f.empresa, f.razao, p.ulalt, p.dvulalt from inful p, infcadc f "
                       "where p.empresa = f.empresa and p.empresa = :e order by p.ulalt, p.dvulalt"),
        raiz);
    if (!e.imprime)
        return nullptr;
    // SUFDV is the field the unit list prints. For example, ulalt "0002" and dvulalt "7" give
    // "0002-7". It is computed here, before the report is built, because TrptULProdC reads it from
    // each row.
    for (Registro& r : e.linhas)
        r.insert(QStringLiteral("SUFDV"),
            Txt(r, QStringLiteral("ULALT")) + QLatin1Char('-') + Txt(r, QStringLiteral("DVULALT")));
    return comTitulo<TrptULProdC>(raiz, tituloPesquisa, e.linhas);
}

std::unique_ptr<Trpt00> CriaListaErros(
    const QSqlDatabase& db, const QString& raiz, const QStringList& legendas, const QString& tituloPesquisa)
{
    const auto e = ConsultaSimples(db, kSqlCadastro, raiz);
    if (!e.imprime)
        return nullptr;
    // The error list gets the company's cadastral row and the caller's legends, passed through
    // unchanged.
    return comTitulo<TrptErros>(raiz, tituloPesquisa, e.linhas.value(0), legendas);
}

} // namespace vex::rpt
