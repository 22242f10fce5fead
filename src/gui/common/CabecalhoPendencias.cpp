/*
 * Keeps the summary label and the kind filter in step with the error model. Every model reset,
 * insertion, removal or data change calls atualiza, and so does every filter change. atualiza
 * recounts the pending entries and hides the list rows whose kind differs from the chosen one.
 */
#include "gui/common/CabecalhoPendencias.h"

#include "core/common/critica/ResumoPendencias.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>

namespace vex
{

CabecalhoPendencias::CabecalhoPendencias(ModeloListaErros& modelo, QListView* lista, QWidget* pai)
    : QWidget(pai)
    , m_modelo(modelo)
    , m_lista(lista)
{
    setObjectName(QStringLiteral("pnlResumoPendencias"));
    m_resumo = new QLabel;
    m_resumo->setObjectName(QStringLiteral("lblResumoPendencias"));
    m_filtro = new QComboBox;
    m_filtro->setObjectName(QStringLiteral("cbFiltroPendencias"));
    // "Todas" carries no data, so when it is chosen currentData is invalid and no row is hidden.
    m_filtro->addItem(QStringLiteral("Todas"));
    m_filtro->addItem(QStringLiteral("A corrigir"), int(ekCorrija));
    m_filtro->addItem(QStringLiteral("A justificar"), int(ekJustifique));
    m_filtro->addItem(QStringLiteral("A confirmar"), int(ekConfirme));
    m_filtro->setToolTip(QStringLiteral("Mostrar só as pendências deste tipo"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(4, 1, 4, 1);
    l->addWidget(m_resumo, 1);
    l->addWidget(new QLabel(QStringLiteral("Mostrar:")));
    l->addWidget(m_filtro);

    // The lambda drops the index argument, which atualiza does not take.
    connect(m_filtro, &QComboBox::currentIndexChanged, this, [this] { atualiza(); });
    connect(&modelo, &QAbstractItemModel::modelReset, this, &CabecalhoPendencias::atualiza);
    connect(&modelo, &QAbstractItemModel::rowsInserted, this, &CabecalhoPendencias::atualiza);
    connect(&modelo, &QAbstractItemModel::rowsRemoved, this, &CabecalhoPendencias::atualiza);
    connect(&modelo, &QAbstractItemModel::dataChanged, this, &CabecalhoPendencias::atualiza);
    atualiza();
}

void CabecalhoPendencias::Filtra(std::optional<TipoErro> tipo)
{
    // nullopt selects "Todas" at index 0. A kind with no item makes findData return -1, which
    // clears the selection, leaves currentData invalid and shows every row.
    m_filtro->setCurrentIndex(tipo ? m_filtro->findData(int(*tipo)) : 0);
}

void CabecalhoPendencias::atualiza()
{
    m_resumo->setText(TextoPendencias(ContaPendencias(m_modelo)));
    const QVariant tipo = m_filtro->currentData();
    // The "Nenhum Erro Encontrado!" line has no kind and stays.
    for (int i = 0; i < m_modelo.rowCount(); ++i) {
        const QVariant t = m_modelo.data(m_modelo.index(i), ModeloListaErros::PapelTipo);
        // A row is hidden only when both the filter and the row carry a kind and the two differ; a
        // row without a kind stays visible under every filter.
        m_lista->setRowHidden(i, tipo.isValid() && t.isValid() && t != tipo);
    }
}

} // namespace vex
