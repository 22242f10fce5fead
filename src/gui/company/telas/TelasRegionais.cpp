/*
 * Builds chapter H, a grid of every state by region, and the general remarks screen, both over
 * qryReg. The grid comes from regioesH(): a bold caption row per region, then one row per state
 * with three digit-only items whose field names are the region's first item number of each column
 * plus the state's index. Once the grid is built, the unit list and the answers V0105 and V0098
 * decide whether the chapter is hidden, disabled or editable. The remarks screen saves its row on
 * every field exit and on close.
 */
#include "gui/company/telas/TelasEconomicas.h"

#include "core/common/base/IPrincipal.h"
#include "core/common/db/GravaEContinua.h"
#include "core/company/TdmForm.h"
#include "gui/company/telas/DefinicoesEco.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace vex
{

namespace
{

struct RegiaoH {
    const char* nome;
    QList<const char*> estados; // full names, in screen order
    // Each column's items are consecutive within a region: Norte has 7 states, so units run 107 to
    // 113, staff 114 to 120, salaries 121 to 127, and Nordeste starts at 128.
    int unidades, pessoal, salarios; // first item number of each column
};

const QList<RegiaoH>& regioesH()
{
    // Built once on first call; region and state order is the order of the rows on screen.
    static const QList<RegiaoH> r = {
        { "Região Norte", { "Rondônia", "Acre", "Amazonas", "Roraima", "Pará", "Amapá", "Tocantins" }, 107,
            114, 121 },
        { "Região Nordeste",
            { "Maranhão", "Piauí", "Ceará", "Rio Grande do Norte", "Paraíba", "Pernambuco", "Alagoas",
                "Sergipe", "Bahia" },
            128, 137, 146 },
        { "Região Sudeste", { "Minas Gerais", "Espírito Santo", "Rio de Janeiro", "São Paulo" }, 155, 159,
            163 },
        { "Região Sul", { "Paraná", "Santa Catarina", "Rio Grande do Sul" }, 167, 170, 173 },
        { "Região Centro-Oeste", { "Mato Grosso do Sul", "Mato Grosso", "Goiás", "Distrito Federal" }, 176,
            180, 184 },
    };
    return r;
}

QLabel* negrito(const QString& texto, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(texto);
    l->setWordWrap(true);
    l->setAlignment(a);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

TmdicRegH::TmdicRegH(const ContextoTela& ctx)
    : TelaQuestionario(ctx, QStringLiteral("00H"), ctx.dm.qryReg)
{
    Titulo(QStringLiteral("II - Informações Econômicas da Empresa"),
        QStringLiteral("H -  DADOS REGIONALIZADOS DE UNIDADES LOCAIS AUXILIARES OU ADMINISTRATIVAS"));
    Nota(QStringLiteral(
        "Considera-se unidade local auxiliar ou administrativa aquela que apoia apenas indiretamente a "
        "produção: "
        "administração central, escritórios de gestão, contabilidade, marketing, compras, depósitos de "
        "produtos e "
        "matérias-primas, departamentos de vendas ou de distribuição, processamento de dados. Informe, para "
        "cada "
        "Unidade da Federação, o número dessas unidades, o seu pessoal ocupado e os seus salários."));

    m_grade = new QWidget;
    m_grade->setObjectName(QStringLiteral("pnlGradeH"));
    auto* g = new QGridLayout(m_grade);
    g->setHorizontalSpacing(14);
    g->setVerticalSpacing(4);
    // Only the state-name column takes spare width; the three item columns keep their size.
    g->setColumnStretch(0, 1);
    g->addWidget(negrito(QStringLiteral("Unidades da Federação"), Qt::AlignLeft | Qt::AlignBottom), 0, 0);
    g->addWidget(negrito(QStringLiteral("Número de Unidades Locais"), Qt::AlignCenter), 0, 1);
    // The staff heading names the survey year from AnoPesq.
    g->addWidget(
        negrito(QStringLiteral("Pessoal Ocupado em 31/12/%1\nNº de Pessoas").arg(ctx.principal.AnoPesq()),
            Qt::AlignCenter),
        0, 2);
    g->addWidget(negrito(QStringLiteral("Salários, Retiradas e Outras Remunerações\nValores em Reais"),
                     Qt::AlignCenter),
        0, 3);
    // Row 0 holds the headings; regions and states start at row 1.
    int linha = 1;
    for (const RegiaoH& r : regioesH()) {
        // The region caption spans all four columns; the post-increment moves to its first state
        // row.
        g->addWidget(negrito(QString::fromUtf8(r.nome)), linha++, 0, 1, 4);
        for (int i = 0; i < r.estados.size(); ++i) {
            auto* nome = new QLabel(QStringLiteral("    ") + QString::fromUtf8(r.estados[i]));
            g->addWidget(nome, linha, 0);
            // For Acre (i = 1, Norte) this gives items 108, 115 and 122.
            const int itens[] = { r.unidades + i, r.pessoal + i, r.salarios + i };
            for (int c = 0; c < 3; ++c) {
                // Padded to four digits: 108 becomes "V0108".
                const QByteArray campo
                    = QStringLiteral("V%1").arg(itens[c], 4, 10, QLatin1Char('0')).toLatin1();
                // The salary column gets the money width, the other two the people width.
                const DefControle d { .campo = campo.constData(),
                    .largura = c == 2 ? eco::Dinheiro : eco::Pessoas,
                    .regras = regra::Digitos };
                g->addWidget(m_form.Cria(d), linha, c + 1, Qt::AlignCenter);
            }
            ++linha;
        }
    }
    Adiciona(m_grade);

    // The company's units (other than auxiliary ones) decide what the chapter offers.
    const bool semUnidades = !ctx.dm.qryCadUl.ativo() || ctx.dm.qryCadUl.vazio();
    const DatasetBase& emp = ctx.dm.qryEmp;
    auto resposta = [&emp](const char* campo) {
        // An inactive company row counts as not answered; only "T" is a yes.
        return emp.ativo() && emp.campo(QString::fromLatin1(campo)).texto() == QLatin1String("T");
    };
    // Without units and without a yes to V0105 every direct child (title, note, grid) is hidden;
    // without units and a yes to V0098 the grid stays visible but disabled; otherwise it is
    // editable.
    if (semUnidades && !resposta("V0105")) {
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            w->hide();
    } else if (semUnidades && resposta("V0098")) {
        m_grade->setEnabled(false);
    }
    Finaliza();
}

TmdicObs::TmdicObs(const ContextoTela& ctx)
    : TelaQuestionario(ctx, QStringLiteral("Obs"), ctx.dm.qryReg)
{
    // One memo bound to OBSGERAL, limited to 500 characters.
    static constexpr DefControle defs[] = {
        { .campo = "OBSGERAL", .tipo = TipoControle::Memo, .largura = 500 },
    };
    Titulo(QStringLiteral("II - Informações Econômicas da Empresa"), QStringLiteral("OBSERVAÇÕES"));
    Nota(QStringLiteral("(até 500 caracteres)"));
    QWidget* memo = m_form.Cria(defs[0]);
    memo->setMinimumHeight(260);
    Adiciona(memo);
    // Each exit of the field saves the row; AoFechar saves again on close.
    connect(&m_form, &FormularioDados::saiu, this, [this] { GravaEContinua(m_form.Dataset(), m_ctx.ui); });
    DefinePrimeiroCampo(memo);
    Finaliza();
}

void TmdicObs::AoFechar()
{
    GravaEContinua(m_form.Dataset(), m_ctx.ui);
}

} // namespace vex
