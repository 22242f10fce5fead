/*
 * Builds the CNAE block of a screen. It holds read-only boxes for the registered class, DV and
 * description, the informant's code, DV and activity as form controls, and the "Códigos CNAE"
 * button. The caller shows registered data with mostraCadastro and switches the informant controls
 * and the button with habilita. It runs the code search with pesquisa and writes the result into
 * the row with preenche. The button is not connected here.
 */
#include "gui/company/telas/BlocoCnae.h"

#include "core/common/db/DatasetBase.h"
#include "core/company/UnidadesLocais.h"
#include "gui/common/EstiloTela.h"
#include "gui/common/formulario/FormularioDados.h"
#include "gui/company/TfrmCnae.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vex
{

namespace
{

// A box that only shows; caracteres > 0 fixes its width to that many wide letters.
QLineEdit* caixaSomenteLeitura(const QString& nome, int caracteres)
{
    auto* e = new QLineEdit;
    e->setObjectName(nome);
    e->setReadOnly(true);
    // Without focus, tabbing passes only through the editable fields.
    e->setFocusPolicy(Qt::NoFocus);
    if (caracteres > 0)
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('W'))) + 12);
    return e;
}

} // namespace

BlocoCnae::BlocoCnae(FormularioDados& form, const DefControle& atividade, const char* nomeDv, QWidget* pai)
    : QWidget(pai)
    , m_form(form)
    , m_informante { {
          { .campo = "CNAE",
              .rotulo = "Código CNAE - Informante",
              .tipo = TipoControle::Texto,
              .largura = 4,
              .regras = regra::Digitos | regra::Avanca },
          { .campo = "DVCNAE",
              .rotulo = "DV",
              .tipo = TipoControle::Texto,
              .largura = 1,
              .regras = regra::Avanca,
              .nome = nomeDv },
          atividade,
      } }
    , m_classe(caixaSomenteLeitura(QStringLiteral("CnaeKorv"), 4))
    , m_dv(caixaSomenteLeitura(QStringLiteral("DvCnaeKorv"), 1))
    , m_descricao(caixaSomenteLeitura(QStringLiteral("DscCnaeKorv"), 0))
    , m_botao(new QPushButton(QStringLiteral("&Códigos CNAE")))
{
    setObjectName(QStringLiteral("blocoCnae"));
    // The screen's own spacing, so the block reads as part of its column.
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(8);
    v->addWidget(rotuloSecao(QStringLiteral("Código CNAE - KORV")));
    auto* korv = new QWidget;
    auto* h = new QHBoxLayout(korv);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(m_classe);
    h->addWidget(m_dv);
    h->addWidget(m_descricao, 1);
    v->addWidget(korv);
    v->addWidget(form.ListaItens(m_informante));
    m_botao->setObjectName(QStringLiteral("btnCnae"));
    v->addWidget(m_botao, 0, Qt::AlignLeft);
}

void BlocoCnae::mostraCadastro(const CnaeCadastro& cadastro)
{
    m_classe->setText(cadastro.classe);
    m_dv->setText(cadastro.dv);
    m_descricao->setText(cadastro.descricao);
}

void BlocoCnae::habilita(bool habilitado)
{
    // Each of the three informant controls is switched by its control name, along with the button.
    for (const DefControle& d : m_informante)
        m_form.Habilita(NomeDe(d), habilitado);
    m_botao->setEnabled(habilitado);
}

bool BlocoCnae::pesquisa(TdmForm& dm, IInteracao& ui, QString& cnae, QString& descricao, QWidget* pai)
{
    // The search counts only when the dialog is accepted and yields a code; a cancel or an empty
    // code returns false.
    return TfrmCnae::PesquisaCnae(dm, ui, cnae, descricao, pai) == QDialog::Accepted && !cnae.isEmpty();
}

void BlocoCnae::preenche(DatasetBase& ds, const QString& cnae, const QString& descricao) const
{
    // The result is split at 4 characters: "12345" gives CNAE "1234" and DVCNAE "5". The indices
    // follow m_informante's order, so the caller's activity field, the third entry, receives the
    // description.
    ds.campo(QString::fromUtf8(m_informante[0].campo)).defineTextoEdicao(cnae.left(4));
    ds.campo(QString::fromUtf8(m_informante[1].campo)).defineTextoEdicao(cnae.mid(4));
    ds.campo(QString::fromUtf8(m_informante[2].campo)).defineTextoEdicao(descricao);
}

} // namespace vex
