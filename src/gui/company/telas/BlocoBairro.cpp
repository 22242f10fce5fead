/*
 * Keeps the neighbourhood drop-down and the free-text control of one address row in step.
 * Recarrega fills the list from the row's state, district, stored neighbourhood and municipality.
 * A choice in the list, or a change to the free-text field reported by the form, goes through
 * guarda into MudaBairro on the row, which is first put into edit state. After each reload or
 * choice, mostraLivre decides which controls show.
 */
#include "gui/company/telas/BlocoBairro.h"

#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/DatasetBase.h"
#include "core/common/valida/Bairros.h"
#include "gui/common/TSelectComboBox.h"
#include "gui/common/formulario/FormularioDados.h"

#include <QLabel>

namespace vex
{

BlocoBairro::BlocoBairro(FormularioDados& form, const CamposEndereco& c, IInteracao& ui)
    : QObject(form.Tela())
    , m_form(form)
    , m_c(c)
    , m_ui(ui)
    , m_lista(new TSelectComboBox)
    , m_nota(new QLabel(QStringLiteral("(Nome do Bairro)")))
{
    m_lista->setObjectName(QStringLiteral("cbxBairros"));
    // Wide enough for sixteen 'M' letters in the combo's own font.
    m_lista->setMinimumWidth(m_lista->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16);
    m_nota->setObjectName(QStringLiteral("lblNomeBairro"));
    // Both picking an item and a search in the combo end in escolheu, so either one stores the
    // name.
    connect(m_lista, &QComboBox::activated, this, &BlocoBairro::escolheu);
    connect(m_lista, &TSelectComboBox::buscou, this, &BlocoBairro::escolheu);
    connect(&m_form, &FormularioDados::mudou, this, [this](const QString& campo) {
        if (campo == m_c.bairro)
            guarda(valor(m_c.bairro));
    });
}

QString BlocoBairro::valor(const QString& campo) const
{
    const DatasetBase& ds = m_form.Dataset();
    return ds.ativo() ? ds.campo(campo).texto() : QString();
}

void BlocoBairro::Recarrega()
{
    try {
        m_lista->AplicaLista(
            CarregaBairros(valor(m_c.codUf), valor(m_c.codDistrito), valor(m_c.bairro), valor(m_c.codMunic)));
    } catch (const VexErro& e) {
        m_lista->clear();
        m_ui.msgErro(e.texto());
    }
    mostraLivre();
}

void BlocoBairro::escolheu(int indice)
{
    // Index 0 and -1 (nothing chosen) store an empty name; any other index stores that item's
    // text.
    guarda(indice > 0 ? m_lista->itemText(indice) : QString());
    mostraLivre();
}

void BlocoBairro::guarda(const QString& bairro)
{
    DatasetBase& ds = m_form.Dataset();
    try {
        // A closed dataset ignores the change; a failure from edita or MudaBairro is shown to the
        // user, not thrown.
        if (!ds.ativo())
            return;
        if (!ds.emEdicao())
            ds.edita();
        MudaBairro(ds, m_c, bairro);
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
    }
}

void BlocoBairro::mostraLivre()
{
    QWidget* livre = m_form.Controle(m_c.bairro);
    if (!livre)
        return;
    const bool comLista = m_lista->count() > 0;
    // With five names and index 2 chosen, only the list shows. With index 0 chosen, the list, the
    // free text and the note all show. An empty list shows the free text alone.
    const bool mostraLivre = !comLista || m_lista->currentIndex() <= 0;
    m_lista->setVisible(comLista);
    livre->setVisible(mostraLivre);
    // The error list names the free-text field: lead it to the list while that stands in for it.
    livre->setFocusProxy(mostraLivre ? nullptr : m_lista);
    m_nota->setVisible(comLista && mostraLivre);
}

} // namespace vex
