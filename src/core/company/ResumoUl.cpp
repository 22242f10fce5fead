/*
 * Builds the unit summary grid from the company's register, regional, unit and economic rows, then
 * turns it into cell texts, labels and a tab-separated clipboard text. CalculaResumoUl reads each
 * table through le into maps keyed by upper-case name. It adds one row per INFUL unit, with
 * fallbacks taken from the T_CADUL register. Then comes a totals row that folds in chapter H and,
 * unless its queries fail, the company's own row.
 */
#include "core/company/ResumoUl.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/text/Formata.h"
#include "core/common/valida/TabelaUF.h"

#include <QSqlRecord>

namespace vex
{

namespace
{

// Three header rows of fourteen columns each; CalculaResumoUl copies them in as the first grid
// rows.
const char* const kCabecalho[kLinhasCabecalhoResumoUl][kColunasResumoUl] = {
    { "Sufixo-Dv", "UF", "Sit Cad", "Tipo UL", "CNAE", "Pessoal", "Salários", "Transferência", "Receitas",
        "Receitas Não", "Consumo", "Outros Custos", "Demais", "Aquisições" },
    { "", "", "", "", "", "Ocupado", "(K195)", "(K196)", "Industriais", "Industriais", "Mat.-primas",
        "Industriais", "Custos/Despesas", "(K204)" },
    { "", "", "", "", "", "(K194)", "", "", "(K197)", "(K198)", "(K201)", "(K202)", "(K203)", "" },
};

// The unit columns 5 to 13 and their fields.
const char* const kCamposUnidade[]
    = { "V0194", "V0195", "V0196", "V0197", "V0198", "V0201", "V0202", "V0203", "V0204" };

using Linha = QHash<QString, QVariant>;

// Field names are upper-cased, so lookups by "EMPRESA" or "V0194" work whatever case the driver
// reports.
QList<Linha> le(const QSqlDatabase& db, const QString& sql, const QVariantMap& valores)
{
    QSqlQuery q = executaComando(db, sql, valores);
    QList<Linha> r;
    while (q.next()) {
        Linha l;
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            l.insert(rec.fieldName(i).toUpper(), rec.value(i));
        r.append(l);
    }
    return r;
}

// A missing field or an empty Linha gives empty text here and 0 in num and soma, so a company
// without a regional or economic row still gets a grid.
QString txt(const Linha& l, const char* campo)
{
    return l.value(QString::fromLatin1(campo)).toString().trimmed();
}

double num(const Linha& l, const char* campo)
{
    return l.value(QString::fromLatin1(campo)).toDouble();
}

// Each pair is an inclusive item range turned into names padded to four digits: {114, 120} adds
// V0114 through V0120.
double soma(const Linha& l, std::initializer_list<std::pair<int, int>> faixas)
{
    double s = 0;
    for (const auto& [de, ate] : faixas)
        for (int i = de; i <= ate; ++i)
            s += l.value(QStringLiteral("V%1").arg(i, 4, 10, QLatin1Char('0'))).toDouble();
    return s;
}

QString cnaeTexto(const QString& cnae5)
{
    // Example: "12345" gives "1234-5". An empty code stays empty instead of becoming "-".
    return cnae5.isEmpty() ? QString() : cnae5.left(4) + QLatin1Char('-') + cnae5.mid(4, 1);
}

} // namespace

QString ResumoUl::textoCelula(int coluna, const QVariant& v)
{
    // Only doubles are formatted; texts such as "-" and the header strings pass through toString
    // unchanged.
    if (v.typeId() == QMetaType::Double)
        return FormatFloat(coluna == 5 ? QStringLiteral("#,##0") : QStringLiteral("#,##0.00"), v.toDouble());
    return v.toString();
}

QString ResumoUl::rotuloTotalUls() const
{
    return QStringLiteral("TOTAL DE UL´s: ") + QString::number(totalUls);
}

QString ResumoUl::rotuloPessoalH() const
{
    // Zero is written out as "0" instead of going through the "#,##" pattern.
    return QStringLiteral("TOTAL CAP. H (Pessoal Ocupado): ")
        + (pessoalH == 0 ? QStringLiteral("0") : FormatFloat(QStringLiteral("#,##"), pessoalH));
}

QString ResumoUl::rotuloSalariosH() const
{
    return QStringLiteral("TOTAL CAP. H (Salários): ")
        + (salariosH == 0 ? QStringLiteral("0") : FormatFloat(QStringLiteral("#,##"), salariosH));
}

ResumoUl CalculaResumoUl(const QSqlDatabase& db, const QString& raiz, const QString& ano)
{
    ResumoUl r;
    r.ano = ano;
    for (const auto& cab : kCabecalho) {
        QVariantList l;
        for (const char* c : cab)
            l << QString::fromUtf8(c);
        r.linhas << l;
    }
    const QVariantMap chave { { QStringLiteral("e"), raiz } };
    const QList<Linha> cad = le(db, QStringLiteral("select * from infcadc where empresa = :e"), chave);
    const Linha cadastro = cad.value(0);
    // Without a register row the code falls back to raiz and the company name stays empty.
    r.empresa = cad.isEmpty() ? raiz : txt(cadastro, "EMPRESA");
    r.razao = txt(cadastro, "RAZAO");

    // Chapter H from the company's regional row, whether or not it has units.
    const Linha h = le(db, QStringLiteral("select * from infregc where empresa = :e"), chave).value(0);
    r.pessoalH = soma(h, { { 114, 120 }, { 137, 145 }, { 159, 162 }, { 170, 172 }, { 180, 183 } });
    r.salariosH = soma(h, { { 121, 127 }, { 146, 154 }, { 163, 166 }, { 173, 175 }, { 184, 187 } });
    // The auxiliary units are counted from chapter H's items, cut to an integer, and added to
    // totalUls below.
    const int auxiliares
        = int(soma(h, { { 107, 113 }, { 128, 136 }, { 155, 158 }, { 167, 169 }, { 176, 179 } }));

    double totais[kColunasResumoUl] = {};
    const QList<Linha> unidades
        = le(db, QStringLiteral("select * from inful where empresa = :e order by ulalt"), chave);
    for (const Linha& u : unidades) {
        const Linha reg = le(db, QStringLiteral("select * from t_cadul where empresa = :e and ul = :u"),
            { { QStringLiteral("e"), raiz }, { QStringLiteral("u"), txt(u, "ULALT") } })
                              .value(0);
        const bool novaNoCadastro = txt(reg, "ULNOVANOVA") == QLatin1String("1");
        QString uf = txt(u, "SGLUFULALT");
        // The register fills in UF and CNAE only when the unit left them empty, a register row
        // exists, and ULNOVANOVA is not "1".
        if (uf.isEmpty() && !reg.isEmpty() && !novaNoCadastro)
            uf = SiglaUF(txt(reg, "UFUL"));
        QString cnae = cnaeTexto(txt(u, "CNAE") + txt(u, "DVCNAE"));
        if (txt(u, "CNAE").isEmpty() && !reg.isEmpty() && !novaNoCadastro)
            cnae = cnaeTexto(txt(reg, "CNAE"));
        QVariantList l { txt(u, "ULALT") + QLatin1Char('-') + txt(u, "DVULALT"), uf, txt(u, "SITCADUL"),
            txt(u, "DSC_TIPO_UL"), cnae };
        // The nine figures go into columns 5 to 13 and are added to totais at the same indexes.
        for (int i = 0; i < 9; ++i) {
            const double v = num(u, kCamposUnidade[i]);
            l << v;
            totais[5 + i] += v;
        }
        r.linhas << l;
    }
    r.totalUls = int(unidades.size()) + auxiliares;

    QVariantList total { QStringLiteral("TOTAL UL's"), QString(), QString(), QString(), QString() };
    // Chapter H is added only to the personnel and salary columns; the other totals are the units'
    // sums alone.
    total << totais[5] + r.pessoalH << totais[6] + r.salariosH;
    for (int c = 7; c < kColunasResumoUl; ++c)
        total << totais[c];
    r.linhas << total;

    // Errors here are kept in erroEmpresa and the company row is left out; failures in the queries
    // above reach the caller.
    try {
        const Linha e = le(db, QStringLiteral("select * from infempc where empresa = :e"), chave).value(0);
        QVariantList emp { QStringLiteral("EMPRESA"), QString(),
            txt(cadastro, "SITCAD").isEmpty() ? QStringLiteral("0") : txt(cadastro, "SITCAD"), QString(),
            QString(), num(e, "V0004"), num(e, "V0012"), QString() };
        const double v14 = num(e, "V0014"), v15 = num(e, "V0015"), v16 = num(e, "V0016");
        const double receitas = v14 + v15 + v16;
        // Revenue is split only when V0014+V0015+V0016 is positive and V0015+V0016 is zero.
        // Example: V0014 60 and V0020 1000 give 1000 and 0. Any non-industrial revenue writes "-"
        // in both cells.
        if (receitas > 0) {
            const bool naoIndustriais = v15 + v16 != 0;
            emp << (naoIndustriais ? QVariant(QStringLiteral("-"))
                                   : QVariant(num(e, "V0020") * v14 / receitas));
            emp << (naoIndustriais ? QVariant(QStringLiteral("-"))
                                   : QVariant(num(e, "V0020") * (v15 + v16) / receitas));
        } else {
            emp << QString() << QString();
        }
        emp << num(e, "V0040") + num(e, "V0042") - num(e, "V0046");
        emp << num(e, "V0058");
        emp << num(e, "V0039") - num(e, "V0033") + num(e, "V0041") + num(e, "V0045") - num(e, "V0049")
                + num(e, "V0073") - num(e, "V0067") - num(e, "V0068") - num(e, "V0069") - num(e, "V0072");
        emp << num(e, "V0080") + num(e, "V0085") + num(e, "V0090");
        r.linhas << emp;
    } catch (const VexErro& erro) {
        r.erroEmpresa = MensagemErroResumoEmpresa(erro.texto());
    }
    return r;
}

QString MensagemErroResumoEmpresa(const QString& erro)
{
    return QStringLiteral("Ocorreu um erro nos cálculos da empresa.\r\ncom a seguinte mensagem: \r\n") + erro;
}

QString TextoResumoUl(const ResumoUl& r, const QString& titulo, const QDateTime& momento)
{
    const QString tracos(62, QLatin1Char('-'));
    QStringList linhas { tracos, r.ano, tracos,
        titulo + QStringLiteral(" - ") + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), momento),
        tracos, QString() };
    // Rows go through the same textoCelula as the window, so the clipboard shows the same
    // formatted numbers.
    for (int i = 0; i < r.linhas.size(); ++i) {
        QStringList celulas;
        for (int c = 0; c < kColunasResumoUl; ++c)
            celulas << r.textoCelula(i, c);
        linhas << celulas.join(QLatin1Char('\t'));
    }
    return linhas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace vex
