/*
 * Draws the pages of the printed company questionnaire from rows that are already read: each page
 * class's monta lays its chapter out, top to bottom, on the flow it is given, using the shared
 * form helpers for bands, rows of boxes, check marks, item grids and memos. The economic pages
 * read their fields from m_r and put m_ano into the year labels. The few file-local helpers format
 * a CNPJ, a coded answer with its legend, a three-row address and vertical spacing. The pages read
 * only their own rows and keep no state between calls.
 */
#include "report/company/TrptQuest.h"

#include "core/common/text/Formata.h"
#include "core/common/text/LFormata.h"

namespace vex::rpt
{

namespace
{

// The captions here contain accented characters, so each literal is decoded as UTF-8 rather than
// Latin-1.
QString S(const char* s)
{
    return QString::fromUtf8(s);
}

// "99.999.999/9999-99" when the three parts are there, else the parts as they are.
QString Cnpj(const QString& raiz, const QString& ordem, const QString& dv)
{
    // Only a full CNPJ is formatted. For example, "12345678" + "0001" + "95" is 14 characters and
    // goes to FormataCnpj. If the check digits are missing, the result has 12 characters, so the
    // parts are shown as they are. If every part is empty, the box is left blank.
    const QString junto = raiz + ordem + dv;
    if (junto.size() == 14)
        return FormataCnpj(junto);
    return CnpjVazio(raiz, ordem, dv) ? QString() : CnpjPartes(raiz, ordem, dv);
}

// With no code, the legends are printed one after another as a key, separated by three spaces.
// With a code, the answer comes first and the legends follow in parentheses, separated by "; ".
// For example, SITCAD "3" gives "3   (1 - Em operação; 2 - ...; 3 - Paralisada; 4 - Extinta)".
QString Legenda(const QString& codigo, std::initializer_list<const char*> legendas)
{
    QStringList l;
    for (const char* s : legendas)
        l << S(s);
    return codigo.isEmpty()
        ? l.join(QStringLiteral("   "))
        : codigo + QStringLiteral("   (") + l.join(QStringLiteral("; ")) + QLatin1Char(')');
}

// The suffix s picks which address is printed: every field name is built as a prefix plus s. For
// example, s = "EMPALT" reads NOMLOGEMPALT, BAIRROEMPALT, DDDEMPALT and so on, so the head office,
// collection unit and local unit share one layout.
void Endereco(Fluxo& f, const Registro& r, const QString& s)
{
    LinhaCaixas(f,
        { { S("Logradouro"), Txt(r, QStringLiteral("NOMLOG") + s), 5 },
            { S("Número"), Txt(r, QStringLiteral("NUMLOG") + s), 1 },
            { S("Complemento"), Txt(r, QStringLiteral("COMPL") + s), 2.5 } });
    LinhaCaixas(f,
        { { S("Bairro"), Txt(r, QStringLiteral("BAIRRO") + s), 3 },
            { S("Município"), Txt(r, QStringLiteral("NMUN") + s), 3 },
            { S("UF"), Txt(r, QStringLiteral("SGLUF") + s), 0.6 },
            { S("CEP"), Txt(r, QStringLiteral("CEP") + s), 1.2 } });
    LinhaCaixas(f,
        { { S("DDD"), Txt(r, QStringLiteral("DDD") + s), 0.6 },
            { S("Telefone"), Txt(r, QStringLiteral("TEL") + s), 1.5 },
            { S("Ramal"), Txt(r, QStringLiteral("RAMAL") + s), 0.8 },
            { S("Fax"), Txt(r, QStringLiteral("FAX") + s), 1.5 } });
}

// Reserves mm of vertical space on the flow and draws nothing there, leaving a gap between
// sections.
void Espaco(Fluxo& f, double mm = 2.5)
{
    f.reserva(mm);
}

} // namespace

void TrptQuest01C::monta(Fluxo& f)
{
    const Registro& r = m_cad;
    Faixa(f, S("PARTE I - INFORMAÇÕES CADASTRAIS"), 6.5);
    Faixa(f, S("Da Sede da Empresa"));
    LinhaCaixas(f,
        { { S("CNPJ"), Cnpj(Txt(r, "EMPRESA"), Txt(r, "SEDE"), Txt(r, "DVCNPJ")), 1.4 },
            { S("Razão Social"), Txt(r, "RAZAO"), 4 } });
    LinhaCaixas(f, { { S("Nova Razão Social"), Txt(r, "RAZAOALT") } });
    Endereco(f, r, QStringLiteral("EMPALT"));
    LinhaCaixas(f, { { S("Distrito"), Txt(r, "NDISTREMP") } });
    Espaco(f);
    Faixa(f, S("Da Unidade de Coleta"));
    // The number is left blank only when both UCALT and DVUCALT are empty. If only one of them is
    // filled, the dash is still printed, as in "0001-".
    LinhaCaixas(f,
        { { S("Número de ordem - DV"),
              Txt(r, "UCALT").isEmpty() && Txt(r, "DVUCALT").isEmpty()
                  ? QString()
                  : Txt(r, "UCALT") + QLatin1Char('-') + Txt(r, "DVUCALT") },
            { S("Distrito"), Txt(r, "NDISTRUC"), 4 } });
    Endereco(f, r, QStringLiteral("UCALT"));
    Espaco(f);
    Faixa(f, S("Complementares"));
    LinhaCaixas(f,
        { { S("01 - Situação cadastral"),
            Legenda(Txt(r, "SITCAD"),
                { "1 - Em operação", "2 - Em implantação / pré-operação", "3 - Paralisada",
                    "4 - Extinta" }) } });
    LinhaCaixas(
        f, { { S("02 - Data da ocorrência: Mês"), Txt(r, "DATMES") }, { S("Ano"), Txt(r, "DATANO") } });
    LinhaCaixas(f,
        { { S("03 - Mudanças estruturais"),
            Legenda(Txt(r, "MUDESTR"),
                { "1 - Fusão ou cisão total", "2 - Cisão parcial", "3 - Incorporação de/por outra empresa",
                    "6 - Alteração de CNPJ" }) } });
    // A link never filled is not printed; the others as "raiz/sufixo-dv".
    QList<Caixa> ligacoes;
    // The loop reads the numbered fields RAIZLIG1..3, SUFLIG1..3 and DVLIG1..3. It labels them "04
    // - CNPJ de ligação 01" to "03", and all three go on a single row of boxes.
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        const QString raiz = Txt(r, QStringLiteral("RAIZLIG") + n);
        const QString suf = Txt(r, QStringLiteral("SUFLIG") + n);
        const QString dv = Txt(r, QStringLiteral("DVLIG") + n);
        ligacoes.append({ S("04 - CNPJ de ligação 0") + n,
            CnpjVazio(raiz, suf, dv) ? QString() : CnpjPartes(raiz, suf, dv) });
    }
    LinhaCaixas(f, ligacoes);
    LinhaCaixas(
        f, { { S("Outras formas de ligação"), Txt(r, "OUTFORMASLIG") }, { S("Site"), Txt(r, "SITE") } });
    Espaco(f);
    Faixa(f, S("Responsável pelo preenchimento"));
    LinhaCaixas(f, { { S("Nome"), Txt(r, "NRESP"), 3 }, { S("Cargo"), Txt(r, "CARGORESP"), 2 } });
    LinhaCaixas(f,
        { { S("DDD"), Txt(r, "DDDRESP"), 0.6 }, { S("Telefone"), Txt(r, "TELRESP"), 1.5 },
            { S("Ramal"), Txt(r, "RAMALRESP"), 0.8 }, { S("E-mail"), Txt(r, "EMAILRESP"), 4 } });
}

void TrptQuest02c::monta(Fluxo& f)
{
    Faixa(f, S("PARTE II - INFORMAÇÕES ECONÔMICAS DA EMPRESA"), 6.5);
    Faixa(f, S("A - Pessoal, Salários, Retiradas e Outras Remunerações"));
    itens(f, QStringLiteral("V0001 V0005 V0009 V0002 V0006 V0010 V0003 V0007 V0011 V0004 V0008 V0012"));
    Espaco(f);
    Faixa(f, S("B - Demonstrativo da Receita no Ano"));
    const QString v13 = Txt(m_r, "V0013");
    // A box is marked only when V0013 is exactly "T" (Sim) or "F" (Não). Any other value leaves
    // both boxes unmarked, and so does the blank form, whatever the row holds.
    LinhaMarcas(f, S("013 - A empresa obteve receita no ano?"),
        { { S("Sim"), !m_semEmpresa && v13 == QLatin1String("T") },
            { S("Não"), !m_semEmpresa && v13 == QLatin1String("F") } });
    Faixa(f, S("B1 - Receita Líquida das Vendas"));
    itens(f, QStringLiteral("V0014 V0015 V0016 V0017 V0018 V0019 V0019A V0020"));
    Faixa(f, S("B2 - Destino Geográfico das Vendas"));
    itens(f, QStringLiteral("V0021 V0022 V0023 V0024 V0025 V0026"));
    Faixa(f, S("B3 - Demais Receitas"));
    itens(f, QStringLiteral("V0027 V0028 V0029 V0030 V0031"));
    // The caption includes the survey year. For example, m_ano "2003" gives "Em 31/12/2003".
    LinhaItem(f, QStringLiteral("032"), S("Em 31/12/") + m_ano, Num(m_r, "V0032"));
}

void TrptQuest03c::monta(Fluxo& f)
{
    Faixa(f, S("C - Custos e Despesas no Ano"));
    Faixa(f, S("C1 - Gastos de Pessoal"));
    itens(f, QStringLiteral("V0033 V0034 V0035 V0036 V0037 V0038 V0039"));
    Faixa(f, S("C2 - Compras e Estoques"));
    // C2's items are laid out in two columns, with a row of two stock headings between the
    // purchase items and the stock items.
    itens(f, QStringLiteral("V0040 V0041"), 2);
    const double y = f.reserva(5.5);
    const double meia = kLarguraUtil / 2;
    f.caixa(QRectF(kMargem, y, meia, 5.5));
    f.caixa(QRectF(kMargem + meia, y, meia, 5.5));
    // The left heading uses the year before the survey year and the right heading uses the survey
    // year. For example, m_ano "2003" gives "31/12/2002" on the left and "31/12/2003" on the
    // right. Both headings are centred in halves of kLarguraUtil.
    f.texto(QRectF(kMargem, y, meia, 5.5), S("Estoques em 31/12/") + QString::number(m_ano.toInt() - 1),
        Qt::AlignCenter, Fonte::Negrito);
    f.texto(QRectF(kMargem + meia, y, meia, 5.5), S("Estoques em 31/12/") + m_ano, Qt::AlignCenter,
        Fonte::Negrito);
    // The stock fields are listed in pairs, 042 with 046, 043 with 047, and so on, instead of in
    // numeric order.
    itens(f, QStringLiteral("V0042 V0046 V0043 V0047 V0044 V0048 V0045 V0049"), 2);
    // The two results of C2, printed only when positive.
    const double consumo = Valor(m_r, "V0040") + Valor(m_r, "V0042") - Valor(m_r, "V0046");
    // Example: V0040 = 100, V0042 = 30 and V0046 = 20 give a consumo of 110, which is printed as
    // "110". A result of zero or below leaves the box empty, so the blank form shows nothing here.
    const double revenda = Valor(m_r, "V0045") + Valor(m_r, "V0041") - Valor(m_r, "V0049");
    const QString formato = QStringLiteral("##,###,##0");
    LinhaItem(f, QString(),
        S("Consumo de matérias-primas, materiais auxiliares e componentes (040 + 042 - 046)"),
        consumo > 0 ? FormatFloat(formato, consumo) : QString());
    LinhaItem(f, QString(), S("Custo das mercadorias adquiridas para revenda (045 + 041 - 049)"),
        revenda > 0 ? FormatFloat(formato, revenda) : QString());
    Faixa(f, S("C3 - Procedência das Matérias-Primas, Materiais Auxiliares e Componentes"));
    itens(f, QStringLiteral("V0050 V0051 V0052"));
    Faixa(f, S("C4 - Custos Diretos de Produção"));
    itens(f, QStringLiteral("V0053 V0054 V0055 V0056 V0057 V0058"));
}

void TrptQuest04c::monta(Fluxo& f)
{
    Faixa(f, S("C5 - Demais Custos e Despesas"));
    itens(f,
        QStringLiteral(
            "V0059 V0060 V0061 V0062 V0063 V0064 V0065 V0066 V0067 V0068 V0069 V0070 V0070A V0070B "
            "V0070C V0071 V0072 V0073"));
    Faixa(f, S("D - Resultado do Exercício"));
    itens(f, QStringLiteral("V0074 V0075 V0076 V0076A V0077 V0078 V0079"));
    Faixa(f, S("E - Aquisições, Baixas do Ativo Imobilizado e Ativo"));
    Faixa(f, S("E1 - Aquisições"));
    itens(f,
        QStringLiteral(
            "V0080 V0081 V0082 V0083 V0084 V0085 V0086 V0086A V0087 V0088 V0089 V0090 V0229 V0230 V0231"));
    // Fields 226 to 228 are printed as plain boxes captioned with their numbers, not as numbered
    // items of the grid.
    LinhaCaixas(f,
        { { S("226"), Txt(m_r, "V0226") }, { S("227"), Txt(m_r, "V0227") },
            { S("228"), Txt(m_r, "V0228") } });
}

void TrptQuest05c::monta(Fluxo& f)
{
    Faixa(f, S("E2 - Baixas"));
    itens(f, QStringLiteral("V0091 V0091A V0092 V0093 V0094 V0095"));
    Faixa(f, S("E3 - Ativo Imobilizado (saldo em 31/12/") + m_ano + QLatin1Char(')'));
    itens(f, QStringLiteral("V0210 V210A V0219 V0220 V0207"));
    Faixa(f, S("F - Insumos Energéticos"));
    itens(f, QStringLiteral("V0232 V0233 V0234 V0235 V0236 V0102 V0103 V0104 V0106"));
    Faixa(f, S("G - Locais de Atuação da Empresa"));
    // Only a "Sim" mark exists for 098. It is ticked when V0098 is "T"; any other value leaves the
    // question unmarked.
    LinhaMarcas(f, S("098 - A empresa atua em outros locais"),
        { { S("Sim"), Txt(m_r, "V0098") == QLatin1String("T") } });
    LinhaCaixas(f,
        { { S("099"), Txt(m_r, "V0099") }, { S("100"), Txt(m_r, "V0100") },
            { S("101"), Txt(m_r, "V0101") } });
    LinhaMarcas(f, S("105 - A empresa possui mais de uma unidade local"),
        { { S("Sim"), Txt(m_r, "V0105") == QLatin1String("T") } });
    LinhaCaixas(f,
        { { S("221"), Txt(m_r, "V0221"), 3 }, { S("222"), Txt(m_r, "V0222") },
            { S("223"), Txt(m_r, "V0223") }, { S("224"), Txt(m_r, "V0224") }, { S("225"), Txt(m_r, "V0225") },
            { S("225A"), Txt(m_r, "V225A") } });
    const QString v237 = Txt(m_r, "V0237");
    // Unlike 098, this question has both answers. "Não" is ticked whenever V0237 is not "1",
    // including when the field is empty.
    LinhaMarcas(f, S("237 - A empresa realizou atividades de inovação"),
        { { S("Sim"), v237 == QLatin1String("1") }, { S("Não"), v237 != QLatin1String("1") } });
    // A type is ticked only when its numeric value equals exactly 1.
    auto um = [this](const char* c) { return Valor(m_r, QString::fromLatin1(c)) == 1; };
    LinhaMarcas(f, S("237 - Tipos"),
        { { S("A"), um("V237A") }, { S("B"), um("V237B") }, { S("C"), um("V237C") }, { S("D"), um("V237D") },
            { S("E"), um("V237E") } });
    Espaco(f);
    DesenhaCnae(f, m_cnae);
}

void TrptQuest06c::monta(Fluxo& f)
{
    Faixa(f, S("H - Dados Regionalizados de Unidades Locais Auxiliares ou Administrativas"));
    // Builds the list of field names for a range, padded to four digits. For example, (107, 109)
    // gives "V0107 V0108 V0109".
    auto faixaCampos = [](int de, int ate) {
        QStringList l;
        for (int i = de; i <= ate; ++i)
            l << QStringLiteral("V%1").arg(i, 4, 10, QLatin1Char('0'));
        return l.join(QLatin1Char(' '));
    };
    const struct {
        const char* regiao;
        int de, ate;
    } regioes[] = { { "Região Norte", 107, 127 }, { "Região Nordeste", 128, 154 },
        { "Região Sudeste", 155, 166 }, { "Região Sul", 167, 175 }, { "Região Centro-Oeste", 176, 187 } };
    // Each region gets its own band, followed by its consecutive fields in four columns. The
    // ranges go from 107 to 187 without gaps.
    for (const auto& rg : regioes) {
        Faixa(f, S(rg.regiao), 4.5);
        itens(f, faixaCampos(rg.de, rg.ate), 4);
    }
    Espaco(f);
    LinhaItem(f, QString(), S("TOTAL DO PESSOAL OCUPADO EM 31/12/") + m_ano, Num(m_r, "V0165"));
}

void TrptQuestObsC::monta(Fluxo& f)
{
    Faixa(f, S("Observações"));
    Memo(f, QString(), Txt(m_r, "OBSGERAL"), 60);
}

void TrptQuestJustc::monta(Fluxo& f)
{
    // With a unit number, the heading names the unit, as in "Justificativas da UL 0003". Without
    // one, it is the company's plain heading.
    Faixa(f, m_ulalt.isEmpty() ? S("Justificativas") : S("Justificativas da UL ") + m_ulalt);
    for (const Registro& j : m_just) {
        // For each justification, the error code and " - " are printed in bold on a 5 mm strip,
        // and the justification text follows below as a memo.
        const double y = f.reserva(5);
        f.texto(QRectF(kMargem, y, kLarguraUtil, 5), Txt(j, "CODERRO") + QStringLiteral(" - "),
            Qt::AlignLeft | Qt::AlignVCenter, Fonte::Negrito);
        Memo(f, QString(), Txt(j, "JUSTERRO"), 8);
    }
}

void TrptQuest07c::monta(Fluxo& f)
{
    const Registro& r = m_r;
    Faixa(f, S("PARTE III - INFORMAÇÕES DA UNIDADE LOCAL PRODUTIVA"), 6.5);
    Faixa(f, S("I - Dados Cadastrais"));
    const QString ul = Txt(r, "ULALT");
    // The UL box is empty when ULALT is empty. Otherwise it shows "ULALT-DVULALT", and the dash
    // appears even when the check digits are missing.
    LinhaCaixas(f,
        { { S("UL"), ul.isEmpty() ? QString() : ul + QLatin1Char('-') + Txt(r, "DVULALT") },
            { S("Tipo"), Txt(r, "DSC_TIPO_UL"), 0.6 }, { S("Atividade"), Txt(r, "DSCATIVUL"), 5 } });
    Endereco(f, r, QStringLiteral("ULALT"));
    LinhaCaixas(f,
        { { S("Distrito"), Txt(r, "NDISTRUL"), 3 }, { S("Situação cadastral"), Txt(r, "SITCADUL") },
            { S("Mês"), Txt(r, "DATMESUL"), 0.6 }, { S("Ano"), Txt(r, "DATANOUL"), 0.6 } });
    const QString outras = Txt(r, "OUTRASSIT");
    // At most one mark is ticked: the one whose code ("1", "2" or "3") equals OUTRASSIT. Any other
    // value leaves all three unmarked.
    LinhaMarcas(f, S("Outras situações"),
        { { S("1 - Adquirida de outra"), outras == QLatin1String("1") },
            { S("2 - Ausente do cadastro"), outras == QLatin1String("2") },
            { S("3 - Vendida a outra"), outras == QLatin1String("3") } });
    // The unit link is printed as the company's links are, with "-" before the check digits.
    const QString raiz = Txt(r, "RAIZLIGUL"), suf = Txt(r, "SUFLIGUL"), dv = Txt(r, "DVLIGUL");
    LinhaCaixas(
        f, { { S("CNPJ de ligação"), CnpjVazio(raiz, suf, dv) ? QString() : CnpjPartes(raiz, suf, dv) } });
    Espaco(f);
    Faixa(f, S("J - Produtos Fabricados e Serviços Industriais Prestados"));
    LinhaCaixas(f, { { S("188"), Txt(r, "V0188") } });
    LinhaCaixas(f, { { S("189"), Txt(r, "V0189") } });
    LinhaCaixas(f, { { S("190"), Txt(r, "V0190") } });
    Espaco(f);
    Faixa(f, S("K - Informações Econômicas"));
    LinhaItem(f, QStringLiteral("191"), S("Pessoal Ocupado Total em 31/12/") + m_ano, Num(r, "V0191"));
    // Item 192 is the opening stock, so its caption uses the year before m_ano. Item 193 uses
    // m_ano itself.
    LinhaItem(f, QStringLiteral("192"),
        S("Estoque de produtos acabados e em fase de elaboração em 31/12/")
            + QString::number(m_ano.toInt() - 1),
        Num(r, "V0192"));
    LinhaItem(f, QStringLiteral("193"),
        S("Estoque de produtos acabados e em fase de elaboração em 31/12/") + m_ano, Num(r, "V0193"));
    GradeItens(f, r, QStringLiteral("V0194 V0195 V0196 V0197 V0198 V0199 V0200 V0201 V0202 V0203 V0204"));
    Espaco(f);
    Memo(f, S("Observações"), Txt(r, "OBSUL"), 15);
    DesenhaCnae(f, m_cnae);
}

} // namespace vex::rpt
