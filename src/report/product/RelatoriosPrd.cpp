/*
 * Draws the product survey's printed pages onto a Fluxo, where reserva(h) gives the top y of a new
 * block of height h and moves the cursor below it. Each monta reads fields of its Registro rows by
 * name through Txt and Num. It lays them out with the common band helpers (Faixa, LinhaCaixas,
 * LinhaMarcas, LinhaItem, Memo) and with the local Opcoes, Cnpj and Unidade. Every block is placed
 * where the previous one left the cursor, so the order of calls in a monta is the order on the
 * page. Absent values become empty cells, which is how an empty record prints as the blank form.
 */
#include "report/product/RelatoriosPrd.h"

#include "report/common/Bandas.h"
#include "report/common/TrptErros.h"

#include <QDate>

namespace vex::rpt::prd
{

namespace
{

// A heading and its options one under the other, the chosen one marked "X".
void Opcoes(
    Fluxo& f, const QString& rotulo, const QString& valor, const QList<QPair<QString, QString>>& opcoes)
{
    // Height of the heading row and of each option row; the rows stack with no gap between them,
    // forming one framed column.
    const double altura = 5.0;
    // The heading row alone gets a full box; the option rows below draw only their left and right
    // sides, so the column reads as one frame.
    double y = f.reserva(altura);
    f.caixa(QRectF(kMargem, y, f.larguraUtil(), altura));
    f.texto(QRectF(kMargem + 1.5, y, f.larguraUtil() - 3, altura), rotulo, Qt::AlignLeft | Qt::AlignVCenter,
        Fonte::Negrito);
    for (const auto& [codigo, texto] : opcoes) {
        y = f.reserva(altura);
        f.linha(kMargem, y, kMargem, y + altura);
        f.linha(kMargem + f.larguraUtil(), y, kMargem + f.larguraUtil(), y + altura);
        // The mark is set only on the row whose code equals the value, and never when the value is
        // empty. Example: valor "02" against codes 01 to 04 marks only the second row. A value not
        // in the list marks nothing.
        f.marca(kMargem + 4, y + 0.75, !valor.isEmpty() && valor == codigo);
        f.texto(
            QRectF(kMargem + 9, y, f.larguraUtil() - 11, altura), texto, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // After the loop f.y() is the bottom of the last option row, so this line closes the frame's
    // bottom edge.
    f.linha(kMargem, f.y(), kMargem + f.larguraUtil(), f.y());
    // Leaves a small gap before whatever block the caller draws next.
    f.reserva(1.5);
}

// "raiz/sufixo-dv", empty when every part is.
QString Cnpj(const Registro& r, const char* raiz, const char* sufixo, const char* dv)
{
    const QString a = Txt(r, QString::fromLatin1(raiz)), b = Txt(r, QString::fromLatin1(sufixo)),
                  c = Txt(r, QString::fromLatin1(dv));
    // CnpjVazio decides whether all three parts count as empty; only otherwise does CnpjPartes
    // join them.
    return CnpjVazio(a, b, c) ? QString() : CnpjPartes(a, b, c);
}

QString Unidade(const Registro& r)
{
    const QString s = Txt(r, QStringLiteral("SUFIXOUL")), d = Txt(r, QStringLiteral("DVUL"));
    // Blank only when both parts are empty; one empty part still keeps the hyphen, e.g. s "0001"
    // and d "" give "0001-".
    return s.isEmpty() && d.isEmpty() ? QString() : s + QLatin1Char('-') + d;
}

} // namespace

void TrptQuestCadEmp::monta(Fluxo& f)
{
    const Registro& r = m_cad;
    // A year given to the constructor wins; otherwise the record's own ANOPESQ is used in the
    // heading of option 01.
    const QString ano = m_ano.isEmpty() ? Txt(r, QStringLiteral("ANOPESQ")) : m_ano;
    Faixa(f, QStringLiteral("Dados Cadastrais da Empresa"));
    // The CNPJ cell stays blank unless EMPRESA has a value. The weights 4 and 1.5 share the row's
    // width between the two boxes.
    LinhaCaixas(f,
        { { QStringLiteral("Razão Social"), Txt(r, QStringLiteral("RAZAO")), 4 },
            { QStringLiteral("CNPJ"),
                Txt(r, QStringLiteral("EMPRESA")).isEmpty() ? QString() : Txt(r, QStringLiteral("CNPJ")),
                1.5 } });
    LinhaCaixas(
        f, { { QStringLiteral("Site da empresa ou página da Internet"), Txt(r, QStringLiteral("SITE")) } });
    f.reserva(1.5);
    Faixa(f, QStringLiteral("Dados do responsável pelo preenchimento"));
    // The three phone parts are collected in this order so they can be joined with " / " below.
    QStringList telefone;
    for (const char* c : { "DDDRESP", "TELRESP", "RAMALRESP" })
        telefone << Txt(r, QString::fromLatin1(c));
    // The phone cell is blank when all three parts are empty, rather than showing bare separators.
    // Example: DDD "11", TEL "5555" and an empty extension give "11 / 5555 / ".
    LinhaCaixas(f,
        { { QStringLiteral("Nome"), Txt(r, QStringLiteral("NRESP")), 3 },
            { QStringLiteral("Cargo"), Txt(r, QStringLiteral("CARGORESP")), 2 },
            { QStringLiteral("DDD / Telefone / Ramal"),
                telefone.join(QString()).isEmpty() ? QString() : telefone.join(QStringLiteral(" / ")), 1.6 },
            { QStringLiteral("E-mail"), Txt(r, QStringLiteral("EMAILRESP")), 2.4 } });
    f.reserva(1.5);
    const QString grupo = Txt(r, QStringLiteral("GRUPOECO"));
    // Only the exact codes "0" and "1" mark an option; any other GRUPOECO value, including empty,
    // leaves both unmarked.
    LinhaMarcas(f, QStringLiteral("Empresa pertence a um Grupo Econômico"),
        { { QStringLiteral("Não"), grupo == QLatin1String("0") },
            { QStringLiteral("Sim"), grupo == QLatin1String("1") } });
    LinhaCaixas(f,
        { { QStringLiteral("CNPJ da Empresa Principal do Grupo"), Txt(r, QStringLiteral("CNPJGRUPOECO")) } });
    f.reserva(1.5);

    Faixa(f, QStringLiteral("Informações Complementares da Empresa"));
    Opcoes(f, QStringLiteral("01 - Situação Cadastral em 31/12/") + ano, Txt(r, QStringLiteral("SITCAD")),
        { { "01", QStringLiteral("01 - Em operação") },
            { "02", QStringLiteral("02 - Em implantação/pré-operação") },
            { "03", QStringLiteral("03 - Paralisada com informação") },
            { "04", QStringLiteral("04 - Extinta com informação") } });
    // The first box is only a label with no value; the month and year follow in their own boxes.
    LinhaCaixas(f,
        { { QStringLiteral("02 - Data da Ocorrência:"), QString(), 2 },
            { QStringLiteral("Mês"), Txt(r, QStringLiteral("DATMES")), 1 },
            { QStringLiteral("Ano"), Txt(r, QStringLiteral("DATANO")), 1 } });
    f.reserva(1.5);
    Opcoes(f, QStringLiteral("03 - Mudanças Estruturais"), Txt(r, QStringLiteral("MUDESTR")),
        { { "01", QStringLiteral("01 - Fusão ou cisão total") },
            { "02", QStringLiteral("02 - Cisão parcial") },
            { "03", QStringLiteral("03 - Incorporação de/por outra empresa") },
            { "06", QStringLiteral("06 - Alteração de CNPJ por outros motivos") },
            { "00", QStringLiteral("00 - Não houve mudança") } });
    // Builds the three "CNPJ de Ligação 01" to "03" boxes from fields suffixed 1 to 3.
    QList<Caixa> ligacoes;
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        // Each box shows CNPJLIGn only when its root, suffix and check-digit parts are not all
        // empty by CnpjVazio.
        ligacoes.append({ QStringLiteral("CNPJ de Ligação 0") + n,
            CnpjVazio(Txt(r, QStringLiteral("RAIZLIG") + n), Txt(r, QStringLiteral("SUFLIG") + n),
                Txt(r, QStringLiteral("DVLIG") + n))
                ? QString()
                : Txt(r, QStringLiteral("CNPJLIG") + n) });
    }
    Faixa(f, QStringLiteral("04 - CNPJ de Ligação da Empresa"));
    LinhaCaixas(f, ligacoes);
}

void TrptQuest01::monta(Fluxo& f)
{
    const Registro& r = m_ul;
    // The paper form's instructions and confidentiality notice.
    const QString instrucoes = QStringLiteral(
        "INSTRUÇÕES GERAIS: preencha um formulário para cada Unidade Local produtiva industrial da empresa. "
        "Informe os valores em reais, sem centavos, e as quantidades na unidade de medida indicada. Em caso "
        "de dúvida, consulte o manual de preenchimento ou o KORV.\n"
        "SIGILO: as informações prestadas são confidenciais e destinam-se exclusivamente a fins "
        "estatísticos, "
        "não podendo ser utilizadas como prova em processo administrativo, fiscal ou judicial.");
    // Measures the wrapped text at the box width less 2 per side, then adds 1 above and 1 below,
    // so the box fits the text at any length.
    const double h = f.alturaTexto(f.larguraUtil() - 4, instrucoes, Fonte::Pequena) + 2;
    const double y = f.reserva(h);
    f.caixa(QRectF(kMargem, y, f.larguraUtil(), h));
    f.texto(QRectF(kMargem + 2, y + 1, f.larguraUtil() - 4, h - 2), instrucoes,
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Fonte::Pequena);
    f.reserva(2);

    Faixa(f, QStringLiteral("I - Informações Cadastrais da Unidade Local"));
    // The unit's CNPJ is printed only when the record has a SUFIXOUL.
    const bool comUnidade = !Txt(r, QStringLiteral("SUFIXOUL")).isEmpty();
    // The altered CNPJ is built from its three parts, and only when EMPRESAALT has a value.
    LinhaCaixas(f,
        { { QStringLiteral("02 - CNPJ da Unidade Local"),
              comUnidade ? Txt(r, QStringLiteral("CNPJ")) : QString(), 1.5 },
            { QStringLiteral("03 - CNPJ Alterado"),
                Txt(r, QStringLiteral("EMPRESAALT")).isEmpty()
                    ? QString()
                    : Cnpj(r, "EMPRESAALT", "SUFIXOULALT", "DVULALT"),
                1.5 },
            { QStringLiteral("04 - UF"), Txt(r, QStringLiteral("SGLUFUL")), 0.5 },
            { QStringLiteral("Município"), Txt(r, QStringLiteral("NMUNUL")), 2.5 } });
    LinhaCaixas(f,
        { { QStringLiteral("CNAE - KORV"), Txt(r, QStringLiteral("CNAE_KORV")), 1 },
            { QStringLiteral("Descrição"), Txt(r, QStringLiteral("DSCCNAE_KORV")), 5 } });
    const QString cnae = Txt(r, QStringLiteral("CNAE"));
    // A CNAE of "-" prints as an empty box.
    LinhaCaixas(f,
        { { QStringLiteral("CNAE - Informante"), cnae == QLatin1String("-") ? QString() : cnae, 1 },
            { QStringLiteral("Descrição da atividade"), Txt(r, QStringLiteral("DSCATIVUL")), 5 } });
    f.reserva(1.5);
    Opcoes(f, QStringLiteral("05 - Situação Cadastral da UL"), Txt(r, QStringLiteral("SITCADUL")),
        { { "01", QStringLiteral("01 - Em operação") },
            { "02", QStringLiteral("02 - Em Implantação/Pré-Operação com Informação") },
            { "03", QStringLiteral("03 - Paralisada com Informação") },
            { "04", QStringLiteral("04 - Extinta com Informação") },
            { "05", QStringLiteral("05 - Em Implantação, Paralisada ou Extinta sem Informação") },
            { "06", QStringLiteral("06 - Unidade Local não Produtiva Industrial") },
            { "07",
                QStringLiteral(
                    "07 - Unidade Local presta Serviço Industrial somente para a própria empresa sem "
                    "receita de líquida de vendas") } });
    Faixa(f, QStringLiteral("II - Informações Econômicas"));
    // The revenue row of item 03 spans the whole usable width, its value formatted by Num.
    LinhaItem(f, QStringLiteral("03"),
        QStringLiteral("Receita Líquida de Venda de Produtos e Serviços Industriais: pela Unidade Local\n"
                       "(Valores em Reais - não inclua centavos)"),
        Num(r, QStringLiteral("RECLIQ")), kMargem, f.larguraUtil());
}

void TrptQuest02::monta(Fluxo& f)
{
    Faixa(f, QStringLiteral("II - Informações Econômicas (continuação)"));
    // The unit's CNPJ is taken from the first product line; without lines the row is left out.
    if (!m_linhas.isEmpty())
        LinhaCaixas(f,
            { { QStringLiteral("CNPJ da Unidade Local"), Txt(m_linhas.first(), QStringLiteral("CNPJ")) } });
    Faixa(f,
        QStringLiteral("04 - Informações de Produtos Produzidos e dos Serviços Industriais Prestados pela "
                       "Unidade Local"));
    // Column shares of the usable width.
    const struct {
        const char* titulo;
        double peso;
        bool direita;
    } colunas[] = {
        { "Código do Produto", 1.1, false },
        { "Descrição do Produto / Serviço", 3.6, false },
        { "Unidade de Medida", 0.9, false },
        { "Unidade Informada", 0.9, false },
        { "Quantidade Produzida", 1.2, true },
        { "Quantidade Vendida", 1.2, true },
        { "Valor das Vendas (R$)", 1.3, true },
        { "NCM / TIPI", 1.5, false },
        { "Preço Unitário", 1.1, true },
    };
    // The columns' widths are their weights' shares of the usable width. The weights sum to 12.8,
    // so with a width of 270 the description column gets 270 × 3.6 / 12.8 = 75.9375.
    double soma = 0;
    for (const auto& c : colunas)
        soma += c.peso;
    QList<double> larguras;
    for (const auto& c : colunas)
        larguras << f.larguraUtil() * c.peso / soma;
    // All cells of a row share one height: the larger of 5 and the tallest wrapped cell plus 1.4,
    // so the borders line up. The lambda indexes larguras by each value's position, so a row must
    // not have more than nine values.
    const auto linha = [&](const QStringList& valores, Fonte fonte, bool cabecalho) {
        double altura = 5;
        for (int i = 0; i < valores.size(); ++i)
            altura = std::max(altura, f.alturaTexto(larguras.at(i) - 2, valores.at(i), fonte) + 1.4);
        const double y = f.reserva(altura);
        double x = kMargem;
        for (int i = 0; i < valores.size(); ++i) {
            const QRectF r(x, y, larguras.at(i), altura);
            // The header fill is painted before the box and the text so that both stay visible on
            // top of it.
            if (cabecalho)
                f.fundo(r, 230);
            f.caixa(r);
            // Header cells are centred; data cells of the numeric columns (direita) are
            // right-aligned and the others left-aligned.
            const int alinhamento = cabecalho
                ? Qt::AlignCenter
                : ((colunas[i].direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            // Text is inset by 1 on each side, matching the width less 2 used when measuring the
            // height.
            f.texto(r.adjusted(1, 0, -1, 0), valores.at(i), alinhamento | Qt::TextWordWrap, fonte);
            x += larguras.at(i);
        }
    };
    QStringList titulos;
    for (const auto& c : colunas)
        titulos << QString::fromUtf8(c.titulo);
    linha(titulos, Fonte::Pequena, true);
    // One table row per product line, in list order, with the quantities and unit price passed to
    // Num with their own formats.
    for (const Registro& p : m_linhas) {
        linha({ Txt(p, QStringLiteral("CODPROD")), Txt(p, QStringLiteral("NPRODUTO")),
                  Txt(p, QStringLiteral("UNIDMED")), Txt(p, QStringLiteral("UNIDMEDALT")),
                  Num(p, QStringLiteral("QTDEPROD"), QStringLiteral("#,##")),
                  Num(p, QStringLiteral("QTDEVEND"), QStringLiteral("#,##")),
                  Num(p, QStringLiteral("TOTPRODVEND")), Txt(p, QStringLiteral("CODNCM")),
                  Num(p, QStringLiteral("UNITARIO"), QStringLiteral("#,##0.00")) },
            Fonte::Normal, false);
    }
    // With no lines, 15 empty rows are drawn so the blank form has room to be filled in by hand.
    if (m_linhas.isEmpty())
        for (int i = 0; i < 15; ++i)
            linha(QStringList(int(std::size(colunas)), QString()), Fonte::Normal, false);
    // The total is read from the first line only and is empty when there are no lines.
    const QString total
        = m_linhas.isEmpty() ? QString() : Num(m_linhas.first(), QStringLiteral("TOTVENDANO"));
    const double y = f.reserva(6);
    // The left edge of the seventh column ("Valor das Vendas") is found by adding the first six
    // widths, so the total box sits exactly under that column.
    const double xValor = kMargem + larguras.at(0) + larguras.at(1) + larguras.at(2) + larguras.at(3)
        + larguras.at(4) + larguras.at(5);
    // The label sits in a 39-wide area ending 1 unit before the box, right-aligned against it.
    f.texto(QRectF(xValor - 40, y, 39, 6), QStringLiteral("Total: "), Qt::AlignRight | Qt::AlignVCenter,
        Fonte::Negrito);
    f.caixa(QRectF(xValor, y, larguras.at(6), 6));
    f.texto(QRectF(xValor + 1, y, larguras.at(6) - 2, 6), total, Qt::AlignRight | Qt::AlignVCenter,
        Fonte::Negrito);
}

void TrptQuest03::monta(Fluxo& f)
{
    const Registro& r = m_ul;
    Faixa(f, QStringLiteral("II - Informações Econômicas (continuação)"));
    // As on the first page, the unit's CNPJ row appears only when SUFIXOUL has a value.
    if (!Txt(r, QStringLiteral("SUFIXOUL")).isEmpty())
        LinhaCaixas(f, { { QStringLiteral("CNPJ da Unidade Local"), Txt(r, QStringLiteral("CNPJ")) } });
    Faixa(f,
        QStringLiteral(
            "05 - Principais Matérias-Primas, Matérias Auxiliares e Componentes Consumidos na Produção"));
    // Three fixed rows. n runs "01" to "03" and serves both as the printed label "01)" and as the
    // suffix of the field, e.g. MATPRIMA01.
    for (int i = 1; i <= 3; ++i) {
        const QString n = QStringLiteral("0%1").arg(i);
        const double y = f.reserva(6);
        f.caixa(QRectF(kMargem, y, f.larguraUtil(), 6));
        f.texto(QRectF(kMargem + 1.5, y, 10, 6), n + QLatin1Char(')'), Qt::AlignLeft | Qt::AlignVCenter,
            Fonte::Negrito);
        f.texto(QRectF(kMargem + 12, y, f.larguraUtil() - 14, 6), Txt(r, QStringLiteral("MATPRIMA") + n),
            Qt::AlignLeft | Qt::AlignVCenter);
    }
    f.reserva(2);
    Memo(f, QStringLiteral("Observações"), Txt(r, QStringLiteral("OBS")), 25);
}

void TRptQuestJust::monta(Fluxo& f)
{
    // QList::value(0) returns a default Registro when the list is empty, so the header row prints
    // blank instead of reading out of range.
    const Registro primeiro = m_just.value(0);
    LinhaCaixas(f,
        { { QStringLiteral("CNPJ Raiz :"), Txt(primeiro, QStringLiteral("EMPRESA")), 1 },
            { QStringLiteral("Razão Social :"), Txt(primeiro, QStringLiteral("RAZAO")), 4 },
            { QStringLiteral("UL :"), Unidade(primeiro), 1 } });
    f.reserva(2);
    Faixa(f,
        m_comProduto ? QStringLiteral("Justificativas dos erros dos produtos da Unidade Local")
                     : QStringLiteral("Justificativas dos erros da Unidade Local"));
    for (const Registro& j : m_just) {
        QString cabecalho = QStringLiteral("Justificativa   ") + Txt(j, QStringLiteral("CODERRO"))
            + QStringLiteral(" - ") + Txt(j, QStringLiteral("DESCRICAO"));
        // For product-line justifications the product code comes before the error heading on the
        // same line.
        if (m_comProduto)
            cabecalho = QStringLiteral("Cod Prod: ") + Txt(j, QStringLiteral("CODPROD"))
                + QStringLiteral("   ") + cabecalho;
        // The header's height follows its wrapped bold text plus 1.5, so a long description grows
        // the band instead of being cut off.
        const double h = f.alturaTexto(f.larguraUtil() - 3, cabecalho, Fonte::Negrito) + 1.5;
        const double y = f.reserva(h);
        // The header band is shaded lighter than the product table's column headings.
        f.fundo(QRectF(kMargem, y, f.larguraUtil(), h), 240);
        f.caixa(QRectF(kMargem, y, f.larguraUtil(), h));
        f.texto(QRectF(kMargem + 1.5, y, f.larguraUtil() - 3, h), cabecalho,
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, Fonte::Negrito);
        // Each justification's text follows its header in a Memo with no title.
        Memo(f, {}, Txt(j, QStringLiteral("JUSTERRO")), 8);
    }
}

QString SituacaoUnidade(const QString& sitcadul)
{
    // Surrounding spaces are ignored; a blank code gives an empty string.
    const QString s = sitcadul.trimmed();
    if (s.isEmpty())
        return {};
    // toInt gives 0 for text that is not a number, which falls to the default case and prints
    // nothing. Example: " 03 " trims to "03", converts to 3 and gives "Paralisada com Informação".
    switch (s.toInt()) {
    case 1:
        return QStringLiteral("Em Operação");
    case 2:
        return QStringLiteral("Em Implantação/Pré-Operação");
    case 3:
        return QStringLiteral("Paralisada com Informação");
    case 4:
        return QStringLiteral("Extinta com informação");
    case 5:
        return QStringLiteral("Paralisada ou Extinta sem informação");
    case 6:
        return QStringLiteral("Unidade Local não Produtiva Industrial ");
    case 7:
        // No text is set for it on the form the receipt follows; the
        // situation's own wording, shortened to the column.
        return QStringLiteral("Presta Serviço Industrial somente para a própria empresa");
    default:
        return {};
    }
}

void TRptReciboPrd::monta(Fluxo& f)
{
    const Registro& r = m_cad;
    const double w = f.larguraUtil();
    TituloCentral(f, QStringLiteral("RECIBO DE DEVOLUÇÃO EM DISQUETE"));
    Faixa(f, QStringLiteral("IDENTIFICAÇÃO DO QUESTIONÁRIO   (USO DO ÓRGÃO REGIONAL)"));
    LinhaCaixas(f,
        { { QStringLiteral("CADASTRO DO TÉC.    DE PESQUISAS"), {}, 1.5 },
            { QStringLiteral("N° DA PASTA"), {} }, { QStringLiteral("N° DO DISQUETE NA PASTA"), {} } },
        10);
    f.reserva(2);
    LinhaCaixas(f,
        { { QStringLiteral("Razão Social:"), Txt(r, QStringLiteral("RAZAO")), 3 },
            { QStringLiteral("CNPJ DA EMPRESA:"),
                Txt(r, QStringLiteral("EMPRESA")).isEmpty() ? QString() : CnpjSede(r), 1.3 },
            { QStringLiteral("LOCAL E DATA"), {}, 1.5 } },
        10);
    f.reserva(2);
    Faixa(f, QStringLiteral("Informante"));
    QStringList telefone;
    for (const char* c : { "DDDRESP", "TELRESP", "RAMALRESP" })
        telefone << Txt(r, QString::fromLatin1(c));
    LinhaCaixas(f,
        { { QStringLiteral("Nome do responsável"), Txt(r, QStringLiteral("NRESP")), 3 },
            { QStringLiteral("DDD / Telefone / Ramal"),
                telefone.join(QString()).isEmpty() ? QString() : telefone.join(QStringLiteral(" / ")), 1.6 },
            { QStringLiteral("E-mail"), Txt(r, QStringLiteral("EMAILRESP")), 2 } });
    Faixa(f, QStringLiteral("Da Unidade de Coleta"));
    // The collection unit's UF and municipality come from the constructor, not from the register
    // record.
    LinhaCaixas(f, { { QStringLiteral("UF"), m_ufUc, 0.5 }, { QStringLiteral("Município"), m_munUc, 4 } });
    f.reserva(2);
    Faixa(f, QStringLiteral("RESPONSÁVEL PELA PRESTAÇÃO DAS INFORMAÇÕES NA EMPRESA"));
    LinhaCaixas(f,
        { { QStringLiteral("IDENTIFICAÇÃO"),
            QStringLiteral("(Preencha os campos abaixo com caneta esferográfica azul ou preta)") } });
    LinhaCaixas(f,
        { { QStringLiteral("NOME DO RESPONSÁVEL"), Txt(r, QStringLiteral("NRESP")), 1 },
            { QStringLiteral("ASSINATURA DO RESPONSÁVEL"), {}, 1 } },
        11);
    f.reserva(2);
    Faixa(f, QStringLiteral("TÉCNICO DE PESQUISA RESPONSÁVEL PELA COLETA DE INFORMAÇÕES"));
    LinhaCaixas(f,
        { { QStringLiteral("NOME DO TÉCNICO"), {}, 1 }, { QStringLiteral("ASSINATURA DO TÉCNICO"), {}, 1 } },
        11);
    f.reserva(3);
    Faixa(f, QStringLiteral("Relação de Estabelecimentos contidos no disquete"));
    // The five shares add up to 1.0, so the unit table fills the usable width exactly.
    const double larguras[] = { w * 0.2, w * 0.2, w * 0.3, w * 0.07, w * 0.23 };
    // Rows have a fixed height of 5 and do not wrap text. The lambda reads exactly five values, so
    // every list passed to it needs five entries.
    const auto linha = [&](const QStringList& valores, Fonte fonte) {
        const double y = f.reserva(5);
        double x = kMargem;
        for (int i = 0; i < 5; ++i) {
            f.caixa(QRectF(x, y, larguras[i], 5));
            f.texto(
                QRectF(x + 1, y, larguras[i] - 2, 5), valores.at(i), Qt::AlignLeft | Qt::AlignVCenter, fonte);
            x += larguras[i];
        }
    };
    linha({ QStringLiteral("CNPJ"), QStringLiteral("CNPJ Alterado"), QStringLiteral("Situação Cadastral"),
              QStringLiteral("UF"), QStringLiteral("Município") },
        Fonte::Negrito);
    // One row per unit, in list order. The CNPJ is joined from EMPRESA, SUFIXOULA and DVUL by
    // Cnpj, the altered CNPJ only when EMPRESAALT has a value, and the situation is given in
    // words.
    for (const Registro& u : m_uls)
        linha({ Cnpj(u, "EMPRESA", "SUFIXOUL", "DVUL"),
                  Txt(u, QStringLiteral("EMPRESAALT")).isEmpty()
                      ? QString()
                      : Cnpj(u, "EMPRESAALT", "SUFIXOULALT", "DVULALT"),
                  SituacaoUnidade(Txt(u, QStringLiteral("SITCADUL"))), Txt(u, QStringLiteral("SGLUFUL")),
                  Txt(u, QStringLiteral("NMUNUL")) },
            Fonte::Normal);
}

} // namespace vex::rpt::prd
