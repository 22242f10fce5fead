#include "gui/company/TfrmCnae.h"

#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"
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

namespace
{

const QString SqlLista = QStringLiteral("SELECT * FROM CNAE ORDER BY CNAE");

} // namespace

TfrmCnae::TfrmCnae(TdmForm& dm, IInteracao& ui, QWidget* pai)
    : QDialog(pai)
    , m_dm(dm)
    , m_ui(ui)
{
    setObjectName(QStringLiteral("frmCnae"));
    setWindowTitle(QStringLiteral("Consulta a Classificação CNAE"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* texto = new QLabel(
        QStringLiteral("Digite a CNAE ou parte da descrição da atividade e pressione o botão Consultar"));
    m_edit = new QLineEdit;
    m_edit->setObjectName(QStringLiteral("edtPesquisa"));
    m_consultar = new QPushButton(QStringLiteral("Consultar"));
    m_consultar->setObjectName(QStringLiteral("btnConsultar"));
    m_consultar->setAutoDefault(false);

    m_grade = new QTableView;
    m_grade->setObjectName(QStringLiteral("grdCnae"));
    m_grade->setMinimumSize(560, 300);
    m_modelo = new ModeloDataset(m_dm.qryCnae,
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
    Dataset& qry = dm.qryCnae;
    const QString sqlOriginal = qry.sql();
    try {
        qry.fecha();
        qry.defineSql(SqlLista);
        qry.abre();
    } catch (const VexErro&) {
        qry.fecha();
        qry.defineSql(sqlOriginal);
        ui.msgErro(QStringLiteral("Erro na Abertura da tabela CNAE"));
        return QDialog::Rejected;
    }
    int resultado = QDialog::Rejected;
    {
        TfrmCnae dialogo(dm, ui, pai);
        resultado = dialogo.exec();
        if (resultado == QDialog::Accepted) {
            cnae = dialogo.CnaeAtual();
            descricao = dialogo.DescricaoAtual();
        }
    }
    qry.fecha();
    qry.defineSql(sqlOriginal);
    return resultado;
}

QString TfrmCnae::CnaeAtual() const
{
    const Dataset& qry = m_dm.qryCnae;
    if (!qry.ativo() || qry.vazio())
        return {};
    return qry.campo(QStringLiteral("CNAE")).texto() + qry.campo(QStringLiteral("DVCNAE")).texto();
}

QString TfrmCnae::DescricaoAtual() const
{
    const Dataset& qry = m_dm.qryCnae;
    if (!qry.ativo() || qry.vazio())
        return {};
    return qry.campo(QStringLiteral("DSCCNAE")).texto();
}

void TfrmCnae::abreLista()
{
    Dataset& qry = m_dm.qryCnae;
    try {
        qry.fecha();
        qry.defineSql(SqlLista);
        qry.abre();
    } catch (const VexErro&) {
        qry.fecha();
        m_ui.msgErro(QStringLiteral("Erro na Abertura da tabela CNAE"));
    }
}

void TfrmCnae::textoMudou(const QString& texto)
{
    if (texto.isEmpty()) {
        abreLista();
        return;
    }
    Dataset& qry = m_dm.qryCnae;
    if (qry.ativo())
        qry.localiza(QStringLiteral("CNAE"), { texto }, LocalizaSemCaixa | LocalizaParcial);
}

void TfrmCnae::Consulta()
{
    const QString texto = m_edit->text().trimmed().toUpper();
    const bool porCodigo = !texto.isEmpty() && texto.at(0).isDigit();
    // Only the column name is chosen here; the typed text is always a bound value.
    const QString campo = porCodigo ? QStringLiteral("CNAE") : QStringLiteral("DSCCNAE");
    Dataset& qry = m_dm.qryCnae;
    try {
        qry.fecha();
        qry.defineSql(
            QStringLiteral("SELECT * FROM CNAE WHERE UPPER(%1) LIKE :padrao ORDER BY CNAE").arg(campo));
        qry.defineParametro(QStringLiteral("padrao"), QStringLiteral("%") + texto + QStringLiteral("%"));
        qry.abre();
    } catch (const VexErro&) {
        qry.fecha();
        m_ui.msgErro(QStringLiteral("Erro na Abertura da tabela CNAE"));
    }
}

} // namespace vex
