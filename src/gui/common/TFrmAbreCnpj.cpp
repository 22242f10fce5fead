/*
 * A dialog that lists companies (root and corporate name) in one of four modes. Carrega fills the
 * list from a preset list or from the registry, and Executa skips exec when Carrega refuses. In
 * Abrir mode, OK or a double click prepares the opening and accepts, and Excluir removes the
 * selected company through the registry. In the other modes Avançar accepts, and the caller reads
 * the selected roots. Cancelar sets m_cancelado before rejecting.
 */
#include "gui/common/TFrmAbreCnpj.h"

#include "core/common/base/ICadastroEmpresas.h"
#include "core/common/base/IPrincipal.h"
#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vex
{

TFrmAbreCnpj::TFrmAbreCnpj(
    ICadastroEmpresas& cadastro, IPrincipal& principal, IInteracao& ui, ModoAbreCnpj modo, QWidget* pai)
    : QDialog(pai)
    , m_cadastro(cadastro)
    , m_principal(principal)
    , m_ui(ui)
    , m_modo(modo)
{
    setObjectName(QStringLiteral("FrmAbreCnpj"));
    setWindowTitle(QStringLiteral("Abrir Questionário"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_prompt = new QLabel(QStringLiteral("Selecione o CNPJ que deseja abrir:"));
    m_prompt->setObjectName(QStringLiteral("lblSelecione"));

    m_lista = new QTreeWidget;
    m_lista->setObjectName(QStringLiteral("lvEmpresas"));
    m_lista->setColumnCount(2);
    m_lista->setHeaderLabels({ QStringLiteral("Empresa"), QStringLiteral("Razão Social") });
    m_lista->setColumnWidth(0, 80);
    m_lista->setColumnWidth(1, 355);
    m_lista->setRootIsDecorated(false);
    m_lista->setAllColumnsShowFocus(true);
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->setMinimumSize(460, 220);

    m_observacao = new QLabel;
    m_observacao->setObjectName(QStringLiteral("lblObs"));
    m_observacao->hide();

    m_ok = new QPushButton(QStringLiteral("&OK"));
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_excluir = new QPushButton(QStringLiteral("&Excluir"));
    m_excluir->setObjectName(QStringLiteral("btnExcluir"));
    m_cancelar = new QPushButton(QStringLiteral("&Cancelar"));
    m_cancelar->setObjectName(QStringLiteral("btnCancelar"));
    m_avancar = new QPushButton(QStringLiteral("&Avançar"));
    m_avancar->setObjectName(QStringLiteral("btnAvancar"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    // The row reads OK, Excluir, Avançar, Cancelar; aplicaModo hides the buttons a mode does not
    // use.
    for (QPushButton* b : { m_ok, m_excluir, m_avancar, m_cancelar }) {
        b->setMinimumWidth(90);
        botoes->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_prompt);
    layout->addWidget(m_lista, 1);
    layout->addWidget(m_observacao);
    layout->addLayout(botoes);

    // With nothing selected, OK, Excluir and Avançar are disabled.
    connect(m_lista, &QTreeWidget::itemSelectionChanged, this, &TFrmAbreCnpj::atualizaBotoes);
    // A double click opens the company only in Abrir mode.
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_modo == ModoAbreCnpj::Abrir)
            Abre();
    });
    connect(m_ok, &QPushButton::clicked, this, &TFrmAbreCnpj::Abre);
    connect(m_excluir, &QPushButton::clicked, this, &TFrmAbreCnpj::Exclui);
    connect(m_avancar, &QPushButton::clicked, this, &TFrmAbreCnpj::Avanca);
    connect(m_cancelar, &QPushButton::clicked, this, [this] {
        m_cancelado = true;
        reject();
    });

    aplicaModo();
    atualizaBotoes();
}

void TFrmAbreCnpj::aplicaModo()
{
    const bool abrir = m_modo == ModoAbreCnpj::Abrir;
    m_ok->setVisible(abrir);
    m_excluir->setVisible(abrir);
    m_avancar->setVisible(!abrir);
    (abrir ? m_ok : m_avancar)->setDefault(true);
    switch (m_modo) {
    case ModoAbreCnpj::Abrir:
        break;
    case ModoAbreCnpj::Backup:
        DefineTextos(QStringLiteral("Gravação da cópia de segurança"),
            QStringLiteral("Selecione a empresa a ser copiada e clique no botão Avançar"),
            QStringLiteral("Avançar"));
        break;
    case ModoAbreCnpj::Restaurar:
        DefineTextos(QStringLiteral("Restauração da cópia de segurança"),
            QStringLiteral("Selecione a empresa a ser restaurada e clique no botão Restaurar"),
            QStringLiteral("Restaurar"));
        break;
    case ModoAbreCnpj::Importar:
        // The year shown is one less than AnoPesq read as an integer.
        DefineTextos(QStringLiteral("Importação dos dados de %1").arg(m_principal.AnoPesq().toInt() - 1),
            QStringLiteral("Selecione as empresas a serem importadas e clique no botão Importar"),
            QStringLiteral("Importar"));
        break;
    }
}

void TFrmAbreCnpj::DefineTextos(const QString& titulo, const QString& prompt, const QString& avancar)
{
    setWindowTitle(titulo);
    m_prompt->setText(prompt);
    m_avancar->setText(avancar);
}

void TFrmAbreCnpj::DefineSelecaoMultipla(bool varias)
{
    m_lista->setSelectionMode(
        varias ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TFrmAbreCnpj::DefineObservacao(const QString& texto)
{
    m_observacao->setText(texto);
    m_observacao->setVisible(!texto.isEmpty());
}

bool TFrmAbreCnpj::Carrega()
{
    m_carregado = true;
    m_lista->clear();
    // Abrir and Backup list questionnaires; Restaurar and Importar list the backup copy.
    const bool questionarios = m_modo == ModoAbreCnpj::Abrir || m_modo == ModoAbreCnpj::Backup;
    // Importar is filtered by m_raizImportacao only when that root is set.
    const bool filtrada = m_modo == ModoAbreCnpj::Importar && !m_raizImportacao.isEmpty();
    QList<EmpresaListada> empresas;
    bool lida = true;
    try {
        // A preset list, when given, is used instead of the registry.
        if (m_empresas)
            empresas = *m_empresas;
        else
            empresas = m_cadastro.Empresas(
                questionarios ? OrigemEmpresas::Questionarios : OrigemEmpresas::CopiaSeguranca,
                filtrada ? m_raizImportacao : QString());
    } catch (const VexErro&) {
        // A read failure is reported, but Carrega still returns true and the dialog opens with an
        // empty list.
        lida = false;
        m_ui.msgErro(QStringLiteral("Não foi possível abrir a tabela!"));
    }
    for (const EmpresaListada& e : empresas)
        new QTreeWidgetItem(m_lista, { e.raiz, e.razao });
    // An import whose filtered read succeeded but found nothing ends before the dialog is shown;
    // Executa then returns Rejected.
    if (filtrada && lida && empresas.isEmpty()) {
        m_ui.msgInformacao(QStringLiteral("Empresa não consta da cópia de segurança!!"));
        m_cancelado = true;
        return false;
    }
    atualizaBotoes();
    return true;
}

int TFrmAbreCnpj::Executa()
{
    if (!Carrega()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return exec();
}

QStringList TFrmAbreCnpj::RaizesSelecionadas() const
{
    QStringList r;
    for (QTreeWidgetItem* item : m_lista->selectedItems())
        r.append(item->text(0));
    return r;
}

QString TFrmAbreCnpj::RaizImportacao() const
{
    const QStringList r = RaizesSelecionadas();
    // Only a single selection in Importar mode yields a root; two or more give an empty string.
    return m_modo == ModoAbreCnpj::Importar && r.size() == 1 ? r.first() : QString();
}

QString TFrmAbreCnpj::raizSelecionada() const
{
    const QList<QTreeWidgetItem*> itens = m_lista->selectedItems();
    // Empty when nothing is selected; the action slots rely on this to do nothing.
    return itens.isEmpty() ? QString() : itens.first()->text(0);
}

void TFrmAbreCnpj::atualizaBotoes()
{
    const bool selecionado = !m_lista->selectedItems().isEmpty();
    m_ok->setEnabled(selecionado);
    m_excluir->setEnabled(selecionado);
    m_avancar->setEnabled(selecionado);
}

void TFrmAbreCnpj::Abre()
{
    const QString raiz = raizSelecionada();
    if (m_modo != ModoAbreCnpj::Abrir || raiz.isEmpty())
        return;
    try {
        m_cadastro.PreparaAbertura(raiz);
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
    }
    // The caller opens the questionnaire of this root.
    m_raizAberta = raiz.left(8);
    m_confirmado = true;
    accept();
}

void TFrmAbreCnpj::Exclui()
{
    const QString raiz = raizSelecionada();
    if (m_modo != ModoAbreCnpj::Abrir || raiz.isEmpty())
        return;
    // When the registry's Exclui returns false, the list is left as it was.
    if (!m_cadastro.Exclui(raiz, m_ui))
        return;
    // Removes the first selected row, the one raizSelecionada named.
    delete m_lista->selectedItems().first();
    m_lista->clearSelection();
    m_lista->setCurrentItem(nullptr);
    atualizaBotoes();
    // The signal carries whether any company remains in the list.
    emit empresasAlteradas(m_lista->topLevelItemCount() > 0);
}

void TFrmAbreCnpj::Avanca()
{
    const QString raiz = raizSelecionada();
    // Avançar acts in every mode except Abrir, and only when a row is selected.
    if (m_modo == ModoAbreCnpj::Abrir || raiz.isEmpty())
        return;
    m_confirmado = true;
    accept();
}

} // namespace vex
