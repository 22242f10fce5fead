/*
 * Implements the CNAE look-up dialog over its own read-only dataset, on the data module's vexcom
 * connection. The constructor opens the full list and binds the grid model to it. Typing positions
 * that list on the first code matching the text. Consultar or Enter replaces the list with a
 * filtered query, and clearing the text reopens the full list. CnaeAtual and DescricaoAtual read
 * the dataset's current row, which PesquisaCnae copies out after OK or a double click.
 */
#include "gui/company/TfrmCnae.h"

#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"
#include "core/company/ListaCnae.h"
#include "core/company/TdmForm.h"
#include "gui/common/ModeloDataset.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vex
{

TfrmCnae::TfrmCnae(TdmForm& dm, IInteracao& ui, QWidget* pai)
    : QDialog(pai)
    , m_ui(ui)
    , m_qryCnae(QStringLiteral("qryCnae"))
{
    m_qryCnae.defineConexao(dm.dbVexCom().connectionName());
    m_qryCnae.defineSomenteLeitura(true);
    setObjectName(QStringLiteral("frmCnae"));
    setWindowTitle(QStringLiteral("Consulta a Classificação CNAE"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* texto = new QLabel(
        QStringLiteral("Digite a CNAE ou parte da descrição da atividade e pressione o botão Consultar"));
    m_edit = new QLineEdit;
    m_edit->setObjectName(QStringLiteral("edtPesquisa"));
    m_consultar = new QPushButton(QStringLiteral("Consultar"));
    m_consultar->setObjectName(QStringLiteral("btnConsultar"));
    // Every button has autoDefault off. Enter in the search field then only runs Consulta through
    // returnPressed and does not also accept the dialog.
    m_consultar->setAutoDefault(false);

    m_grade = new QTableView;
    m_grade->setObjectName(QStringLiteral("grdCnae"));
    m_grade->setMinimumSize(560, 300);
    abreLista();
    m_modelo = new ModeloDataset(m_qryCnae,
        { { QStringLiteral("CNAE"), QStringLiteral("CNAE"), 60 },
            { QStringLiteral("DVCNAE"), QStringLiteral("DV"), 36 },
            { QStringLiteral("DSCCNAE"), QStringLiteral("Descrição da Atividade"), 0 } },
        this);
    m_modelo->Liga(m_grade);

    m_ok = new QPushButton(QStringLiteral("&OK"));
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_cancelar = new QPushButton(QStringLiteral("&Cancelar"));
    m_cancelar->setObjectName(QStringLiteral("btnCancelar"));
    m_ok->setAutoDefault(false);
    m_cancelar->setAutoDefault(false);

    auto* pesquisa = new QHBoxLayout;
    pesquisa->addWidget(m_edit, 1);
    pesquisa->addWidget(m_consultar);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton* b : { m_ok, m_cancelar }) {
        b->setMinimumWidth(90);
        botoes->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(texto);
    layout->addLayout(pesquisa);
    layout->addWidget(m_grade, 1);
    layout->addLayout(botoes);

    connect(m_edit, &QLineEdit::textEdited, this, &TfrmCnae::textoMudou);
    connect(m_edit, &QLineEdit::returnPressed, this, &TfrmCnae::Consulta);
    connect(m_consultar, &QPushButton::clicked, this, &TfrmCnae::Consulta);
    connect(m_grade, &QTableView::doubleClicked, this, &QDialog::accept);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    m_edit->setFocus();
}

int TfrmCnae::PesquisaCnae(TdmForm& dm, IInteracao& ui, QString& cnae, QString& descricao, QWidget* pai)
{
    TfrmCnae dialogo(dm, ui, pai);
    // If the list failed to open, the constructor has already shown the error. The dialog is then
    // not shown, and cnae and descricao are left untouched.
    if (!dialogo.ListaAberta())
        return QDialog::Rejected;
    const int resultado = dialogo.exec();
    // The outputs are written only on Accepted.
    if (resultado == QDialog::Accepted) {
        cnae = dialogo.CnaeAtual();
        descricao = dialogo.DescricaoAtual();
    }
    return resultado;
}

QString TfrmCnae::CnaeAtual() const
{
    const Dataset& qry = m_qryCnae;
    // A closed or empty list gives an empty string, so OK on a filter with no rows returns an
    // empty code and description.
    if (!qry.ativo() || qry.vazio())
        return {};
    // The code and its check digit are joined with no separator.
    return qry.campo(QStringLiteral("CNAE")).texto() + qry.campo(QStringLiteral("DVCNAE")).texto();
}

QString TfrmCnae::DescricaoAtual() const
{
    const Dataset& qry = m_qryCnae;
    if (!qry.ativo() || qry.vazio())
        return {};
    return qry.campo(QStringLiteral("DSCCNAE")).texto();
}

void TfrmCnae::abreLista()
{
    try {
        AbreListaCnae(m_qryCnae);
    } catch (const VexErro&) {
        // A VexErro from opening is reported to the user and not propagated, so construction still
        // completes.
        m_ui.msgErro(QStringLiteral("Erro na Abertura da tabela CNAE"));
    }
}

void TfrmCnae::textoMudou(const QString& texto)
{
    // Emptying the field restores the full list and undoes an earlier Consultar filter.
    if (texto.isEmpty()) {
        abreLista();
        return;
    }
    // This positions on a partial, case-insensitive match against CNAE in whatever list is loaded,
    // which may be a filtered one. textEdited fires only for user edits.
    if (m_qryCnae.ativo())
        m_qryCnae.localiza(QStringLiteral("CNAE"), { texto }, LocalizaSemCaixa | LocalizaParcial);
}

void TfrmCnae::Consulta()
{
    try {
        // A failed filter shows the same message as a failed open.
        PesquisaListaCnae(m_qryCnae, m_edit->text());
    } catch (const VexErro&) {
        m_ui.msgErro(QStringLiteral("Erro na Abertura da tabela CNAE"));
    }
}

} // namespace vex
