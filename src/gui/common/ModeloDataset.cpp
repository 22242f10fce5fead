/*
 * Presents a dataset as a read-only table and keeps a bound view's current row in step with the
 * dataset's cursor. The row count is cached in m_linhas. It is refreshed by a model reset when the
 * dataset opens, posts, deletes, goes inactive or changes size; on a plain scroll only the
 * selection moves. m_sincronizando guards both directions, so a view click that moves the dataset
 * does not get reselected through the dataset's scroll signal. Until Liga is called, m_view is
 * null and seguePosicao does nothing.
 */
#include "gui/common/ModeloDataset.h"

#include "core/common/db/DatasetBase.h"
#include "core/common/text/Formata.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>

namespace vex
{

ModeloDataset::ModeloDataset(DatasetBase& ds, QList<Coluna> colunas, QObject* pai)
    : QAbstractTableModel(pai)
    , m_ds(ds)
    , m_colunas(std::move(colunas))
{
    // Caching the count lets rowCount answer without asking the dataset, and lets the signal
    // handlers below detect a size change by comparing with it.
    m_linhas = m_ds.quantidade();
    connect(&m_ds, &DatasetBase::aposAbrir, this, &ModeloDataset::recarrega);
    connect(&m_ds, &DatasetBase::aposExcluir, this, &ModeloDataset::recarrega);
    connect(&m_ds, &DatasetBase::aposPostar, this, &ModeloDataset::recarrega);
    // A state change reloads only when the dataset closed or its row count differs; any other
    // state change with the same count leaves the model alone.
    connect(&m_ds, &DatasetBase::estadoMudou, this, [this](EstadoDataset e) {
        if (e == EstadoDataset::Inativo || m_ds.quantidade() != m_linhas)
            recarrega();
    });
    connect(&m_ds, &DatasetBase::aposRolar, this, [this] {
        if (m_ds.quantidade() != m_linhas)
            recarrega();
        else
            seguePosicao();
    });
}

int ModeloDataset::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : m_linhas;
}

int ModeloDataset::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(m_colunas.size());
}

QVariant ModeloDataset::data(const QModelIndex& indice, int papel) const
{
    if (papel != Qt::DisplayRole || !indice.isValid() || !m_ds.ativo())
        return {};
    const Campo* campo = m_ds.procuraCampo(m_colunas.at(indice.column()).campo);
    if (!campo)
        return {};
    const QVariant v = m_ds.valorNaLinha(indice.row(), *campo);
    // A null value shows as an empty cell instead of an invalid QVariant.
    if (v.isNull())
        return QString();
    const bool numerico = campo->tipo() == TipoCampo::Float || campo->tipo() == TipoCampo::Inteiro;
    // Only Float and Inteiro fields that have a display format are formatted, through their double
    // value; every other value, including unformatted numbers, uses toString.
    if (numerico && !campo->formatoExibicao().isEmpty())
        return FormatFloat(campo->formatoExibicao(), v.toDouble());
    return v.toString();
}

QVariant ModeloDataset::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (papel != Qt::DisplayRole)
        return {};
    if (orientacao == Qt::Horizontal)
        return secao >= 0 && secao < m_colunas.size() ? m_colunas.at(secao).titulo : QString();
    return {};
}

void ModeloDataset::Liga(QAbstractItemView* view)
{
    m_view = view;
    view->setModel(this);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (auto* tabela = qobject_cast<QTableView*>(view)) {
        tabela->verticalHeader()->hide();
        tabela->verticalHeader()->setDefaultSectionSize(tabela->fontMetrics().height() + 6);
        for (int c = 0; c < m_colunas.size(); ++c)
            if (m_colunas.at(c).largura > 0)
                tabela->setColumnWidth(c, m_colunas.at(c).largura);
        tabela->horizontalHeader()->setStretchLastSection(true);
    }
    // Moving the view's current row moves the dataset; the flag stops the scroll signal that
    // follows from calling seguePosicao back into the view.
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& atual) {
            if (m_sincronizando || !atual.isValid() || !m_ds.ativo())
                return;
            m_sincronizando = true;
            m_ds.movePara(atual.row());
            m_sincronizando = false;
        });
    seguePosicao();
}

void ModeloDataset::recarrega()
{
    // A full reset is used because the signals that call this carry no detail of which rows
    // changed.
    beginResetModel();
    m_linhas = m_ds.quantidade();
    endResetModel();
    seguePosicao();
}

void ModeloDataset::seguePosicao()
{
    if (!m_view || m_sincronizando || !m_view->selectionModel())
        return;
    // A closed dataset gives -1, which falls into the branch that clears the selection.
    const int linha = m_ds.ativo() ? m_ds.posicao() : -1;
    m_sincronizando = true;
    // A position outside the cached rows, such as -1 or one past the end, clears the selection
    // instead of building an invalid index.
    if (linha >= 0 && linha < m_linhas) {
        const QModelIndex i = index(linha, 0);
        m_view->selectionModel()->setCurrentIndex(
            i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_view->scrollTo(i);
    } else {
        m_view->selectionModel()->clearSelection();
    }
    m_sincronizando = false;
}

} // namespace vex
